/*
 * Implements the patrol-editing tool. A press selects a scout by its start cell. A drag walks the
 * route's end in a preview copy (Nahled_). The release writes that copy back through ReplaceZved
 * and Zaznamenej as one undoable step. Move walks the line of cells between pointer positions and
 * feeds each cell to Enter, which lengthens or shortens the route. Vybrany_ is stored as a raw
 * index and is checked against the current maze's scout count on every read, so an index that no
 * longer fits reads as no selection.
 */
#include "ui/NastrojHlidky.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "maze/CaraBunek.h"
#include "maze/Cesta.h"
#include "maze/Upravy.h"
#include "maze/Zmena.h"
#include "platform/widgets/QtObraz.h"
#include "render/Trasy.h"
#include "ui/Dokument.h"

namespace orvela {

namespace {

// The cell the patrol of Z ends on: its start without moves.
TPoint Konec(const TZved& Z) {
  // DelkaTrasy is clamped to 0..MaxTrasa before Trasa is indexed, so a bad length cannot read past
  // the array. For example, length 3 gives Trasa[2].
  const int L = std::clamp(Z.DelkaTrasy, 0, MaxTrasa);
  return L == 0 ? Z.Pos : Z.Trasa[L - 1];
}

// The cell before the end; the start for a patrol of one move.
TPoint PredKoncem(const TZved& Z) {
  const int L = std::clamp(Z.DelkaTrasy, 0, MaxTrasa);
  // With length 1 the cell before the end is the start Pos; with length 3 it is Trasa[1].
  return L <= 1 ? Z.Pos : Z.Trasa[L - 2];
}

bool Sousedi(TPoint A, TPoint B) {
  // Only side neighbours count: the distance must be exactly 1, so a diagonal step such as (1,1)
  // gives 2 and is refused.
  return std::abs(A.X - B.X) + std::abs(A.Y - B.Y) == 1;
}

}  // namespace

const char* TNastrojHlidky::Zdroj() const {
  return QT_TRANSLATE_NOOP("orvela::TSpravceNastroju", "Upravit hlidku");
}

QIcon TNastrojHlidky::Ikona() const {
  QPixmap Obraz(16, 16);
  Obraz.fill(Qt::transparent);
  QPainter P(&Obraz);
  P.setPen(QPen(platform::QColorOf(BarvaVybraneTrasy), 2));
  P.drawLine(3, 12, 3, 4);
  P.drawLine(3, 4, 12, 4);
  P.drawLine(12, 4, 9, 1);
  P.drawLine(12, 4, 9, 7);
  P.end();
  return QIcon(Obraz);
}

QString TNastrojHlidky::Stav(TPoint Bunka) const {
  const QString Vyber = PopisVyberu();
  return Vyber.isEmpty() ? TNastroj::Stav(Bunka)
                         : QStringLiteral("%1 (%2)").arg(TNastroj::Stav(Bunka), Vyber);
}

std::int32_t TNastrojHlidky::Vybrany() const {
  const TBludiste* B = Kontext.Dokument != nullptr ? Kontext.Dokument->Bludiste.get() : nullptr;
  // The count is clamped to 0..MaxZvedu. An index left over from before a load or a deletion, now
  // at or past that count, reads as -1.
  if (B == nullptr || Vybrany_ < 0 || Vybrany_ >= std::clamp(B->PocetZvedu, 0, MaxZvedu)) {
    return -1;
  }
  return Vybrany_;
}

std::optional<TZved> TNastrojHlidky::Zobrazeny() const {
  // While dragging, the preview wins over the stored scout, so the view shows the route that is
  // not yet saved.
  if (Nahled_) {
    return Nahled_;
  }
  const std::int32_t I = Vybrany();
  if (I < 0) {
    return std::nullopt;
  }
  return Kontext.Dokument->Bludiste->Zvedove[I];
}

QString TNastrojHlidky::PopisVyberu() const {
  const std::int32_t I = Vybrany();
  return I < 0 ? QString() : TSpravceNastroju::tr("zved %1").arg(I + 1);
}

void TNastrojHlidky::ClearVyber() {
  Nahled_.reset();
  Vybrany_ = -1;
}

std::int32_t TNastrojHlidky::ZvedNa(TPoint Bunka) const {
  const TBludiste& B = Maze();
  const std::int32_t Vybrany = this->Vybrany();
  // Checking the selected scout first keeps the selection when several scouts share a start cell;
  // otherwise the lowest index wins.
  if (Vybrany >= 0 && B.Zvedove[Vybrany].Pos == Bunka) {
    return Vybrany;
  }
  for (int I = 0; I < std::clamp(B.PocetZvedu, 0, MaxZvedu); ++I) {
    if (B.Zvedove[I].Pos == Bunka) {
      return I;
    }
  }
  return -1;
}

void TNastrojHlidky::Press(const TUdalost& U) {
  if (Nahled_) {
    return;
  }
  const TBludiste& B = Maze();
  if (U.Tlacitko == Qt::RightButton) {
    // The right button on the route's last cell takes the last move back.
    const std::int32_t I = Vybrany();
    // Only the route's last cell takes a move back on the right button; a route with no moves has
    // nothing to undo.
    if (I >= 0 && B.Zvedove[I].DelkaTrasy > 0 && Konec(B.Zvedove[I]) == U.Bunka) {
      TZved Z = B.Zvedove[I];
      --Z.DelkaTrasy;
      // The freed slot is reset to a default point, so unused entries stay alike.
      Z.Trasa[Z.DelkaTrasy] = TPoint{};
      TZmenaObsahu Zmena;
      TZapis(Maze(), Zmena).ReplaceZved(I, Z);
      Zaznamenej(std::move(Zmena));
    }
    return;
  }
  const std::int32_t Zved = ZvedNa(U.Bunka);
  const std::int32_t Vybrany = this->Vybrany();
  if (Zved >= 0) {
    Vybrany_ = Zved;
  } else if (Vybrany < 0 || !(Konec(B.Zvedove[Vybrany]) == U.Bunka)) {
    const bool Byl = Vybrany >= 0;
    ClearVyber();
    if (Byl) {
      Kontext.Nahled();
    }
    return;
  }
  // Vybrany_ is valid here: it was either just set from ZvedNa, or the check above found Vybrany
  // (equal to Vybrany_) to be 0 or more.
  Nahled_ = B.Zvedove[Vybrany_];
  Ukazatel_ = U.Bunka;
  Kontext.Nahled();
}

void TNastrojHlidky::Enter(TPoint Bunka) {
  // Only Move calls this, and Move returns early without a preview, so Nahled_ always holds a
  // value here.
  TZved& Z = *Nahled_;
  const int L = std::clamp(Z.DelkaTrasy, 0, MaxTrasa);
  // Backing up is checked before extending, so dragging back along the route shortens it one move
  // per cell.
  if (L > 0 && Bunka == PredKoncem(Z)) {
    --Z.DelkaTrasy;
    Z.Trasa[Z.DelkaTrasy] = TPoint{};
    return;
  }
  // The route grows only from its current end, only to a side neighbour inside the maze, and only
  // below MaxTrasa. For example, with the end at (4,2), entering (5,2) appends that cell, while
  // (5,3) is ignored.
  if (L < MaxTrasa && Sousedi(Konec(Z), Bunka) && LiesInside(Maze(), Bunka.X, Bunka.Y)) {
    Z.Trasa[L] = Bunka;
    Z.DelkaTrasy = L + 1;
  }
}

void TNastrojHlidky::Move(const TUdalost& U) {
  if (!Nahled_ || U.Bunka == Ukazatel_) {
    return;
  }
  // A fast pointer skips cells: the cells between are entered in turn.
  const TZved Pred = *Nahled_;
  bool Prvni = true;
  // The first cell reported is the pointer's previous cell, which was already handled, so it is
  // skipped.
  ProjdiCaru(Ukazatel_, U.Bunka, [&](TPoint Bunka) {
    if (!Prvni) {
      Enter(Bunka);
    }
    Prvni = false;
  });
  Ukazatel_ = U.Bunka;
  // The view is refreshed only when the route's length changed.
  if (Pred.DelkaTrasy != Nahled_->DelkaTrasy) {
    Kontext.Nahled();
  }
}

void TNastrojHlidky::Release(const TUdalost& U) {
  if (!Nahled_) {
    return;
  }
  // The release cell is walked first, so the last step of the pointer still counts.
  Move(U);
  const TZved Z = *Nahled_;
  // The preview is dropped before recording, so Drzi() is already false and the view draws the
  // stored maze.
  Nahled_.reset();
  const std::int32_t I = Vybrany();
  TZmenaObsahu Zmena;
  // If the selection vanished during the drag, Zmena stays empty.
  if (I >= 0) {
    TZapis(Maze(), Zmena).ReplaceZved(I, Z);
  }
  if (!Zaznamenej(std::move(Zmena))) {
    Kontext.Nahled();  // the preview goes
  }
}

void TNastrojHlidky::Cancel() {
  if (Nahled_) {
    Nahled_.reset();
    Kontext.Nahled();
  }
}

void TNastrojHlidky::DoubleClick(const TUdalost& U) {
  if (Nahled_) {
    return;
  }
  const std::int32_t I = ZvedNa(U.Bunka);
  // With no scout starting there, or no dialog callback, the double click does nothing.
  if (I < 0 || !Kontext.UpravTrasu) {
    return;
  }
  Vybrany_ = I;
  // The scout is selected and the view refreshed before the dialog opens, so its route is shown
  // while the dialog is open.
  Kontext.Nahled();
  const std::u16string Puvodni = Maze().ZvedTrasaToStr(I);
  // std::u16string and QChar both hold UTF-16 units, so the text is reinterpreted without
  // conversion; the reverse happens below.
  QString Trasa(reinterpret_cast<const QChar*>(Puvodni.data()),
                static_cast<qsizetype>(Puvodni.size()));
  // When the dialog is cancelled, the route stays as it was but the new selection is kept.
  if (!Kontext.UpravTrasu(Trasa)) {
    return;
  }
  const std::u16string Tahy(reinterpret_cast<const char16_t*>(Trasa.utf16()),
                            static_cast<std::size_t>(Trasa.size()));
  TZmenaObsahu Zmena;
  // SetTrasaZveda decides whether the moves are accepted; a step is recorded only when it
  // succeeds.
  if (SetTrasaZveda(Maze(), I, Tahy, &Zmena)) {
    Zaznamenej(std::move(Zmena));
  }
}

}  // namespace orvela
