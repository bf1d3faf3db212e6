#include "ui/Dokument.h"

#include <QFile>
#include <QUndoCommand>
#include <algorithm>
#include <stdexcept>
#include <utility>

namespace orvela {

namespace {

bool StejnyZved(const TZved& A, const TZved& B) {
  return A.Pos == B.Pos && A.DelkaTrasy == B.DelkaTrasy &&
         std::equal(std::begin(A.Trasa), std::end(A.Trasa), std::begin(B.Trasa));
}

// One undoable step: what it changed. Its first redo, on the push, finds the change already
// made.
class TKrok final : public QUndoCommand {
 public:
  TKrok(TDokument& Dokument, const QString& Popis, TZmenaObsahu Zmena)
      : QUndoCommand(Popis), Dokument_(Dokument), Zmena_(std::move(Zmena)) {
    Zmena_.Shrink();
  }

  void undo() override { RevertZmena(Dokument_.Maze(), Zmena_); }
  void redo() override {
    if (Prvni_) {
      Prvni_ = false;
      return;
    }
    ApplyZmena(Dokument_.Maze(), Zmena_);
  }
  std::size_t Pamet() const {
    return sizeof(*this) + Zmena_.Pamet() - sizeof(Zmena_) +
           static_cast<std::size_t>(text().capacity()) * sizeof(QChar);
  }

 private:
  TDokument& Dokument_;
  TZmenaObsahu Zmena_;
  bool Prvni_ = true;
};

}  // namespace

// Marks the document's own work on the stack for its lifetime.
struct TMeni {
  explicit TMeni(TDokument& D) : D(D) { ++D.Meni_; }
  ~TMeni() { --D.Meni_; }
  TMeni(const TMeni&) = delete;
  TMeni& operator=(const TMeni&) = delete;
  TDokument& D;
};

namespace {

// The number of steps kept.
constexpr int PocetKroku = 500;

}  // namespace

std::filesystem::path ToPath(const QString& Name) {
  const QByteArray Bytes = QFile::encodeName(Name);
  return std::filesystem::path(std::string(Bytes.constData(), static_cast<size_t>(Bytes.size())));
}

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
    const TMeni M(*this);
    Kroky.push(new TKrok(*this, Popis, DiffObsah(Pred, B)));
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
    const TMeni M(*this);
    Kroky.push(new TKrok(*this, Popis, DiffObsah(Pred, B)));
    Neulozeno_ = true;
  }
}

bool TDokument::Zaznamenej(const QString& Popis, TZmenaObsahu Zmena, bool ZNastroje) {
  Maze();
  if (Zmena.Prazdna()) {
    return false;
  }
  const TMeni M(*this);
  Kroky.push(new TKrok(*this, Popis, std::move(Zmena)));
  Neulozeno_ = Neulozeno_ || ZNastroje;
  return true;
}

std::size_t TDokument::PametKroku(int Index) const {
  const auto* Krok = dynamic_cast<const TKrok*>(Kroky.command(Index));
  return Krok != nullptr ? Krok->Pamet() : 0;
}

void TDokument::Undo() {
  Maze();
  if (Kroky.canUndo()) {
    const TMeni M(*this);
    Kroky.undo();
    Neulozeno_ = !Kroky.isClean();
  }
}

void TDokument::Redo() {
  Maze();
  if (Kroky.canRedo()) {
    const TMeni M(*this);
    Kroky.redo();
    Neulozeno_ = !Kroky.isClean();
  }
}

void TDokument::Ulozeno() {
  const TMeni M(*this);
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
  const TMeni M(*this);
  Kroky.clear();
  Neulozeno_ = false;
}

}  // namespace orvela
