#include "maze/FileIo.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <random>
#include <string>
#include <system_error>

#include "maze/Blud.h"

namespace orvela {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Chyba(const fs::path& Jmeno, const char* Co, const std::string& Duvod) {
  throw EMazeFileError("Soubor \"" + Jmeno.string() + "\" " + Co + ": " + Duvod);
}

// Duvod is an errno value; 0 stands for an I/O error.
[[noreturn]] void Chyba(const fs::path& Jmeno, const char* Co, int Duvod) {
  Chyba(Jmeno, Co, std::generic_category().message(Duvod != 0 ? Duvod : EIO));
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
    return Stary < 0 || ::close(Stary) == 0;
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

// Follows symbolic links from Jmeno to the name of the file they finally lead to, which need
// not exist. Gives up after 40 links, as the system does.
fs::path KonecOdkazu(const fs::path& Jmeno) {
  fs::path Cesta = Jmeno;
  for (int i = 0; i < 40; ++i) {
    std::error_code Ec;
    if (!fs::is_symlink(fs::symlink_status(Cesta, Ec))) {
      return Cesta;
    }
    if (ChranenyOdkaz(Cesta)) {
      Chyba(Jmeno, "nelze zapsat", CiziOdkaz);
    }
    const fs::path Cil = fs::read_symlink(Cesta, Ec);
    if (Ec) {
      return Cesta;
    }
    Cesta = Cil.is_absolute() ? Cil : Cesta.parent_path() / Cil;
  }
  Chyba(Jmeno, "nelze vytvorit", ELOOP);
}

// Writes all of Content into Fd from offset 0; false with errno set on a failure.
bool ZapisVse(int Fd, std::string_view Content) {
  std::size_t Hotovo = 0;
  while (Hotovo < Content.size()) {
    const ssize_t N =
        ::pwrite(Fd, Content.data() + Hotovo, Content.size() - Hotovo, static_cast<off_t>(Hotovo));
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
  const int Kopie = ::openat(Slozka, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
      ::unlinkat(Slozka, Jmeno.c_str(), 0);
    }
  }
  ::closedir(Seznam);
}

// Gives the file without a name open as Fd the name Jmeno in the folder Slozka; false with
// errno set (EEXIST when the name is taken).
bool Pojmenuj(int Fd, int Slozka, const std::string& Jmeno) {
  const std::string Odkaz = "/proc/self/fd/" + std::to_string(Fd);
  if (::linkat(AT_FDCWD, Odkaz.c_str(), Slozka, Jmeno.c_str(), AT_SYMLINK_FOLLOW) == 0) {
    return true;
  }
  // Without /proc the descriptor itself may be linked where the system allows it.
  return errno == ENOENT && ::linkat(Fd, "", Slozka, Jmeno.c_str(), AT_EMPTY_PATH) == 0;
}

// Overwrites the existing regular file Nazev in Slozka with Content, for a folder in which no
// new file can be made. The file keeps its identity, permissions and links. Its new size is
// reserved before a byte changes; a failed reservation gives back what it added.
void ZapisNaMiste(const fs::path& FileName, int Slozka, const std::string& Nazev,
                  std::string_view Content) {
  TFd Fd(::openat(Slozka, Nazev.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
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
    const int Rezervace = ::posix_fallocate(Fd.Get(), 0, static_cast<off_t>(Content.size()));
    if (Rezervace != 0) {
      (void)::ftruncate(Fd.Get(), St.st_size);
      Chyba(FileName, "nelze zapsat", Rezervace);
    }
  }
  if (!ZapisVse(Fd.Get(), Content) ||
      ::ftruncate(Fd.Get(), static_cast<off_t>(Content.size())) != 0 || ::fsync(Fd.Get()) != 0 ||
      !Fd.Close()) {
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
  TFd Slozka(::open(CestaSlozky.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const bool Synchronizovat = Slozka.Valid();
  if (!Synchronizovat && errno == EACCES) {
    Slozka = ::open(CestaSlozky.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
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
  UklidDocasne(Slozka.Get(), Zaklad);

  std::string Docasny;
  TFd Fd(::openat(Slozka.Get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  const bool Bezejmenny = Fd.Valid();
  if (!Bezejmenny && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    // A name taken by anything, of anyone, is passed by for another.
    for (int Pokus = 0; Pokus < PokusuONazev && !Fd.Valid(); ++Pokus) {
      Docasny = NahodnyNazev(Zaklad);
      Fd = ::openat(Slozka.Get(), Docasny.c_str(),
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
      ::unlinkat(Slozka.Get(), Docasny.c_str(), 0);
    }
    Chyba(FileName, Co, Duvod);
  };
  if (Existuje) {
    // Only root may give the file away; anyone else keeps it as their own.
    if (St.st_uid != ::geteuid() || St.st_gid != ::getegid()) {
      (void)::fchown(Fd.Get(), St.st_uid, St.st_gid);
    }
    if (::fchmod(Fd.Get(), St.st_mode & 07777) != 0) {
      Selhani("nelze vytvorit", errno);
    }
  }
  if (!ZapisVse(Fd.Get(), Content) || ::fsync(Fd.Get()) != 0) {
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
  if (!Hotovo && ::renameat(Slozka.Get(), Docasny.c_str(), Slozka.Get(), Nazev.c_str()) != 0) {
    Selhani("nelze zapsat", errno);
  }
  Pojmenovany = false;
  // The synced file without a name needs no check of its closing.
  Fd.Close();
  if (Synchronizovat && ::fsync(Slozka.Get()) != 0 && errno != EINVAL) {
    Chyba(FileName, "nelze zapsat", errno);
  }
}

}  // namespace orvela
