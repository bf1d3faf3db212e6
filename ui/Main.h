// The main window: it owns the one maze, draws it on the drawing surface, shows the path and
// the scouts' patrols step by step, and carries the menu's commands.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "maze/Blud.h"
#include "platform/widgets/DXDraw.h"
#include "platform/widgets/FileDialog.h"
#include "render/Renderer.h"
#include "ui/Dokument.h"
#include "ui/RizeniKroku.h"

class QAction;
class QActionGroup;
class QCloseEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSlider;
class QShowEvent;

namespace orvela {

class TF_OrvelaPos;
class TF_Document;
class TF_Zved;
class TRizeniHry;
class TF_Generovani;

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
// The largest level at which a maze of Sirka x Vyska cells (10 Sirka + 1 by 10 Vyska + 1 pixels)
// fits an area of Viditelne pixels; the smallest level when none does.
int ZvetseniNaOkno(int Sirka, int Vyska, QSize Viditelne);

class TF_Main : public QMainWindow {
  Q_OBJECT
 public:
  explicit TF_Main(QWidget* Parent = nullptr);
  ~TF_Main() override;

  // Components; the widgets and actions are owned by the window.
  QMenuBar* MM_Main = nullptr;
  QMenu* Soubor1 = nullptr;
  QAction* MI_New = nullptr;
  QAction* MI_Generate = nullptr;
  QAction* N1 = nullptr;
  QAction* MI_Open = nullptr;
  QAction* MI_Save = nullptr;
  QAction* MI_SaveAs = nullptr;
  QAction* MI_Export = nullptr;
  QAction* N2 = nullptr;
  QAction* MI_End = nullptr;
  platform::TFileDialog OD_Open{platform::TFileDialog::TKind::Open};
  platform::TFileDialog SD_Save{platform::TFileDialog::TKind::Save};
  platform::TFileDialog SD_Export{platform::TFileDialog::TKind::Save};
  platform::TFileDialog SD_ExportAnimace{platform::TFileDialog::TKind::Save};
  platform::TDXDraw* DXD_Main = nullptr;
  QAction* MI_FindCesta = nullptr;
  QLabel* L_DelkaCesty = nullptr;
  QPushButton* B_Vpred = nullptr;
  QPushButton* B_Vzad = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* L_AktualniKrok = nullptr;
  QPushButton* B_Paint = nullptr;
  QPushButton* B_FindCesta = nullptr;
  QMenu* PM_Editace = nullptr;
  QAction* PM_OrvelaChange = nullptr;
  QAction* PM_TChange = nullptr;
  QAction* Dokumentace1 = nullptr;
  // The searches beyond the shortest path, in their own menu after "Dokumentace".
  QMenu* MM_Analyza = nullptr;
  QAction* MI_FindPrekazky = nullptr;
  QAction* MI_FindBezpecnaCesta = nullptr;
  // Level design, after them: the searches' spread, the danger, the game and its hint.
  QAction* MI_FindSireni = nullptr;
  QAction* MI_FindDosah = nullptr;
  QAction* MI_ShowNebezpeci = nullptr;
  QAction* MI_Hrat = nullptr;
  QAction* MI_Napoveda = nullptr;
  // The editing tools, one checked at a time, and undo and redo, in "Editace".
  QAction* N3 = nullptr;
  QActionGroup* AG_Nastroje = nullptr;
  QAction* PM_DrawZed = nullptr;
  QAction* PM_DrawVolno = nullptr;
  QAction* PM_PlaceOrvela = nullptr;
  QAction* PM_PlaceTelevizor = nullptr;
  QAction* PM_AddZved = nullptr;
  QAction* PM_RemoveZved = nullptr;
  QAction* N4 = nullptr;
  QAction* PM_Undo = nullptr;
  QAction* PM_Redo = nullptr;
  // The animated picture of the current timeline, after "Exportovat obrazek...".
  QAction* MI_ExportAnimace = nullptr;
  // Playing along the current timeline: the play button, the step slider, the cell under the
  // pointer.
  QPushButton* B_Prehrat = nullptr;
  QSlider* TB_Krok = nullptr;
  QLabel* L_Bunka = nullptr;
  // "Zobrazeni", after "Analyza": the zoom, the playing and its speed, the trail.
  QMenu* MM_Zobrazeni = nullptr;
  QAction* MI_ZoomIn = nullptr;
  QAction* MI_ZoomOut = nullptr;
  QAction* MI_ZoomActual = nullptr;
  QAction* MI_ZoomFit = nullptr;
  QAction* N5 = nullptr;
  QAction* MI_Play = nullptr;
  QAction* MI_StepForward = nullptr;
  QAction* MI_StepBack = nullptr;
  QAction* MI_FirstStep = nullptr;
  QAction* MI_WholeTimeline = nullptr;
  QAction* N6 = nullptr;
  QMenu* MM_Rychlost = nullptr;
  QActionGroup* AG_Rychlost = nullptr;
  QAction* MI_Stopa = nullptr;

  // The document, what the view shows, the step controller, and the drawing of the maze.
  TDokument Dokument;
  TZobrazeni Zobrazeni;
  TRizeniKroku RizeniKroku;
  TRenderer Renderer;
  // The game on the maze, owned by the window.
  TRizeniHry* RizeniHry = nullptr;

  // The other two forms, handed over at start-up (not owned).
  TF_OrvelaPos* F_OrvelaPos = nullptr;
  TF_Document* F_Document = nullptr;
  // The new scout's dialog, owned by the window.
  TF_Zved* F_Zved = nullptr;
  // The dialog of "Generovat bludiste...", owned by the window.
  TF_Generovani* F_Generovani = nullptr;

  // Takes a new snapshot and draws the whole maze; with ZachovatKrok false the step returns
  // to -1 first and the step buttons walk the find-path command's result again.
  void Prekreslit(bool ZachovatKrok);
  // The step shown and the current timeline, as the step controller holds them.
  std::int32_t AktualniKrok() const { return RizeniKroku.Krok(); }

  void FormCreate();
  void FormClose();
  void B_PaintClick();
  void MI_FindCestaClick();
  void B_FindCestaClick();
  // The step command of both step buttons, told apart by the Sender's "Tag" (1 forward, -1
  // back); a null Sender or another tag moves no step.
  void B_VpredClick(QObject* Sender);
  void MI_NewClick();
  // "Novy" with a generated maze or level as the generate dialog asks, its seed then shown.
  void MI_GenerateClick();
  void MI_OpenClick();
  void MI_SaveClick();
  void MI_SaveAsClick();
  // Writes the drawing surface, as shown, to a PNG file chosen in a save dialog.
  void MI_ExportClick();
  void MI_EndClick();
  void PM_OrvelaChangeClick();
  void PM_TChangeClick();
  void Dokumentace1Click();
  // The mouse on the drawing surface, Pixel in surface pixels: the left button applies the
  // checked tool to the cell under the pointer, the right one paints free cells; the painting
  // tools paint every cell the pointer crosses until the button is released, as one step.
  void DXD_MainMouseDown(QPoint Pixel, Qt::MouseButton Button);
  void DXD_MainMouseMove(QPoint Pixel);
  void DXD_MainMouseUp(QPoint Pixel, Qt::MouseButton Button);
  void MI_FindPrekazkyClick();
  void MI_FindBezpecnaCestaClick();
  // The path search's spread from the television, and the reach in time past the scouts, as
  // the current timeline.
  void MI_FindSireniClick();
  void MI_FindDosahClick();
  // Redraws the maze with each cell a scout stands on coloured by how often it does.
  void MI_ShowNebezpeciClick();
  // "Hrat" checked starts a game on the maze, unchecked ends it; "Napoveda" shows its hint.
  void MI_HratClick();
  void MI_NapovedaClick();
  void PM_UndoClick();
  void PM_RedoClick();
  // Writes the current timeline, its whole and then each step, as an animated GIF picture.
  void MI_ExportAnimaceClick();
  // Plays the current timeline from the current step, or pauses it.
  void B_PrehratClick();
  // The slider moved to a step: the view shows that step of the current timeline (-1 its whole).
  void TB_KrokChange(int Krok);
  void MI_FirstStepClick();
  void MI_WholeTimelineClick();
  void MI_ZoomInClick();
  void MI_ZoomOutClick();
  void MI_ZoomActualClick();
  void MI_ZoomFitClick();
  void MI_StopaClick();
  // With unsaved changes, asks whether to save them first: true to go on (saved, or not to be
  // saved), false to stop (cancelled, or the save did not happen).
  bool ConfirmZmeny();

 protected:
  // Runs FormClose, lets the window close and ends the application's event loop.
  void closeEvent(QCloseEvent* Event) override;
  // At the first showing, a window larger than its screen's free area shrinks to fit it.
  void showEvent(QShowEvent* Event) override;
  // The view follows the client area's size.
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void BuildMenu();
  void ConnectCommands();
  // Ends the drawing of a command: releases the canvas and presents the surface.
  void ReleaseAndPresent();
  // After a change of the maze's content: the whole maze redrawn with the step back at -1, the
  // window's text showing whether work is unsaved.
  void PoZmene();
  void UpdateTitle();
  // A step button, or a tick of playing, with Tag (1 on, -1 back).
  void Step(int Tag);
  // A step button while the steps walk a result other than the find-path command's.
  void StepJine(int Tag);
  // Shows step Krok of the current timeline on a fresh redraw, without searching.
  void ShowKrok(std::int32_t Krok);
  // The step controller's timeline follows the snapshot while it shows the find-path result.
  void ObnovOsuHledani();
  // A new result other than the find-path command's becomes the current timeline at -1.
  void SetOsa(std::shared_ptr<const TCasovaOsa> Osa);
  void SetKrok(std::int32_t Krok);
  // The slider's range and position follow the timeline and the step.
  void UpdateSlider();
  void UpdatePlayCaption();
  void ShowBunka(std::optional<QPoint> Pixel);
  void SetZoom(int Procent);
  void FitToScreen();
  bool Prizpusobeno_ = false;
  bool NastavujeSlider_ = false;
  // Paints every cell from the stroke's last cell to Cell; true when a cell changed.
  bool PaintTo(TPoint Cell);

  // The stroke being painted while a button is held.
  struct TTah {
    bool Aktivni = false;
    Qt::MouseButton Tlacitko = Qt::NoButton;
    char16_t Hodnota = u'.';
    TPoint Posledni;
    bool Zmenil = false;  // a cell has changed since the stroke began
    TBludisteData Pred;   // the content when the stroke began
  };
  TTah Tah_;
};

}  // namespace orvela
