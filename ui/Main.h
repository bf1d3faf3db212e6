// The main window: it owns the one maze, draws it on the drawing surface, shows the path and
// the scouts' patrols step by step, and carries the menu's commands.
#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <memory>

#include "maze/Blud.h"
#include "platform/DXDraw.h"
#include "platform/FileDialog.h"
#include "platform/ImageList.h"

class QAction;
class QCloseEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace orvela {

class TF_OrvelaPos;
class TF_Document;

class TF_Main : public QMainWindow {
  Q_OBJECT
 public:
  explicit TF_Main(QWidget* Parent = nullptr);
  ~TF_Main() override;

  // Components; the widgets and actions are owned by the window.
  QMenuBar* MM_Main = nullptr;
  QMenu* Soubor1 = nullptr;
  QAction* MI_New = nullptr;
  QAction* N1 = nullptr;
  QAction* MI_Open = nullptr;
  QAction* MI_Save = nullptr;
  QAction* MI_SaveAs = nullptr;
  QAction* N2 = nullptr;
  QAction* MI_End = nullptr;
  platform::TFileDialog OD_Open{platform::TFileDialog::TKind::Open};
  platform::TFileDialog SD_Save{platform::TFileDialog::TKind::Save};
  platform::TImageList IL_Icons;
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

  // State shared by the commands.
  QString FileName;                     // the current maze file; empty until one is chosen
  std::int32_t AktualniKrok = -1;       // the step shown; -1 the whole path or patrol
  TBludisteData Data;                   // snapshot of the maze taken at the latest redraw
  TCesta Cesta;                         // result of the latest search
  std::unique_ptr<TBludiste> Bludiste;  // the one maze; none after FormClose

  // The other two forms, handed over at start-up (not owned).
  TF_OrvelaPos* F_OrvelaPos = nullptr;
  TF_Document* F_Document = nullptr;

  // Takes a new snapshot and draws the whole maze; with ZachovatKrok false the step returns
  // to -1 first.
  void Prekreslit(bool ZachovatKrok);

  void FormCreate();
  void FormClose();
  void B_PaintClick();
  void MI_FindCestaClick();
  void B_FindCestaClick();
  // The step command of both step buttons, told apart by the Sender's "Tag" (1 forward, -1
  // back); a null Sender or another tag moves no step.
  void B_VpredClick(QObject* Sender);
  void MI_NewClick();
  void MI_OpenClick();
  void MI_SaveClick();
  void MI_SaveAsClick();
  void MI_EndClick();
  void PM_OrvelaChangeClick();
  void PM_TChangeClick();
  void Dokumentace1Click();

 protected:
  // Runs FormClose, lets the window close and ends the application's event loop.
  void closeEvent(QCloseEvent* Event) override;

 private:
  void BuildMenu();
  void ConnectCommands();
  // The maze object; a command that runs after FormClose fails with std::logic_error.
  TBludiste& Maze();
  // The 9 x 9 square inside the grid lines of Cell, in the canvas's current colours; a cell
  // off the surface is clipped.
  static void DrawCell(platform::TDirectDrawSurfaceCanvas& Canvas, TPoint Cell);
  // The heroine's icon, then the television's, at the positions of the snapshot Data.
  void DrawFigures(platform::TDirectDrawSurfaceCanvas& Canvas);
  // The number of scouts in the snapshot, within the table's capacity.
  int ZvedCount() const;
};

}  // namespace orvela
