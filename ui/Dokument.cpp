#include "ui/Dokument.h"

#include <QUndoCommand>
#include <algorithm>
#include <stdexcept>

namespace orvela {

namespace {

bool StejnyZved(const TZved& A, const TZved& B) {
  return A.Pos == B.Pos && A.DelkaTrasy == B.DelkaTrasy &&
         std::equal(std::begin(A.Trasa), std::end(A.Trasa), std::begin(B.Trasa));
}

// One undoable change: the maze's whole content before and after it. Its first redo, on the
// push, finds the change already made.
class TZmena final : public QUndoCommand {
 public:
  TZmena(TDokument& Dokument, const QString& Popis, const TBludisteData& Pred,
         const TBludisteData& Po)
      : QUndoCommand(Popis), Dokument_(Dokument), Pred_(Pred), Po_(Po) {}

  void undo() override { Obsah() = Pred_; }
  void redo() override { Obsah() = Po_; }

 private:
  TBludisteData& Obsah() { return Dokument_.Maze(); }

  TDokument& Dokument_;
  const TBludisteData Pred_;
  const TBludisteData Po_;
};

// The number of steps kept: each holds two copies of the content, about 36 kB.
constexpr int PocetKroku = 500;

}  // namespace

bool StejnyObsah(const TBludisteData& A, const TBludisteData& B) {
  return std::equal(&A.Pole[0][0], &A.Pole[0][0] + MaxRozmer * MaxRozmer, &B.Pole[0][0]) &&
         A.Sirka == B.Sirka && A.Vyska == B.Vyska && A.OrvelaX == B.OrvelaX &&
         A.OrvelaY == B.OrvelaY && A.TelevizorX == B.TelevizorX && A.TelevizorY == B.TelevizorY &&
         A.PocetZvedu == B.PocetZvedu &&
         std::equal(std::begin(A.Zvedove), std::end(A.Zvedove), std::begin(B.Zvedove), StejnyZved);
}

TDokument::TDokument() {
  Kroky.setUndoLimit(PocetKroku);
}

void TDokument::Create() {
  Bludiste = std::make_unique<TBludiste>();
  FileName.clear();
  Pojmenovany = false;
  ZacniZnovu();
}

void TDokument::Close() {
  Bludiste.reset();
  ZacniZnovu();
}

TBludiste& TDokument::Maze() {
  if (!Bludiste) {
    throw std::logic_error("Bludiste uz neexistuje: hlavni okno bylo zavreno.");
  }
  return *Bludiste;
}

std::uint8_t TDokument::Proved(const QString& Popis, bool ZNastroje,
                               const std::function<std::uint8_t(TBludiste&)>& Zmena,
                               bool* Zmeneno) {
  TBludiste& B = Maze();
  const TBludisteData Pred = B;
  const std::uint8_t Vysledek = Zmena(B);
  const bool Zmenil = Vysledek == 0 && !StejnyObsah(Pred, B);
  if (Zmenil) {
    Kroky.push(new TZmena(*this, Popis, Pred, B));
    Neulozeno_ = Neulozeno_ || ZNastroje;
  }
  if (Zmeneno != nullptr) {
    *Zmeneno = Zmenil;
  }
  return Vysledek;
}

void TDokument::Zaznamenej(const QString& Popis, const TBludisteData& Pred) {
  const TBludiste& B = Maze();
  if (!StejnyObsah(Pred, B)) {
    Kroky.push(new TZmena(*this, Popis, Pred, B));
    Neulozeno_ = true;
  }
}

void TDokument::Undo() {
  Maze();
  if (Kroky.canUndo()) {
    Kroky.undo();
    Neulozeno_ = !Kroky.isClean();
  }
}

void TDokument::Redo() {
  Maze();
  if (Kroky.canRedo()) {
    Kroky.redo();
    Neulozeno_ = !Kroky.isClean();
  }
}

void TDokument::Ulozeno() {
  Kroky.setClean();
  Neulozeno_ = false;
}

void TDokument::NovyObsah() {
  ZacniZnovu();
  Pojmenovany = false;
}

void TDokument::Obnoveno() {
  Kroky.clear();
  Neulozeno_ = true;
}

void TDokument::ZacniZnovu() {
  Kroky.clear();
  Neulozeno_ = false;
}

}  // namespace orvela
