// The one writer of bytes with every system call it makes failing in turn, with each errno value
// that call can give: the old file stays whole or the new one is complete, the error is reported,
// and the next save leaves nothing behind. Then the links above the last component in shared
// folders and the setuid and setgid bits of a replaced file.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "MazeTestFiles.h"
#include "maze/Blud.h"
#include "maze/FileIo.h"

namespace orvela {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TTempDir;

std::vector<std::string> Jmena(const fs::path& Slozka) {
  std::vector<std::string> V;
  for (const auto& E : fs::directory_iterator(Slozka)) {
    V.push_back(E.path().filename().string());
  }
  std::sort(V.begin(), V.end());
  return V;
}

// What ReplaceFile did: "" when it returned, else the message of its error.
std::string Nahrad(const fs::path& Jmeno, std::string_view Obsah) {
  try {
    ReplaceFile(Jmeno, Obsah);
  } catch (const EMazeFileError& E) {
    return E.what();
  }
  return "";
}

// The hook is the process's; each test puts it back.
class TPorucha {
 public:
  explicit TPorucha(TPoruchaVolani Hak) { SetPoruchaVolani(std::move(Hak)); }
  ~TPorucha() { SetPoruchaVolani({}); }
  TPorucha(const TPorucha&) = delete;
  TPorucha& operator=(const TPorucha&) = delete;
};

const char* Nazev(TVolani V) {
  switch (V) {
    case TVolani::OtevreniSlozky:
      return "open folder";
    case TVolani::OtevreniNoveho:
      return "open new file";
    case TVolani::OtevreniCile:
      return "open target";
    case TVolani::Zapis:
      return "write";
    case TVolani::Rezervace:
      return "posix_fallocate";
    case TVolani::SyncSouboru:
      return "fsync file";
    case TVolani::SyncSlozky:
      return "fsync folder";
    case TVolani::Odkaz:
      return "link";
    case TVolani::Prejmenovani:
      return "rename";
    case TVolani::Smazani:
      return "unlink";
    case TVolani::Prava:
      return "fchmod";
    case TVolani::Zkraceni:
      return "ftruncate";
    case TVolani::Zavreni:
      return "close";
  }
  return "?";
}

// The errno values each call can give on a local or network file system.
std::vector<int> Chyby(TVolani V) {
  switch (V) {
    case TVolani::OtevreniSlozky:
    case TVolani::OtevreniNoveho:
    case TVolani::OtevreniCile:
      return {EACCES, EPERM, ENOSPC, EDQUOT, EMFILE, ENFILE, EROFS, EIO, ENOMEM, EINTR};
    case TVolani::Zapis:
      return {ENOSPC, EDQUOT, EFBIG, EIO, EINTR};
    case TVolani::Rezervace:
      return {ENOSPC, EFBIG, EIO, EINTR, EOPNOTSUPP};
    case TVolani::SyncSouboru:
      return {EIO, ENOSPC, EDQUOT, EINTR};
    case TVolani::SyncSlozky:
      return {EIO, EINVAL};
    case TVolani::Odkaz:
      return {ENOENT, EEXIST, EMLINK, ENOSPC, EDQUOT, EIO, EPERM, EROFS};
    case TVolani::Prejmenovani:
      return {EIO, ENOSPC, EDQUOT, EXDEV, EBUSY, EPERM, EROFS};
    case TVolani::Smazani:
      return {EIO, EPERM, EBUSY, EROFS};
    case TVolani::Prava:
      return {EPERM, EIO, EROFS};
    case TVolani::Zkraceni:
      return {EIO, EFBIG, EPERM, EINTR};
    case TVolani::Zavreni:
      return {EIO, ENOSPC, EDQUOT, EINTR};
  }
  return {};
}

// The calls whose failure the save may not pass over: the content, its flush and its name.
bool Podstatne(TVolani V) {
  return V == TVolani::Zapis || V == TVolani::SyncSouboru || V == TVolani::Prejmenovani ||
         V == TVolani::Rezervace;
}

std::string TextChyby(int E) {
  return E == EFBIG ? "soubor by prekrocil povolenou velikost" : std::generic_category().message(E);
}

// The ways the writer takes: a file without a name, a temporary name where the file system
// has no such files, and the overwrite in place where no file can be made in the folder. The
// way is forced through the hook's first answer to the new file's opening.
struct TCesta {
  const char* Nazev;
  bool Existuje;   // the target exists before the save
  int NovySoubor;  // 0, or the errno the first opening of a new file gives
};

void PrintTo(const TCesta& C, std::ostream* Os) {
  *Os << C.Nazev;
}

class ReplaceFileFaults : public ::testing::TestWithParam<TCesta> {};

TEST_P(ReplaceFileFaults, EveryFailedCallKeepsOneWholeFileAndIsReported) {
  const TCesta& C = GetParam();
  TTempDir Slozka;
  const fs::path Jmeno = Slozka.Path() / "m.txt";
  const std::string Stary(3000, 's');
  const std::string Novy(50000, 'n');
  // A temporary a killed save left an hour ago, so that the clean-up's calls are made too. Only
  // the way with a temporary name clears it: where files without a name can be made, no save
  // leaves one, and the folder is not read for them.
  const std::string Zbytek = ".m.txt.0123456789ab.orvela-tmp";
  const bool Uklizi = C.NovySoubor == EOPNOTSUPP;
  const std::vector<std::string> Zbyva =
      Uklizi ? std::vector<std::string>{"m.txt"} : std::vector<std::string>{Zbytek, "m.txt"};
  const auto Pripravit = [&] {
    fs::remove(Jmeno);
    if (C.Existuje) {
      Slozka.Write("m.txt", Stary);
    }
    const fs::path Z = Slozka.Write(Zbytek, "zbytek");
    const timeval Drive[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimes(Z.c_str(), Drive), 0);
  };
  // The hook: the way's forced answer first, then the call numbered Kolikaty fails with Chyba.
  struct TStav {
    std::vector<TVolani> Volani;
    bool Vynuceno = false;
    int Kolikaty = -1;
    int Chyba = 0;
  } Stav;
  const auto Hak = [&](TVolani V) {
    if (C.NovySoubor != 0 && !Stav.Vynuceno && V == TVolani::OtevreniNoveho) {
      Stav.Vynuceno = true;
      return C.NovySoubor;
    }
    Stav.Volani.push_back(V);
    return static_cast<int>(Stav.Volani.size()) - 1 == Stav.Kolikaty ? Stav.Chyba : 0;
  };

  // One save without a fault gives the calls of this way.
  Pripravit();
  {
    const TPorucha P(Hak);
    ASSERT_EQ(Nahrad(Jmeno, Novy), "");
  }
  ASSERT_EQ(ReadBytes(Jmeno), Novy);
  ASSERT_EQ(Jmena(Slozka.Path()), Zbyva);
  const std::vector<TVolani> Volani = Stav.Volani;
  ASSERT_FALSE(Volani.empty());
  const auto Ma = [&](TVolani V) { return std::count(Volani.begin(), Volani.end(), V) > 0; };
  EXPECT_TRUE(Ma(TVolani::Zapis) && Ma(TVolani::SyncSouboru));
  EXPECT_EQ(Ma(TVolani::Smazani), Uklizi);
  EXPECT_EQ(Ma(TVolani::OtevreniCile), C.NovySoubor == EACCES);
  EXPECT_EQ(Ma(TVolani::SyncSlozky), C.NovySoubor != EACCES);
  EXPECT_EQ(Ma(TVolani::Prejmenovani),
            C.NovySoubor == EOPNOTSUPP || (C.Existuje && C.NovySoubor == 0));

  int Nahlaseno = 0;
  for (std::size_t I = 0; I < Volani.size(); ++I) {
    for (const int E : Chyby(Volani[I])) {
      SCOPED_TRACE(std::string(Nazev(Volani[I])) + " (call " + std::to_string(I) + ") fails with " +
                   std::strerror(E));
      Pripravit();
      Stav = TStav{};
      Stav.Kolikaty = static_cast<int>(I);
      Stav.Chyba = E;
      std::string Vysledek;
      {
        const TPorucha P(Hak);
        Vysledek = Nahrad(Jmeno, Novy);
      }
      ASSERT_GT(Stav.Volani.size(), I) << "the same calls up to the failed one";
      ASSERT_EQ(Stav.Volani[I], Volani[I]);
      const std::string Obsah = ReadBytes(Jmeno);
      const bool Cely = Obsah == Novy || (C.Existuje ? Obsah == Stary : !fs::exists(Jmeno));
      EXPECT_TRUE(Cely) << Obsah.size() << " bytes";
      if (Vysledek.empty()) {
        // A passed-over failure (a retried interruption, another way to a name, the clean-up)
        // still gives the new content whole.
        EXPECT_FALSE(Podstatne(Volani[I]) && E != EINTR) << "not reported";
        EXPECT_TRUE(Obsah == Novy) << Obsah.size() << " bytes";
      } else {
        ++Nahlaseno;
        EXPECT_EQ(Vysledek.find("Soubor \"" + Jmeno.string() + "\" nelze "), 0u) << Vysledek;
        EXPECT_TRUE(Vysledek.ends_with(": " + TextChyby(E))) << Vysledek;
      }
      // The next save the same way, without faults, leaves the new content and nothing else
      // (but the planted temporary, on the ways that do not look for one).
      Stav = TStav{};
      {
        const TPorucha P(Hak);
        EXPECT_EQ(Nahrad(Jmeno, "dalsi"), "");
      }
      EXPECT_EQ(ReadBytes(Jmeno), "dalsi");
      EXPECT_EQ(Jmena(Slozka.Path()), Zbyva);
    }
  }
  EXPECT_GT(Nahlaseno, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, ReplaceFileFaults,
                         ::testing::Values(TCesta{"NewFileWithoutName", false, 0},
                                           TCesta{"FileWithoutNameOverTarget", true, 0},
                                           TCesta{"NewTemporaryName", false, EOPNOTSUPP},
                                           TCesta{"TemporaryNameOverTarget", true, EOPNOTSUPP},
                                           TCesta{"InPlace", true, EACCES}),
                         [](const auto& Info) { return std::string(Info.param.Nazev); });

constexpr uid_t Cizi = 65534;  // nobody

// A link above the last component, in a world-writable sticky folder, is followed only when it
// belongs to the user or to the folder's owner, as the last component's link is.
TEST(ReplaceFileSharedFolderLink, LinksAboveTheLastComponentAreCheckedToo) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "only root may make links of another user";
  }
  TTempDir Koren;
  const fs::path Sdilena = Koren.Path() / "sdilena";
  const fs::path Jeho = Koren.Path() / "jeho";
  fs::create_directories(Jeho / "hloubeji");
  const fs::path Dulezity = Jeho / "hloubeji" / "dulezity.txt";
  std::filesystem::create_directory(Sdilena);
  Koren.Write("jeho/hloubeji/dulezity.txt", "dulezity");
  ASSERT_EQ(::chmod(Sdilena.c_str(), 01777), 0);
  fs::create_symlink(Jeho, Sdilena / "odkaz");
  ASSERT_EQ(::lchown((Sdilena / "odkaz").c_str(), Cizi, Cizi), 0);
  // The own link in the shared folder leads to the other user's link there.
  fs::create_symlink(Sdilena / "odkaz" / "hloubeji", Sdilena / "muj");
  const struct {
    fs::path Jmeno;
  } Pripady[] = {{Sdilena / "odkaz" / "hloubeji" / "dulezity.txt"},
                 {Sdilena / "odkaz" / "hloubeji" / ".." / "hloubeji" / "dulezity.txt"},
                 {Sdilena / "." / "odkaz" / "hloubeji" / "novy.txt"},
                 {Sdilena / "muj" / "dulezity.txt"}};
  for (const auto& P : Pripady) {
    SCOPED_TRACE(P.Jmeno.string());
    EXPECT_EQ(Nahrad(P.Jmeno, "novy"),
              "Soubor \"" + P.Jmeno.string() +
                  "\" nelze zapsat: odkaz ve sdilene slozce patri jinemu uzivateli");
  }
  EXPECT_EQ(ReadBytes(Dulezity), "dulezity");
  EXPECT_EQ(Jmena(Jeho / "hloubeji"), std::vector<std::string>{"dulezity.txt"});

  // The folder's owner's link and one of the user's own are followed, as is any link outside
  // a shared folder.
  ASSERT_EQ(::lchown((Sdilena / "odkaz").c_str(), 0, 0), 0);
  EXPECT_EQ(Nahrad(Sdilena / "muj" / "dulezity.txt", "muj"), "");
  EXPECT_EQ(ReadBytes(Dulezity), "muj");
  ASSERT_EQ(::lchown((Sdilena / "odkaz").c_str(), Cizi, Cizi), 0);
  ASSERT_EQ(::chmod(Sdilena.c_str(), 0777), 0);
  EXPECT_EQ(Nahrad(Sdilena / "odkaz" / "hloubeji" / "dulezity.txt", "bez sticky"), "");
  EXPECT_EQ(ReadBytes(Dulezity), "bez sticky");
  EXPECT_EQ(Jmena(Jeho / "hloubeji"), std::vector<std::string>{"dulezity.txt"});
}

// The same as an ordinary user, the victim: root makes the shared folder, the user's folder
// with an important file, and another user's link to that folder; the user, a process of
// their own with no root rights left, saving through that link is refused and the file stays;
// through the user's own link, or the folder owner's, the save goes through.
TEST(ReplaceFileSharedFolderLink, AnOrdinaryUserIsRefusedAnotherUsersLinkAbove) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "only root may make a second user's files and links and run as that user";
  }
  constexpr uid_t Druhy = 40001;  // the user saving, no account of the machine's
  TTempDir Koren;
  ASSERT_EQ(::chmod(Koren.Path().c_str(), 0755), 0);
  const fs::path Sdilena = Koren.Path() / "sdilena";
  const fs::path Jeho = Koren.Path() / "jeho";
  fs::create_directory(Sdilena);
  fs::create_directory(Jeho);
  ASSERT_EQ(::chmod(Sdilena.c_str(), 01777), 0);
  const fs::path Dulezity = Koren.Write("jeho/dulezity.txt", "dulezity");
  ASSERT_EQ(::chown(Jeho.c_str(), Druhy, Druhy), 0);
  ASSERT_EQ(::chown(Dulezity.c_str(), Druhy, Druhy), 0);
  const struct {
    const char* Odkaz;
    uid_t Vlastnik;
    bool Odmitnuto;
  } Pripady[] = {{"cizi", Cizi, true}, {"muj", Druhy, false}, {"spravce", 0, false}};
  for (const auto& P : Pripady) {
    fs::create_symlink(Jeho, Sdilena / P.Odkaz);
    ASSERT_EQ(::lchown((Sdilena / P.Odkaz).c_str(), P.Vlastnik, P.Vlastnik), 0);
  }
  const test::TChildResult R = test::RunInChild(
      [&] {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(Druhy, Druhy, Druhy) != 0 ||
            ::setresuid(Druhy, Druhy, Druhy) != 0 || ::geteuid() != Druhy) {
          return std::string("could not become the second user");
        }
        std::string Videno;
        for (const auto& P : Pripady) {
          const fs::path Jmeno = Sdilena / P.Odkaz / "dulezity.txt";
          const std::string Vysledek = Nahrad(Jmeno, std::string("pres ") + P.Odkaz);
          Videno += std::string(P.Odkaz) + ": " + (Vysledek.empty() ? "ulozeno" : Vysledek) +
                    " / " + ReadBytes(Dulezity) + "\n";
        }
        return Videno;
      },
      30);
  ASSERT_TRUE(R.Returned) << R.Text;
  const std::string Odmitnuti = "Soubor \"" + (Sdilena / "cizi" / "dulezity.txt").string() +
                                "\" nelze zapsat: odkaz ve sdilene slozce patri jinemu uzivateli";
  EXPECT_EQ(R.Text, "cizi: " + Odmitnuti + " / dulezity\n" +
                        "muj: ulozeno / pres muj\n"
                        "spravce: ulozeno / pres spravce\n");
  EXPECT_EQ(Jmena(Jeho), std::vector<std::string>{"dulezity.txt"}) << "nothing left beside it";
  struct stat St;
  ASSERT_EQ(::stat(Dulezity.c_str(), &St), 0);
  EXPECT_EQ(St.st_uid, Druhy) << "the file stays the user's";
}

// A replaced file keeps its permission bits but setuid and setgid, on both ways of the writer.
TEST(ReplaceFileMode, SetuidAndSetgidAreDropped) {
  TTempDir Slozka;
  for (const bool NaMiste : {false, true}) {
    SCOPED_TRACE(NaMiste ? "in place" : "new file");
    const fs::path Jmeno = Slozka.Write(NaMiste ? "b.txt" : "a.txt", "stary");
    ASSERT_EQ(::chmod(Jmeno.c_str(), 06755), 0);
    struct stat St;
    ASSERT_EQ(::stat(Jmeno.c_str(), &St), 0);
    ASSERT_EQ(St.st_mode & 07777, 06755u) << "the bits are set before";
    std::string Vysledek;
    {
      const TPorucha P(
          [&](TVolani V) { return NaMiste && V == TVolani::OtevreniNoveho ? EACCES : 0; });
      Vysledek = Nahrad(Jmeno, "novy");
    }
    EXPECT_EQ(Vysledek, "");
    EXPECT_EQ(ReadBytes(Jmeno), "novy");
    ASSERT_EQ(::stat(Jmeno.c_str(), &St), 0);
    EXPECT_EQ(St.st_mode & 07777, 0755u);
  }
}

}  // namespace
}  // namespace orvela
