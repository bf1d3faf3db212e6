#include "maze/FileIo.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#include "maze/Blud.h"

namespace orvela {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Chyba(const fs::path& Jmeno, const char* Co, const std::string& Duvod) {
  throw EMazeFileError("Soubor \"" + Jmeno.string() + "\" " + Co + ": " + Duvod);
}

// Duvod is an errno value; 0 stands for an I/O error.
[[noreturn]] void Chyba(const fs::path& Jmeno, const char* Co, int Duvod) {
  if (Duvod == EFBIG) {
    Chyba(Jmeno, Co, std::string("soubor by prekrocil povolenou velikost"));
  }
  Chyba(Jmeno, Co, std::generic_category().message(Duvod != 0 ? Duvod : EIO));
}

// The system calls of the writer, each asking the tests' fault hook first.
TPoruchaVolani& Porucha() {
  static TPoruchaVolani Hak;
  return Hak;
}

// The errno value the hook gives Volani, 0 when the call is to be made.
int Selze(TVolani Volani) {
  const TPoruchaVolani& Hak = Porucha();
  return Hak ? Hak(Volani) : 0;
}

int SysOpen(TVolani Volani, int Slozka, const char* Jmeno, int Priznaky, mode_t Prava = 0) {
  if (const int E = Selze(Volani); E != 0) {
    errno = E;
    return -1;
  }
  return ::openat(Slozka, Jmeno, Priznaky, Prava);
}

ssize_t SysPwrite(int Fd, const char* Data, std::size_t Delka, off_t Kde) {
  if (const int E = Selze(TVolani::Zapis); E != 0) {
    errno = E;
    return -1;
  }
  return ::pwrite(Fd, Data, Delka, Kde);
}

// As posix_fallocate: the errno value, 0 when done.
int SysFallocate(int Fd, off_t Delka) {
  if (const int E = Selze(TVolani::Rezervace); E != 0) {
    return E;
  }
  return ::posix_fallocate(Fd, 0, Delka);
}

int SysFsync(TVolani Volani, int Fd) {
  if (const int E = Selze(Volani); E != 0) {
    errno = E;
    return -1;
  }
  return ::fsync(Fd);
}

int SysLinkat(int Z, const char* Odkud, int Do, const char* Kam, int Priznaky) {
  if (const int E = Selze(TVolani::Odkaz); E != 0) {
    errno = E;
    return -1;
  }
  return ::linkat(Z, Odkud, Do, Kam, Priznaky);
}

int SysRenameat(int Slozka, const char* Odkud, const char* Kam) {
  if (const int E = Selze(TVolani::Prejmenovani); E != 0) {
    errno = E;
    return -1;
  }
  return ::renameat(Slozka, Odkud, Slozka, Kam);
}

int SysUnlinkat(int Slozka, const char* Jmeno) {
  if (const int E = Selze(TVolani::Smazani); E != 0) {
    errno = E;
    return -1;
  }
  return ::unlinkat(Slozka, Jmeno, 0);
}

int SysFchmod(int Fd, mode_t Prava) {
  if (const int E = Selze(TVolani::Prava); E != 0) {
    errno = E;
    return -1;
  }
  return ::fchmod(Fd, Prava);
}

int SysFtruncate(int Fd, off_t Delka) {
  if (const int E = Selze(TVolani::Zkraceni); E != 0) {
    errno = E;
    return -1;
  }
  return ::ftruncate(Fd, Delka);
}

// Closes Fd whatever the hook says, as the system does.
int SysClose(int Fd) {
  const int E = Selze(TVolani::Zavreni);
  const int Vysledek = ::close(Fd);
  if (E != 0) {
    errno = E;
    return -1;
  }
  return Vysledek;
}

constexpr const char* NeniObycejny = "neni obycejny soubor";

// A file descriptor, closed when the object goes away; -1 holds none.
class TFd {
 public:
  explicit TFd(int Fd = -1) : Fd(Fd) {}
  ~TFd() { Close(); }
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  TFd& operator=(int Novy) {
    Close();
    Fd = Novy;
    return *this;
  }
  int Get() const { return Fd; }
  bool Valid() const { return Fd >= 0; }
  // Closes the descriptor; false with errno set when closing reported an error.
  bool Close() {
    const int Stary = Fd;
    Fd = -1;
    return Stary < 0 || SysClose(Stary) == 0;
  }

 private:
  int Fd;
};

constexpr const char* CiziOdkaz = "odkaz ve sdilene slozce patri jinemu uzivateli";

// Whether the system refuses to follow the link Odkaz: one in a world-writable sticky folder
// that belongs neither to this process's user nor to the folder's owner.
bool ChranenyOdkaz(const fs::path& Odkaz) {
  struct stat Link;
  struct stat Slozka;
  const fs::path Rodic = Odkaz.has_parent_path() ? Odkaz.parent_path() : fs::path(".");
  if (::lstat(Odkaz.c_str(), &Link) != 0 || ::stat(Rodic.c_str(), &Slozka) != 0) {
    return false;
  }
  const bool Sdilena = (Slozka.st_mode & S_ISVTX) != 0 && (Slozka.st_mode & S_IWOTH) != 0;
  return Sdilena && Link.st_uid != ::geteuid() && Link.st_uid != Slozka.st_uid;
}

// The links followed on the way to one target, at most 40 as the system follows.
constexpr int MaxOdkazu = 40;

// Whether Cesta names a symbolic link; its target in Cil. Refuses a link the system would not
// follow (ChranenyOdkaz) and a way through more than MaxOdkazu links.
bool Odkaz(const fs::path& Jmeno, const fs::path& Cesta, int& Odkazu, fs::path& Cil) {
  struct stat St;
  if (::lstat(Cesta.c_str(), &St) != 0 || !S_ISLNK(St.st_mode)) {
    return false;
  }
  if (ChranenyOdkaz(Cesta)) {
    Chyba(Jmeno, "nelze zapsat", CiziOdkaz);
  }
  if (++Odkazu > MaxOdkazu) {
    Chyba(Jmeno, "nelze vytvorit", ELOOP);
  }
  std::error_code Ec;
  Cil = fs::read_symlink(Cesta, Ec);
  return !Ec;
}

// The folder Slozka as an absolute path without links, each link on the way checked as the
// last component's is. Where a component is missing or cannot be looked at, the rest is
// appended as it is, for the opening to report.
fs::path BezOdkazu(const fs::path& Jmeno, const fs::path& Slozka, int& Odkazu) {
  std::error_code Ec;
  fs::path Zbytek = Slozka.is_absolute() ? Slozka : fs::current_path(Ec) / Slozka;
  if (Ec) {
    return Slozka;
  }
  fs::path Hotovo = "/";
  for (;;) {
    auto It = Zbytek.begin();
    while (It != Zbytek.end() && (It->empty() || *It == "/" || *It == ".")) {
      ++It;
    }
    if (It == Zbytek.end()) {
      return Hotovo;
    }
    const fs::path Slozka1 = *It;
    fs::path Dal;
    for (++It; It != Zbytek.end(); ++It) {
      Dal /= *It;
    }
    if (Slozka1 == "..") {
      Hotovo = Hotovo.parent_path();
      Zbytek = Dal;
      continue;
    }
    const fs::path Dalsi = Hotovo / Slozka1;
    fs::path Cil;
    if (Odkaz(Jmeno, Dalsi, Odkazu, Cil)) {
      if (Cil.is_absolute()) {
        Hotovo = "/";
      }
      Zbytek = Cil / Dal;
      continue;
    }
    struct stat St;
    if (::lstat(Dalsi.c_str(), &St) != 0) {
      return Dal.empty() ? Dalsi : Dalsi / Dal;
    }
    Hotovo = Dalsi;
    Zbytek = Dal;
  }
}

// Follows symbolic links from Jmeno, in its folders and in its last component, to the name of
// the file they finally lead to, which need not exist: the folder's absolute path without links
// and the last component.
fs::path KonecOdkazu(const fs::path& Jmeno) {
  int Odkazu = 0;
  fs::path Cesta = Jmeno;
  for (;;) {
    const fs::path Slozka =
        BezOdkazu(Jmeno, Cesta.has_parent_path() ? Cesta.parent_path() : fs::path("."), Odkazu);
    const fs::path Plna = Slozka / Cesta.filename();
    fs::path Cil;
    if (Cesta.filename().empty() || !Odkaz(Jmeno, Plna, Odkazu, Cil)) {
      return Plna;
    }
    Cesta = Cil.is_absolute() ? Cil : Slozka / Cil;
  }
}

// Writes all of Content into Fd from offset 0; false with errno set on a failure, and then
// Hotovo the bytes that were written.
bool ZapisVse(int Fd, std::string_view Content, std::size_t& Hotovo) {
  Hotovo = 0;
  while (Hotovo < Content.size()) {
    const ssize_t N =
        SysPwrite(Fd, Content.data() + Hotovo, Content.size() - Hotovo, static_cast<off_t>(Hotovo));
    if (N < 0 && errno == EINTR) {
      continue;
    }
    if (N <= 0) {
      if (N == 0) {
        errno = EIO;
      }
      return false;
    }
    Hotovo += static_cast<std::size_t>(N);
  }
  return true;
}

bool ZapisVse(int Fd, std::string_view Content) {
  std::size_t Hotovo = 0;
  return ZapisVse(Fd, Content, Hotovo);
}

// The temporary names of one target: Zaklad + 12 random hexadecimal digits + Pripona.
constexpr std::string_view Pripona = ".orvela-tmp";
constexpr std::size_t DelkaNahody = 12;
constexpr int PokusuONazev = 100;

// "." + Nazev + ".", Nazev cut (at a character of UTF-8, never inside one) so that the whole
// temporary name fits within MaxJmena bytes.
std::string ZakladDocasneho(const std::string& Nazev, long MaxJmena) {
  const std::size_t Rezie = 2 + DelkaNahody + Pripona.size();
  const std::size_t Nejvic =
      MaxJmena > static_cast<long>(Rezie) ? static_cast<std::size_t>(MaxJmena) - Rezie : 0;
  std::size_t Delka = std::min(Nazev.size(), Nejvic);
  while (Delka > 0 && Delka < Nazev.size() &&
         (static_cast<unsigned char>(Nazev[Delka]) & 0xC0) == 0x80) {
    --Delka;
  }
  return "." + Nazev.substr(0, Delka) + ".";
}

std::string NahodnyNazev(const std::string& Zaklad) {
  static constexpr char Cifry[] = "0123456789abcdef";
  std::random_device Nahoda;
  std::uint64_t Bity = (std::uint64_t{Nahoda()} << 32) ^ Nahoda();
  std::string Jmeno = Zaklad;
  for (std::size_t i = 0; i < DelkaNahody; ++i) {
    Jmeno += Cifry[Bity & 15];
    Bity >>= 4;
  }
  Jmeno += Pripona;
  return Jmeno;
}

bool JeDocasny(const std::string& Jmeno, const std::string& Zaklad) {
  if (Jmeno.size() != Zaklad.size() + DelkaNahody + Pripona.size() || !Jmeno.starts_with(Zaklad) ||
      !Jmeno.ends_with(Pripona)) {
    return false;
  }
  return std::all_of(Jmeno.begin() + static_cast<std::ptrdiff_t>(Zaklad.size()),
                     Jmeno.end() - static_cast<std::ptrdiff_t>(Pripona.size()),
                     [](char C) { return (C >= '0' && C <= '9') || (C >= 'a' && C <= 'f'); });
}

// Removes the temporaries of Zaklad in Slozka that a killed save left: regular files of this
// user, not changed for a minute (a younger one may belong to a save still running). Nothing
// else of that pattern is touched; a folder that cannot be listed is left as it is.
void UklidDocasne(int Slozka, const std::string& Zaklad) {
  const int Kopie =
      SysOpen(TVolani::OtevreniSlozky, Slozka, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Kopie < 0) {
    return;
  }
  DIR* Seznam = ::fdopendir(Kopie);
  if (Seznam == nullptr) {
    ::close(Kopie);
    return;
  }
  const std::time_t Pred = std::time(nullptr) - 60;
  while (const dirent* E = ::readdir(Seznam)) {
    const std::string Jmeno = E->d_name;
    struct stat St;
    if (JeDocasny(Jmeno, Zaklad) &&
        ::fstatat(Slozka, Jmeno.c_str(), &St, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(St.st_mode) &&
        St.st_uid == ::geteuid() && St.st_mtime < Pred) {
      SysUnlinkat(Slozka, Jmeno.c_str());
    }
  }
  ::closedir(Seznam);
}

// Gives the file without a name open as Fd the name Jmeno in the folder Slozka; false with
// errno set (EEXIST when the name is taken).
bool Pojmenuj(int Fd, int Slozka, const std::string& Jmeno) {
  const std::string Odkaz = "/proc/self/fd/" + std::to_string(Fd);
  if (SysLinkat(AT_FDCWD, Odkaz.c_str(), Slozka, Jmeno.c_str(), AT_SYMLINK_FOLLOW) == 0) {
    return true;
  }
  // Without /proc the descriptor itself may be linked where the system allows it.
  return errno == ENOENT && SysLinkat(Fd, "", Slozka, Jmeno.c_str(), AT_EMPTY_PATH) == 0;
}

// The permission bits a replaced file of mode Mode keeps: all but setuid and setgid.
mode_t PravaNahrady(mode_t Mode) {
  return Mode & 07777 & ~static_cast<mode_t>(S_ISUID | S_ISGID);
}

// Overwrites the existing regular file Nazev in Slozka with Content, for a folder in which no
// new file can be made. The file keeps its identity, permissions (but setuid and setgid) and
// links. Its new size is reserved before a byte changes; a failed reservation gives back what it
// added.
void ZapisNaMiste(const fs::path& FileName, int Slozka, const std::string& Nazev,
                  std::string_view Content) {
  TFd Fd(SysOpen(TVolani::OtevreniCile, Slozka, Nazev.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
  if (!Fd.Valid()) {
    Chyba(FileName, "nelze zapsat", errno);
  }
  struct stat St;
  if (::fstat(Fd.Get(), &St) != 0) {
    Chyba(FileName, "nelze zapsat", errno);
  }
  if (!S_ISREG(St.st_mode)) {
    Chyba(FileName, "nelze zapsat", NeniObycejny);
  }
  if (!Content.empty()) {
    const int Rezervace = SysFallocate(Fd.Get(), static_cast<off_t>(Content.size()));
    if (Rezervace != 0) {
      (void)SysFtruncate(Fd.Get(), St.st_size);
      Chyba(FileName, "nelze zapsat", Rezervace);
    }
  }
  // Root's writes keep the bits, so they are dropped before the content changes.
  if ((St.st_mode & (S_ISUID | S_ISGID)) != 0 &&
      SysFchmod(Fd.Get(), PravaNahrady(St.st_mode)) != 0) {
    Chyba(FileName, "nelze zapsat", errno);
  }
  std::size_t Zapsano = 0;
  if (!ZapisVse(Fd.Get(), Content, Zapsano)) {
    // A write that changed nothing gives back the reserved size: the old file stays whole.
    const int Duvod = errno;
    if (Zapsano == 0) {
      (void)SysFtruncate(Fd.Get(), St.st_size);
    }
    Chyba(FileName, "nelze zapsat", Duvod);
  }
  if (SysFtruncate(Fd.Get(), static_cast<off_t>(Content.size())) != 0 ||
      SysFsync(TVolani::SyncSouboru, Fd.Get()) != 0 || !Fd.Close()) {
    Chyba(FileName, "nelze zapsat", errno);
  }
}

}  // namespace

bool FileExists(const fs::path& FileName) {
  std::error_code Ec;
  return fs::status(FileName, Ec).type() != fs::file_type::not_found;
}

TFileReader::TFileReader(const fs::path& FileName) : Jmeno(FileName) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  Soubor = ::open(FileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (Soubor < 0) {
    Chyba(Jmeno, "nelze otevrit", errno);
  }
  struct stat St;
  int Duvod = 0;
  if (::fstat(Soubor, &St) != 0) {
    Duvod = errno;
  } else if (S_ISDIR(St.st_mode)) {
    Duvod = EISDIR;
  } else if (!S_ISREG(St.st_mode)) {
    ::close(Soubor);
    Chyba(Jmeno, "nelze otevrit", NeniObycejny);
  } else if (St.st_size > MaxVelikostSouboru) {
    ::close(Soubor);
    Chyba(Jmeno, "nelze otevrit", "soubor je prilis velky");
  } else {
    const int Priznaky = ::fcntl(Soubor, F_GETFL);
    if (Priznaky < 0 || ::fcntl(Soubor, F_SETFL, Priznaky & ~O_NONBLOCK) != 0) {
      Duvod = errno;
    }
  }
  if (Duvod != 0) {
    ::close(Soubor);
    Chyba(Jmeno, "nelze otevrit", Duvod);
  }
}

TFileReader::~TFileReader() {
  ::close(Soubor);
}

std::string_view TFileReader::Read() {
  for (;;) {
    const ssize_t N = ::read(Soubor, Buffer, sizeof Buffer);
    if (N >= 0) {
      return std::string_view(Buffer, static_cast<std::size_t>(N));
    }
    if (errno != EINTR) {
      Chyba(Jmeno, "nelze cist", errno);
    }
  }
}

void ReplaceFile(const fs::path& FileName, std::string_view Content) {
  const fs::path Cil = KonecOdkazu(FileName);
  const std::string Nazev = Cil.filename().string();
  if (Nazev.empty() || Nazev == "." || Nazev == "..") {
    Chyba(FileName, "nelze vytvorit", EISDIR);
  }
  const fs::path CestaSlozky = Cil.has_parent_path() ? Cil.parent_path() : fs::path(".");
  // The folder is synced after the rename; a folder that cannot be read is still used.
  TFd Slozka(SysOpen(TVolani::OtevreniSlozky, AT_FDCWD, CestaSlozky.c_str(),
                     O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const bool Synchronizovat = Slozka.Valid();
  if (!Synchronizovat && errno == EACCES) {
    Slozka = SysOpen(TVolani::OtevreniSlozky, AT_FDCWD, CestaSlozky.c_str(),
                     O_PATH | O_DIRECTORY | O_CLOEXEC);
  }
  if (!Slozka.Valid()) {
    Chyba(FileName, "nelze vytvorit", errno);
  }

  struct stat St;
  const bool Existuje = ::fstatat(Slozka.Get(), Nazev.c_str(), &St, 0) == 0;
  if (!Existuje && errno != ENOENT) {
    Chyba(FileName, "nelze vytvorit", errno);
  }
  if (Existuje) {
    if (S_ISDIR(St.st_mode)) {
      Chyba(FileName, "nelze vytvorit", EISDIR);
    }
    if (!S_ISREG(St.st_mode)) {
      Chyba(FileName, "nelze zapsat", NeniObycejny);
    }
    // The permissions of this process as they bind its writes; root may write any file.
    if (::faccessat(Slozka.Get(), Nazev.c_str(), W_OK, AT_EACCESS) != 0) {
      Chyba(FileName, "nelze zapsat", errno);
    }
  }

  const long MaxJmena = ::fpathconf(Slozka.Get(), _PC_NAME_MAX);
  const std::string Zaklad = ZakladDocasneho(Nazev, MaxJmena > 0 ? MaxJmena : 255);

  std::string Docasny;
  TFd Fd(
      SysOpen(TVolani::OtevreniNoveho, Slozka.Get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  const bool Bezejmenny = Fd.Valid();
  if (!Bezejmenny && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    // Only where the file system has no files without a name can a killed save have left its
    // temporary behind: there the stale ones of this target go first. Elsewhere the folder,
    // which may hold thousands of files, is not read at every save.
    UklidDocasne(Slozka.Get(), Zaklad);
    // A name taken by anything, of anyone, is passed by for another.
    for (int Pokus = 0; Pokus < PokusuONazev && !Fd.Valid(); ++Pokus) {
      Docasny = NahodnyNazev(Zaklad);
      Fd = SysOpen(TVolani::OtevreniNoveho, Slozka.Get(), Docasny.c_str(),
                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (!Fd.Valid() && errno != EEXIST) {
        break;
      }
    }
  }
  if (!Fd.Valid()) {
    if (Existuje && (errno == EACCES || errno == EPERM)) {
      ZapisNaMiste(FileName, Slozka.Get(), Nazev, Content);
      return;
    }
    Chyba(FileName, "nelze vytvorit", errno);
  }

  bool Pojmenovany = !Bezejmenny;  // Docasny names the new file
  const auto Selhani = [&](const char* Co, int Duvod) {
    Fd.Close();
    if (Pojmenovany) {
      SysUnlinkat(Slozka.Get(), Docasny.c_str());
    }
    Chyba(FileName, Co, Duvod);
  };
  if (Existuje) {
    // Only root may give the file away; anyone else keeps it as their own.
    if (St.st_uid != ::geteuid() || St.st_gid != ::getegid()) {
      (void)::fchown(Fd.Get(), St.st_uid, St.st_gid);
    }
    if (SysFchmod(Fd.Get(), PravaNahrady(St.st_mode)) != 0) {
      Selhani("nelze vytvorit", errno);
    }
  }
  if (!ZapisVse(Fd.Get(), Content) || SysFsync(TVolani::SyncSouboru, Fd.Get()) != 0) {
    Selhani("nelze zapsat", errno);
  }
  bool Hotovo = false;
  if (Bezejmenny) {
    // A new target takes its name at once; an existing one is replaced by a rename, as a link
    // never replaces a name.
    Hotovo = !Existuje && Pojmenuj(Fd.Get(), Slozka.Get(), Nazev);
    for (int Pokus = 0; !Hotovo && !Pojmenovany; ++Pokus) {
      Docasny = NahodnyNazev(Zaklad);
      Pojmenovany = Pojmenuj(Fd.Get(), Slozka.Get(), Docasny);
      if (!Pojmenovany && (errno != EEXIST || Pokus + 1 == PokusuONazev)) {
        Selhani("nelze zapsat", errno);
      }
    }
  } else if (!Fd.Close()) {
    Selhani("nelze zapsat", errno);
  }
  // A kill between the link and the rename leaves Docasny behind, for a later save to clear.
  if (!Hotovo && SysRenameat(Slozka.Get(), Docasny.c_str(), Nazev.c_str()) != 0) {
    Selhani("nelze zapsat", errno);
  }
  Pojmenovany = false;
  // The synced file without a name needs no check of its closing.
  Fd.Close();
  if (Synchronizovat && SysFsync(TVolani::SyncSlozky, Slozka.Get()) != 0 && errno != EINVAL) {
    Chyba(FileName, "nelze zapsat", errno);
  }
}

void IgnoreSigXfsz() {
  struct sigaction Akce {};
  Akce.sa_handler = SIG_IGN;
  sigemptyset(&Akce.sa_mask);
  ::sigaction(SIGXFSZ, &Akce, nullptr);
}

void SetPoruchaVolani(TPoruchaVolani Nova) {
  Porucha() = std::move(Nova);
}

}  // namespace orvela
