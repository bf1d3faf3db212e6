#include "ui/Dokument.h"

#include <stdexcept>

namespace orvela {

void TDokument::Create() {
  Bludiste = std::make_unique<TBludiste>();
  FileName.clear();
  AktualniKrok = -1;
}

void TDokument::Close() {
  Bludiste.reset();
}

TBludiste& TDokument::Maze() {
  if (!Bludiste) {
    throw std::logic_error("Bludiste uz neexistuje: hlavni okno bylo zavreno.");
  }
  return *Bludiste;
}

void TDokument::TakeSnapshot() {
  Maze().GetData(Data);
}

}  // namespace orvela
