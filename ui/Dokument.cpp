/*
 * Implements the document. It owns the maze, records each change as an undo step on a QUndoStack,
 * and announces every change through Oznam, which raises the revision and emits Zmeneno with the
 * bits of what changed. A change is made in the maze first and recorded afterwards: Proved
 * snapshots the data, runs the edit and diffs the two, and the pushed step skips its first redo
 * because the change is already in place. TMeni counts the document's own stack operations, so the
 * indexChanged handler can tell them from moves made elsewhere. Each operation that replaces the
 * content clears the stack inside a TMeni and then announces Vse.
 */
#include "ui/Dokument.h"

#include <QFile>
#include <QUndoCommand>
#include <algorithm>
#include <stdexcept>
#include <utility>

namespace orvela {

namespace {

bool StejnyZved(const TZved& A, const TZved& B) {
  // Compares the whole fixed Trasa array, including entries past DelkaTrasy.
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
  // A step that replaces the lines after the rows, Stary with Novy.
  TKrok(TDokument& Dokument, const QString& Popis, std::string Stary, std::string Novy)
      : QUndoCommand(Popis),
        Dokument_(Dokument),
        Dodatek_(true),
        StaryDodatek_(std::move(Stary)),
        NovyDodatek_(std::move(Novy)) {}

  void undo() override {
    RevertZmena(Dokument_.Maze(), Zmena_);
    if (Dodatek_) {
      Dokument_.Maze().Dodatek = StaryDodatek_;
    }
  }
  void redo() override {
    // QUndoStack::push calls redo once. The caller has already made the change in the maze, so
    // that first call leaves the maze alone.
    if (Prvni_) {
      Prvni_ = false;
      return;
    }
    ApplyZmena(Dokument_.Maze(), Zmena_);
    if (Dodatek_) {
      Dokument_.Maze().Dodatek = NovyDodatek_;
    }
  }
  // The TDokument::TCo bits of what the step changes.
  unsigned Co() const { return CoZmenilo(Zmena_) | (Dodatek_ ? TDokument::Dodatek : 0u); }
  std::size_t Pamet() const {
    // sizeof(*this) already counts Zmena_ inline, so its size is swapped for Zmena_.Pamet(). The
    // description is counted as QChars, plus both strings' capacities.
    return sizeof(*this) + Zmena_.Pamet() - sizeof(Zmena_) +
           static_cast<std::size_t>(text().capacity()) * sizeof(QChar) + StaryDodatek_.capacity() +
           NovyDodatek_.capacity();
  }

 private:
  // Kroky is a member of the document, so its steps are destroyed with it.
  TDokument& Dokument_;
  TZmenaObsahu Zmena_;
  bool Dodatek_ = false;
  std::string StaryDodatek_;
  std::string NovyDodatek_;
  bool Prvni_ = true;
};

}  // namespace

// Marks the document's own work on the stack for its lifetime.
struct TMeni {
  // This is a count rather than a flag, so nested TMeni objects keep Meni() true until the
  // outermost one ends.
  explicit TMeni(TDokument& D) : D(D) { ++D.Meni_; }
  ~TMeni() { --D.Meni_; }
  TMeni(const TMeni&) = delete;
  TMeni& operator=(const TMeni&) = delete;
  TDokument& D;
};

std::filesystem::path ToPath(const QString& Name) {
  const QByteArray Bytes = QFile::encodeName(Name);
  return std::filesystem::path(std::string(Bytes.constData(), static_cast<size_t>(Bytes.size())));
}

bool StejnyObsah(const TBludisteData& A, const TBludisteData& B) {
  // Compares every cell of the MaxRozmer by MaxRozmer grid, not just the Sirka by Vyska part, and
  // the whole scout table regardless of PocetZvedu.
  return std::equal(&A.Pole[0][0], &A.Pole[0][0] + MaxRozmer * MaxRozmer, &B.Pole[0][0]) &&
         A.Sirka == B.Sirka && A.Vyska == B.Vyska && A.OrvelaX == B.OrvelaX &&
         A.OrvelaY == B.OrvelaY && A.TelevizorX == B.TelevizorX && A.TelevizorY == B.TelevizorY &&
         A.PocetZvedu == B.PocetZvedu &&
         std::equal(std::begin(A.Zvedove), std::end(A.Zvedove), std::begin(B.Zvedove), StejnyZved);
}

unsigned CoZmenilo(const TZmenaObsahu& Zmena) {
  // A point counts only when it is marked changed and its value really differs, so moving a figure
  // back onto its own cell sets no bit. Any scout entry at all sets Figury.
  const auto Jiny = [](const TZmenaBodu& B) { return B.Zmenen && !(B.Stary == B.Novy); };
  unsigned Co = 0;
  if (!Zmena.Bunky.empty()) {
    Co |= TDokument::Bunky;
  }
  if (Jiny(Zmena.Orvela) || Jiny(Zmena.Televizor) || !Zmena.Zvedove.empty()) {
    Co |= TDokument::Figury;
  }
  if (Jiny(Zmena.Velikost)) {
    Co |= TDokument::Velikost;
  }
  return Co;
}

TDokument::TDokument(QObject* Parent) : QObject(Parent) {
  // Once more than PocetKroku steps are pushed, QUndoStack drops the oldest.
  Kroky.setUndoLimit(PocetKroku);
  // A step chosen elsewhere (the history window): the whole content may have changed.
  connect(&Kroky, &QUndoStack::indexChanged, this, [this] {
    // Skips the document's own pushes, undos, redos and clears, and does nothing when no maze
    // exists. It announces everything except the name.
    if (!Meni() && Bludiste != nullptr) {
      Oznam(Vse & ~Jmeno);
    }
  });
}

TDokument::~TDokument() {
  // Raised and never lowered, so any indexChanged during teardown is taken as the document's own
  // and is not announced.
  ++Meni_;
}

void TDokument::Oznam(unsigned Co) {
  // The revision rises before the signal, so receivers already see the new value.
  ++Revize_;
  emit Zmeneno(Co);
}

void TDokument::Create() {
  Bludiste = std::make_unique<TBludiste>();
  FileName.clear();
  Pojmenovany = false;
  Nove_ = false;
  {
    const TMeni M(*this);
    // clear emits indexChanged. TMeni keeps the handler quiet so that the single Oznam(Vse) below
    // is the only announcement.
    Kroky.clear();
  }
  Oznam(Vse);
}

void TDokument::Close() {
  // Close announces nothing.
  Bludiste.reset();
  Nove_ = false;
  const TMeni M(*this);
  Kroky.clear();
}

TBludiste& TDokument::Maze() {
  if (!Bludiste) {
    throw std::logic_error("Bludiste uz neexistuje: hlavni okno bylo zavreno.");
  }
  return *Bludiste;
}

std::uint8_t TDokument::Proved(const QString& Popis,
                               const std::function<std::uint8_t(TBludiste&)>& Zmena,
                               bool* Zmeneno) {
  TBludiste& B = Maze();
  // Only the TBludisteData part is copied; the copy goes on the heap because it holds the whole
  // grid.
  const auto Pred = std::make_unique<TBludisteData>(B);
  const std::uint8_t Vysledek = Zmena(B);
  // A nonzero code records no step. For example, Zmena returning 3 gives Zmenil false, and 3 is
  // returned.
  const bool Zmenil = Vysledek == 0 && !StejnyObsah(*Pred, B);
  if (Zmeneno != nullptr) {
    *Zmeneno = Zmenil;
  }
  if (Zmenil) {
    Zaznamenej(Popis, DiffObsah(*Pred, B));
  }
  return Vysledek;
}

bool TDokument::Zaznamenej(const QString& Popis, TZmenaObsahu Zmena, bool Oznameno) {
  // Called only for its throw when there is no maze.
  Maze();
  if (Zmena.Prazdna()) {
    return false;
  }
  // When the change was announced as it was painted, only Stav is announced now.
  const unsigned Co = Oznameno ? 0u : CoZmenilo(Zmena);
  {
    const TMeni M(*this);
    // The stack takes ownership of the new step.
    Kroky.push(new TKrok(*this, Popis, std::move(Zmena)));
  }
  Oznam(Co | Stav);
  return true;
}

bool TDokument::SetDodatek(const QString& Popis, std::string Novy) {
  TBludiste& B = Maze();
  if (B.Dodatek == Novy) {
    return false;
  }
  // B.Dodatek gets a copy of Novy before Novy is moved into the step.
  std::string Stary = std::exchange(B.Dodatek, Novy);
  {
    const TMeni M(*this);
    Kroky.push(new TKrok(*this, Popis, std::move(Stary), std::move(Novy)));
  }
  Oznam(Dodatek | Stav);
  return true;
}

void TDokument::Upraveno(unsigned Co) {
  Maze();
  Oznam(Co);
}

std::size_t TDokument::PametKroku(int Index) const {
  // Gives nullptr for an index outside the stack, or for a command that is not a TKrok.
  const auto* Krok = dynamic_cast<const TKrok*>(Kroky.command(Index));
  return Krok != nullptr ? Krok->Pamet() : 0;
}

void TDokument::Undo() {
  Maze();
  if (Kroky.canUndo()) {
    // index() - 1 is the step undo reverts. Its bits are read here; a command that is not a TKrok
    // falls back to Obsah.
    const auto* Krok = dynamic_cast<const TKrok*>(Kroky.command(Kroky.index() - 1));
    {
      const TMeni M(*this);
      Kroky.undo();
    }
    Oznam((Krok != nullptr ? Krok->Co() : Obsah) | Stav);
  }
}

void TDokument::Redo() {
  Maze();
  if (Kroky.canRedo()) {
    // index() is the step redo reapplies.
    const auto* Krok = dynamic_cast<const TKrok*>(Kroky.command(Kroky.index()));
    {
      const TMeni M(*this);
      Kroky.redo();
    }
    Oznam((Krok != nullptr ? Krok->Co() : Obsah) | Stav);
  }
}

std::uint8_t TDokument::Novy(TPoint Rozmery) {
  const std::uint8_t Vysledek = Maze().NewBludiste(Rozmery);
  if (Vysledek == 0) {
    Pojmenovany = false;
    Nove_ = false;
    {
      const TMeni M(*this);
      Kroky.clear();
    }
    Oznam(Vse);
  }
  return Vysledek;
}

void TDokument::Nahrad(const TBludiste& Obsah, const QString& Jmeno) {
  // Assigning through the base copies only the data part, so Dodatek is copied separately.
  static_cast<TBludisteData&>(Maze()) = Obsah;
  Maze().Dodatek = Obsah.Dodatek;
  FileName = Jmeno;
  Pojmenovany = true;
  Nove_ = false;
  {
    const TMeni M(*this);
    Kroky.clear();
  }
  Oznam(Vse);
}

void TDokument::SetJmeno(const QString& Jmeno, bool JehoObsah) {
  FileName = Jmeno;
  Pojmenovany = JehoObsah;
  Oznam(TDokument::Jmeno);
}

bool TDokument::Neulozeno() const {
  // After a clear the stack counts as clean, so Nove_ alone marks generated or restored content as
  // unsaved.
  return Bludiste != nullptr && (Nove_ || !Kroky.isClean());
}

void TDokument::Ulozeno() {
  {
    const TMeni M(*this);
    Kroky.setClean();
  }
  Nove_ = false;
  Pojmenovany = true;
  Oznam(Stav | Jmeno);
}

void TDokument::NovyObsah() {
  Pojmenovany = false;
  Nove_ = true;
  {
    const TMeni M(*this);
    Kroky.clear();
  }
  Oznam(Vse);
}

void TDokument::Obnoveno(const TBludiste& Obsah, const QString& Jmeno, bool JehoObsah) {
  static_cast<TBludisteData&>(Maze()) = Obsah;
  Maze().Dodatek = Obsah.Dodatek;
  FileName = Jmeno;
  Pojmenovany = JehoObsah;
  // Unlike Nahrad, this keeps the restored work unsaved even though the stack is empty.
  Nove_ = true;
  {
    const TMeni M(*this);
    Kroky.clear();
  }
  Oznam(Vse);
}

void TDokument::ZacniZnovu() {
  Nove_ = false;
  {
    const TMeni M(*this);
    Kroky.clear();
  }
  // The content is unchanged, so only Stav is announced.
  Oznam(Stav);
}

}  // namespace orvela
