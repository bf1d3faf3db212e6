// The main window: it owns the one maze, draws it on the drawing surface, shows the path and
// the scouts' patrols step by step, and carries the menu's commands.
#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <memory>

#include "maze/Blud.h"
#include "platform/widgets/DXDraw.h"
#include "platform/widgets/FileDialog.h"
#include "render/Renderer.h"
#include "ui/Dokument.h"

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

  // State shared by the commands, and the drawing of the maze.
  TDokument Dokument;
  TRenderer Renderer;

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
  // Ends the drawing of a command: releases the canvas and presents the surface.
  void ReleaseAndPresent();
};

}  // namespace orvela
