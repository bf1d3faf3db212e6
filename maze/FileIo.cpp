#include "maze/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

// Follows symbolic links from Jmeno to the name of the file they finally lead to, which need
// not exist. Gives up after 40 links, as the system does.
fs::path KonecOdkazu(const fs::path& Jmeno) {
  fs::path Cesta = Jmeno;
  for (int i = 0; i < 40; ++i) {
    std::error_code Ec;
    if (!fs::is_symlink(fs::symlink_status(Cesta, Ec))) {
      return Cesta;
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
// new file can be made. The file keeps its identity, permissions and links.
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

  // Longer target names are cut so that the temporary name stays within the system's limit.
  const std::string Docasny = "." + Nazev.substr(0, 200) + ".orvela-tmp";
  ::unlinkat(Slozka.Get(), Docasny.c_str(), 0);

  TFd Fd(::openat(Slozka.Get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  const bool Bezejmenny = Fd.Valid();
  if (!Bezejmenny && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    Fd = ::openat(Slozka.Get(), Docasny.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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
    // Another save of the same target may have linked its complete file meanwhile.
    if (!Hotovo && !Pojmenuj(Fd.Get(), Slozka.Get(), Docasny) &&
        (errno != EEXIST || ::unlinkat(Slozka.Get(), Docasny.c_str(), 0) != 0 ||
         !Pojmenuj(Fd.Get(), Slozka.Get(), Docasny))) {
      Selhani("nelze zapsat", errno);
    }
    Pojmenovany = !Hotovo;
  } else if (!Fd.Close()) {
    Selhani("nelze zapsat", errno);
  }
  // A kill between the link and the rename leaves Docasny behind, for the next save to clear.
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
