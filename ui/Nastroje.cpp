#include "ui/Nastroje.h"

#include <QAction>
#include <QActionGroup>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>

#include "maze/CaraBunek.h"
#include "maze/Cesta.h"
#include "maze/Kontrola.h"
#include "render/Renderer.h"
#include "ui/Dokument.h"

namespace orvela {

namespace {

// The preview's colours: cells to become walls, and cells to become free.
const QColor BarvaNahleduZdi(255, 150, 150);
const QColor BarvaNahleduVolna(200, 200, 200);

char16_t HodnotaTlacitka(Qt::MouseButton Tlacitko) {
  return Tlacitko == Qt::RightButton ? u'.' : u'X';
}

}  // namespace

TBludiste& TNastroj::Maze() const {
  return Kontext.Dokument->Maze();
}

bool TNastroj::Zaznamenej(TZmena Zmena) {
  if (!Kontext.Dokument->Zaznamenej(Nazev(), std::move(Zmena))) {
    return false;
  }
  Kontext.Zmeneno();
  return true;
}

// --- painting ---

void TNastrojMalovani::PaintTo(TPoint Bunka) {
  const std::size_t Pred = Zmena_.Bunky.size();
  PaintCara(Maze(), Od_, Bunka, Aktualni_, &Zmena_);
  Od_ = Bunka;
  Posledni = Bunka;
  if (Zmena_.Bunky.size() != Pred) {
    Kontext.Zmeneno();
  }
}

void TNastrojMalovani::Press(const TUdalost& U) {
  if (Drzi_) {
    return;
  }
  Drzi_ = true;
  Aktualni_ = U.Tlacitko == Qt::RightButton ? u'.' : Hodnota_;
  Zmena_ = TZmena{};
  Od_ = (U.Modifikatory.testFlag(Qt::ShiftModifier) && Posledni) ? *Posledni : U.Bunka;
  PaintTo(U.Bunka);
}

void TNastrojMalovani::Move(const TUdalost& U) {
  if (Drzi_) {
    PaintTo(U.Bunka);
  }
}

void TNastrojMalovani::Release(const TUdalost& U) {
  if (!Drzi_) {
    return;
  }
  PaintTo(U.Bunka);
  Cancel();
}

void TNastrojMalovani::Cancel() {
  if (!Drzi_) {
    return;
  }
  Drzi_ = false;
  // Named after what the stroke painted, whichever button painted it.
  const QString Popis =
      Aktualni_ == u'X' ? QStringLiteral("Kreslit zed") : QStringLiteral("Kreslit volno");
  Kontext.Dokument->Zaznamenej(Popis, std::move(Zmena_));
  Zmena_ = TZmena{};
}

// --- figures and scouts ---

void TNastrojFigury::Press(const TUdalost& U) {
  TZmena Zmena;
  const TVadaObsahu Vada = PlaceFigura(Maze(), U.Bunka, Figura_, &Zmena);
  if (Vada == TVadaObsahu::Zadna) {
    Zaznamenej(std::move(Zmena));
  } else if (Vada == TVadaObsahu::ZvedNaBunce || Vada == TVadaObsahu::FiguryNaJedneBunce) {
    Kontext.Varuj(QStringLiteral("Sem nelze objekt umistit!"));
  }
}

void TNastrojPridatZveda::Press(const TUdalost& U) {
  const TBludiste& B = Maze();
  // A wall or the outside: nothing, as a click there always did.
  if (!LiesInside(B, U.Bunka.X, U.Bunka.Y) || B.Pole[U.Bunka.X][U.Bunka.Y] != u'.') {
    return;
  }
  switch (MuzeZvedStat(B, U.Bunka)) {
    case TVadaObsahu::Zadna:
      break;
    case TVadaObsahu::PocetZvedu:
      Kontext.Varuj(QStringLiteral("Vice zvedu nelze pridat."));
      return;
    default:
      Kontext.Varuj(QStringLiteral("Sem nelze zveda umistit!"));
      return;
  }
  QString Trasa;
  if (!Kontext.ZeptejTrasu || !Kontext.ZeptejTrasu(Trasa)) {
    return;
  }
  const std::u16string Tahy(reinterpret_cast<const char16_t*>(Trasa.utf16()),
                            static_cast<std::size_t>(Trasa.size()));
  TZmena Zmena;
  if (PlaceZved(Maze(), U.Bunka, Tahy, &Zmena) == TVadaObsahu::Zadna) {
    Zaznamenej(std::move(Zmena));
  }
}

void TNastrojOdebratZveda::Press(const TUdalost& U) {
  TZmena Zmena;
  if (DeleteZved(Maze(), U.Bunka, &Zmena)) {
    Zaznamenej(std::move(Zmena));
  }
}

// --- line and rectangle ---

void TNastrojDvouBodu::Press(const TUdalost& U) {
  if (Drzi_) {
    return;
  }
  Drzi_ = true;
  Tlacitko_ = U.Tlacitko;
  Od_ = Do_ = U.Bunka;
  Modifikatory_ = U.Modifikatory;
  Kontext.Nahled();
}

void TNastrojDvouBodu::Move(const TUdalost& U) {
  if (Drzi_ && (!(U.Bunka == Do_) || U.Modifikatory != Modifikatory_)) {
    Do_ = U.Bunka;
    Modifikatory_ = U.Modifikatory;
    Kontext.Nahled();
  }
}

void TNastrojDvouBodu::Release(const TUdalost& U) {
  if (!Drzi_) {
    return;
  }
  Drzi_ = false;
  TZmena Zmena;
  Paint(Maze(), Od_, U.Bunka, HodnotaTlacitka(Tlacitko_), U.Modifikatory, Zmena);
  if (!Zaznamenej(std::move(Zmena))) {
    Kontext.Nahled();  // the preview goes
  }
}

void TNastrojDvouBodu::Cancel() {
  if (Drzi_) {
    Drzi_ = false;
    Kontext.Nahled();
  }
}

void TNastrojDvouBodu::DrawNahled(QImage& Obraz) const {
  if (!Drzi_) {
    return;
  }
  const TBludiste& B = Maze();
  const QColor Barva = Tlacitko_ == Qt::RightButton ? BarvaNahleduVolna : BarvaNahleduZdi;
  QPainter P(&Obraz);
  for (const TPoint C : Bunky(Od_, Do_, Modifikatory_)) {
    if (LiesInside(B, C.X, C.Y)) {
      P.fillRect(CtverecBunky(C), Barva);
    }
  }
}

std::vector<TPoint> TNastrojCara::Bunky(TPoint A, TPoint B, Qt::KeyboardModifiers) const {
  std::vector<TPoint> Vysledek;
  ProjdiCaru(A, B, [&](TPoint P) { Vysledek.push_back(P); });
  return Vysledek;
}

void TNastrojCara::Paint(TBludisteData& Obsah, TPoint A, TPoint B, char16_t Hodnota,
                         Qt::KeyboardModifiers, TZmena& Zmena) const {
  PaintCara(Obsah, A, B, Hodnota, &Zmena);
}

std::vector<TPoint> TNastrojObdelnik::Bunky(TPoint A, TPoint B, Qt::KeyboardModifiers M) const {
  const TObdelnik R = ObdelnikZRohu(A, B);
  const bool Plny = M.testFlag(Qt::ControlModifier);
  std::vector<TPoint> Vysledek;
  for (int Y = R.Y; Y < R.Y + R.Vyska; ++Y) {
    for (int X = R.X; X < R.X + R.Sirka; ++X) {
      if (Plny || X == R.X || Y == R.Y || X == R.X + R.Sirka - 1 || Y == R.Y + R.Vyska - 1) {
        Vysledek.push_back({X, Y});
      }
    }
  }
  return Vysledek;
}

void TNastrojObdelnik::Paint(TBludisteData& Obsah, TPoint A, TPoint B, char16_t Hodnota,
                             Qt::KeyboardModifiers M, TZmena& Zmena) const {
  PaintObdelnik(Obsah, A, B, Hodnota, M.testFlag(Qt::ControlModifier), &Zmena);
}

// --- fill ---

void TNastrojVyplnit::Press(const TUdalost& U) {
  TZmena Zmena;
  if (FillOblast(Maze(), U.Bunka, HodnotaTlacitka(U.Tlacitko), &Zmena) == TStavUpravy::Hotovo) {
    Zaznamenej(std::move(Zmena));
  }
}

// --- the owner ---

TSpravceNastroju::TSpravceNastroju(TKontextNastroju Kontext, QObject* Parent)
    : QObject(Parent), Kontext_(std::move(Kontext)), Skupina_(new QActionGroup(this)) {
  Skupina_->setObjectName(QStringLiteral("AG_Nastroje"));
  Skupina_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  // Another tool chosen ends what the former one holds.
  connect(Skupina_, &QActionGroup::triggered, this, [this] { Cancel(); });
}

TSpravceNastroju::~TSpravceNastroju() = default;

QAction* TSpravceNastroju::Add(std::unique_ptr<TNastroj> Nastroj, QMenu* Menu, const char* Jmeno,
                               int Klavesa) {
  auto* Action = new QAction(Nastroj->Nazev(), Menu);
  Action->setObjectName(QString::fromLatin1(Jmeno));
  Action->setCheckable(true);
  if (Klavesa != 0) {
    Action->setShortcut(QKeySequence(Klavesa));
    // A single key works only while the view, to which the window adds the action, has the
    // focus.
    Action->setShortcutContext(Qt::WidgetShortcut);
  }
  Menu->addAction(Action);
  Skupina_->addAction(Action);
  if (Nastroje_.empty()) {
    Action->setChecked(true);
  }
  Nastroje_.emplace_back(Action, std::move(Nastroj));
  return Action;
}

TNastroj* TSpravceNastroju::Nastroj(const QAction* Action) const {
  for (const auto& [A, N] : Nastroje_) {
    if (A == Action) {
      return N.get();
    }
  }
  return nullptr;
}

TNastroj* TSpravceNastroju::Aktualni() const {
  return Nastroj(Skupina_->checkedAction());
}

void TSpravceNastroju::MouseDown(const TUdalost& U) {
  if (Drzici_ != nullptr || (U.Tlacitko != Qt::LeftButton && U.Tlacitko != Qt::RightButton)) {
    return;
  }
  TNastroj* N = Aktualni();
  if (U.Tlacitko == Qt::RightButton && (N == nullptr || !N->BerePrave())) {
    N = Volno_;
  }
  if (N == nullptr) {
    return;
  }
  Drzici_ = N;
  Tlacitko_ = U.Tlacitko;
  N->Press(U);
  if (!N->Drzi() && Drzici_ == N) {
    Drzici_ = nullptr;  // a click tool: done with the press
  }
}

void TSpravceNastroju::MouseMove(const TUdalost& U) {
  if (Drzici_ != nullptr) {
    Drzici_->Move(U);
  }
}

void TSpravceNastroju::MouseUp(const TUdalost& U) {
  if (Drzici_ == nullptr || U.Tlacitko != Tlacitko_) {
    return;
  }
  TNastroj* N = Drzici_;
  Drzici_ = nullptr;
  N->Release(U);
}

void TSpravceNastroju::Cancel() {
  if (Drzici_ != nullptr) {
    TNastroj* N = Drzici_;
    Drzici_ = nullptr;
    N->Cancel();
  }
}

bool TSpravceNastroju::Rozpracovano() const {
  return Drzici_ != nullptr && Drzici_->Rozpracovano();
}

void TSpravceNastroju::DrawNahled(QImage& Obraz) const {
  if (Drzici_ != nullptr) {
    Drzici_->DrawNahled(Obraz);
  }
}

}  // namespace orvela
