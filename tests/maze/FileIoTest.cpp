// The one writer of bytes (ReplaceFile) where other users, full disks and odd targets get in its
// way, and the reader's refusals.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "MazeTestFiles.h"
#include "maze/Blud.h"
#include "maze/FileIo.h"

namespace orvela {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TTempDir;

// What ReplaceFile did: "" when it returned, else the message of its error.
std::string Nahrad(const fs::path& Jmeno, std::string_view Obsah) {
  try {
    ReplaceFile(Jmeno, Obsah);
  } catch (const EMazeFileError& E) {
    return E.what();
  }
  return "";
}

std::vector<std::string> Jmena(const fs::path& Slozka) {
  std::vector<std::string> V;
  for (const auto& E : fs::directory_iterator(Slozka)) {
    V.push_back(E.path().filename().string());
  }
  std::sort(V.begin(), V.end());
  return V;
}

constexpr uid_t Cizi = 65534;  // nobody

// The temporary name of the save is nobody else's to know: whatever another user planted under
// the old fixed name (a folder, a file, a link into another folder) neither stops the save nor
// is touched by it.
TEST(ReplaceFileTemporary, NamesPlantedBeforehandDoNotStopTheSave) {
  TTempDir Slozka;
  ASSERT_EQ(::chmod(Slozka.Path().c_str(), 01777), 0);
  fs::create_directory(Slozka.Path() / "jinde");
  const fs::path Slozky = Slozka.Path() / ".a.txt.orvela-tmp";
  fs::create_directory(Slozky);
  Slozka.Write(".b.txt.orvela-tmp", "cizi");
  fs::create_symlink("jinde/c.txt", Slozka.Path() / ".c.txt.orvela-tmp");
  if (::geteuid() == 0) {
    for (const char* Jmeno : {".a.txt.orvela-tmp", ".b.txt.orvela-tmp", ".c.txt.orvela-tmp"}) {
      ASSERT_EQ(::lchown((Slozka.Path() / Jmeno).c_str(), Cizi, Cizi), 0);
    }
  }
  for (const char* Jmeno : {"a.txt", "b.txt", "c.txt"}) {
    SCOPED_TRACE(Jmeno);
    for (const bool Existuje : {false, true}) {
      const std::string Obsah = std::string(Jmeno) + (Existuje ? " znovu" : " nove");
      EXPECT_EQ(Nahrad(Slozka.Path() / Jmeno, Obsah), "");
      EXPECT_EQ(ReadBytes(Slozka.Path() / Jmeno), Obsah);
    }
  }
  EXPECT_TRUE(fs::is_directory(Slozky));
  EXPECT_EQ(ReadBytes(Slozka.Path() / ".b.txt.orvela-tmp"), "cizi");
  EXPECT_TRUE(fs::is_symlink(Slozka.Path() / ".c.txt.orvela-tmp"));
  EXPECT_TRUE(fs::is_empty(Slozka.Path() / "jinde"));
  EXPECT_EQ(Jmena(Slozka.Path()),
            (std::vector<std::string>{".a.txt.orvela-tmp", ".b.txt.orvela-tmp", ".c.txt.orvela-tmp",
                                      "a.txt", "b.txt", "c.txt", "jinde"}));
}

// Names as long as the file system allows, differing only at their end, are saved at the same
// time: each file holds its own content after each save.
TEST(ReplaceFileTemporary, LongNamesSavedAtOnceKeepTheirOwnContent) {
  TTempDir Slozka;
  const long Max = ::pathconf(Slozka.Path().c_str(), _PC_NAME_MAX);
  ASSERT_GT(Max, 20);
  const std::string Spolecne(static_cast<std::size_t>(Max) - 1, 'n');
  const fs::path A = Slozka.Path() / (Spolecne + "a");
  const fs::path B = Slozka.Path() / (Spolecne + "b");
  std::string ChybaA;
  std::string ChybaB;
  const auto Ukladej = [](const fs::path& Jmeno, std::string& Chyba) {
    for (int i = 0; i < 150 && Chyba.empty(); ++i) {
      const std::string Obsah =
          Jmeno.filename().string().substr(Jmeno.filename().string().size() - 1) +
          std::to_string(i) + std::string(2000, '.');
      Chyba = Nahrad(Jmeno, Obsah);
      if (Chyba.empty() && ReadBytes(Jmeno) != Obsah) {
        Chyba = "the file holds another save's content after save " + std::to_string(i);
      }
    }
  };
  std::thread Prvni(Ukladej, A, std::ref(ChybaA));
  std::thread Druhy(Ukladej, B, std::ref(ChybaB));
  Prvni.join();
  Druhy.join();
  EXPECT_EQ(ChybaA, "");
  EXPECT_EQ(ChybaB, "");
  EXPECT_EQ(Jmena(Slozka.Path()).size(), 2u);
}

// Temporaries of the writer's own pattern, where the file system has no files without a name
// (so that a killed save leaves a named temporary): a killed save's file is cleared by the next
// save of that target; anything else of the pattern is left alone. Where it has them, no save
// leaves a temporary, and the folder is not read: even a stale file of the pattern stays.
struct TZbytek {
  const char* Nazev;
  const char* Jmeno;  // in the folder of the target m.txt
  bool Soubor;        // a regular file (else a folder)
  int Stari;          // seconds since it last changed
  bool Uklizen;
};

void PrintTo(const TZbytek& P, std::ostream* Os) {
  *Os << P.Nazev;
}

class ReplaceFileLeftovers : public ::testing::TestWithParam<TZbytek> {};

TEST_P(ReplaceFileLeftovers, OnlyStaleFilesOfThePatternGo) {
  const TZbytek& P = GetParam();
  TTempDir Slozka;
  const fs::path Zbytek = Slozka.Path() / P.Jmeno;
  if (P.Soubor) {
    Slozka.Write(P.Jmeno, "zbytek");
  } else {
    fs::create_directory(Zbytek);
  }
  const auto Kdy = fs::file_time_type::clock::now() - std::chrono::seconds(P.Stari);
  fs::last_write_time(Zbytek, Kdy);
  // The file system's answer to a file without a name: none, as on some network file systems.
  bool Odmitnuto = false;
  orvela::SetPoruchaVolani([&](orvela::TVolani V) {
    if (V == orvela::TVolani::OtevreniNoveho && !Odmitnuto) {
      Odmitnuto = true;
      return EOPNOTSUPP;
    }
    return 0;
  });
  const std::string Chyba = Nahrad(Slozka.Path() / "m.txt", "novy");
  orvela::SetPoruchaVolani(nullptr);
  ASSERT_EQ(Chyba, "");
  EXPECT_EQ(ReadBytes(Slozka.Path() / "m.txt"), "novy");
  EXPECT_EQ(fs::exists(Zbytek), !P.Uklizen);

  // With files without a name the folder is not listed for temporaries.
  ASSERT_EQ(Nahrad(Slozka.Path() / "m.txt", "jeste"), "");
  EXPECT_EQ(ReadBytes(Slozka.Path() / "m.txt"), "jeste");
  if (!P.Uklizen) {
    EXPECT_TRUE(fs::exists(Zbytek));
  }
}

TEST(ReplaceFileLeftovers, WithFilesWithoutANameTheFolderIsNotRead) {
  TTempDir Slozka;
  const fs::path Zbytek = Slozka.Write(".m.txt.0123456789ab.orvela-tmp", "zbytek");
  fs::last_write_time(Zbytek, fs::file_time_type::clock::now() - std::chrono::hours(1));
  int Slozek = 0;
  bool Bezejmenny = true;
  orvela::SetPoruchaVolani([&](orvela::TVolani V) {
    Slozek += V == orvela::TVolani::OtevreniSlozky ? 1 : 0;
    Bezejmenny = Bezejmenny && V != orvela::TVolani::Prejmenovani;
    return 0;
  });
  const std::string Chyba = Nahrad(Slozka.Path() / "m.txt", "novy");
  orvela::SetPoruchaVolani(nullptr);
  ASSERT_EQ(Chyba, "");
  if (!Bezejmenny) {
    GTEST_SKIP() << "this file system has no files without a name";
  }
  EXPECT_EQ(Slozek, 1) << "the folder is opened once, to write in it, and not listed";
  EXPECT_TRUE(fs::exists(Zbytek));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceFileLeftovers,
    ::testing::Values(
        TZbytek{"StaleFileOfTheTarget", ".m.txt.0123456789ab.orvela-tmp", true, 3600, true},
        TZbytek{"FreshFileOfASaveStillRunning", ".m.txt.0123456789ab.orvela-tmp", true, 0, false},
        TZbytek{"StaleFolder", ".m.txt.0123456789ab.orvela-tmp", false, 3600, false},
        TZbytek{"OtherTarget", ".n.txt.0123456789ab.orvela-tmp", true, 3600, false},
        TZbytek{"NotRandomDigits", ".m.txt.0123456789xy.orvela-tmp", true, 3600, false},
        TZbytek{"OtherSuffix", ".m.txt.0123456789ab.tmp", true, 3600, false}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

// Links in a world-writable sticky folder are followed as the system follows them: a link of
// the user or of the folder's owner is, another user's is refused and nothing is written.
struct TOdkaz {
  const char* Nazev;
  uid_t VlastnikSlozky;
  uid_t VlastnikOdkazu;
  mode_t PravaSlozky;
  bool Zapsano;
};

void PrintTo(const TOdkaz& P, std::ostream* Os) {
  *Os << P.Nazev;
}

class ReplaceFileSharedFolderLink : public ::testing::TestWithParam<TOdkaz> {};

TEST_P(ReplaceFileSharedFolderLink, FollowsOnlyWhatTheSystemWouldFollow) {
  const TOdkaz& P = GetParam();
  if (::geteuid() != 0) {
    GTEST_SKIP() << "only root may make files of other users";
  }
  TTempDir Koren;
  const fs::path Sdilena = Koren.Path() / "sdilena";
  fs::create_directory(Sdilena);
  const fs::path Cil = Koren.Write("cil.txt", "stary");
  const fs::path Odkaz = Sdilena / "odkaz.txt";
  fs::create_symlink(Cil, Odkaz);
  ASSERT_EQ(::lchown(Odkaz.c_str(), P.VlastnikOdkazu, P.VlastnikOdkazu), 0);
  ASSERT_EQ(::chown(Sdilena.c_str(), P.VlastnikSlozky, P.VlastnikSlozky), 0);
  ASSERT_EQ(::chmod(Sdilena.c_str(), P.PravaSlozky), 0);
  const std::string Vysledek = Nahrad(Odkaz, "novy");
  if (P.Zapsano) {
    EXPECT_EQ(Vysledek, "");
    EXPECT_EQ(ReadBytes(Cil), "novy");
  } else {
    EXPECT_EQ(Vysledek, "Soubor \"" + Odkaz.string() +
                            "\" nelze zapsat: odkaz ve sdilene slozce patri jinemu uzivateli");
    EXPECT_EQ(ReadBytes(Cil), "stary");
  }
  EXPECT_TRUE(fs::is_symlink(Odkaz));
  EXPECT_EQ(Jmena(Sdilena), std::vector<std::string>{"odkaz.txt"});
  EXPECT_EQ(Jmena(Koren.Path()), (std::vector<std::string>{"cil.txt", "sdilena"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceFileSharedFolderLink,
    ::testing::Values(TOdkaz{"OtherUsersLinkInSharedFolder", 0, Cizi, 01777, false},
                      TOdkaz{"OwnLinkInSharedFolder", 0, 0, 01777, true},
                      TOdkaz{"FolderOwnersLinkInSharedFolder", Cizi, Cizi, 01777, true},
                      TOdkaz{"OtherUsersLinkInFolderWithoutStickyBit", 0, Cizi, 0777, true},
                      TOdkaz{"OtherUsersLinkInStickyFolderOthersCannotWrite", 0, Cizi, 01775,
                             true}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

// Anything but a regular file in the target's place stays as it is.
TEST(ReplaceFileTarget, NonRegularTargetsAreRefused) {
  TTempDir Slozka;
  const fs::path Roura = Slozka.Path() / "roura";
  ASSERT_EQ(::mkfifo(Roura.c_str(), 0600), 0);
  fs::create_symlink("/dev/null", Slozka.Path() / "nula");
  fs::create_directory(Slozka.Path() / "slozka");
  const struct {
    fs::path Jmeno;
    const char* Zprava;
  } Pripady[] = {{Roura, "nelze zapsat: neni obycejny soubor"},
                 {Slozka.Path() / "nula", "nelze zapsat: neni obycejny soubor"},
                 {Slozka.Path() / "slozka", "nelze vytvorit: Is a directory"}};
  for (const auto& P : Pripady) {
    EXPECT_EQ(Nahrad(P.Jmeno, "obsah"), "Soubor \"" + P.Jmeno.string() + "\" " + P.Zprava);
  }
  EXPECT_TRUE(fs::is_fifo(Roura));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_symlink(Slozka.Path() / "nula"));
  EXPECT_TRUE(fs::is_empty(Slozka.Path() / "slozka"));
  EXPECT_EQ(Jmena(Slozka.Path()), (std::vector<std::string>{"nula", "roura", "slozka"}));
}

// In a folder where no file can be made, the existing file is overwritten in place; when the
// disk cannot take its new size (here a file size limit), the save fails before a byte of the
// old file changes.
TEST(ReplaceFileInPlace, NoRoomForTheNewSizeKeepsTheOldFileWhole) {
  TTempDir Slozka;
  const std::string Stary(1000, 's');
  const fs::path Jmeno = Slozka.Write("m.txt", Stary);
  const std::string Novy(10000, 'n');
  ASSERT_EQ(::chmod(Slozka.Path().c_str(), 0500), 0);
  const auto Vysledek = test::RunInChild(
      [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit Male{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &Male);
        return Nahrad(Jmeno, Novy);
      },
      10, true);
  ::chmod(Slozka.Path().c_str(), 0700);
  if (Vysledek.Skipped) {
    GTEST_SKIP() << "root's permission override cannot be dropped here";
  }
  ASSERT_TRUE(Vysledek.Returned) << Vysledek.Text;
  EXPECT_EQ(Vysledek.Text, "Soubor \"" + Jmeno.string() +
                               "\" nelze zapsat: soubor by prekrocil povolenou velikost");
  EXPECT_TRUE(ReadBytes(Jmeno) == Stary) << ReadBytes(Jmeno).size() << " bytes";
  EXPECT_EQ(Jmena(Slozka.Path()), std::vector<std::string>{"m.txt"});

  // With room enough the same save writes the new content whole.
  ASSERT_EQ(::chmod(Slozka.Path().c_str(), 0500), 0);
  const auto Zapsano = test::RunInChild([&] { return Nahrad(Jmeno, Novy); }, 10, true);
  ::chmod(Slozka.Path().c_str(), 0700);
  ASSERT_TRUE(Zapsano.Returned) << Zapsano.Text;
  EXPECT_EQ(Zapsano.Text, "");
  EXPECT_TRUE(ReadBytes(Jmeno) == Novy) << ReadBytes(Jmeno).size() << " bytes";
}

// A file larger than the reader takes is refused before a byte is read (a sparse file here, so
// that the test writes nothing); one of exactly the largest size is read.
TEST(FileReaderSize, FileAboveTheLimitIsRefusedBeforeReading) {
  TTempDir Slozka;
  const fs::path Jmeno = Slozka.Path() / "velky.txt";
  const int Fd = ::open(Jmeno.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(Fd, 0);
  ASSERT_EQ(::pwrite(Fd, "3 2\n", 4, 0), 4);
  ASSERT_EQ(::ftruncate(Fd, MaxVelikostSouboru + 1), 0);
  ::close(Fd);
  auto B = std::make_unique<TBludiste>();
  test::FillWithMarkers(*B);
  const TBludisteData Pred = test::Content(*B);
  try {
    B->LoadFromFile(Jmeno);
    ADD_FAILURE() << "no exception";
  } catch (const EMazeFileError& E) {
    EXPECT_EQ(std::string(E.what()),
              "Soubor \"" + Jmeno.string() + "\" nelze otevrit: soubor je prilis velky");
  }
  EXPECT_EQ(B->PocetZvedu, 0);
  B->PocetZvedu = Pred.PocetZvedu;
  EXPECT_TRUE(test::SameContent(test::Content(*B), Pred));

  ASSERT_EQ(::truncate(Jmeno.c_str(), MaxVelikostSouboru), 0);
  EXPECT_EQ(B->LoadFromFile(Jmeno), 2);
  EXPECT_EQ(B->Sirka, 3);
  EXPECT_EQ(B->Vyska, 2);
}

}  // namespace
}  // namespace orvela
