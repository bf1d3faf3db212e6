// The one owner of the picture: the only writer of the drawing surface and the only caller of
// its presentation. It holds what the view shows: the document's snapshot with the latest path
// search's result, the mode (the maze being edited, a result of the step controller's timeline,
// the danger map, or a game at its step) and the overlays (a tool's preview with the selection,
// the keyboard cursor, the game's hint).
//
// Each redraw draws the scene afresh into the drawing surface and the overlays over it in a pass
// of their own; when an overlay drew anything, the scene is drawn afresh into a surface of its
// own too, so the scene (what an export writes) never holds an overlay. A redraw asked for
// within a batch (a command) happens once, at the batch's end. At a zoom level whose pitch is
// not the surface's own (or on a screen of more device pixels than widget pixels), the view's
// repaints draw the same scene and overlays straight at the pitch of the screen's pixels, each
// cell square and each grid line one pixel wide; the surface stays the picture at 100 %.
//
// It owns the view's zoom and scroll position too: the scrollable extent is the maze's drawn
// area; zooming by keys keeps the maze point at the view's centre, the wheel the one under the
// pointer; a maze that does not fit at the current level when it comes fits it; and each redraw
// scrolls just enough to keep in sight what moved: the current step's cells, the keyboard
// cursor, the game's heroine and hint.
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <memory>
#include <optional>

#include "maze/Blud.h"
#include "maze/Nebezpeci.h"
#include "platform/graphics/Surface.h"
#include "render/CasoveOsy.h"
#include "render/Renderer.h"

namespace platform {
class TDXDraw;
}

namespace orvela {

class TDokument;
class TRizeniKroku;
class TRizeniHry;
class TSpravceNastroju;

// What the view shows beyond the document: the snapshot of the maze taken at the latest redraw
// and the latest path search's result.
struct TZobrazeni {
  TBludisteData Data;
  TCesta Cesta;
};

// The zoom levels of the view, in percent, smallest first.
inline constexpr int UrovneZvetseni[] = {25, 50, 75, 100, 150, 200, 300, 400, 600, 800};
// The next level above (Smer 1) or below (Smer -1) Procent, or Procent itself at the end.
int DalsiZvetseni(int Procent, int Smer);
// The level of the largest whole pitch (3..80) at which a maze of Sirka x Vyska cells (P Sirka + 1
// by P Vyska + 1 pixels at pitch P) fits an area of Viditelne pixels, 10 P %; the smallest level
// of the list when none does.
int ZvetseniNaOkno(int Sirka, int Vyska, QSize Viditelne);

class TPohled final : public QObject {
  Q_OBJECT
 public:
  // What the scene shows besides a game: the maze alone; the step controller's timeline whole
  // whatever its step (a search's result as the search shows it); the timeline at its step (at
  // step -1 its whole); the danger map over the maze.
  enum class TRezim { Bludiste, Celek, Krok, Nebezpeci };

  TPohled(TDokument& Dokument, TRizeniKroku& Kroky, platform::TDXDraw& Plocha,
          QObject* Parent = nullptr);
  ~TPohled() override;

  TZobrazeni& Zobrazeni() { return Zobrazeni_; }
  const TZobrazeni& Zobrazeni() const { return Zobrazeni_; }
  const TRenderer& Renderer() const { return Renderer_; }

  TRezim Rezim() const { return Rezim_; }
  // A new mode, then a redraw.
  void SetRezim(TRezim Rezim);
  // The danger map of the snapshot, then a redraw.
  void ShowNebezpeci(TNebezpeci Nebezpeci);
  const std::optional<TNebezpeci>& Nebezpeci() const { return Nebezpeci_; }
  // The earlier steps in lighter tints.
  void SetStopa(bool Stopa) { Stopa_ = Stopa; }
  bool Stopa() const { return Stopa_; }
  // The find-path command's latest result: its path timeline made once here.
  void SetCesta(const TCesta& Cesta);
  // The step controller shows the find-path command's result: the patrols when the snapshot
  // has scouts, the path otherwise.
  void ObnovOsuHledani();

  // Those whose state the picture shows; not owned.
  void SetNastroje(const TSpravceNastroju* Nastroje) { Nastroje_ = Nastroje; }
  void SetHra(const TRizeniHry* Hra) { Hra_ = Hra; }
  // "Trasy zvedu": every scout's route drawn over the view, light (render/Trasy.h).
  void SetTrasy(bool Trasy) { Trasy_ = Trasy; }
  bool Trasy() const { return Trasy_; }
  // The game's hint, drawn over the game's step until the next redraw of the game.
  void SetNapoveda(std::optional<TPoint> Bunka) { Napoveda_ = Bunka; }

  // Takes a new snapshot of the document (not while a game runs): the maze's data, and the
  // find-path command's timeline that follows it. The document's Maze() error when it has none.
  void Obnov();
  // Redraws the scene of the snapshot as it is, with the overlays, and presents it; within a
  // batch the drawing happens once, at its end.
  void Prekresli();
  // Draws the scene of the current mode afresh into Surface, without overlays; at the pitch and
  // origin of Renderer (the view's own renderer at 100 % without one).
  void DrawScena(platform::TDirectDrawSurface& Surface) const;
  void DrawScena(const TRenderer& Renderer, platform::TDirectDrawSurface& Surface) const;
  // The timeline the scene shows (null: none) and its step there (-1: its whole), as a game
  // does not show them.
  const TCasovaOsa* OsaSceny() const;
  std::int32_t KrokSceny() const;
  // The scene of the latest redraw, without overlays: what "Exportovat obrazek..." writes.
  const platform::TBitmapa& Scena() const;

  // The zoom level by keys or menu: the maze point at the view's centre stays there (in a
  // direction in which the whole maze was visible, the maze's own centre comes there).
  void SetZoom(int Procent);
  int Zoom() const;
  // Kroku notches of the wheel over the widget pixel Kde: that many levels up (positive) or
  // down, the maze point under Kde staying under it.
  void ZoomWheel(int Kroku, QPoint Kde);
  // The largest level at which the whole maze fits the view, scrolled to its top-left.
  void ZoomFit();

  // While one lives, redraws wait for the end of the outermost.
  class TDavka {
   public:
    explicit TDavka(TPohled& Pohled);
    ~TDavka();
    TDavka(const TDavka&) = delete;
    TDavka& operator=(const TDavka&) = delete;

   private:
    TPohled& Pohled_;
  };

 signals:
  // The mode changed (SetRezim, ShowNebezpeci).
  void RezimZmenen(TPohled::TRezim Rezim);

 private:
  void Kresli();
  // The overlays over Surface at Renderer's pitch and origin; true when one drew anything.
  bool DrawPrekryvy(const TRenderer& Renderer, platform::TDirectDrawSurface& Surface) const;
  // A repaint of the view at another pitch: the scene and its overlays into Cil.
  void KresliRoztec(platform::TDirectDrawSurface& Cil, platform::TBod Pocatek, int Roztec);
  // The snapshot's maze as the view's extent; a new size that does not fit at the current
  // level zooms out to fit.
  void UpdateObsah();
  // Scrolls to what moved since the latest redraw.
  void Sleduj();
  // The surface rectangle of the current step's cells (or the game's heroine and hint), and
  // the keyboard cursor's; empty when there is none.
  QRect OblastKroku() const;
  QRect OblastKurzoru() const;

  TDokument& Dokument_;
  TRizeniKroku& Kroky_;
  platform::TDXDraw& Plocha_;
  TRenderer Renderer_;
  std::optional<TRenderer> RendererRoztece_;  // the latest repaint's pitch
  platform::TDirectDrawSurface Scena_;
  bool ScenaNaPlose_ =
      false;  // the latest redraw drew no overlay: the drawing surface is the scene
  TZobrazeni Zobrazeni_;
  TRezim Rezim_ = TRezim::Bludiste;
  std::optional<TNebezpeci> Nebezpeci_;
  bool Stopa_ = false;
  const TSpravceNastroju* Nastroje_ = nullptr;
  const TRizeniHry* Hra_ = nullptr;
  bool Trasy_ = false;
  std::optional<TPoint> Napoveda_;
  QSize Rozmery_;        // the snapshot's maze in cells when the extent was last set
  QRect SledovanyKrok_;  // what the latest redraw followed
  QRect SledovanyKurzor_;
  int Davka_ = 0;
  bool Ceka_ = false;
  bool Obnovuje_ = false;
  // The find-path command's two timelines: the latest path, and the patrols of the maze drawn.
  std::shared_ptr<const TCasovaOsa> OsaCesty_;
  std::shared_ptr<const TCasovaOsa> OsaHlidek_;
};

}  // namespace orvela
