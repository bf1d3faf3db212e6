#include "ui/Pohled.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "maze/Cesta.h"
#include "maze/Krokovani.h"
#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/DXDraw.h"
#include "platform/widgets/QtObraz.h"
#include "render/MapaNebezpeci.h"
#include "ui/Dokument.h"
#include "ui/Hra.h"
#include "ui/Nastroje.h"
#include "ui/RizeniKroku.h"

namespace orvela {

namespace {

// The keyboard's cell cursor.
const QColor BarvaKurzoru(0, 0, 255);

}  // namespace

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

int ZvetseniNaOkno(int Sirka, int Vyska, QSize Viditelne) {
  const std::int64_t W = std::int64_t{VelikostBunky} * std::clamp(Sirka, 0, MaxRozmer) + 1;
  const std::int64_t H = std::int64_t{VelikostBunky} * std::clamp(Vyska, 0, MaxRozmer) + 1;
  int Nejlepsi = UrovneZvetseni[0];
  for (const int Uroven : UrovneZvetseni) {
    if (W * Uroven <= std::int64_t{Viditelne.width()} * 100 &&
        H * Uroven <= std::int64_t{Viditelne.height()} * 100) {
      Nejlepsi = Uroven;
    }
  }
  return Nejlepsi;
}

TPohled::TPohled(TDokument& Dokument, TRizeniKroku& Kroky, platform::TDXDraw& Plocha,
                 QObject* Parent)
    : QObject(Parent),
      Dokument_(Dokument),
      Kroky_(Kroky),
      Plocha_(Plocha),
      Scena_(VelikostPlochy, VelikostPlochy),
      OsaCesty_(std::make_shared<TOsaCesty>(TCesta{})),
      OsaHlidek_(std::make_shared<TOsaHlidek>()) {}

TPohled::~TPohled() = default;

void TPohled::SetRezim(TRezim Rezim) {
  Rezim_ = Rezim;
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
  OsaCesty_ = std::make_shared<TOsaCesty>(Zobrazeni_.Cesta);
}

void TPohled::ObnovOsuHledani() {
  if (Kroky_.Druh() == TRizeniKroku::TDruh::Hledani) {
    // The two timelines are made once per search, not at every redraw; which one the steps
    // walk follows the snapshot, as the step rule reads it.
    Kroky_.SetOsa(JsouHlidky(Zobrazeni_.Data) ? OsaHlidek_ : OsaCesty_,
                  TRizeniKroku::TDruh::Hledani, Zobrazeni_.Data);
  }
}

void TPohled::Obnov() {
  if (Hra_ != nullptr && Hra_->Bezi()) {
    return;
  }
  // The step controller tells a new timeline of the find-path command, and those who listen
  // ask for a redraw, which the caller's drawing makes.
  Obnovuje_ = true;
  try {
    // Afresh, so that nothing of an earlier, larger maze stays beyond the maze's cells and
    // scouts.
    const TBludiste& B = Dokument_.Maze();
    Zobrazeni_.Data = TBludisteData{};
    B.GetData(Zobrazeni_.Data);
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
  if (Davka_ > 0) {
    Ceka_ = true;
    return;
  }
  Kresli();
}

void TPohled::Kresli() {
  Ceka_ = false;
  DrawScena(Scena_);
  Scena_.Canvas().Release();
  platform::TDirectDrawSurface& Surface = Plocha_.Surface();
  Surface.Canvas().Target() = Scena_.Image();
  DrawPrekryvy(Surface);
  Surface.Canvas().Release();
  Plocha_.Present();
}

void TPohled::DrawScena(platform::TDirectDrawSurface& Surface) const {
  if (Hra_ != nullptr && Hra_->Bezi()) {
    Hra_->DrawScena(Renderer_, Surface, Stopa_);
    return;
  }
  const TBludisteData& Data = Zobrazeni_.Data;
  switch (Rezim_) {
    case TRezim::Bludiste:
      Renderer_.DrawBludiste(Surface, Data);
      return;
    case TRezim::Celek:
      orvela::DrawScena(Renderer_, Surface, Data, Kroky_.Osa(), -1, Stopa_);
      return;
    case TRezim::Krok:
      orvela::DrawScena(Renderer_, Surface, Data, Kroky_.Osa(), Kroky_.Krok(), Stopa_);
      return;
    case TRezim::Nebezpeci:
      Renderer_.DrawBludiste(Surface, Data);
      if (Nebezpeci_) {
        DrawNebezpeci(Renderer_, Surface.Canvas(), Data, *Nebezpeci_);
      }
      return;
  }
}

void TPohled::DrawPrekryvy(platform::TDirectDrawSurface& Surface) const {
  QImage Obraz = platform::WrapImage(Surface.Canvas().Target());
  // While a game runs the view shows the game and its hint alone.
  if (Nastroje_ != nullptr && (Hra_ == nullptr || !Hra_->Bezi())) {
    Nastroje_->DrawNahled(Obraz);
    if (Nastroje_->KurzorAktivni && Dokument_.Bludiste != nullptr &&
        LiesInside(*Dokument_.Bludiste, Nastroje_->Kurzor.X, Nastroje_->Kurzor.Y)) {
      QPainter P(&Obraz);
      P.setPen(QPen(BarvaKurzoru, 1));
      P.setBrush(Qt::NoBrush);
      const QRect Ctverec = platform::QRectOf(CtverecBunky(Nastroje_->Kurzor));
      P.drawRect(Ctverec.adjusted(0, 0, -1, -1));
      P.drawRect(Ctverec.adjusted(1, 1, -2, -2));
    }
  }
  if (Napoveda_ && Hra_ != nullptr && Hra_->Bezi()) {
    Renderer_.DrawBunky(Surface.Canvas(), &*Napoveda_, 1, BarvaCesty);
    Renderer_.DrawFigures(Surface.Canvas(), Hra_->Hra()->Data());
  }
}

TPohled::TDavka::TDavka(TPohled& Pohled) : Pohled_(Pohled) {
  ++Pohled_.Davka_;
}

TPohled::TDavka::~TDavka() {
  if (--Pohled_.Davka_ == 0 && Pohled_.Ceka_) {
    platform::RunCommand([this] { Pohled_.Kresli(); });
  }
}

}  // namespace orvela
