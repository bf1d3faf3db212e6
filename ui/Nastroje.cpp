/*
 * Defines the map editor's tools and the object that owns them. Each tool turns pointer events
 * (Press, Move, Release, Cancel) into a TZmenaObsahu on the maze and hands it to the document
 * through Zaznamenej as one undoable step. Drag tools also draw a preview through DrawNahled.
 * TSpravceNastroju keeps the tools in an exclusive QActionGroup. It sends mouse events to the
 * checked tool or, for the right button, to a painting tool, and remembers in Drzici_ which tool
 * holds the current drag, so that later moves and the release reach that tool. It also drives the
 * tools from the keyboard through a cell cursor.
 */
#include "ui/Nastroje.h"

#include <QAction>
#include <QActionGroup>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <algorithm>
#include <functional>

#include "maze/CaraBunek.h"
#include "maze/Cesta.h"
#include "maze/Kontrola.h"
#include "platform/widgets/QtObraz.h"
#include "render/Renderer.h"
#include "ui/Dokument.h"

namespace orvela {

namespace {

// The preview's colours: cells to become walls, and cells to become free.
const QColor BarvaNahleduZdi(255, 150, 150);
const QColor BarvaNahleduVolna(200, 200, 200);

char16_t HodnotaTlacitka(Qt::MouseButton Tlacitko) {
  // The right button gives free cells ('.') and any other button gives wall ('X'). The two-point
  // and fill tools use this.
  return Tlacitko == Qt::RightButton ? u'.' : u'X';
}

// A tool's 16 x 16 icon, drawn by Kresli in the product's colours with a black pen on a
// transparent ground.
QIcon KreslenaIkona(const std::function<void(QPainter&)>& Kresli) {
  QPixmap Obraz(16, 16);
  Obraz.fill(Qt::transparent);
  QPainter P(&Obraz);
  P.setPen(Qt::black);
  Kresli(P);
  return QIcon(Obraz);
}

void Pismeno(QPainter& P, const char* Text) {
  QFont F = P.font();
  // The pixel size is fixed so that two bold letters such as "Z+" fit in the 16-pixel icon.
  F.setPixelSize(11);
  F.setBold(true);
  P.setFont(F);
  P.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromLatin1(Text));
}

}  // namespace

QString NazevNastroje(const char* Zdroj) {
  // The accelerator's '&' goes; "&&" stays one '&'.
  QString Nazev = TSpravceNastroju::tr(Zdroj);
  // The \x01 placeholder keeps a doubled '&' from being removed. For example, "A && &B" becomes "A
  // \x01 &B", then "A \x01 B", then "A & B".
  return Nazev.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
      .remove(QLatin1Char('&'))
      .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

QString TNastroj::NazevVNabidce() const {
  // The menu text is the translation as it stands, with its '&' accelerator kept, unlike
  // NazevNastroje.
  return TSpravceNastroju::tr(Zdroj());
}

QString TNastroj::Stav(TPoint Bunka) const {
  // For example, the tool's name followed by "4, 7" for cell (4,7).
  return Nazev() + QLatin1Char(' ') + QStringLiteral("%1, %2").arg(Bunka.X).arg(Bunka.Y);
}

TBludiste& TNastroj::Maze() const {
  return Kontext.Dokument->Maze();
}

bool TNastroj::Zaznamenej(TZmenaObsahu Zmena) {
  // The result tells whether a step was actually recorded; callers use it to decide whether to
  // refresh the preview themselves.
  return Kontext.Dokument->Zaznamenej(Nazev(), std::move(Zmena));
}

// --- painting ---

const char* TNastrojMalovani::Jmeno() const {
  // One class serves both painting tools: Hodnota_ 'X' is the wall tool, and any other value is
  // the free tool.
  return Hodnota_ == u'X' ? "PM_DrawZed" : "PM_DrawVolno";
}

const char* TNastrojMalovani::Zdroj() const {
  return Hodnota_ == u'X' ? QT_TRANSLATE_NOOP("orvela::TSpravceNastroju", "Kreslit zed")
                          : QT_TRANSLATE_NOOP("orvela::TSpravceNastroju", "Kreslit volno");
}

int TNastrojMalovani::Klavesa() const {
  return Hodnota_ == u'X' ? Qt::Key_B : Qt::Key_E;
}

QIcon TNastrojMalovani::Ikona() const {
  const QColor Barva = Hodnota_ == u'X' ? platform::QColorOf(BarvaZdi) : QColor(Qt::white);
  return KreslenaIkona([&Barva](QPainter& P) {
    P.fillRect(2, 2, 12, 12, Barva);
    P.drawRect(2, 2, 11, 11);
  });
}

void TNastrojMalovani::PaintTo(TPoint Bunka) {
  // The cell count before painting shows whether this segment changed any cell.
  const std::size_t Pred = Zmena_.Bunky.size();
  // The segment runs from the previous cell Od_, so a fast pointer leaves no gaps; every change of
  // the stroke builds up in Zmena_.
  PaintCara(Maze(), Od_, Bunka, Aktualni_, &Zmena_);
  Od_ = Bunka;
  Posledni = Bunka;
  if (Zmena_.Bunky.size() != Pred) {
    // Cell changes are reported during the stroke so the view redraws; the step itself is recorded
    // only in Cancel.
    Kontext.Dokument->Upraveno(TDokument::Bunky);
  }
}

void TNastrojMalovani::Press(const TUdalost& U) {
  if (Drzi_) {
    return;
  }
  Drzi_ = true;
  // The right button always paints free cells, even with the wall tool.
  Aktualni_ = U.Tlacitko == Qt::RightButton ? u'.' : Hodnota_;
  Zmena_ = TZmenaObsahu{};
  // With Shift, the stroke starts as a straight line from the last cell painted before; with no
  // earlier cell, it starts at the pressed cell.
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
  // Cancel ends the stroke for a release too, so in both cases the painted cells are kept and
  // recorded as one step.
  Cancel();
}

void TNastrojMalovani::Cancel() {
  if (!Drzi_) {
    return;
  }
  Drzi_ = false;
  // Named after what the stroke painted, whichever button painted it.
  const QString Popis = NazevNastroje(
      Aktualni_ == u'X' ? QT_TRANSLATE_NOOP("orvela::TSpravceNastroju", "Kreslit zed")
                        : QT_TRANSLATE_NOOP("orvela::TSpravceNastroju", "Kreslit volno"));
  Kontext.Dokument->Zaznamenej(Popis, std::move(Zmena_), true);
  // The moved-from Zmena_ is reset, so the next stroke starts empty.
  Zmena_ = TZmenaObsahu{};
}

// --- figures and scouts ---

const char* TNastrojFigury::Jmeno() const {
  // Figura_ chooses between the two figure tools' names, keys and icons.
  return Figura_ == TFigura::Orvela ? "PM_PlaceOrvela" : "PM_PlaceTelevizor";
}

const char* TNastrojFigury::Zdroj() const {
  return Figura_ == TFigura::Orvela
             ? QT_TRANSLATE_NOOP("orvela::TSpravceNastroju", "Umistit Orvelu")
             : QT_TRANSLATE_NOOP("orvela::TSpravceNastroju", "Umistit televizor");
}

int TNastrojFigury::Klavesa() const {
  return Figura_ == TFigura::Orvela ? Qt::Key_O : Qt::Key_T;
}

QIcon TNastrojFigury::Ikona() const {
  if (Figura_ == TFigura::Orvela) {
    return KreslenaIkona([](QPainter& P) { Pismeno(P, "O"); });
  }
  return KreslenaIkona([](QPainter& P) {
    P.drawRect(2, 3, 11, 8);
    P.drawLine(5, 13, 10, 13);
  });
}

QIcon TNastrojPridatZveda::Ikona() const {
  return KreslenaIkona([](QPainter& P) { Pismeno(P, "Z+"); });
}

QIcon TNastrojOdebratZveda::Ikona() const {
  return KreslenaIkona([](QPainter& P) { Pismeno(P, "Z-"); });
}

void TNastrojFigury::Press(const TUdalost& U) {
  TZmenaObsahu Zmena;
  // PlaceFigura both checks and applies the change; only Zadna means the maze changed.
  const TVadaObsahu Vada = PlaceFigura(Maze(), U.Bunka, Figura_, &Zmena);
  if (Vada == TVadaObsahu::Zadna) {
    Zaznamenej(std::move(Zmena));
  } else if (Vada == TVadaObsahu::ZvedNaBunce || Vada == TVadaObsahu::FiguryNaJedneBunce) {
    Kontext.Varuj(TSpravceNastroju::tr("Sem nelze objekt umistit!"));
  }
}

void TNastrojPridatZveda::Press(const TUdalost& U) {
  const TBludiste& B = Maze();
  // A wall or the outside: nothing, as a click there always did.
  if (!LiesInside(B, U.Bunka.X, U.Bunka.Y) || B.Pole[U.Bunka.X][U.Bunka.Y] != u'.') {
    return;
  }
  // The cell is checked before asking for a route, so the user is not asked for moves that would
  // then be refused.
  switch (MuzeZvedStat(B, U.Bunka)) {
    case TVadaObsahu::Zadna:
      break;
    case TVadaObsahu::PocetZvedu:
      Kontext.Varuj(TSpravceNastroju::tr("Vice zvedu nelze pridat."));
      return;
    default:
      Kontext.Varuj(TSpravceNastroju::tr("Sem nelze zveda umistit!"));
      return;
  }
  QString Trasa;
  // A missing callback or a cancelled question adds nothing.
  if (!Kontext.ZeptejTrasu || !Kontext.ZeptejTrasu(Trasa)) {
    return;
  }
  const std::u16string Tahy(reinterpret_cast<const char16_t*>(Trasa.utf16()),
                            static_cast<std::size_t>(Trasa.size()));
  TZmenaObsahu Zmena;
  if (PlaceZved(Maze(), U.Bunka, Tahy, &Zmena) == TVadaObsahu::Zadna) {
    Zaznamenej(std::move(Zmena));
  }
}

void TNastrojOdebratZveda::Press(const TUdalost& U) {
  TZmenaObsahu Zmena;
  // When no scout stood on the cell, DeleteZved returns false and nothing is recorded.
  if (DeleteZved(Maze(), U.Bunka, &Zmena)) {
    Zaznamenej(std::move(Zmena));
  }
}

// --- line and rectangle ---

QIcon TNastrojCara::Ikona() const {
  return KreslenaIkona([](QPainter& P) {
    P.setPen(QPen(platform::QColorOf(BarvaZdi), 2));
    P.drawLine(2, 13, 13, 2);
  });
}

QIcon TNastrojObdelnik::Ikona() const {
  return KreslenaIkona([](QPainter& P) {
    P.setPen(QPen(platform::QColorOf(BarvaZdi), 2));
    P.drawRect(3, 3, 10, 10);
  });
}

void TNastrojDvouBodu::Press(const TUdalost& U) {
  // A second press during a drag is ignored, and the first drag goes on.
  if (Drzi_) {
    return;
  }
  Drzi_ = true;
  // The pressed button fixes the colour of both the preview and the painted cells, whatever the
  // release reports.
  Tlacitko_ = U.Tlacitko;
  Od_ = Do_ = U.Bunka;
  Modifikatory_ = U.Modifikatory;
  Kontext.Nahled();
}

void TNastrojDvouBodu::Move(const TUdalost& U) {
  // The view is refreshed when the end cell or the modifiers change, since Ctrl switches a
  // rectangle between filled and outlined during the drag.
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
  TZmenaObsahu Zmena;
  // The release cell and the modifiers at release decide the final shape, so Ctrl pressed at the
  // last moment still counts.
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

bool TNastrojDvouBodu::DrawNahled(QImage& Obraz, const TMrizka& Mrizka) const {
  if (!Drzi_) {
    return false;
  }
  const TBludiste& B = Maze();
  const QColor Barva = Tlacitko_ == Qt::RightButton ? BarvaNahleduVolna : BarvaNahleduZdi;
  QPainter P(&Obraz);
  for (const TPoint C : Bunky(Od_, Do_, Modifikatory_)) {
    // Cells of the shape that fall outside the maze are not drawn.
    if (LiesInside(B, C.X, C.Y)) {
      P.fillRect(platform::QRectOf(Mrizka.Ctverec(C)), Barva);
    }
  }
  return true;
}

std::vector<TPoint> TNastrojCara::Bunky(TPoint A, TPoint B, Qt::KeyboardModifiers) const {
  std::vector<TPoint> Vysledek;
  ProjdiCaru(A, B, [&](TPoint P) { Vysledek.push_back(P); });
  return Vysledek;
}

void TNastrojCara::Paint(TBludisteData& Obsah, TPoint A, TPoint B, char16_t Hodnota,
                         Qt::KeyboardModifiers, TZmenaObsahu& Zmena) const {
  PaintCara(Obsah, A, B, Hodnota, &Zmena);
}

std::vector<TPoint> TNastrojObdelnik::Bunky(TPoint A, TPoint B, Qt::KeyboardModifiers M) const {
  const TObdelnik R = ObdelnikZRohu(A, B);
  // Ctrl gives a filled rectangle; without it only the border is kept. For example, corners (1,1)
  // and (3,3) give 8 border cells, or 9 when filled.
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
                             Qt::KeyboardModifiers M, TZmenaObsahu& Zmena) const {
  PaintObdelnik(Obsah, A, B, Hodnota, M.testFlag(Qt::ControlModifier), &Zmena);
}

// --- fill ---

QIcon TNastrojVyplnit::Ikona() const {
  return KreslenaIkona([](QPainter& P) {
    P.fillRect(2, 2, 12, 12, platform::QColorOf(BarvaZdi));
    P.fillRect(6, 6, 4, 4, Qt::white);
  });
}

void TNastrojVyplnit::Press(const TUdalost& U) {
  TZmenaObsahu Zmena;
  // Only Hotovo records a step; any other outcome leaves nothing to record.
  if (FillOblast(Maze(), U.Bunka, HodnotaTlacitka(U.Tlacitko), &Zmena) == TStavUpravy::Hotovo) {
    Zaznamenej(std::move(Zmena));
  }
}

// --- selection ---

QIcon TNastrojVybrat::Ikona() const {
  return KreslenaIkona([](QPainter& P) {
    QPen Pero(Qt::black, 1, Qt::DashLine);
    P.setPen(Pero);
    P.drawRect(2, 2, 11, 11);
  });
}

namespace {

// The part of R inside the maze; nothing when none is.
std::optional<TObdelnik> VMaze(const TBludisteData& B, TObdelnik R) {
  // Clips R to the maze. For example, R = {-2,1,5,3} in a 10 x 10 maze gives {0,1,3,3}.
  const int X0 = std::max(R.X, 0);
  const int Y0 = std::max(R.Y, 0);
  const int X1 = std::min(R.X + R.Sirka, B.Sirka);
  const int Y1 = std::min(R.Y + R.Vyska, B.Vyska);
  if (X1 <= X0 || Y1 <= Y0) {
    return std::nullopt;
  }
  return TObdelnik{X0, Y0, X1 - X0, Y1 - Y0};
}

bool Uvnitr(const TObdelnik& R, TPoint P) {
  return P.X >= R.X && P.Y >= R.Y && P.X < R.X + R.Sirka && P.Y < R.Y + R.Vyska;
}

// A dashed outline of R's cells on their outer grid lines: black and white dashes, visible on
// any cell.
void DrawCarkovane(QPainter& P, const TObdelnik& R, const TMrizka& Mrizka) {
  const QRect Px =
      platform::QRectOf(Mrizka.Oblast({R.X, R.Y}, R.Sirka, R.Vyska)).adjusted(0, 0, -1, -1);
  QPen Pero(Qt::black, 1, Qt::CustomDashLine);
  Pero.setDashPattern({3, 3});
  // Solid white first, then black dashes over it, so the outline alternates black and white.
  P.setPen(QPen(Qt::white, 1));
  P.drawRect(Px);
  P.setPen(Pero);
  P.drawRect(Px);
}

}  // namespace

void TNastrojVybrat::SetVyber(std::optional<TObdelnik> Vyber) {
  // A new selection is clipped to the maze at once; one lying wholly outside becomes no selection.
  Vyber_ = Vyber ? VMaze(Maze(), *Vyber) : std::nullopt;
  Kontext.Nahled();
}

void TNastrojVybrat::Press(const TUdalost& U) {
  // In paste mode, a press places the block at that cell instead of selecting.
  if (Rezim_ == TRezim::Vklada) {
    Rezim_ = TRezim::Klid;
    TZmenaObsahu Zmena;
    // Odmitnuto is reset before each paste. A positive count after a successful paste brings the
    // scout warning.
    Odmitnuto = 0;
    const TStavUpravy Stav = PasteBlok(Maze(), Blok_, U.Bunka, &Odmitnuto, &Zmena);
    if (Stav == TStavUpravy::Hotovo) {
      // After a paste, the pasted area, clipped to the maze, becomes the selection.
      Vyber_ = VMaze(Maze(), {U.Bunka.X, U.Bunka.Y, Blok_.Sirka, Blok_.Vyska});
      if (Odmitnuto > 0) {
        Kontext.Varuj(TSpravceNastroju::tr("Sem nelze zveda umistit!"));
      }
    } else if (Stav == TStavUpravy::Nevejde) {
      Kontext.Varuj(TSpravceNastroju::tr("Blok se sem nevejde!"));
    } else if (Stav == TStavUpravy::FiguryNaJedneBunce) {
      Kontext.Varuj(TSpravceNastroju::tr("Sem nelze objekt umistit!"));
    }
    Record(TSpravceNastroju::tr("Vlozit"), Stav, std::move(Zmena));
    return;
  }
  Od_ = Do_ = U.Bunka;
  // A press inside the selection starts moving it; a press elsewhere starts a new one-cell
  // selection.
  if (Vyber_ && Uvnitr(*Vyber_, U.Bunka)) {
    Rezim_ = TRezim::Presouva;
  } else {
    Rezim_ = TRezim::Vybira;
    Vyber_ = VMaze(Maze(), ObdelnikZRohu(Od_, Do_));
  }
  Kontext.Nahled();
}

void TNastrojVybrat::Move(const TUdalost& U) {
  if (!Drzi() || U.Bunka == Do_) {
    return;
  }
  Do_ = U.Bunka;
  if (Rezim_ == TRezim::Vybira) {
    // Only while selecting does the rectangle follow the pointer; while moving, the offset Do_ -
    // Od_ is applied when drawing and on release.
    Vyber_ = VMaze(Maze(), ObdelnikZRohu(Od_, Do_));
  }
  Kontext.Nahled();
}

void TNastrojVybrat::Release(const TUdalost& U) {
  Move(U);
  const TRezim Byl = Rezim_;
  Rezim_ = TRezim::Klid;
  // A move with no offset records nothing.
  if (Byl == TRezim::Presouva && Vyber_ && !(Od_ == Do_)) {
    // For example, a press at (2,2) and a release at (5,1) give an offset of (3,-1).
    const TPoint Posun{Do_.X - Od_.X, Do_.Y - Od_.Y};
    TZmenaObsahu Zmena;
    const TStavUpravy Stav = MoveBlok(Maze(), *Vyber_, Posun, &Zmena);
    if (Stav == TStavUpravy::Hotovo) {
      // On success the selection follows the moved block.
      Vyber_ = TObdelnik{Vyber_->X + Posun.X, Vyber_->Y + Posun.Y, Vyber_->Sirka, Vyber_->Vyska};
    } else if (Stav == TStavUpravy::Nevejde) {
      Kontext.Varuj(TSpravceNastroju::tr("Blok se sem nevejde!"));
    } else if (Stav == TStavUpravy::ZvedNelzeUmistit) {
      Kontext.Varuj(TSpravceNastroju::tr("Sem nelze zveda umistit!"));
    } else if (Stav == TStavUpravy::FiguryNaJedneBunce) {
      Kontext.Varuj(TSpravceNastroju::tr("Sem nelze objekt umistit!"));
    }
    Record(TSpravceNastroju::tr("Presunout vyber"), Stav, std::move(Zmena));
    return;
  }
  Kontext.Nahled();
}

void TNastrojVybrat::Cancel() {
  switch (Rezim_) {
    case TRezim::Vybira:  // the selection so far stays
    case TRezim::Presouva:
    case TRezim::Vklada:
      Rezim_ = TRezim::Klid;
      break;
    // A cancel with nothing in progress drops the selection itself.
    case TRezim::Klid:
      Vyber_.reset();
      break;
  }
  Kontext.Nahled();
}

void TNastrojVybrat::Hover(TPoint Bunka) {
  // While pasting, the block's preview follows the cell under the pointer or cursor.
  if (Rezim_ == TRezim::Vklada && !(Bunka == Do_)) {
    Do_ = Bunka;
    Kontext.Nahled();
  }
}

void TNastrojVybrat::StartVkladani(TBlok Blok, TPoint Bunka) {
  Blok_ = std::move(Blok);
  Rezim_ = TRezim::Vklada;
  Do_ = Bunka;
  Kontext.Nahled();
}

bool TNastrojVybrat::Copy(TBlok& Blok) const {
  return Vyber_ && CopyBlok(Maze(), *Vyber_, Blok) == TStavUpravy::Hotovo;
}

TStavUpravy TNastrojVybrat::Record(const QString& Popis, TStavUpravy Stav, TZmenaObsahu Zmena) {
  // A step is recorded only on Hotovo. When nothing is recorded, the view is refreshed here
  // instead, so stale previews go.
  if (Stav != TStavUpravy::Hotovo || !Kontext.Dokument->Zaznamenej(Popis, std::move(Zmena))) {
    Kontext.Nahled();
  }
  return Stav;
}

TStavUpravy TNastrojVybrat::Cut(TBlok& Blok) {
  if (!Vyber_) {
    // Without a selection there is nothing to do, and that is reported as done.
    return TStavUpravy::Hotovo;
  }
  TZmenaObsahu Zmena;
  const TStavUpravy Stav = CutBlok(Maze(), *Vyber_, Blok, &Zmena);
  return Record(TSpravceNastroju::tr("Vyjmout"), Stav, std::move(Zmena));
}

TStavUpravy TNastrojVybrat::Clear() {
  if (!Vyber_) {
    return TStavUpravy::Hotovo;
  }
  TZmenaObsahu Zmena;
  const TStavUpravy Stav = ClearBlok(Maze(), *Vyber_, &Zmena);
  return Record(TSpravceNastroju::tr("Smazat"), Stav, std::move(Zmena));
}

TStavUpravy TNastrojVybrat::Flip(bool Vodorovne) {
  if (!Vyber_) {
    return TStavUpravy::Hotovo;
  }
  TZmenaObsahu Zmena;
  const TStavUpravy Stav =
      Vodorovne ? FlipVodorovne(Maze(), *Vyber_, &Zmena) : FlipSvisle(Maze(), *Vyber_, &Zmena);
  return Record(Vodorovne ? TSpravceNastroju::tr("Prevratit vodorovne")
                          : TSpravceNastroju::tr("Prevratit svisle"),
                Stav, std::move(Zmena));
}

TStavUpravy TNastrojVybrat::Rotate() {
  if (!Vyber_) {
    return TStavUpravy::Hotovo;
  }
  TZmenaObsahu Zmena;
  const TObdelnik R = *Vyber_;
  const TStavUpravy Stav = RotateDoprava(Maze(), R, &Zmena);
  if (Stav == TStavUpravy::Hotovo) {
    // A right turn swaps width and height and keeps the top-left corner.
    Vyber_ = TObdelnik{R.X, R.Y, R.Vyska, R.Sirka};
  }
  return Record(TSpravceNastroju::tr("Otocit doprava"), Stav, std::move(Zmena));
}

bool TNastrojVybrat::DrawNahled(QImage& Obraz, const TMrizka& Mrizka) const {
  if (Rezim_ == TRezim::Vklada) {
    QPainter P(&Obraz);
    const TBludiste& B = Maze();
    for (int Y = 0; Y < Blok_.Vyska; ++Y) {
      for (int X = 0; X < Blok_.Sirka; ++X) {
        const TPoint C{Do_.X + X, Do_.Y + Y};
        // Block cells outside the maze are not filled, but the dashed outline still shows the
        // whole block.
        if (LiesInside(B, C.X, C.Y)) {
          P.fillRect(platform::QRectOf(Mrizka.Ctverec(C)),
                     Blok_.Bunka(X, Y) == u'.' ? BarvaNahleduVolna : BarvaNahleduZdi);
        }
      }
    }
    DrawCarkovane(P, {Do_.X, Do_.Y, Blok_.Sirka, Blok_.Vyska}, Mrizka);
    return true;
  }
  // A selection from a maze before a new one was made keeps to the new one's cells.
  const std::optional<TObdelnik> V = Vyber_ ? VMaze(Maze(), *Vyber_) : std::nullopt;
  if (!V) {
    return false;
  }
  TObdelnik R = *V;
  if (Rezim_ == TRezim::Presouva) {
    // While moving, the outline is drawn shifted by the drag offset.
    R.X += Do_.X - Od_.X;
    R.Y += Do_.Y - Od_.Y;
  }
  QPainter P(&Obraz);
  DrawCarkovane(P, R, Mrizka);
  return true;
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

QAction* TSpravceNastroju::Add(std::unique_ptr<TNastroj> Nastroj, QMenu* Menu) {
  auto* Action = new QAction(Nastroj->Ikona(), Nastroj->NazevVNabidce(), Menu);
  Action->setObjectName(QString::fromLatin1(Nastroj->Jmeno()));
  Action->setCheckable(true);
  // A key of 0 means the tool has no shortcut.
  if (const int Klavesa = Nastroj->Klavesa(); Klavesa != 0) {
    Action->setShortcut(QKeySequence(Klavesa));
    // A single key works wherever the focus is in the window (the view holds the action),
    // except in a text entry, which takes its keys itself.
    Action->setShortcutContext(Qt::WindowShortcut);
  }
  Menu->addAction(Action);
  Skupina_->addAction(Action);
  // The first tool added starts checked, so after any Add there is a current tool.
  if (Nastroje_.empty()) {
    Action->setChecked(true);
  }
  // The owner keeps the tool; the action is parented to Menu.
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

TNastroj* TSpravceNastroju::Volno() const {
  for (const auto& [A, N] : Nastroje_) {
    if (N->KresliPravym()) {
      return N.get();
    }
  }
  return nullptr;
}

TNastroj* TSpravceNastroju::Aktualni() const {
  return Nastroj(Skupina_->checkedAction());
}

void TSpravceNastroju::MouseDown(const TUdalost& U) {
  // Only one drag at a time, and only the left and right buttons start one.
  if (Drzici_ != nullptr || (U.Tlacitko != Qt::LeftButton && U.Tlacitko != Qt::RightButton)) {
    return;
  }
  TNastroj* N = Aktualni();
  // The right button goes to the current tool only if it takes it; otherwise it goes to the first
  // tool whose KresliPravym holds.
  if (U.Tlacitko == Qt::RightButton && (N == nullptr || !N->BerePrave())) {
    N = Volno();
  }
  if (N == nullptr) {
    return;
  }
  // Drzici_ is set before Press; the check below clears it only if Press left it unchanged.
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
  // Releasing a button other than the one that started the drag is ignored.
  if (Drzici_ == nullptr || U.Tlacitko != Tlacitko_) {
    return;
  }
  TNastroj* N = Drzici_;
  // Drzici_ is cleared before Release, so calls made during the release see no drag in progress;
  // Cancel does the same.
  Drzici_ = nullptr;
  N->Release(U);
}

void TSpravceNastroju::MouseDoubleClick(const TUdalost& U) {
  TNastroj* N = Aktualni();
  if (Drzici_ == nullptr && N != nullptr && U.Tlacitko == Qt::LeftButton) {
    N->DoubleClick(U);
  }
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

void TSpravceNastroju::Hover(TPoint Bunka) {
  if (Drzici_ == nullptr && Aktualni() != nullptr) {
    Aktualni()->Hover(Bunka);
  }
}

bool TSpravceNastroju::DrawNahled(QImage& Obraz) const {
  return DrawNahled(Obraz, TMrizka{});
}

bool TSpravceNastroju::DrawNahled(QImage& Obraz, const TMrizka& Mrizka) const {
  bool Kreslil = false;
  const TNastroj* N = Aktualni();
  if (N != nullptr) {
    Kreslil = N->DrawNahled(Obraz, Mrizka);
  }
  // A drag held by a tool other than the checked one, such as the right-button painter, also draws
  // its preview.
  if (Drzici_ != nullptr && Drzici_ != N) {
    // The call comes before || so it runs even when the current tool already drew.
    Kreslil = Drzici_->DrawNahled(Obraz, Mrizka) || Kreslil;
  }
  return Kreslil;
}

TSpravceNastroju::TKlavesa TSpravceNastroju::KlavesaKurzoru(int Key, Qt::KeyboardModifiers Mod,
                                                            const TBludiste& B) {
  // Keyboard actions act as left-button events at the cursor cell.
  const auto Udalost = [this](Qt::KeyboardModifiers M) {
    return TUdalost{Kurzor, Qt::LeftButton, M};
  };
  TPoint Smer{0, 0};
  switch (Key) {
    case Qt::Key_Left:
      Smer = {-1, 0};
      break;
    case Qt::Key_Right:
      Smer = {1, 0};
      break;
    case Qt::Key_Up:
      Smer = {0, -1};
      break;
    case Qt::Key_Down:
      Smer = {0, 1};
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      KurzorAktivni = true;
      if (Drzi()) {
        MouseUp(Udalost(Mod & ~Qt::ShiftModifier));
      } else {
        // With no drag in progress the key is a full click: a press and a release at the cursor.
        MouseDown(Udalost(Mod));
        MouseUp(Udalost(Mod));
      }
      return TKlavesa::Pouzita;
    case Qt::Key_Escape:
      if (Drzi()) {
        Cancel();
      } else if (Aktualni() != nullptr) {
        // With no drag, Escape goes to the current tool's own Escape.
        Aktualni()->Escape();
      }
      return TKlavesa::Pouzita;
    default:
      return TKlavesa::Nic;
  }
  if ((Mod & (Qt::ControlModifier | Qt::AltModifier)) != 0) {
    return TKlavesa::Nic;  // the window's own shortcuts
  }
  const TPoint Pred = Kurzor;
  // The first arrow only shows the cursor where it stands; later arrows move it, clamped to the
  // maze. For example, at X = 9 in a maze 10 wide, Right keeps X = 9.
  if (!KurzorAktivni) {
    KurzorAktivni = true;
  } else {
    // std::max(..., 0) keeps the upper bound valid for a maze with no cells.
    Kurzor = {std::clamp(Kurzor.X + Smer.X, 0, std::max(B.Sirka - 1, 0)),
              std::clamp(Kurzor.Y + Smer.Y, 0, std::max(B.Vyska - 1, 0))};
  }
  const bool Tahne = Aktualni() != nullptr && Aktualni()->TahneKurzorem();
  if (Mod.testFlag(Qt::ShiftModifier) && Tahne && !Drzi()) {
    // Shift and an arrow: the press at the cell the cursor leaves, the second corner follows.
    const TPoint Nyni = Kurzor;
    // The cursor is moved back for a moment, so the press lands on the cell being left.
    Kurzor = Pred;
    MouseDown(Udalost(Qt::NoModifier));
    Kurzor = Nyni;
  }
  // The move to the new cell then extends the drag; with no drag, it only hovers.
  if (Drzi()) {
    MouseMove(Udalost(Qt::NoModifier));
  } else {
    Hover(Kurzor);
  }
  return TKlavesa::Posun;
}

void TSpravceNastroju::RetranslateUi() {
  for (QAction* Action : Skupina_->actions()) {
    if (const TNastroj* N = Nastroj(Action); N != nullptr) {
      Action->setText(N->NazevVNabidce());
    }
  }
}

QString TSpravceNastroju::PopisBunky(TPoint Cell) const {
  const TNastroj* N = Aktualni();
  // With no current tool, only the coordinates are shown.
  return N != nullptr ? N->Stav(Cell) : QStringLiteral("%1, %2").arg(Cell.X).arg(Cell.Y);
}

}  // namespace orvela
