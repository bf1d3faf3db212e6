#include "maze/FileIo.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

#include "maze/Blud.h"

namespace orvela {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Chyba(const fs::path& Jmeno, const char* Co, std::error_code Duvod) {
  throw EMazeFileError("Soubor \"" + Jmeno.string() + "\" " + Co + ": " + Duvod.message());
}

// The reason of the C library call that failed last; an I/O error when it left none.
std::error_code PosledniChyba() {
  const int Cislo = errno;
  return std::error_code(Cislo != 0 ? Cislo : EIO, std::generic_category());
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
    const fs::path Cil = fs::read_symlink(Cesta, Ec);
    if (Ec) {
      return Cesta;
    }
    Cesta = Cil.is_absolute() ? Cil : Cesta.parent_path() / Cil;
  }
  Chyba(Jmeno, "nelze vytvorit", std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

// A name for the temporary file next to Cil that no other save, in this or another process,
// is likely to pick; the file is created exclusively, so a clash only costs another try.
fs::path DocasneJmeno(const fs::path& Cil) {
  static std::atomic<unsigned> Pocitadlo{0};
  static const unsigned Proces = std::random_device{}();
  std::string Nazev(1, '.');
  Nazev += Cil.filename().string();
  Nazev += ".tmp-";
  Nazev += std::to_string(Proces);
  Nazev += '-';
  Nazev += std::to_string(Pocitadlo.fetch_add(1));
  return (Cil.has_parent_path() ? Cil.parent_path() : fs::path(".")) / Nazev;
}

}  // namespace

bool FileExists(const fs::path& FileName) {
  std::error_code Ec;
  return fs::status(FileName, Ec).type() != fs::file_type::not_found;
}

TFileReader::TFileReader(const fs::path& FileName) : Jmeno(FileName) {
  std::error_code Ec;
  if (fs::is_directory(FileName, Ec)) {
    Chyba(Jmeno, "nelze otevrit", std::make_error_code(std::errc::is_a_directory));
  }
  errno = 0;
  Soubor = std::fopen(FileName.c_str(), "rb");
  if (Soubor == nullptr) {
    Chyba(Jmeno, "nelze otevrit", PosledniChyba());
  }
}

TFileReader::~TFileReader() {
  if (Soubor != nullptr) {
    std::fclose(Soubor);
  }
}

bool TFileReader::Fill() {
  errno = 0;
  Delka = std::fread(Buffer, 1, sizeof Buffer, Soubor);
  Pozice = 0;
  if (Delka == 0 && std::ferror(Soubor)) {
    Chyba(Jmeno, "nelze cist", PosledniChyba());
  }
  return Delka > 0;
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

void ReplaceFile(const fs::path& FileName, std::string_view Content) {
  const fs::path Cil = KonecOdkazu(FileName);
  std::error_code Ec;
  const fs::file_status Stav = fs::status(Cil, Ec);
  if (fs::is_directory(Stav)) {
    Chyba(FileName, "nelze vytvorit", std::make_error_code(std::errc::is_a_directory));
  }

  fs::path Docasny;
  std::FILE* Soubor = nullptr;
  for (int Pokus = 0; Soubor == nullptr; ++Pokus) {
    Docasny = DocasneJmeno(Cil);
    errno = 0;
    Soubor = std::fopen(Docasny.c_str(), "wbx");
    if (Soubor == nullptr && (errno != EEXIST || Pokus >= 100)) {
      Chyba(FileName, "nelze vytvorit", PosledniChyba());
    }
  }

  const auto Selhani = [&](const char* Co, std::error_code Duvod) {
    if (Soubor != nullptr) {
      std::fclose(Soubor);
    }
    std::error_code Ignorovat;
    fs::remove(Docasny, Ignorovat);
    Chyba(FileName, Co, Duvod);
  };
  errno = 0;
  if (std::fwrite(Content.data(), 1, Content.size(), Soubor) != Content.size() ||
      std::fflush(Soubor) != 0) {
    Selhani("nelze zapsat", PosledniChyba());
  }
  errno = 0;
  const int Zavreni = std::fclose(Soubor);
  Soubor = nullptr;
  if (Zavreni != 0) {
    Selhani("nelze zapsat", PosledniChyba());
  }
  if (fs::exists(Stav)) {
    fs::permissions(Docasny, Stav.permissions(), fs::perm_options::replace, Ec);
    if (Ec) {
      Selhani("nelze vytvorit", Ec);
    }
  }
  fs::rename(Docasny, Cil, Ec);
  if (Ec) {
    Selhani("nelze zapsat", Ec);
  }
}

}  // namespace orvela
