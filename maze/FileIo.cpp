#include "maze/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "maze/Blud.h"

namespace orvela {
namespace {

[[noreturn]] void Chyba(const std::filesystem::path& Jmeno, const char* Co, int Errno) {
  throw EMazeFileError("Soubor \"" + Jmeno.string() + "\" " + Co + ": " + std::strerror(Errno));
}

// Follows symbolic links from Jmeno to the name of the file they finally lead to, which need
// not exist. Stops after 40 links like the kernel does.
std::filesystem::path KonecOdkazu(const std::filesystem::path& Jmeno) {
  std::filesystem::path Cesta = Jmeno;
  for (int i = 0; i < 40; ++i) {
    std::error_code Ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(Cesta, Ec))) {
      return Cesta;
    }
    const std::filesystem::path Cil = std::filesystem::read_symlink(Cesta, Ec);
    if (Ec) {
      return Cesta;
    }
    Cesta = Cil.is_absolute() ? Cil : Cesta.parent_path() / Cil;
  }
  Chyba(Jmeno, "nelze vytvorit", ELOOP);
}

std::atomic<unsigned> PocitadloDocasnych{0};

}  // namespace

bool FileExists(const std::filesystem::path& FileName) {
  struct stat St;
  if (::stat(FileName.c_str(), &St) == 0) {
    return true;
  }
  return errno != ENOENT && errno != ENOTDIR;
}

TFileReader::TFileReader(const std::filesystem::path& FileName) : Jmeno(FileName) {
  do {
    Fd = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC);
  } while (Fd < 0 && errno == EINTR);
  if (Fd < 0) {
    Chyba(Jmeno, "nelze otevrit", errno);
  }
  struct stat St;
  if (::fstat(Fd, &St) != 0 || S_ISDIR(St.st_mode)) {
    const int Duvod = S_ISDIR(St.st_mode) ? EISDIR : errno;
    ::close(Fd);
    Fd = -1;
    Chyba(Jmeno, "nelze otevrit", Duvod);
  }
}

TFileReader::~TFileReader() {
  if (Fd >= 0) {
    ::close(Fd);
  }
}

bool TFileReader::Fill() {
  for (;;) {
    const ssize_t n = ::read(Fd, Buffer, sizeof Buffer);
    if (n >= 0) {
      Pozice = 0;
      Delka = static_cast<std::size_t>(n);
      return n > 0;
    }
    if (errno != EINTR) {
      Chyba(Jmeno, "nelze cist", errno);
    }
  }
}

int TFileReader::Peek() {
  if (Pozice == Delka && !Fill()) {
    return -1;
  }
  return Buffer[Pozice];
}

int TFileReader::Next() {
  const int B = Peek();
  if (B >= 0) {
    ++Pozice;
  }
  return B;
}

void ReplaceFile(const std::filesystem::path& FileName, std::string_view Content) {
  const std::filesystem::path Cil = KonecOdkazu(FileName);
  struct stat St;
  const bool Existuje = ::stat(Cil.c_str(), &St) == 0;
  if (Existuje && S_ISDIR(St.st_mode)) {
    Chyba(FileName, "nelze vytvorit", EISDIR);
  }

  const std::filesystem::path Slozka = Cil.has_parent_path() ? Cil.parent_path() : ".";
  std::filesystem::path Docasny;
  int Fd = -1;
  for (int Pokus = 0; Fd < 0; ++Pokus) {
    std::string Nazev(1, '.');
    Nazev += Cil.filename().string();
    Nazev += ".tmp-";
    Nazev += std::to_string(::getpid());
    Nazev += '-';
    Nazev += std::to_string(PocitadloDocasnych.fetch_add(1));
    Docasny = Slozka / Nazev;
    Fd = ::open(Docasny.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (Fd < 0 && (errno != EEXIST || Pokus >= 100)) {
      Chyba(FileName, "nelze vytvorit", errno);
    }
  }

  const auto Selhani = [&](const char* Co, int Duvod) {
    if (Fd >= 0) {
      ::close(Fd);
    }
    ::unlink(Docasny.c_str());
    Chyba(FileName, Co, Duvod);
  };
  if (Existuje && ::fchmod(Fd, St.st_mode & 07777) != 0) {
    Selhani("nelze vytvorit", errno);
  }
  std::size_t Zapsano = 0;
  while (Zapsano < Content.size()) {
    const ssize_t n = ::write(Fd, Content.data() + Zapsano, Content.size() - Zapsano);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      Selhani("nelze zapsat", n < 0 ? errno : EIO);
    }
    Zapsano += static_cast<std::size_t>(n);
  }
  if (::fsync(Fd) != 0) {
    Selhani("nelze zapsat", errno);
  }
  const int Zavreni = ::close(Fd);
  Fd = -1;
  if (Zavreni != 0) {
    Selhani("nelze zapsat", errno);
  }
  if (::rename(Docasny.c_str(), Cil.c_str()) != 0) {
    Selhani("nelze zapsat", errno);
  }
}

}  // namespace orvela
