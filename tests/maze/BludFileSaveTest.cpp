#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "MazeTestFiles.h"
#include "maze/Blud.h"
#include "maze/FileIo.h"

namespace orvela {
namespace {

using test::ReadBytes;
using test::TTempDir;

// A model set up field by field, and the exact bytes it must be written as.
struct TZapis {
  const char* Jmeno;
  std::int32_t Sirka, Vyska;
  std::vector<std::u16string> Radky;  // the grid, row by row; missing cells stay 0
  TPoint Orvela, Televizor;
  std::vector<std::pair<TPoint, std::u16string>> Zvedove;
  std::string Soubor;
};

// Test names and failure messages show the case by its name.
void PrintTo(const TZapis& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

class SaveToFileTest : public ::testing::TestWithParam<TZapis> {};

TEST_P(SaveToFileTest, WritesExactBytes) {
  const TZapis& P = GetParam();
  auto B = std::make_unique<TBludiste>();
  for (std::size_t y = 0; y < P.Radky.size(); ++y) {
    for (std::size_t x = 0; x < P.Radky[y].size(); ++x) {
      B->Pole[x][y] = P.Radky[y][x];
    }
  }
  B->Sirka = P.Sirka;
  B->Vyska = P.Vyska;
  B->OrvelaX = P.Orvela.X;
  B->OrvelaY = P.Orvela.Y;
  B->TelevizorX = P.Televizor.X;
  B->TelevizorY = P.Televizor.Y;
  for (const auto& [Pos, Tahy] : P.Zvedove) {
    ASSERT_EQ(B->AddZved(Pos, Tahy), 0);
  }
  EXPECT_EQ(B->SaveToBytes(), P.Soubor);
  TTempDir Slozka;
  const auto Jmeno = Slozka.Path() / "out.txt";
  B->SaveToFile(Jmeno);
  EXPECT_EQ(ReadBytes(Jmeno), P.Soubor);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveToFileTest,
    ::testing::Values(
        TZapis{"Example4x3",
               4,
               3,
               {u"..X.", u"....", u"X..."},
               {0, 0},
               {3, 1},
               {{{1, 1}, u">v"}},
               "4 3\r\n&.X.\r\n.@>v.#\r\nX...\r\n"},
        TZapis{"NeverFilled", 0, 0, {}, {0, 0}, {0, 0}, {}, "0 0\r\n"},
        TZapis{
            "NegativeWidthGivesEmptyRows", -2, 3, {}, {0, 0}, {0, 0}, {}, "-2 3\r\n\r\n\r\n\r\n"},
        TZapis{"NegativeHeightGivesHeaderOnly", 4, -1, {}, {0, 0}, {0, 0}, {}, "4 -1\r\n"},
        TZapis{
            "HeroineOnTelevisionWritesHeroine", 2, 1, {u".."}, {1, 0}, {1, 0}, {}, "2 1\r\n.&\r\n"},
        TZapis{"ScoutUnderHeroineOrTelevisionNotWritten",
               3,
               1,
               {u"..."},
               {0, 0},
               {1, 0},
               {{{0, 0}, u">"}, {{1, 0}, u"<"}, {{2, 0}, u"^"}},
               "3 1\r\n&#@^\r\n"},
        TZapis{"ScoutsSharingACellInTableOrder",
               2,
               1,
               {u".."},
               {5, 5},
               {6, 6},
               {{{1, 0}, u">"}, {{0, 0}, u""}, {{1, 0}, u"<<"}},
               "2 1\r\n@@>@<<\r\n"},
        TZapis{"ScoutOutsideMazeNotWritten",
               1,
               1,
               {u"."},
               {5, 5},
               {6, 6},
               {{{3, 0}, u">"}},
               "1 1\r\n.\r\n"},
        TZapis{"FiguresOutsideMazeNotWritten", 2, 1, {u"X."}, {-1, 0}, {2, 0}, {}, "2 1\r\nX.\r\n"},
        TZapis{"LostStepsAreNotWritten",
               1,
               1,
               {u"."},
               {5, 5},
               {6, 6},
               {{{0, 0}, u"<a>"}},
               "1 1\r\n@<>\r\n"},
        TZapis{"CodePageAndUnrepresentable",
               5,
               1,
               {u"\x0160\x0159\x0081\x4E00\x00C0"},
               {9, 9},
               {9, 9},
               {},
               "5 1\r\n\x8a\xf8\x81??\r\n"},
        TZapis{"NeverFilledCellIsNulByte",
               2,
               1,
               {},
               {1, 0},
               {5, 5},
               {},
               std::string("2 1\r\n\0&\r\n", 9)}),
    [](const auto& Info) { return std::string(Info.param.Jmeno); });

// Files written are read back with their content.
class SaveFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(B->NewBludiste(TPoint{3, 2}), 0);
    B->Pole[1][0] = u'X';
  }
  static constexpr const char* kObsah = "3 2\r\n&X.\r\n..#\r\n";
  std::unique_ptr<TBludiste> B = std::make_unique<TBludiste>();
  TTempDir Slozka;

  // Names in the folder other than Keep: a failed or finished save must leave no temporary.
  std::vector<std::string> Ostatni(const std::vector<std::string>& Keep) const {
    std::vector<std::string> Navic;
    for (const auto& E : std::filesystem::directory_iterator(Slozka.Path())) {
      const std::string N = E.path().filename().string();
      if (std::find(Keep.begin(), Keep.end(), N) == Keep.end()) {
        Navic.push_back(N);
      }
    }
    return Navic;
  }
};

TEST_F(SaveFixture, ReplacesLongerFileWhole) {
  const auto Jmeno = Slozka.Write("m.txt", std::string(5000, 'z'));
  B->SaveToFile(Jmeno);
  EXPECT_EQ(ReadBytes(Jmeno), kObsah);
  EXPECT_TRUE(Ostatni({"m.txt"}).empty());
}

TEST_F(SaveFixture, KeepsPermissionBitsOfExistingFile) {
  const auto Jmeno = Slozka.Write("m.txt", "old");
  for (const mode_t Prava : {0640u, 0604u, 0755u}) {
    SCOPED_TRACE(Prava);
    ASSERT_EQ(::chmod(Jmeno.c_str(), Prava), 0);
    B->SaveToFile(Jmeno);
    struct stat St;
    ASSERT_EQ(::stat(Jmeno.c_str(), &St), 0);
    EXPECT_EQ(St.st_mode & 07777, Prava);
  }
  EXPECT_EQ(ReadBytes(Jmeno), kObsah);
}

TEST_F(SaveFixture, NewFileFollowsUmask) {
  const mode_t Stara = ::umask(027);
  B->SaveToFile(Slozka.Path() / "new.txt");
  ::umask(Stara);
  struct stat St;
  ASSERT_EQ(::stat((Slozka.Path() / "new.txt").c_str(), &St), 0);
  EXPECT_EQ(St.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadBytes(Slozka.Path() / "new.txt"), kObsah);
}

TEST_F(SaveFixture, SymbolicLinkStaysAndItsTargetIsReplaced) {
  std::filesystem::create_directory(Slozka.Path() / "jinde");
  const auto Cil = Slozka.Write("jinde/cil.txt", "old");
  ASSERT_EQ(::chmod(Cil.c_str(), 0600), 0);
  // A relative link to a relative link.
  std::filesystem::create_symlink("jinde/cil.txt", Slozka.Path() / "odkaz1");
  std::filesystem::create_symlink("odkaz1", Slozka.Path() / "odkaz2");
  B->SaveToFile(Slozka.Path() / "odkaz2");
  EXPECT_TRUE(std::filesystem::is_symlink(Slozka.Path() / "odkaz2"));
  EXPECT_TRUE(std::filesystem::is_symlink(Slozka.Path() / "odkaz1"));
  EXPECT_EQ(ReadBytes(Cil), kObsah);
  struct stat St;
  ASSERT_EQ(::stat(Cil.c_str(), &St), 0);
  EXPECT_EQ(St.st_mode & 07777, 0600u);
  EXPECT_TRUE(Ostatni({"jinde", "odkaz1", "odkaz2"}).empty());
}

TEST_F(SaveFixture, DanglingLinkCreatesItsTarget) {
  std::filesystem::create_symlink("cil.txt", Slozka.Path() / "odkaz");
  B->SaveToFile(Slozka.Path() / "odkaz");
  EXPECT_TRUE(std::filesystem::is_symlink(Slozka.Path() / "odkaz"));
  EXPECT_EQ(ReadBytes(Slozka.Path() / "cil.txt"), kObsah);
}

void OcekavejChybuSouboru(const TBludiste& B, const std::filesystem::path& Jmeno) {
  try {
    B.SaveToFile(Jmeno);
    FAIL() << "no exception";
  } catch (const EMazeFileError& E) {
    EXPECT_NE(std::string(E.what()).find(Jmeno.string()), std::string::npos) << E.what();
  }
}

TEST_F(SaveFixture, MissingFolderThrows) {
  const auto Jmeno = Slozka.Path() / "no" / "m.txt";
  OcekavejChybuSouboru(*B, Jmeno);
  EXPECT_FALSE(std::filesystem::exists(Slozka.Path() / "no"));
}

TEST_F(SaveFixture, FolderAsTargetThrowsAndStaysIntact) {
  const auto Jmeno = Slozka.Path() / "adresar";
  std::filesystem::create_directory(Jmeno);
  Slozka.Write("adresar/uvnitr.txt", "keep");
  OcekavejChybuSouboru(*B, Jmeno);
  EXPECT_TRUE(std::filesystem::is_directory(Jmeno));
  EXPECT_EQ(ReadBytes(Jmeno / "uvnitr.txt"), "keep");
  EXPECT_TRUE(Ostatni({"adresar"}).empty());
}

TEST_F(SaveFixture, LinkIntoMissingFolderThrowsAndLinkStays) {
  std::filesystem::create_symlink("no/cil.txt", Slozka.Path() / "odkaz");
  OcekavejChybuSouboru(*B, Slozka.Path() / "odkaz");
  EXPECT_TRUE(std::filesystem::is_symlink(Slozka.Path() / "odkaz"));
  EXPECT_TRUE(Ostatni({"odkaz"}).empty());
}

// A write that fails half-way (the process may not grow a file beyond a few bytes) leaves the
// old file as it was and no temporary behind.
TEST_F(SaveFixture, WriteFailingHalfWayKeepsOldFile) {
  const std::string Stary = "2 1\r\n&#\r\n";
  const auto Jmeno = Slozka.Write("m.txt", Stary);
  ASSERT_EQ(::chmod(Jmeno.c_str(), 0640), 0);
  ASSERT_EQ(B->NewBludiste(TPoint{80, 80}), 0);

  struct rlimit Puvodni;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Puvodni), 0);
  const auto StaryHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit Male = Puvodni;
  Male.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Male), 0);
  bool Vyhozeno = false;
  try {
    B->SaveToFile(Jmeno);
  } catch (const EMazeFileError& E) {
    Vyhozeno = true;
    EXPECT_NE(std::string(E.what()).find(Jmeno.string()), std::string::npos) << E.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &Puvodni);
  std::signal(SIGXFSZ, StaryHandler);

  EXPECT_TRUE(Vyhozeno);
  EXPECT_EQ(ReadBytes(Jmeno), Stary);
  struct stat St;
  ASSERT_EQ(::stat(Jmeno.c_str(), &St), 0);
  EXPECT_EQ(St.st_mode & 07777, 0640u);
  EXPECT_TRUE(Ostatni({"m.txt"}).empty());
}

// What SaveToFile did: "" when it returned, else the message of its error.
std::string Uloz(const TBludiste& B, const std::filesystem::path& Jmeno) {
  try {
    B.SaveToFile(Jmeno);
  } catch (const EMazeFileError& E) {
    return E.what();
  }
  return "";
}

// A file the user may not write stays as it is, although its folder would allow a rename over
// it. The save runs without root's permission override, so that the bits bind even root.
TEST_F(SaveFixture, WriteProtectedFileIsRefusedAndUntouched) {
  const auto Jmeno = Slozka.Write("m.txt", "old");
  ASSERT_EQ(::chmod(Jmeno.c_str(), 0444), 0);
  const auto Vysledek = test::RunInChild([&] { return Uloz(*B, Jmeno); }, 10, true);
  if (Vysledek.Skipped) {
    GTEST_SKIP() << "root's permission override cannot be dropped here";
  }
  ASSERT_TRUE(Vysledek.Returned) << Vysledek.Text;
  EXPECT_EQ(Vysledek.Text, "Soubor \"" + Jmeno.string() + "\" nelze zapsat: Permission denied");
  EXPECT_EQ(ReadBytes(Jmeno), "old");
  struct stat St;
  ASSERT_EQ(::stat(Jmeno.c_str(), &St), 0);
  EXPECT_EQ(St.st_mode & 07777, 0444u);
  EXPECT_TRUE(Ostatni({"m.txt"}).empty());
}

// Root may write any file, so its saves replace a write-protected one, which keeps its bits.
TEST_F(SaveFixture, RootReplacesWriteProtectedFileKeepingItsBits) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "only root may write a file whose bits forbid it";
  }
  const auto Jmeno = Slozka.Write("m.txt", "old");
  ASSERT_EQ(::chmod(Jmeno.c_str(), 0444), 0);
  B->SaveToFile(Jmeno);
  EXPECT_EQ(ReadBytes(Jmeno), kObsah);
  struct stat St;
  ASSERT_EQ(::stat(Jmeno.c_str(), &St), 0);
  EXPECT_EQ(St.st_mode & 07777, 0444u);
}

// Root's save of another user's file leaves it theirs.
TEST_F(SaveFixture, RootKeepsTheOwnerOfAFile) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "only root may give a file away";
  }
  const auto Jmeno = Slozka.Write("m.txt", "old");
  ASSERT_EQ(::chown(Jmeno.c_str(), 65534, 65534), 0);
  B->SaveToFile(Jmeno);
  struct stat St;
  ASSERT_EQ(::stat(Jmeno.c_str(), &St), 0);
  EXPECT_EQ(St.st_uid, 65534u);
  EXPECT_EQ(St.st_gid, 65534u);
  EXPECT_EQ(ReadBytes(Jmeno), kObsah);
}

// A folder in which no file can be made: an existing file the user may write is overwritten in
// place (the same file, its links and bits kept); anything else is refused and left alone.
struct TSlozkaBezZapisu {
  const char* Jmeno;
  bool Existuje;
  mode_t Prava;        // of the existing file
  const char* Zprava;  // after the file's name in the error; nullptr when the save succeeds
};

// Test names and failure messages show the case by its name.
void PrintTo(const TSlozkaBezZapisu& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

class ReadOnlyFolderTest : public ::testing::TestWithParam<TSlozkaBezZapisu> {};

TEST_P(ReadOnlyFolderTest, SaveInPlaceOrRefuse) {
  const TSlozkaBezZapisu& P = GetParam();
  TTempDir Slozka;
  const std::string Stary(5000, 'z');
  const auto Jmeno = Slozka.Path() / "m.txt";
  struct stat Pred {};
  if (P.Existuje) {
    Slozka.Write("m.txt", Stary);
    std::filesystem::create_hard_link(Jmeno, Slozka.Path() / "druhy.txt");
    ASSERT_EQ(::chmod(Jmeno.c_str(), P.Prava), 0);
    ASSERT_EQ(::stat(Jmeno.c_str(), &Pred), 0);
  }
  auto B = std::make_unique<TBludiste>();
  ASSERT_EQ(B->NewBludiste(TPoint{3, 2}), 0);
  ASSERT_EQ(::chmod(Slozka.Path().c_str(), 0500), 0);
  const auto Vysledek = test::RunInChild([&] { return Uloz(*B, Jmeno); }, 10, true);
  ::chmod(Slozka.Path().c_str(), 0700);
  if (Vysledek.Skipped) {
    GTEST_SKIP() << "root's permission override cannot be dropped here";
  }
  ASSERT_TRUE(Vysledek.Returned) << Vysledek.Text;
  const std::vector<std::string> Jmena =
      P.Existuje ? std::vector<std::string>{"m.txt", "druhy.txt"} : std::vector<std::string>{};
  std::vector<std::string> Slozku;
  for (const auto& E : std::filesystem::directory_iterator(Slozka.Path())) {
    Slozku.push_back(E.path().filename().string());
  }
  EXPECT_TRUE(std::is_permutation(Slozku.begin(), Slozku.end(), Jmena.begin(), Jmena.end()));
  if (P.Zprava == nullptr) {
    EXPECT_EQ(Vysledek.Text, "");
    EXPECT_EQ(ReadBytes(Jmeno), B->SaveToBytes());
    EXPECT_EQ(ReadBytes(Slozka.Path() / "druhy.txt"), B->SaveToBytes());
    struct stat Po;
    ASSERT_EQ(::stat(Jmeno.c_str(), &Po), 0);
    EXPECT_EQ(Po.st_ino, Pred.st_ino);
    EXPECT_EQ(Po.st_mode & 07777, P.Prava);
  } else {
    EXPECT_EQ(Vysledek.Text, "Soubor \"" + Jmeno.string() + "\" " + P.Zprava);
    if (P.Existuje) {
      EXPECT_EQ(ReadBytes(Jmeno), Stary);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadOnlyFolderTest,
                         ::testing::Values(TSlozkaBezZapisu{"WritableFile", true, 0640, nullptr},
                                           TSlozkaBezZapisu{"WriteProtectedFile", true, 0444,
                                                            "nelze zapsat: Permission denied"},
                                           TSlozkaBezZapisu{"NoFile", false, 0,
                                                            "nelze vytvorit: Permission denied"}),
                         [](const auto& Info) { return std::string(Info.param.Jmeno); });

// A save killed in the middle of writing (here by the signal of a file size limit) leaves no
// file behind but the old one, untouched.
TEST_F(SaveFixture, SaveKilledPartWayLeavesNoTemporary) {
  ASSERT_EQ(B->NewBludiste(TPoint{80, 80}), 0);
  const std::string Stary = "2 1\r\n&#\r\n";
  const auto Jmeno = Slozka.Write("m.txt", Stary);
  for (const auto& Cil : {Jmeno, Slozka.Path() / "novy.txt"}) {
    SCOPED_TRACE(Cil);
    const auto Vysledek = test::RunInChild(
        [&] {
          const rlimit Bez{0, 0};
          ::setrlimit(RLIMIT_CORE, &Bez);
          const rlimit Male{100, 100};
          ::setrlimit(RLIMIT_FSIZE, &Male);
          std::signal(SIGXFSZ, SIG_DFL);
          return Uloz(*B, Cil);
        },
        10);
    EXPECT_FALSE(Vysledek.Returned) << "the save was not killed: " << Vysledek.Text;
    EXPECT_EQ(ReadBytes(Jmeno), Stary);
    EXPECT_TRUE(Ostatni({"m.txt"}).empty());
  }
}

// What a save killed between naming its file and the rename left is cleared by the next one.
// (Where files without a name are made, a killed save leaves none.)
TEST_F(SaveFixture, NextSaveClearsALeftTemporary) {
  const auto Zbytek = Slozka.Write(".m.txt.5f0e3a9c1b7d.orvela-tmp", "zbytek");
  std::filesystem::last_write_time(
      Zbytek, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  // On a file system without files without a name, where a killed save leaves its temporary.
  bool Odmitnuto = false;
  SetPoruchaVolani([&](TVolani V) {
    if (V == TVolani::OtevreniNoveho && !Odmitnuto) {
      Odmitnuto = true;
      return EOPNOTSUPP;
    }
    return 0;
  });
  B->SaveToFile(Slozka.Path() / "m.txt");
  SetPoruchaVolani(nullptr);
  EXPECT_TRUE(Odmitnuto);
  EXPECT_EQ(ReadBytes(Slozka.Path() / "m.txt"), kObsah);
  EXPECT_TRUE(Ostatni({"m.txt"}).empty());
}

// A pipe or a device in the place of the file is not replaced by a file.
TEST_F(SaveFixture, NonRegularTargetIsRefused) {
  const auto Roura = Slozka.Path() / "roura";
  ASSERT_EQ(::mkfifo(Roura.c_str(), 0600), 0);
  EXPECT_EQ(Uloz(*B, Roura),
            "Soubor \"" + Roura.string() + "\" nelze zapsat: neni obycejny soubor");
  EXPECT_TRUE(std::filesystem::is_fifo(Roura));
  EXPECT_TRUE(Ostatni({"roura"}).empty());
}

}  // namespace
}  // namespace orvela
