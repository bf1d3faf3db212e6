// The main window: it owns the one maze, draws it on the drawing surface, shows the path and
// the scouts' patrols step by step, and carries the menu's commands.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "maze/Blud.h"
#include "platform/widgets/DXDraw.h"
#include "platform/widgets/FileDialog.h"
#include "render/Hledani.h"
#include "render/Renderer.h"
#include "ui/Dokument.h"
#include "ui/ExportObrazu.h"
#include "ui/Nastroje.h"
#include "ui/Pohled.h"
#include "ui/Prikazy.h"
#include "ui/PrikazyKroku.h"
#include "ui/RizeniKroku.h"
#include "ui/RozvrzeniOkna.h"
#include "ui/SouboryDokumentu.h"
#include "ui/UlozeneReseni.h"
#include "ui/UpravyBludiste.h"
#include "ui/VysledkyHledani.h"

class QAction;
class QActionGroup;
class QCloseEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSlider;
class QDialog;
class QKeyEvent;
class QToolBar;
class QShowEvent;
class QResizeEvent;
class QStatusBar;
class QDragEnterEvent;
class QDropEvent;

namespace orvela {

class TF_OrvelaPos;
class TF_Document;
class TF_Zved;
class TObnova;
class TRizeniHry;
class TF_Velikost;
class TF_Generovani;
class TPanelUrovne;
class TTisk;
class TRadaOvladacu;
class TMoznostiExportu;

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
  // The tools beyond those six, after undo and redo in a group of their own (in AG_Nastroje).
  QAction* N7 = nullptr;
  QAction* PM_DrawCara = nullptr;
  QAction* PM_DrawObdelnik = nullptr;
  QAction* PM_Vyplnit = nullptr;
  QAction* PM_Vybrat = nullptr;
  // "Upravit hlidku", right after "Vybrat" (ui/NastrojHlidky.h).
  QAction* PM_UpravitHlidku = nullptr;
  // The selection's commands, the resize and the history, after the new tools.
  QAction* N8 = nullptr;
  QAction* PM_Vyjmout = nullptr;
  QAction* PM_Kopirovat = nullptr;
  QAction* PM_Vlozit = nullptr;
  QAction* PM_Smazat = nullptr;
  QAction* PM_FlipVodorovne = nullptr;
  QAction* PM_FlipSvisle = nullptr;
  QAction* PM_RotateDoprava = nullptr;
  QAction* N9 = nullptr;
  QAction* PM_Velikost = nullptr;
  QAction* PM_Historie = nullptr;
  // "Zobrazeni" > "Nastroje" shows the tools' toolbar, hidden at the start.
  QAction* MI_Nastroje = nullptr;
  QToolBar* TB_Nastroje = nullptr;
  // The undo history, a window of its own made at its first showing.
  QDialog* F_Historie = nullptr;
  // The resize dialog, owned by the window.
  TF_Velikost* F_Velikost = nullptr;
  // The animated picture of the current timeline, after "Exportovat obrazek...".
  QAction* MI_ExportAnimace = nullptr;
  // The files opened or saved last, after the export items.
  QMenu* MM_PosledniSoubory = nullptr;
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
  // The level designer's panel of figures ("Zobrazeni" > "Panel urovne", after "Nastroje"),
  // and the stored solution's commands, after "Napoveda" in "Analyza".
  TPanelUrovne* PanelUrovne = nullptr;
  QAction* MI_PanelUrovne = nullptr;
  QAction* MI_UlozitReseni = nullptr;
  QAction* MI_PrehratReseni = nullptr;
  // "Zobrazeni" > "Trasy zvedu", after "Panel urovne": every scout's route over the view.
  QAction* MI_TrasyZvedu = nullptr;
  // The status line, shown while the window is taller than at start-up with it: the whole text
  // of the latest result.
  QStatusBar* SB_Stav = nullptr;
  QLabel* L_StavVysledku = nullptr;
  // The button row in a window narrower than it (ui/RadaOvladacu.h).
  TRadaOvladacu* RadaOvladacu = nullptr;
  // The export dialogs' options: the maze's drawn area alone and the scale (ui/MoznostiExportu.h).
  TMoznostiExportu* MoznostiObrazku = nullptr;
  TMoznostiExportu* MoznostiAnimace = nullptr;
  // "Zobrazeni" > "Jazyk", after the level's panel: each language named in its own language, one
  // checked (ui/Jazyk.h).
  QMenu* MM_Jazyk = nullptr;
  QActionGroup* AG_Jazyk = nullptr;
  QAction* MI_Cestina = nullptr;
  QAction* MI_English = nullptr;

  // The document, the step controller, and the view's one owner of the picture (owned by the
  // window).
  TDokument Dokument;
  TRizeniKroku RizeniKroku;
  TPohled* Pohled = nullptr;
  // The game on the maze, owned by the window.
  TRizeniHry* RizeniHry = nullptr;
  // The editing tools and their action group; owned by the window.
  TSpravceNastroju* Nastroje = nullptr;
  // The window's commands by their owners: the searches and the length label, the steps along
  // the current timeline, the exports, the stored solution and the edits beyond the tools.
  TVysledkyHledani Vysledky{*this};
  TPrikazyKroku PrikazyKroku{*this};
  TExportObrazu Export{*this};
  TUlozeneReseni Reseni{*this};
  TUpravyBludiste Upravy{*this};

  // The other two forms, handed over at start-up (not owned).
  TF_OrvelaPos* F_OrvelaPos = nullptr;
  TF_Document* F_Document = nullptr;
  // The new scout's dialog, owned by the window.
  TF_Zved* F_Zved = nullptr;
  // The dialog of "Generovat bludiste...", owned by the window.
  TF_Generovani* F_Generovani = nullptr;
  // "Soubor" > "Tisk...", after the menu's other items (ui/Tisk.h).
  TTisk* Tisk = nullptr;

  // Takes a new snapshot and redraws; with ZachovatKrok false the view returns to the maze
  // alone, the step to -1, and the step buttons walk the find-path command's result again.
  void Prekreslit(bool ZachovatKrok);
  // The step shown and the current timeline, as the step controller holds them.
  std::int32_t AktualniKrok() const { return RizeniKroku.Krok(); }
  // The timeline the view's picture shows, for the pictures drawn as shapes (ui/Tisk.h).
  const TCasovaOsa* OsaPohledu() const { return Pohled->OsaSceny(); }
  // The view afresh after a change: the game ends (and redraws), or the maze is redrawn.
  void NovyPohled();
  // The title shows whether work is unsaved.
  void UpdateTitle();

  // The window's commands, one row each (ui/Prikazy.h): the menus are built from the rows and
  // the rows' actions connected to their handlers.
  static const std::vector<TPrikaz>& TabulkaPrikazu();

  void FormCreate();
  void FormClose();
  void B_PaintClick();
  void MI_FindCestaClick() { Vysledky.FindCesta(); }
  void B_FindCestaClick() { Vysledky.FindCesta(); }
  // The step command of both step buttons, told apart by the Sender's "Tag" (1 forward, -1
  // back); a null Sender or another tag moves no step.
  void B_VpredClick(QObject* Sender) { PrikazyKroku.Posun(Sender); }
  void MI_NewClick();
  // "Novy" with a generated maze or level as the generate dialog asks, its seed then shown.
  void MI_GenerateClick();
  // The file commands, on the document's side (ui/SouboryDokumentu.h).
  void MI_OpenClick() { Soubory->Otevrit(); }
  // Opens Name from outside the open dialog (the command line, a drop, the recent files):
  // asks about unsaved work first.
  void OpenFromOutside(const QString& Name) { Soubory->OtevritZvenku(Name); }
  // At start-up: offers the work a crashed instance left, and brings it back on "Ano".
  void ObnovitPraci() { Soubory->ObnovitPraci(); }
  TSouboryDokumentu* Soubory = nullptr;
  // The unsaved work kept for recovery after a crash (Soubory's).
  TObnova* Obnova = nullptr;
  void MI_SaveClick() { Soubory->Ulozit(); }
  void MI_SaveAsClick() { Soubory->UlozitJako(); }
  // Writes the scene shown, without the overlays, to a PNG file chosen in a save dialog.
  void MI_ExportClick() { Export.Obrazek(); }
  void MI_EndClick() { close(); }
  void PM_OrvelaChangeClick() { ShowPozice(0); }
  void PM_TChangeClick() { ShowPozice(1); }
  void Dokumentace1Click();
  // The mouse on the drawing surface, Pixel in surface pixels, handed to the tools (see
  // ui/Nastroje.h) with the cell under the pointer.
  void DXD_MainMouseDown(QPoint Pixel, Qt::MouseButton Button);
  void DXD_MainMouseMove(QPoint Pixel);
  void DXD_MainMouseUp(QPoint Pixel, Qt::MouseButton Button);
  void MI_FindPrekazkyClick() { Vysledky.FindPrekazky(); }
  void MI_FindBezpecnaCestaClick() { Vysledky.FindBezpecnaCesta(); }
  // The path search's spread from the television, and the reach in time past the scouts, as
  // the current timeline.
  void MI_FindSireniClick() { Vysledky.FindSireni(); }
  void MI_FindDosahClick() { Vysledky.FindDosah(); }
  // Redraws the maze with each cell a scout stands on coloured by how often it does.
  void MI_ShowNebezpeciClick() { Vysledky.ShowNebezpeci(); }
  // "Hrat" checked starts a game on the maze, unchecked ends it; "Napoveda" shows its hint.
  void MI_HratClick();
  void MI_NapovedaClick();
  // Stores the moves of the latest game that reached the television, or else the fewest-step
  // safe way, as the level's solution: one undo step. Plays the stored solution as the current
  // timeline.
  void MI_UlozitReseniClick() { Reseni.Ulozit(); }
  void MI_PrehratReseniClick() { Reseni.Prehrat(); }
  void PM_UndoClick();
  void PM_RedoClick();
  // Writes the current timeline, its whole and then each step, as an animated GIF picture.
  void MI_ExportAnimaceClick() { Export.Animace(); }
  // Plays the current timeline from the current step, or pauses it.
  void B_PrehratClick() { PrikazyKroku.Prehrat(); }
  // The slider moved to a step: the view shows that step of the current timeline (-1 its whole).
  void TB_KrokChange(int Krok) { PrikazyKroku.SliderChange(Krok); }
  void MI_FirstStepClick() { PrikazyKroku.FirstStep(); }
  void MI_WholeTimelineClick() { PrikazyKroku.WholeTimeline(); }
  void MI_ZoomInClick() { SetZoom(DalsiZvetseni(DXD_Main->Zoom(), 1)); }
  void MI_ZoomOutClick() { SetZoom(DalsiZvetseni(DXD_Main->Zoom(), -1)); }
  void MI_ZoomActualClick() { SetZoom(100); }
  void MI_ZoomFitClick() { Pohled->ZoomFit(); }
  void MI_StopaClick() { PrikazyKroku.Stopa(); }
  void MI_TrasyZveduClick();
  // With unsaved changes, asks whether to save them first: true to go on (saved, or not to be
  // saved), false to stop (cancelled, or the save did not happen).
  bool ConfirmZmeny() { return Soubory->PotvrditZmeny(); }
  // Shows a result in the length label (shortened to fit before "Nalezt cestu", the whole in its
  // tooltip and the status line): Text renders it in the language of the moment, now and again
  // at each change of language; null shows the label's name, as at the start.
  void ShowVysledek(std::function<QString()> Text);

 protected:
  // Runs FormClose, lets the window close and ends the application's event loop.
  void closeEvent(QCloseEvent* Event) override;
  // At the first showing, a window larger than its screen's free area shrinks to fit it, its
  // frame counted once the window system has told it.
  void showEvent(QShowEvent* Event) override;
  bool event(QEvent* Event) override;
  // The status line shows while the window is tall enough for it.
  void resizeEvent(QResizeEvent* Event) override;
  // A maze file dropped from a file manager opens as "Otevrit" opens it.
  void dragEnterEvent(QDragEnterEvent* Event) override;
  void dropEvent(QDropEvent* Event) override;
  // The view follows the client area's size.
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  // A change of language retranslates the window's texts (RetranslateUi).
  void changeEvent(QEvent* Event) override;

 private:
  void BuildMenu();
  void ConnectPrikazy();
  // The items of the table's rows that others own: the recent files, the print, the tools
  // (the first six, then the four after undo and redo), the speeds and the level's panel.
  void VlozPosledniSoubory(QMenu& Menu);
  void VlozTisk(QMenu& Menu);
  void VlozNastroje(QMenu& Menu);
  void VlozDalsiNastroje(QMenu& Menu);
  void VlozRychlosti(QMenu& Menu) { PrikazyKroku.VlozRychlosti(Menu); }
  void VlozPanelUrovne(QMenu& Menu);
  void VlozJazyk(QMenu& Menu);
  // Every text of the window again from its source text, in the language of the moment: the
  // menus and actions from the table, the buttons and labels, the result shown, the file
  // dialogs' filters.
  void RetranslateUi();
  void RetranslatePrikazy();
  void SetFiltry();
  std::function<QString()> TextVysledku_;
  void ConnectNastroje();
  // The selection's commands, the resize and the history.
  void PM_VyjmoutClick() { Upravy.Vyjmout(); }
  void PM_KopirovatClick() { Upravy.Kopirovat(); }
  void PM_VlozitClick() { Upravy.Vlozit(); }
  void PM_SmazatClick() { Upravy.Smazat(); }
  void PM_FlipClick(bool Vodorovne) { Upravy.Flip(Vodorovne); }
  void PM_RotateDopravaClick() { Upravy.RotateDoprava(); }
  void PM_VelikostClick() { Upravy.Velikost(); }
  void PM_HistorieClick() { Upravy.Historie(); }
  // The keyboard in the view: the cursor, Space and Return, Shift, Escape.
  void KeyView(QKeyEvent* Event, bool& Prijato);
  void ConnectCommands();
  // Runs a user command: its redraws happen once, at its end, and what it throws ends in the
  // error box.
  void Command(const std::function<void()>& Prikaz);
  // The document changed (Co its TDokument::TCo bits): a change of the maze redraws the whole
  // maze with the step back at -1 and ends a game; the title shows whether work is unsaved.
  void DokumentZmenen(unsigned Co);
  // The position dialog in Rezim; the view is redrawn whether it changed the maze or not.
  void ShowPozice(std::uint8_t Rezim);
  // A game began or ended: the game's commands and the step commands follow.
  void HraBezi(bool Bezi);
  void ShowBunka(std::optional<QPoint> Pixel);
  // The cell label for Bunka (none: empty); the cell is kept for a change of language.
  void ShowPopisBunky(std::optional<TPoint> Bunka);
  std::optional<TPoint> BunkaPopisu_;
  void SetZoom(int Procent);
  // The window's layout (ui/RozvrzeniOkna.h).
  TRozvrzeniOkna Rozvrzeni{*this};
};

}  // namespace orvela
