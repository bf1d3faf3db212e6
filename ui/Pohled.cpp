/*
 * Obnov copies the document's maze into the snapshot, resets the scrollable extent through
 * UpdateObsah and hands the step controller its timeline. Prekresli funnels into Kresli unless a
 * snapshot is being taken or a TDavka is open; in the second case Ceka_ records the pending redraw
 * for the outermost batch's destructor. Kresli draws the scene and then the overlays on the
 * drawing surface, refreshes a separate overlay-free copy only when an overlay drew, presents, and
 * then scrolls through Sleduj. Repaints at another pitch arrive through the callback set in the
 * constructor and reuse DrawScena and DrawPrekryvy with a renderer cached per pitch.
 */
#include "ui/Pohled.h"

#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <utility>

#include "maze/Cesta.h"
#include "maze/Krokovani.h"
#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/DXDraw.h"
#include "platform/widgets/QtObraz.h"
#include "render/MapaNebezpeci.h"
#include "render/Trasy.h"
#include "ui/Dokument.h"
#include "ui/Hra.h"
#include "ui/NastrojHlidky.h"
#include "ui/Nastroje.h"
#include "ui/RizeniKroku.h"

namespace orvela {

namespace {

// The keyboard's cell cursor.
const QColor BarvaKurzoru(0, 0, 255);

}  // namespace

// Procent need not be a listed level: upward from 120 gives 150, and downward gives 100. At the
// ends the value stays as it is, so 800 upward gives 800, and 1000 upward stays 1000 rather than
// dropping to 800. Any Smer not above zero steps down.
int DalsiZvetseni(int Procent, int Smer) {
  if (Smer > 0) {
    for (const int Uroven : UrovneZvetseni) {
      if (Uroven > Procent) {
        return Uroven;
      }
    }
    return std::max(Procent, std::end(UrovneZvetseni)[-1]);
  }
  for (auto It = std::rbegin(UrovneZvetseni); It != std::rend(UrovneZvetseni); ++It) {
    if (*It < Procent) {
      return *It;
    }
  }
  return std::min(Procent, UrovneZvetseni[0]);
}

// The sizes are clamped to 0..MaxRozmer and widened to 64 bits so that Roztec * W cannot overflow.
// Pitches are tried from MaxRoztec down, and the + 1 is the closing grid line. Example: a 40 x 30
// maze in 500 x 400 pixels fails at pitch 13 (521 > 500) and fits at pitch 12 (481, 361), giving
// 12 * 100 / VelikostBunky. The result need not be one of UrovneZvetseni.
int ZvetseniNaOkno(int Sirka, int Vyska, QSize Viditelne) {
  const std::int64_t W = std::clamp(Sirka, 0, MaxRozmer);
  const std::int64_t H = std::clamp(Vyska, 0, MaxRozmer);
  for (int Roztec = MaxRoztec; Roztec >= MinRoztec; --Roztec) {
    if (Roztec * W + 1 <= Viditelne.width() && Roztec * H + 1 <= Viditelne.height()) {
      return Roztec * 100 / VelikostBunky;
    }
  }
  return UrovneZvetseni[0];
}

TPohled::TPohled(TDokument& Dokument, TRizeniKroku& Kroky, platform::TDXDraw& Plocha,
                 QObject* Parent)
    : QObject(Parent),
      Dokument_(Dokument),
      Kroky_(Kroky),
      Plocha_(Plocha),
      Scena_(VelikostPlochy, VelikostPlochy),
      OsaCesty_(std::make_shared<TOsaCesty>(TCesta{})),
      OsaHlidek_(std::make_shared<TOsaHlidek>()) {
  Plocha_.SetMrizka(VelikostBunky, MinRoztec, MaxRoztec);
  // The view may outlive its owner: then it has nothing to draw.
  Plocha_.SetKreslic([Pohled = QPointer<TPohled>(this)](platform::TDirectDrawSurface& Cil,
                                                        platform::TBod Pocatek, int Roztec) {
    if (Pohled) {
      Pohled->KresliRoztec(Cil, Pocatek, Roztec);
    }
  });
}

TPohled::~TPohled() = default;

void TPohled::SetRezim(TRezim Rezim) {
  Rezim_ = Rezim;
  // Leaving the danger mode drops the map. A later SetRezim(Nebezpeci) then draws the maze alone
  // until ShowNebezpeci supplies a new map.
  if (Rezim != TRezim::Nebezpeci) {
    Nebezpeci_.reset();
  }
  Prekresli();
  emit RezimZmenen(Rezim_);
}

void TPohled::ShowNebezpeci(TNebezpeci Nebezpeci) {
  Nebezpeci_ = std::move(Nebezpeci);
  Rezim_ = TRezim::Nebezpeci;
  Prekresli();
  emit RezimZmenen(Rezim_);
}

const TCasovaOsa* TPohled::OsaSceny() const {
  return (Rezim_ == TRezim::Celek || Rezim_ == TRezim::Krok) ? Kroky_.Osa() : nullptr;
}

std::int32_t TPohled::KrokSceny() const {
  return Rezim_ == TRezim::Krok ? Kroky_.Krok() : -1;
}

void TPohled::SetCesta(const TCesta& Cesta) {
  Zobrazeni_.Cesta = Cesta;
  // The timeline is built from the copy just stored. It reaches the step controller only through
  // ObnovOsuHledani, which Obnov calls.
  OsaCesty_ = std::make_shared<TOsaCesty>(Zobrazeni_.Cesta);
}

void TPohled::ObnovOsuHledani() {
  // Any other kind of timeline the controller shows is left alone.
  if (Kroky_.Druh() == TRizeniKroku::TDruh::Hledani) {
    // The two timelines are made once per search, not at every redraw; which one the steps
    // walk follows the snapshot, as the step rule reads it.
    Kroky_.SetOsa(JsouHlidky(Zobrazeni_.Data) ? OsaHlidek_ : OsaCesty_,
                  TRizeniKroku::TDruh::Hledani, Zobrazeni_.Data);
  }
}

void TPohled::Obnov() {
  // While a game runs, the snapshot stays as it was, because the game draws its own scene.
  if (Hra_ != nullptr && Hra_->Bezi()) {
    return;
  }
  // The step controller tells a new timeline of the find-path command, and those who listen
  // ask for a redraw, which the caller's drawing makes.
  Obnovuje_ = true;
  // If Maze() or anything after it throws, the flag is cleared before the exception goes on.
  // Otherwise Prekresli would swallow every later redraw.
  try {
    // Afresh, so that nothing of an earlier, larger maze stays beyond the maze's cells and
    // scouts.
    const TBludiste& B = Dokument_.Maze();
    Zobrazeni_.Data = TBludisteData{};
    B.GetData(Zobrazeni_.Data);
    UpdateObsah();
    ObnovOsuHledani();
  } catch (...) {
    Obnovuje_ = false;
    throw;
  }
  Obnovuje_ = false;
}

void TPohled::Prekresli() {
  if (Obnovuje_) {
    return;
  }
  // Inside a batch the redraw is only marked as pending; the outermost TDavka draws it once.
  if (Davka_ > 0) {
    Ceka_ = true;
    return;
  }
  Kresli();
}

void TPohled::Kresli() {
  Ceka_ = false;
  platform::TDirectDrawSurface& Surface = Plocha_.Surface();
  DrawScena(Renderer_, Surface);
  // When no overlay drew, the live surface already equals the scene and Scena_ is left stale.
  // Otherwise Scena_ is drawn afresh so that an export never carries an overlay.
  ScenaNaPlose_ = !DrawPrekryvy(Renderer_, Surface);
  if (!ScenaNaPlose_) {
    DrawScena(Renderer_, Scena_);
    Scena_.Canvas().Release();
  }
  Surface.Canvas().Release();
  Plocha_.Present();
  // Sleduj runs after presenting and uses the state that was just drawn.
  Sleduj();
}

const platform::TBitmapa& TPohled::Scena() const {
  // The source is chosen to match the Scena_ staleness described in Kresli.
  return ScenaNaPlose_ ? Plocha_.Surface().Image() : Scena_.Image();
}

void TPohled::KresliRoztec(platform::TDirectDrawSurface& Cil, platform::TBod Pocatek, int Roztec) {
  // The renderer is rebuilt only when the pitch changes. The origin is set on every repaint
  // because scrolling moves it.
  if (!RendererRoztece_ || RendererRoztece_->Roztec() != Roztec) {
    RendererRoztece_.emplace(Roztec);
  }
  RendererRoztece_->SetPocatek(Pocatek);
  DrawScena(*RendererRoztece_, Cil);
  DrawPrekryvy(*RendererRoztece_, Cil);
}

void TPohled::UpdateObsah() {
  const TBludisteData& Data = Zobrazeni_.Data;
  // The size is clamped as in ZvetseniNaOkno. An unchanged size returns early, so edits that keep
  // the maze's size leave the zoom and scroll untouched.
  const QSize Rozmery(std::clamp(Data.Sirka, 0, MaxRozmer), std::clamp(Data.Vyska, 0, MaxRozmer));
  if (Rozmery == Rozmery_) {
    return;
  }
  Rozmery_ = Rozmery;
  Plocha_.SetObsah(
      QSize(VelikostBunky * Rozmery.width() + 1, VelikostBunky * Rozmery.height() + 1));
  const QSize Zvetseny = Plocha_.ZoomedSize();
  const QSize Cele = Plocha_.FullViewportSize();
  // This only zooms out: the fitting level is applied when the new extent overflows the full
  // viewport and that level is below the current one. A smaller maze keeps its zoom.
  if (Zvetseny.width() > Cele.width() || Zvetseny.height() > Cele.height()) {
    const int Procent = ZvetseniNaOkno(Rozmery.width(), Rozmery.height(), Cele);
    if (Procent < Plocha_.Zoom()) {
      Plocha_.SetZoom(Procent, QPoint(0, 0));
    }
  }
}

void TPohled::SetZoom(int Procent) {
  // Per direction: the point at the view's centre, or the maze's centre when it is all in view.
  const QSize Okno = Plocha_.VisibleSize();
  const QSize Zvetseny = Plocha_.ZoomedSize();
  const QSize Obsah = Plocha_.Obsah();
  // The centre of the view's middle pixel, which lies in the surface pixel under it.
  const QPointF VeStredu =
      Plocha_.SurfacePointAt(QPointF(Okno.width() / 2 + 0.5, Okno.height() / 2 + 0.5));
  const auto Stred = [](int Okno, int Zvetseny, int Obsah, double VeStredu) {
    return Zvetseny <= Okno ? Obsah / 2.0 : VeStredu;
  };
  const QPointF Bod(Stred(Okno.width(), Zvetseny.width(), Obsah.width(), VeStredu.x()),
                    Stred(Okno.height(), Zvetseny.height(), Obsah.height(), VeStredu.y()));
  // The new level's visible part decides where the centre is.
  Plocha_.SetZoom(Procent, Bod, QPoint(0, 0));
  const QSize Nove = Plocha_.VisibleSize();
  Plocha_.SetZoom(Procent, Bod, QPoint(Nove.width() / 2, Nove.height() / 2));
}

int TPohled::Zoom() const {
  return Plocha_.Zoom();
}

void TPohled::ZoomWheel(int Kroku, QPoint Kde) {
  int Procent = Plocha_.Zoom();
  // Each notch moves one level; for example, from 100 with Kroku -2 the level goes to 75 and then
  // to 50. Zero notches keep the level and only re-anchor at Kde.
  for (int I = 0; I < std::abs(Kroku); ++I) {
    Procent = DalsiZvetseni(Procent, Kroku > 0 ? 1 : -1);
  }
  Plocha_.SetZoom(Procent, Kde);
}

void TPohled::ZoomFit() {
  const TBludiste& B = Dokument_.Maze();
  // The size comes from the document's maze directly, not from the snapshot's Rozmery_.
  Plocha_.SetZoom(ZvetseniNaOkno(B.Sirka, B.Vyska, Plocha_.FullViewportSize()), QPoint(0, 0));
  Plocha_.EnsureVisible(QPoint(0, 0));
}

QRect TPohled::OblastKroku() const {
  QRect Oblast;
  // Each cell's rectangle includes its closing grid line, hence + 1. Uniting with an empty Oblast
  // yields the cell's rectangle itself.
  const auto Pridej = [&Oblast](TPoint Bunka) {
    Oblast |= QRect(VelikostBunky * Bunka.X, VelikostBunky * Bunka.Y, VelikostBunky + 1,
                    VelikostBunky + 1);
  };
  if (Hra_ != nullptr && Hra_->Bezi()) {
    Pridej(Hra_->Hra()->Bunka());
    if (Napoveda_) {
      Pridej(*Napoveda_);
    }
    return Oblast;
  }
  // Step -1, the whole timeline, follows nothing.
  if (Rezim_ == TRezim::Krok && Kroky_.Osa() != nullptr && Kroky_.Krok() >= 0) {
    for (const TBarevnaBunka& B : Kroky_.Osa()->BunkyKroku(Zobrazeni_.Data, Kroky_.Krok())) {
      Pridej(B.Bunka);
    }
  }
  return Oblast;
}

QRect TPohled::OblastKurzoru() const {
  // The cursor is not followed while it is inactive or while a game runs.
  if (Nastroje_ == nullptr || !Nastroje_->KurzorAktivni || (Hra_ != nullptr && Hra_->Bezi())) {
    return {};
  }
  const TPoint K = Nastroje_->Kurzor;
  return QRect(VelikostBunky * K.X, VelikostBunky * K.Y, VelikostBunky + 1, VelikostBunky + 1);
}

void TPohled::Sleduj() {
  // Only what moved: a view scrolled by hand stays until the next step leaves it.
  const QRect Krok = OblastKroku();
  // An empty rectangle is stored too, so an area that comes back after a redraw with nothing to
  // follow is scrolled to again.
  if (Krok != SledovanyKrok_) {
    SledovanyKrok_ = Krok;
    Plocha_.EnsureVisible(Krok);
  }
  const QRect Kurzor = OblastKurzoru();
  if (Kurzor != SledovanyKurzor_) {
    SledovanyKurzor_ = Kurzor;
    Plocha_.EnsureVisible(Kurzor);
  }
}

void TPohled::DrawScena(platform::TDirectDrawSurface& Surface) const {
  DrawScena(Renderer_, Surface);
}

void TPohled::DrawScena(const TRenderer& Renderer, platform::TDirectDrawSurface& Surface) const {
  if (Hra_ != nullptr && Hra_->Bezi()) {
    Hra_->DrawScena(Renderer, Surface, Stopa_);
    return;
  }
  const TBludisteData& Data = Zobrazeni_.Data;
  switch (Rezim_) {
    case TRezim::Bludiste:
      Renderer.DrawBludiste(Surface, Data);
      return;
    case TRezim::Celek:
      orvela::DrawScena(Renderer, Surface, Data, Kroky_.Osa(), -1, Stopa_);
      return;
    case TRezim::Krok:
      orvela::DrawScena(Renderer, Surface, Data, Kroky_.Osa(), Kroky_.Krok(), Stopa_);
      return;
    case TRezim::Nebezpeci:
      Renderer.DrawBludiste(Surface, Data);
      if (Nebezpeci_) {
        DrawNebezpeci(Renderer, Surface.Canvas(), Data, *Nebezpeci_);
      }
      return;
  }
}

bool TPohled::DrawPrekryvy(const TRenderer& Renderer, platform::TDirectDrawSurface& Surface) const {
  bool Kreslil = false;
  // While a game runs the view shows the game and its hint alone.
  if (Nastroje_ != nullptr && (Hra_ == nullptr || !Hra_->Bezi())) {
    // The routes at the grid drawn: every one with "Trasy zvedu", the patrol tool's selected one
    // strong.
    const auto* Hlidka = dynamic_cast<const TNastrojHlidky*>(Nastroje_->Aktualni());
    // The selected route is drawn strong only while the patrol tool is current and shows a scout;
    // otherwise -1 and null are passed.
    const std::optional<TZved> Vybrany =
        Hlidka != nullptr ? Hlidka->Zobrazeny() : std::optional<TZved>();
    Kreslil = DrawTrasy(Surface.Canvas().Target(), Zobrazeni_.Data, Renderer.Mrizka(), Trasy_,
                        Vybrany ? Hlidka->Vybrany() : -1, Vybrany ? &*Vybrany : nullptr);
    QImage Obraz = platform::WrapImage(Surface.Canvas().Target());
    // The preview call comes first in the || so that it runs even when Kreslil is already true.
    Kreslil = Nastroje_->DrawNahled(Obraz, Renderer.Mrizka()) || Kreslil;
    // The cursor is drawn only while it lies inside the document's current maze, and not at all
    // when the document has no maze.
    if (Nastroje_->KurzorAktivni && Dokument_.Bludiste != nullptr &&
        LiesInside(*Dokument_.Bludiste, Nastroje_->Kurzor.X, Nastroje_->Kurzor.Y)) {
      // Two rings one pixel wide inside the cell's square; one where the square is too small.
      QPainter P(&Obraz);
      P.setPen(QPen(BarvaKurzoru, 1));
      P.setBrush(Qt::NoBrush);
      const QRect Ctverec = platform::QRectOf(Renderer.Mrizka().Ctverec(Nastroje_->Kurzor));
      // Shrinking by one pixel keeps the 1-pixel pen's outline inside the cell's square. The inner
      // ring, inset once more, needs a width of at least 4 pixels.
      P.drawRect(Ctverec.adjusted(0, 0, -1, -1));
      if (Ctverec.width() >= 4) {
        P.drawRect(Ctverec.adjusted(1, 1, -2, -2));
      }
      Kreslil = true;
    }
  }
  if (Napoveda_ && Hra_ != nullptr && Hra_->Bezi()) {
    // The figures are drawn again after the hint's cell, so the hint never covers them.
    Renderer.DrawBunky(Surface.Canvas(), &*Napoveda_, 1, BarvaCesty);
    Renderer.DrawFigures(Surface.Canvas(), Hra_->Hra()->Data());
    Kreslil = true;
  }
  return Kreslil;
}

TPohled::TDavka::TDavka(TPohled& Pohled) : Pohled_(Pohled) {
  ++Pohled_.Davka_;
}

TPohled::TDavka::~TDavka() {
  // Only the outermost batch draws, and only when a redraw was asked for inside it. Kresli clears
  // Ceka_.
  if (--Pohled_.Davka_ == 0 && Pohled_.Ceka_) {
    platform::RunCommand([this] { Pohled_.Kresli(); });
  }
}

}  // namespace orvela
