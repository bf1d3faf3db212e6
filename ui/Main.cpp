#include "ui/Main.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QVariant>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "maze/Krokovani.h"
#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/Dialogs.h"
#include "ui/OrvelaPos.h"
#include "ui/Podpora.h"

namespace orvela {

namespace {

constexpr int ClientWidth = 840;
constexpr int ClientHeight = 887;

// A label keeps its top-left corner and takes the size of its new text.
void SetCaption(QLabel* Label, const QString& Text) {
  Label->setText(Text);
  Label->adjustSize();
}

QLabel* MakeLabel(QWidget* Parent, const char* Name, const QString& Text, int Left, int Top) {
  auto* Label = new QLabel(Parent);
  Label->setObjectName(QString::fromLatin1(Name));
  Label->move(Left, Top);
  SetCaption(Label, Text);
  return Label;
}

QPushButton* MakeButton(QWidget* Parent, const char* Name, const QString& Text, int Tag,
                        const QRect& Geometry) {
  auto* Button = new QPushButton(Text, Parent);
  Button->setObjectName(QString::fromLatin1(Name));
  Button->setProperty("Tag", Tag);
  Button->setGeometry(Geometry);
  return Button;
}

QAction* Named(QAction* Action, const char* Name) {
  Action->setObjectName(QString::fromLatin1(Name));
  return Action;
}

// Maze files are named in the file system's own encoding.
std::filesystem::path ToPath(const QString& Name) {
  const QByteArray Bytes = QFile::encodeName(Name);
  return std::filesystem::path(std::string(Bytes.constData(), static_cast<size_t>(Bytes.size())));
}

}  // namespace

TF_Main::TF_Main(QWidget* Parent) : QMainWindow(Parent) {
  setObjectName(QStringLiteral("F_Main"));
  setWindowTitle(QStringLiteral("Orvela"));
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  QPalette Colours = palette();
  Colours.setColor(QPalette::Window, Colours.color(QPalette::Button));
  setPalette(Colours);

  auto* Client = new QWidget(this);
  Client->setObjectName(QStringLiteral("Client"));
  Client->setFixedSize(ClientWidth, ClientHeight);
  setCentralWidget(Client);

  BuildMenu();

  DXD_Main = new platform::TDXDraw(VelikostPlochy, VelikostPlochy, Client);
  DXD_Main->setObjectName(QStringLiteral("DXD_Main"));
  DXD_Main->setGeometry(8, 56, VelikostPlochy, VelikostPlochy);
  DXD_Main->setFocusPolicy(Qt::StrongFocus);

  L_DelkaCesty = MakeLabel(Client, "L_DelkaCesty", QStringLiteral("L_DelkaCesty"), 8, 8);
  B_FindCesta =
      MakeButton(Client, "B_FindCesta", QStringLiteral("Nalezt cestu"), 0, QRect(128, 8, 99, 25));
  Label1 = MakeLabel(Client, "Label1", QStringLiteral("Aktualni krok:"), 264, 8);
  L_AktualniKrok = MakeLabel(Client, "L_AktualniKrok", QStringLiteral("-1"), 344, 8);
  B_Vzad = MakeButton(Client, "B_Vzad", QStringLiteral("Vzad"), -1, QRect(407, 8, 75, 25));
  B_Vpred = MakeButton(Client, "B_Vpred", QStringLiteral("Vpred"), 1, QRect(496, 8, 75, 25));
  B_Paint = MakeButton(Client, "B_Paint", QStringLiteral("Vykreslit"), 0, QRect(688, 8, 75, 25));

  setTabOrder(DXD_Main, B_Vpred);
  setTabOrder(B_Vpred, B_Vzad);
  setTabOrder(B_Vzad, B_Paint);
  setTabOrder(B_Paint, B_FindCesta);

  ConnectCommands();

  // The client area is fixed, so the window takes its size from it and the menu bar.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(0, 0);

  FormCreate();
}

TF_Main::~TF_Main() = default;

void TF_Main::BuildMenu() {
  MM_Main = menuBar();
  MM_Main->setObjectName(QStringLiteral("MM_Main"));

  Soubor1 = MM_Main->addMenu(QStringLiteral("Soubor"));
  Soubor1->setObjectName(QStringLiteral("Soubor1"));
  MI_New = Named(Soubor1->addAction(QStringLiteral("Novy")), "MI_New");
  N1 = Named(Soubor1->addSeparator(), "N1");
  MI_Open = Named(Soubor1->addAction(QStringLiteral("Otevrit")), "MI_Open");
  MI_Save = Named(Soubor1->addAction(QStringLiteral("Ulozit")), "MI_Save");
  MI_SaveAs = Named(Soubor1->addAction(QStringLiteral("Ulozit jako...")), "MI_SaveAs");
  N2 = Named(Soubor1->addSeparator(), "N2");
  MI_End = Named(Soubor1->addAction(QStringLiteral("Konec")), "MI_End");

  MI_FindCesta =
      Named(MM_Main->addAction(QStringLiteral("Nalezt cestu k televizi")), "MI_FindCesta");

  PM_Editace = MM_Main->addMenu(QStringLiteral("Editace"));
  PM_Editace->setObjectName(QStringLiteral("PM_Editace"));
  PM_OrvelaChange =
      Named(PM_Editace->addAction(QStringLiteral("Zmenit pozici Orvela")), "PM_OrvelaChange");
  PM_TChange =
      Named(PM_Editace->addAction(QStringLiteral("Zmenit pozici televizoru")), "PM_TChange");

  Dokumentace1 = Named(MM_Main->addAction(QStringLiteral("Dokumentace")), "Dokumentace1");
}

void TF_Main::ConnectCommands() {
  const auto OnAction = [this](QAction* Action, void (TF_Main::*Handler)()) {
    connect(Action, &QAction::triggered, this,
            [this, Handler] { platform::RunCommand([&] { (this->*Handler)(); }); });
  };
  const auto OnButton = [this](QPushButton* Button, auto Handler) {
    connect(Button, &QPushButton::clicked, this,
            [this, Button, Handler] { platform::RunCommand([&] { Handler(this, Button); }); });
  };

  OnAction(MI_New, &TF_Main::MI_NewClick);
  OnAction(MI_Open, &TF_Main::MI_OpenClick);
  OnAction(MI_Save, &TF_Main::MI_SaveClick);
  OnAction(MI_SaveAs, &TF_Main::MI_SaveAsClick);
  OnAction(MI_End, &TF_Main::MI_EndClick);
  OnAction(MI_FindCesta, &TF_Main::MI_FindCestaClick);
  OnAction(PM_OrvelaChange, &TF_Main::PM_OrvelaChangeClick);
  OnAction(PM_TChange, &TF_Main::PM_TChangeClick);
  OnAction(Dokumentace1, &TF_Main::Dokumentace1Click);

  OnButton(B_FindCesta, [](TF_Main* Self, QObject*) { Self->B_FindCestaClick(); });
  OnButton(B_Paint, [](TF_Main* Self, QObject*) { Self->B_PaintClick(); });
  OnButton(B_Vpred, [](TF_Main* Self, QObject* Sender) { Self->B_VpredClick(Sender); });
  OnButton(B_Vzad, [](TF_Main* Self, QObject* Sender) { Self->B_VpredClick(Sender); });
}

void TF_Main::FormCreate() {
  Dokument.Create();
}

void TF_Main::FormClose() {
  Dokument.Close();
}

void TF_Main::closeEvent(QCloseEvent* Event) {
  FormClose();
  Event->accept();
  // The main window's closing ends the application even while the documentation window is
  // still shown.
  QCoreApplication::quit();
}

void TF_Main::ReleaseAndPresent() {
  DXD_Main->Surface().Canvas().Release();
  DXD_Main->Present();
}

void TF_Main::Prekreslit(bool ZachovatKrok) {
  if (!ZachovatKrok) {
    Dokument.AktualniKrok = -1;
    SetCaption(L_AktualniKrok, QStringLiteral("-1"));
  }
  Dokument.TakeSnapshot();
  Renderer.DrawBludiste(DXD_Main->Surface(), Dokument.Data);
  ReleaseAndPresent();
}

void TF_Main::B_PaintClick() {
  Prekreslit(false);
}

void TF_Main::MI_FindCestaClick() {
  Dokument.Cesta = Dokument.Maze().FindCesta();
  if (Dokument.Cesta.Delka == -1) {
    platform::ApplicationMessageBox(QStringLiteral("Cesta nenalezena!"), QStringLiteral("Varovani"),
                                    platform::MB_ICONWARNING);
    return;
  }
  SetCaption(L_DelkaCesty, QStringLiteral("Delka cesty: ") + QString::number(Dokument.Cesta.Delka));
  Renderer.DrawCesta(DXD_Main->Surface().Canvas(), Dokument.Data, Dokument.Cesta);
  ReleaseAndPresent();
}

void TF_Main::B_FindCestaClick() {
  MI_FindCestaClick();
}

void TF_Main::B_VpredClick(QObject* Sender) {
  Prekreslit(true);
  const int Tag = Sender != nullptr ? Sender->property("Tag").toInt() : 0;
  Dokument.AktualniKrok =
      PosunKrok(Dokument.AktualniKrok, Tag, JsouHlidky(Dokument.Data), Dokument.Cesta.Delka);

  platform::TDirectDrawSurfaceCanvas& Canvas = DXD_Main->Surface().Canvas();
  if (Dokument.AktualniKrok == -1) {
    MI_FindCestaClick();
  } else {
    Renderer.DrawKrok(Canvas, Dokument.Data, Dokument.Cesta, Dokument.AktualniKrok);
  }

  SetCaption(L_AktualniKrok, QString::number(Dokument.AktualniKrok));
  Renderer.DrawFigures(Canvas, Dokument.Data);
  ReleaseAndPresent();
}

void TF_Main::MI_NewClick() {
  if (F_OrvelaPos != nullptr) {
    F_OrvelaPos->ShowPozice(2);
  }
  Prekreslit(false);
}

void TF_Main::MI_OpenClick() {
  if (!OD_Open.Execute(this)) {
    return;
  }
  Dokument.FileName = OD_Open.FileName;
  const std::uint8_t Result = Dokument.Maze().LoadFromFile(ToPath(Dokument.FileName));
  if (Result != 0) {
    platform::ApplicationMessageBox(
        QStringLiteral("Chyba pri otvirani soubor - chyba ") + QString::number(Result),
        QStringLiteral("Chyba"), platform::MB_ICONERROR);
    return;
  }
  Prekreslit(false);
}

void TF_Main::MI_SaveClick() {
  if (Dokument.FileName.isEmpty()) {
    MI_SaveAsClick();
    return;
  }
  Dokument.Maze().SaveToFile(ToPath(Dokument.FileName));
}

void TF_Main::MI_SaveAsClick() {
  if (!SD_Save.Execute(this)) {
    return;
  }
  Dokument.FileName = SD_Save.FileName;
  Dokument.Maze().SaveToFile(ToPath(Dokument.FileName));
}

void TF_Main::MI_EndClick() {
  close();
}

void TF_Main::PM_OrvelaChangeClick() {
  if (F_OrvelaPos != nullptr) {
    F_OrvelaPos->ShowPozice(0);
  }
  Prekreslit(false);
}

void TF_Main::PM_TChangeClick() {
  if (F_OrvelaPos != nullptr) {
    F_OrvelaPos->ShowPozice(1);
  }
  Prekreslit(false);
}

void TF_Main::Dokumentace1Click() {
  if (F_Document != nullptr) {
    F_Document->ShowDocument();
  }
}

}  // namespace orvela
