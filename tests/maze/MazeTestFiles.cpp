#include "MazeTestFiles.h"

#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace orvela::test {

namespace {
std::atomic<unsigned> Pocitadlo{0};
}

TTempDir::TTempDir() {
  std::random_device Nahoda;
  Slozka = std::filesystem::temp_directory_path() /
           ("orvela-maze-test-" + std::to_string(::getpid()) + "-" +
            std::to_string(Pocitadlo.fetch_add(1)) + "-" + std::to_string(Nahoda()));
  std::filesystem::create_directories(Slozka);
}

TTempDir::~TTempDir() {
  std::error_code Ec;
  std::filesystem::remove_all(Slozka, Ec);
}

std::filesystem::path TTempDir::Write(const std::string& Name, std::string_view Bytes) const {
  const std::filesystem::path Soubor = Slozka / Name;
  std::ofstream Out(Soubor, std::ios::binary | std::ios::trunc);
  Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  if (!Out) {
    throw std::runtime_error("cannot write test file " + Soubor.string());
  }
  return Soubor;
}

std::string ReadBytes(const std::filesystem::path& File) {
  std::ifstream In(File, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

void FillWithMarkers(TBludiste& B) {
  for (auto& Sloupec : B.Pole) {
    for (auto& Bunka : Sloupec) {
      Bunka = u'Q';
    }
  }
  B.Sirka = 9;
  B.Vyska = 9;
  B.OrvelaX = 7;
  B.OrvelaY = 7;
  B.TelevizorX = 8;
  B.TelevizorY = 8;
  B.PocetZvedu = 0;
  B.AddZved(TPoint{3, 3}, u">>");
  B.AddZved(TPoint{4, 4}, u"^");
}

TBludisteData Content(const TBludiste& B) {
  TBludisteData D;
  B.GetData(D);
  return D;
}

bool SameContent(const TBludisteData& A, const TBludisteData& B) {
  if (A.Sirka != B.Sirka || A.Vyska != B.Vyska || A.OrvelaX != B.OrvelaX ||
      A.OrvelaY != B.OrvelaY || A.TelevizorX != B.TelevizorX || A.TelevizorY != B.TelevizorY ||
      A.PocetZvedu != B.PocetZvedu) {
    return false;
  }
  for (int x = 0; x < A.Sirka && x < MaxRozmer; ++x) {
    for (int y = 0; y < A.Vyska && y < MaxRozmer; ++y) {
      if (A.Pole[x][y] != B.Pole[x][y]) {
        return false;
      }
    }
  }
  for (int i = 0; i < A.PocetZvedu && i < MaxZvedu; ++i) {
    const TZved& P = A.Zvedove[i];
    const TZved& Q = B.Zvedove[i];
    if (!(P.Pos == Q.Pos) || P.DelkaTrasy != Q.DelkaTrasy) {
      return false;
    }
    for (int k = 0; k < MaxTrasa; ++k) {
      if (!(P.Trasa[k] == Q.Trasa[k])) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace orvela::test
