#include "ui/Main.h"

#include <QAction>
#include <QActionGroup>
#include <QByteArray>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSlider>
#include <QUndoStack>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>
#include <string>

#include "maze/Cesta.h"
#include "maze/FileIo.h"
#include "maze/Krokovani.h"
#include "platform/graphics/PngBytes.h"
#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/QtObraz.h"
#include "render/CasoveOsy.h"
#include "render/Hledani.h"
#include "render/MapaNebezpeci.h"
#include "render/OsyNavrhu.h"
#include "ui/Generovani.h"
#include "ui/Hra.h"
#include "ui/Obnova.h"
#include "ui/OrvelaPos.h"
#include "ui/PametOkna.h"
#include "ui/PanelUrovne.h"
#include "ui/Podpora.h"
#include "ui/Pohled.h"
#include "ui/Prirucka.h"
#include "ui/Tisk.h"
#include "ui/Zved.h"

namespace orvela {

namespace {

constexpr int ClientWidth = 840;
constexpr int ClientHeight = 887;
// The view's margins in the client area, and the smallest client area.
constexpr int ViewLeft = 8;
constexpr int ViewTop = 56;
constexpr int ViewRightMargin = ClientWidth - ViewLeft - VelikostPlochy;
constexpr int ViewBottomMargin = ClientHeight - ViewTop - VelikostPlochy;
constexpr int MinClientWidth = 200;
constexpr int MinClientHeight = 150;
// The speeds of playing, in steps per second.
constexpr int Rychlosti[] = {2, 5, 10, 25, 60};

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

void Warn(const QString& Text) {
  platform::ApplicationMessageBox(Text, QStringLiteral("Varovani"), platform::MB_ICONWARNING);
}

QAction* Named(QAction* Action, const char* Name) {
  Action->setObjectName(QString::fromLatin1(Name));
  return Action;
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
  Client->setMinimumSize(MinClientWidth, MinClientHeight);
  Client->resize(ClientWidth, ClientHeight);
  Client->installEventFilter(this);
  setCentralWidget(Client);

  BuildMenu();

  DXD_Main = new platform::TDXDraw(VelikostPlochy, VelikostPlochy, Client);
  DXD_Main->setObjectName(QStringLiteral("DXD_Main"));
  DXD_Main->setGeometry(8, 56, VelikostPlochy, VelikostPlochy);
  DXD_Main->setFocusPolicy(Qt::StrongFocus);
  Pohled = new TPohled(Dokument, RizeniKroku, *DXD_Main, this);
  // The danger colours' legend shows while the danger map does.
  connect(Pohled, &TPohled::RezimZmenen, this, [this](TPohled::TRezim Rezim) {
    if (PanelUrovne != nullptr) {
      PanelUrovne->ShowLegenda(Rezim == TPohled::TRezim::Nebezpeci);
    }
  });
  Pohled->SetHra(RizeniHry);
  Pohled->SetNastroje(Nastroje);
  connect(MI_Stopa, &QAction::toggled, Pohled, &TPohled::SetStopa);

  L_DelkaCesty = MakeLabel(Client, "L_DelkaCesty", QStringLiteral("L_DelkaCesty"), 8, 8);
  B_FindCesta =
      MakeButton(Client, "B_FindCesta", QStringLiteral("Nalezt cestu"), 0, QRect(128, 8, 99, 25));
  Label1 = MakeLabel(Client, "Label1", QStringLiteral("Aktualni krok:"), 264, 8);
  L_AktualniKrok = MakeLabel(Client, "L_AktualniKrok", QStringLiteral("-1"), 344, 8);
  B_Vzad = MakeButton(Client, "B_Vzad", QStringLiteral("Vzad"), -1, QRect(407, 8, 75, 25));
  B_Vpred = MakeButton(Client, "B_Vpred", QStringLiteral("Vpred"), 1, QRect(496, 8, 75, 25));
  B_Paint = MakeButton(Client, "B_Paint", QStringLiteral("Vykreslit"), 0, QRect(688, 8, 75, 25));
  B_Prehrat = MakeButton(Client, "B_Prehrat", QStringLiteral("Prehrat"), 0, QRect(584, 8, 75, 25));
  B_Prehrat->setFocusPolicy(Qt::NoFocus);
  TB_Krok = new QSlider(Qt::Horizontal, Client);
  TB_Krok->setObjectName(QStringLiteral("TB_Krok"));
  TB_Krok->setGeometry(8, 36, VelikostPlochy, 18);
  TB_Krok->setFocusPolicy(Qt::NoFocus);
  TB_Krok->setRange(-1, -1);
  TB_Krok->setEnabled(false);
  L_Bunka = MakeLabel(Client, "L_Bunka", QString(), 770, 8);

  setTabOrder(DXD_Main, B_Vpred);
  setTabOrder(B_Vpred, B_Vzad);
  setTabOrder(B_Vzad, B_Paint);
  setTabOrder(B_Paint, B_FindCesta);

  F_Zved = new TF_Zved(this);
  F_Zved->hide();

  // Unsaved work is kept a second after a change; ORVELA_OBNOVA_MS sets another delay (for tests).
  const int Interval = qEnvironmentVariableIntValue("ORVELA_OBNOVA_MS");
  Obnova = new TObnova(Dokument, Interval > 0 ? Interval : 1000, this);
  // Asked to quit by the system (the session ends), the work is kept at once.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { Obnova->Zapis(); });
  setAcceptDrops(true);
  OD_Open.Filter = SD_Save.Filter =
      QStringLiteral("Bludiste (*.bludiste *.txt);;Vsechny soubory (*)");
  SD_Save.DefaultSuffix = QStringLiteral("bludiste");
  SD_Export.Filter =
      QStringLiteral("Obrazek PNG (*.png);;Obrazek SVG (*.svg);;Dokument PDF (*.pdf)");
  SD_Export.DefaultSuffix = QStringLiteral("png");
  SD_ExportAnimace.Filter = QStringLiteral("Animace GIF (*.gif)");
  SD_ExportAnimace.DefaultSuffix = QStringLiteral("gif");
  UpdatePosledniSoubory();

  ConnectCommands();

  // The window opens at the size that gives the client area its start-up size; it can be
  // resized, and the view follows.
  resize(ClientWidth, ClientHeight + MM_Main->sizeHint().height());
  move(0, 0);
  FitToScreen();

  FormCreate();
  // The view, the title and the game follow the document from here on.
  connect(&Dokument, &TDokument::Zmeneno, this, &TF_Main::DokumentZmenen);
}

TF_Main::~TF_Main() = default;

void TF_Main::Command(const std::function<void()>& Prikaz) {
  const TPohled::TDavka Davka(*Pohled);
  platform::RunCommand(Prikaz);
}

void TF_Main::DokumentZmenen(unsigned Co) {
  const TPohled::TDavka Davka(*Pohled);
  if ((Co & TDokument::Obsah) != 0) {
    NovyPohled();
  }
  UpdateTitle();
}

void TF_Main::NovyPohled() {
  // A game on the maze ends with a change; its end redraws the maze.
  if (RizeniHry != nullptr && RizeniHry->Bezi()) {
    RizeniHry->End();
  } else {
    Prekreslit(false);
  }
}

bool TF_Main::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == centralWidget() && Event->type() == QEvent::Resize && DXD_Main != nullptr) {
    const QSize Client = centralWidget()->size();
    DXD_Main->setGeometry(ViewLeft, ViewTop,
                          std::max(1, Client.width() - ViewLeft - ViewRightMargin),
                          std::max(1, Client.height() - ViewTop - ViewBottomMargin));
  }
  return QMainWindow::eventFilter(Watched, Event);
}

void TF_Main::FitToScreen() {
  const QScreen* Obrazovka = screen();
  if (Obrazovka == nullptr) {
    return;
  }
  const QRect Volno = Obrazovka->availableGeometry();
  // The frame that the window system adds, known once the window is shown.
  const QSize Ramecek = frameGeometry().size() - geometry().size();
  const QSize Nejvic = Volno.size() - Ramecek;
  if (width() > Nejvic.width() || height() > Nejvic.height()) {
    resize(std::min(width(), Nejvic.width()), std::min(height(), Nejvic.height()));
    move(Volno.topLeft());
  }
}

void TF_Main::showEvent(QShowEvent* Event) {
  QMainWindow::showEvent(Event);
  if (!Prizpusobeno_) {
    Prizpusobeno_ = true;
    ObnovOkno(*this, *Pohled);
    FitToScreen();
  }
}

void TF_Main::BuildMenu() {
  MM_Main = menuBar();
  MM_Main->setObjectName(QStringLiteral("MM_Main"));

  Soubor1 = MM_Main->addMenu(QStringLiteral("Soubor"));
  Soubor1->setObjectName(QStringLiteral("Soubor1"));
  MI_New = Named(Soubor1->addAction(QStringLiteral("Novy")), "MI_New");
  MI_Generate = Named(Soubor1->addAction(QStringLiteral("Generovat bludiste...")), "MI_Generate");
  N1 = Named(Soubor1->addSeparator(), "N1");
  MI_Open = Named(Soubor1->addAction(QStringLiteral("Otevrit")), "MI_Open");
  MI_Save = Named(Soubor1->addAction(QStringLiteral("Ulozit")), "MI_Save");
  MI_SaveAs = Named(Soubor1->addAction(QStringLiteral("Ulozit jako...")), "MI_SaveAs");
  MI_Export = Named(Soubor1->addAction(QStringLiteral("Exportovat obrazek...")), "MI_Export");
  MI_ExportAnimace =
      Named(Soubor1->addAction(QStringLiteral("Exportovat animaci...")), "MI_ExportAnimace");
  MM_PosledniSoubory = Soubor1->addMenu(QStringLiteral("Posledni soubory"));
  MM_PosledniSoubory->setObjectName(QStringLiteral("MM_PosledniSoubory"));
  MM_PosledniSoubory->menuAction()->setObjectName(QStringLiteral("MI_PosledniSoubory"));
  connect(MM_PosledniSoubory, &QMenu::aboutToShow, this, &TF_Main::UpdatePosledniSoubory);
  N2 = Named(Soubor1->addSeparator(), "N2");
  MI_End = Named(Soubor1->addAction(QStringLiteral("Konec")), "MI_End");
  Tisk = new TTisk(*this, *Soubor1, [this](bool Reseni) {
    return PodkladTisku(Dokument.FileName, Pohled->Zobrazeni().Data, Pohled->OsaSceny(),
                        Pohled->KrokSceny(), Pohled->Stopa(), Reseni ? &Dokument.Maze() : nullptr);
  });

  MI_FindCesta =
      Named(MM_Main->addAction(QStringLiteral("Nalezt cestu k televizi")), "MI_FindCesta");

  PM_Editace = MM_Main->addMenu(QStringLiteral("Editace"));
  PM_Editace->setObjectName(QStringLiteral("PM_Editace"));
  PM_OrvelaChange =
      Named(PM_Editace->addAction(QStringLiteral("Zmenit pozici Orvela")), "PM_OrvelaChange");
  PM_TChange =
      Named(PM_Editace->addAction(QStringLiteral("Zmenit pozici televizoru")), "PM_TChange");

  N3 = Named(PM_Editace->addSeparator(), "N3");
  BuildNastroje();
  connect(&Dokument.Kroky, &QUndoStack::canUndoChanged, PM_Undo, &QAction::setEnabled);
  connect(&Dokument.Kroky, &QUndoStack::canRedoChanged, PM_Redo, &QAction::setEnabled);

  Dokumentace1 = Named(MM_Main->addAction(QStringLiteral("Dokumentace")), "Dokumentace1");

  MM_Analyza = MM_Main->addMenu(QStringLiteral("Analyza"));
  MM_Analyza->setObjectName(QStringLiteral("MM_Analyza"));
  MI_FindPrekazky = Named(MM_Analyza->addAction(QStringLiteral("Nejmene prekazek k odstraneni")),
                          "MI_FindPrekazky");
  MI_FindBezpecnaCesta =
      Named(MM_Analyza->addAction(QStringLiteral("Cesta mimo zvedy")), "MI_FindBezpecnaCesta");
  MI_FindSireni =
      Named(MM_Analyza->addAction(QStringLiteral("Prubeh hledani cesty")), "MI_FindSireni");
  MI_FindDosah = Named(MM_Analyza->addAction(QStringLiteral("Dosah v case")), "MI_FindDosah");
  MI_ShowNebezpeci =
      Named(MM_Analyza->addAction(QStringLiteral("Nebezpecna mista")), "MI_ShowNebezpeci");
  MI_Hrat = Named(MM_Analyza->addAction(QStringLiteral("Hrat")), "MI_Hrat");
  MI_Hrat->setCheckable(true);
  MI_Napoveda = Named(MM_Analyza->addAction(QStringLiteral("Napoveda")), "MI_Napoveda");
  MI_Napoveda->setShortcut(QKeySequence(Qt::Key_H));
  MI_Napoveda->setEnabled(false);
  addAction(MI_Napoveda);
  MI_UlozitReseni =
      Named(MM_Analyza->addAction(QStringLiteral("Ulozit reseni")), "MI_UlozitReseni");
  MI_PrehratReseni =
      Named(MM_Analyza->addAction(QStringLiteral("Prehrat reseni")), "MI_PrehratReseni");
  RizeniHry = new TRizeniHry(*this);
  connect(RizeniHry, &TRizeniHry::BehZmenen, this, &TF_Main::HraBezi);
  connect(RizeniHry, &TRizeniHry::KrokZobrazen, this,
          [this](qint64 Krok) { SetCaption(L_AktualniKrok, QString::number(Krok)); });
  connect(RizeniHry, &TRizeniHry::KonecHry, this, [](const QString& Zprava) {
    platform::ApplicationMessageBox(Zprava, QStringLiteral("Konec hry"), platform::MB_OK);
  });
  F_Generovani = new TF_Generovani(Dokument, this);

  MM_Zobrazeni = MM_Main->addMenu(QStringLiteral("Zobrazeni"));
  MM_Zobrazeni->setObjectName(QStringLiteral("MM_Zobrazeni"));
  const auto Item = [this](const char* Caption, const char* Name,
                           QList<QKeySequence> Shortcuts = {}) {
    QAction* Action = Named(MM_Zobrazeni->addAction(QString::fromLatin1(Caption)), Name);
    Action->setShortcuts(Shortcuts);
    return Action;
  };
  MI_ZoomIn = Item("Priblizit", "MI_ZoomIn",
                   {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  MI_ZoomOut = Item("Oddalit", "MI_ZoomOut", {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
  MI_ZoomActual = Item("Skutecna velikost", "MI_ZoomActual", {QKeySequence(Qt::CTRL | Qt::Key_0)});
  MI_ZoomFit = Item("Prizpusobit oknu", "MI_ZoomFit");
  N5 = Named(MM_Zobrazeni->addSeparator(), "N5");
  MI_Play = Item("Prehrat", "MI_Play", {QKeySequence(Qt::Key_F5)});
  MI_StepForward = Item("Krok vpred", "MI_StepForward", {QKeySequence(Qt::CTRL | Qt::Key_Right)});
  MI_StepBack = Item("Krok vzad", "MI_StepBack", {QKeySequence(Qt::CTRL | Qt::Key_Left)});
  MI_FirstStep = Item("Prvni krok", "MI_FirstStep", {QKeySequence(Qt::CTRL | Qt::Key_Home)});
  MI_WholeTimeline = Item("Cely prubeh", "MI_WholeTimeline", {QKeySequence(Qt::CTRL | Qt::Key_Up)});
  N6 = Named(MM_Zobrazeni->addSeparator(), "N6");
  MM_Rychlost = MM_Zobrazeni->addMenu(QStringLiteral("Rychlost prehravani"));
  MM_Rychlost->setObjectName(QStringLiteral("MM_Rychlost"));
  AG_Rychlost = new QActionGroup(this);
  AG_Rychlost->setObjectName(QStringLiteral("AG_Rychlost"));
  for (const int Rychlost : Rychlosti) {
    QAction* Action = MM_Rychlost->addAction(QStringLiteral("%1 kroku za sekundu").arg(Rychlost));
    Action->setObjectName(QStringLiteral("MI_Rychlost%1").arg(Rychlost));
    Action->setCheckable(true);
    Action->setChecked(Rychlost == RizeniKroku.Rychlost());
    AG_Rychlost->addAction(Action);
    connect(Action, &QAction::triggered, this,
            [this, Rychlost] { RizeniKroku.SetRychlost(Rychlost); });
  }
  MI_Stopa = Item("Stopa", "MI_Stopa");
  MI_Stopa->setCheckable(true);
  MI_Nastroje = Item("Nastroje", "MI_Nastroje");
  MI_Nastroje->setCheckable(true);
  PanelUrovne = new TPanelUrovne(Dokument, *this);
  MI_PanelUrovne = PanelUrovne->Akce();
  MM_Zobrazeni->addAction(MI_PanelUrovne);
  // The window's shortcuts work wherever the focus is in it.
  for (QAction* Action : MM_Zobrazeni->actions()) {
    addAction(Action);
  }
  BuildKlavesy();
  AddNapoveda(*this);
}

void TF_Main::ConnectCommands() {
  const auto OnAction = [this](QAction* Action, void (TF_Main::*Handler)()) {
    connect(Action, &QAction::triggered, this,
            [this, Handler] { Command([&] { (this->*Handler)(); }); });
  };
  const auto OnButton = [this](QPushButton* Button, auto Handler) {
    connect(Button, &QPushButton::clicked, this,
            [this, Button, Handler] { Command([&] { Handler(this, Button); }); });
  };

  OnAction(MI_New, &TF_Main::MI_NewClick);
  OnAction(MI_Generate, &TF_Main::MI_GenerateClick);
  OnAction(MI_Export, &TF_Main::MI_ExportClick);
  OnAction(MI_FindPrekazky, &TF_Main::MI_FindPrekazkyClick);
  OnAction(MI_FindBezpecnaCesta, &TF_Main::MI_FindBezpecnaCestaClick);
  OnAction(MI_FindSireni, &TF_Main::MI_FindSireniClick);
  OnAction(MI_FindDosah, &TF_Main::MI_FindDosahClick);
  OnAction(MI_ShowNebezpeci, &TF_Main::MI_ShowNebezpeciClick);
  OnAction(MI_Hrat, &TF_Main::MI_HratClick);
  OnAction(MI_Napoveda, &TF_Main::MI_NapovedaClick);
  OnAction(MI_UlozitReseni, &TF_Main::MI_UlozitReseniClick);
  OnAction(MI_PrehratReseni, &TF_Main::MI_PrehratReseniClick);
  OnAction(MI_Open, &TF_Main::MI_OpenClick);
  OnAction(MI_Save, &TF_Main::MI_SaveClick);
  OnAction(MI_SaveAs, &TF_Main::MI_SaveAsClick);
  OnAction(MI_End, &TF_Main::MI_EndClick);
  OnAction(MI_FindCesta, &TF_Main::MI_FindCestaClick);
  OnAction(PM_OrvelaChange, &TF_Main::PM_OrvelaChangeClick);
  OnAction(PM_TChange, &TF_Main::PM_TChangeClick);
  OnAction(Dokumentace1, &TF_Main::Dokumentace1Click);
  OnAction(PM_Undo, &TF_Main::PM_UndoClick);
  OnAction(PM_Redo, &TF_Main::PM_RedoClick);
  OnAction(MI_ExportAnimace, &TF_Main::MI_ExportAnimaceClick);
  OnAction(MI_Play, &TF_Main::B_PrehratClick);
  OnAction(MI_FirstStep, &TF_Main::MI_FirstStepClick);
  OnAction(MI_WholeTimeline, &TF_Main::MI_WholeTimelineClick);
  OnAction(MI_ZoomIn, &TF_Main::MI_ZoomInClick);
  OnAction(MI_ZoomOut, &TF_Main::MI_ZoomOutClick);
  OnAction(MI_ZoomActual, &TF_Main::MI_ZoomActualClick);
  OnAction(MI_ZoomFit, &TF_Main::MI_ZoomFitClick);
  OnAction(MI_Stopa, &TF_Main::MI_StopaClick);
  connect(MI_StepForward, &QAction::triggered, this,
          [this] { Command([&] { B_VpredClick(B_Vpred); }); });
  connect(MI_StepBack, &QAction::triggered, this,
          [this] { Command([&] { B_VpredClick(B_Vzad); }); });
  connect(&RizeniKroku, &TRizeniKroku::KrokZmenen, this, &TF_Main::KrokZmenen);
  connect(&RizeniKroku, &TRizeniKroku::HraniZmeneno, this, [this] { UpdatePlayCaption(); });
  connect(TB_Krok, &QSlider::valueChanged, this, [this](int Krok) {
    if (!NastavujeSlider_) {
      Command([&] { TB_KrokChange(Krok); });
    }
  });
  connect(DXD_Main, &platform::TDXDraw::PointerAt, this,
          [this](QPoint Pixel) { ShowBunka(Pixel); });
  connect(DXD_Main, &platform::TDXDraw::PointerLeft, this, [this] { ShowBunka(std::nullopt); });
  connect(DXD_Main, &platform::TDXDraw::ZoomWheel, Pohled, &TPohled::ZoomWheel);

  connect(DXD_Main, &platform::TDXDraw::MouseDown, this, [this](QPoint Pixel, Qt::MouseButton B) {
    Command([&] { DXD_MainMouseDown(Pixel, B); });
  });
  connect(DXD_Main, &platform::TDXDraw::MouseMove, this,
          [this](QPoint Pixel, Qt::MouseButtons) { Command([&] { DXD_MainMouseMove(Pixel); }); });
  connect(DXD_Main, &platform::TDXDraw::MouseUp, this,
          [this](QPoint Pixel, Qt::MouseButton B) { Command([&] { DXD_MainMouseUp(Pixel, B); }); });
  ConnectNastroje();

  OnButton(B_FindCesta, [](TF_Main* Self, QObject*) { Self->B_FindCestaClick(); });
  OnButton(B_Paint, [](TF_Main* Self, QObject*) { Self->B_PaintClick(); });
  OnButton(B_Vpred, [](TF_Main* Self, QObject* Sender) { Self->B_VpredClick(Sender); });
  OnButton(B_Vzad, [](TF_Main* Self, QObject* Sender) { Self->B_VpredClick(Sender); });
  OnButton(B_Prehrat, [](TF_Main* Self, QObject*) { Self->B_PrehratClick(); });
}

void TF_Main::FormCreate() {
  Dokument.Create();
}

void TF_Main::FormClose() {
  Obnova->Odstran();
  Dokument.Close();
}

void TF_Main::closeEvent(QCloseEvent* Event) {
  bool Pokracovat = false;
  platform::RunCommand([&] { Pokracovat = ConfirmZmeny(); });
  if (!Pokracovat) {
    Event->ignore();
    return;
  }
  FormClose();
  UlozOkno(*this, *Pohled);
  Event->accept();
  // The main window's closing ends the application even while the documentation window is
  // still shown.
  QCoreApplication::quit();
}

void TF_Main::HraBezi(bool Bezi) {
  MI_Hrat->setChecked(Bezi);
  MI_Napoveda->setEnabled(Bezi);
  if (Bezi) {
    RizeniKroku.Stop();
  }
  // The game shows its own steps: the timeline's step commands wait until it ends.
  for (QAction* Action : {MI_Play, MI_StepForward, MI_StepBack, MI_FirstStep, MI_WholeTimeline}) {
    Action->setEnabled(!Bezi);
  }
  for (QPushButton* Button : {B_Vpred, B_Vzad, B_Prehrat}) {
    Button->setEnabled(!Bezi);
  }
  UpdateSlider();
}

void TF_Main::Prekreslit(bool ZachovatKrok) {
  // While a game runs the view shows the game.
  if (RizeniHry != nullptr && RizeniHry->Bezi()) {
    RizeniHry->Prekresli();
    return;
  }
  const TPohled::TDavka Davka(*Pohled);
  if (!ZachovatKrok) {
    RizeniKroku.Stop();
    RizeniKroku.SetOsa(nullptr, TRizeniKroku::TDruh::Hledani);
    RizeniKroku.SetKrok(-1);
  }
  Pohled->Obnov();
  if (ZachovatKrok) {
    Pohled->Prekresli();
  } else {
    Pohled->SetRezim(TPohled::TRezim::Bludiste);
  }
}

void TF_Main::KrokZmenen(std::int32_t Krok) {
  SetCaption(L_AktualniKrok, QString::number(Krok));
  UpdateSlider();
  if (Krok >= 0) {
    Pohled->SetRezim(TPohled::TRezim::Krok);
  } else if (Pohled->Rezim() == TPohled::TRezim::Krok) {
    Pohled->Prekresli();
  }
}

void TF_Main::SetOsa(std::shared_ptr<const TCasovaOsa> Osa) {
  RizeniKroku.Stop();
  RizeniKroku.SetOsa(std::move(Osa), TRizeniKroku::TDruh::Jine, Pohled->Zobrazeni().Data);
  RizeniKroku.SetKrok(-1);
  Pohled->SetRezim(TPohled::TRezim::Celek);
}

void TF_Main::UpdateSlider() {
  const std::int32_t Posledni = RizeniKroku.Posledni();
  NastavujeSlider_ = true;
  TB_Krok->setRange(-1, std::max(Posledni, -1));
  TB_Krok->setValue(std::clamp(RizeniKroku.Krok(), -1, std::max(Posledni, -1)));
  TB_Krok->setEnabled(Posledni >= 0 && (RizeniHry == nullptr || !RizeniHry->Bezi()));
  NastavujeSlider_ = false;
}

void TF_Main::UpdatePlayCaption() {
  const bool Hraje = RizeniKroku.Hraje();
  B_Prehrat->setText(Hraje ? QStringLiteral("Zastavit") : QStringLiteral("Prehrat"));
  MI_Play->setText(Hraje ? QStringLiteral("Zastavit") : QStringLiteral("Prehrat"));
}

void TF_Main::B_PaintClick() {
  Prekreslit(false);
}

void TF_Main::MI_FindCestaClick() {
  RizeniHry->End();
  RizeniKroku.Stop();
  // The result of another search stays no longer in the view: the path is drawn over a fresh
  // picture of the maze.
  const bool JinyVysledek = RizeniKroku.Druh() != TRizeniKroku::TDruh::Hledani;
  RizeniKroku.SetOsa(nullptr, TRizeniKroku::TDruh::Hledani);
  Pohled->SetCesta(Dokument.Maze().FindCesta());
  if (JinyVysledek) {
    Pohled->Obnov();
  } else {
    Pohled->ObnovOsuHledani();  // over the snapshot of the latest redraw
  }
  if (Pohled->Zobrazeni().Cesta.Delka == -1) {
    // The view keeps the maze as it is shown; a step or a result shown goes with the timeline.
    if (Pohled->Rezim() != TPohled::TRezim::Bludiste) {
      Pohled->Prekresli();
    }
    Warn(QString::fromLatin1(ZpravaNenalezeno(THledani::Cesta)));
    return;
  }
  SetCaption(L_DelkaCesty,
             QStringLiteral("Delka cesty: ") + QString::number(Pohled->Zobrazeni().Cesta.Delka));
  Pohled->SetRezim(TPohled::TRezim::Celek);
}

void TF_Main::B_FindCestaClick() {
  MI_FindCestaClick();
}

void TF_Main::B_VpredClick(QObject* Sender) {
  const int Tag = Sender != nullptr ? Sender->property("Tag").toInt() : 0;
  RizeniKroku.Stop();
  const TPohled::TDavka Davka(*Pohled);
  Pohled->Obnov();
  RizeniKroku.Posunout(Tag);
  // The find-path command's steps reach their whole by searching again, over a fresh picture.
  if (RizeniKroku.Druh() == TRizeniKroku::TDruh::Hledani && RizeniKroku.Krok() == -1) {
    Pohled->SetRezim(TPohled::TRezim::Bludiste);
    MI_FindCestaClick();
    return;
  }
  Pohled->SetRezim(TPohled::TRezim::Krok);
}

void TF_Main::ShowKrok(std::int32_t Krok) {
  Pohled->Obnov();
  RizeniKroku.SetKrok(std::clamp(Krok, -1, std::max(RizeniKroku.Posledni(), -1)));
  Pohled->SetRezim(TPohled::TRezim::Krok);
}

void TF_Main::B_PrehratClick() {
  if (RizeniKroku.Hraje()) {
    RizeniKroku.Stop();
    return;
  }
  if (RizeniKroku.Posledni() < 0) {
    return;
  }
  // Played to its end, the timeline plays again from its start.
  if (RizeniKroku.Krok() >= RizeniKroku.Posledni()) {
    ShowKrok(-1);
  }
  RizeniKroku.Play();
}

void TF_Main::TB_KrokChange(int Krok) {
  RizeniKroku.Stop();
  ShowKrok(Krok);
}

void TF_Main::MI_FirstStepClick() {
  RizeniKroku.Stop();
  ShowKrok(0);
}

void TF_Main::MI_WholeTimelineClick() {
  RizeniKroku.Stop();
  ShowKrok(-1);
}

void TF_Main::MI_StopaClick() {
  if (RizeniKroku.Krok() >= 0) {
    ShowKrok(RizeniKroku.Krok());
  }
}

void TF_Main::SetZoom(int Procent) {
  Pohled->SetZoom(Procent);
}

void TF_Main::MI_ZoomInClick() {
  SetZoom(DalsiZvetseni(DXD_Main->Zoom(), 1));
}

void TF_Main::MI_ZoomOutClick() {
  SetZoom(DalsiZvetseni(DXD_Main->Zoom(), -1));
}

void TF_Main::MI_ZoomActualClick() {
  SetZoom(100);
}

void TF_Main::MI_ZoomFitClick() {
  Pohled->ZoomFit();
}

void TF_Main::ShowBunka(std::optional<QPoint> Pixel) {
  QString Text;
  if (Pixel && Dokument.Bludiste != nullptr) {
    const TPoint Cell = BunkaNaPixelu(platform::BodOf(*Pixel));
    if (LiesInside(*Dokument.Bludiste, Cell.X, Cell.Y)) {
      Text = PopisBunky(Cell);
    }
  }
  if (L_Bunka->text() != Text) {
    SetCaption(L_Bunka, Text);
  }
}

void TF_Main::MI_NewClick() {
  if (!ConfirmZmeny()) {
    return;
  }
  ShowPozice(2);
}

void TF_Main::ShowPozice(std::uint8_t Rezim) {
  // Applied, the document's change redraws; cancelled, the view is redrawn all the same.
  const std::uint64_t Pred = Dokument.Revize();
  if (F_OrvelaPos != nullptr) {
    F_OrvelaPos->ShowPozice(Rezim);
  }
  if (Dokument.Revize() == Pred) {
    NovyPohled();
  }
}

void TF_Main::MI_OpenClick() {
  if (!ConfirmZmeny()) {
    return;
  }
  if (!OD_Open.Execute(this)) {
    return;
  }
  OpenSoubor(OD_Open.FileName);
}

namespace {

// Reads the maze file Name into Nove as "Otevrit" takes it: 0, or the code of the error box.
std::uint8_t NactiBludiste(const QString& Name, TBludiste& Nove) {
  std::uint8_t Result = Nove.LoadFromFile(ToPath(Name));
  // A file read whole whose sizes lie outside 1..80 (one that is not a maze) is refused as one
  // that ends early; larger sizes the reader refuses itself.
  if (Result == 0 &&
      (Nove.Sirka < 1 || Nove.Sirka > MaxRozmer || Nove.Vyska < 1 || Nove.Vyska > MaxRozmer)) {
    Result = 2;
  }
  return Result;
}

}  // namespace

void TF_Main::OpenSoubor(const QString& Name) {
  RizeniKroku.Stop();
  // Read into a maze of its own: the open document changes only once the file is read.
  const auto Nove = std::make_unique<TBludiste>();
  const std::uint8_t Result = NactiBludiste(Name, *Nove);
  if (Result != 0) {
    // A file that does not exist becomes the file name all the same, so that "Ulozit" creates it.
    if (Result == 1) {
      Dokument.SetJmeno(Name, true);
    }
    platform::ApplicationMessageBox(
        QStringLiteral("Chyba pri otvirani soubor - chyba ") + QString::number(Result),
        QStringLiteral("Chyba"), platform::MB_ICONERROR);
    return;
  }
  // The results of the previous maze go with it.
  Pohled->SetCesta(TCesta{});
  RizeniKroku.SetOsa(nullptr, TRizeniKroku::TDruh::Hledani);
  SetCaption(L_DelkaCesty, QStringLiteral("L_DelkaCesty"));
  Dokument.Nahrad(*Nove, Name);
  Obnova->Odstran();
  Posledni.Pridej(Name);
  UpdatePosledniSoubory();
}

void TF_Main::OpenFromOutside(const QString& Name) {
  if (!ConfirmZmeny()) {
    return;
  }
  OD_Open.FileName = Name;
  OpenSoubor(Name);
}

void TF_Main::UpdatePosledniSoubory() {
  MM_PosledniSoubory->clear();
  const QStringList Seznam = Posledni.Seznam();
  for (const QString& Soubor : Seznam) {
    QAction* Action = MM_PosledniSoubory->addAction(Soubor);
    Action->setEnabled(QFileInfo::exists(Soubor));
    connect(Action, &QAction::triggered, this,
            [this, Soubor] { platform::RunCommand([&] { OpenFromOutside(Soubor); }); });
  }
  MM_PosledniSoubory->setEnabled(!Seznam.isEmpty());
}

void TF_Main::ObnovitPraci() {
  const std::optional<TObnova::TNalez> Nalez = TObnova::Najdi();
  if (!Nalez) {
    return;
  }
  if (!platform::ApplicationYesNo(QStringLiteral("Obnovit neulozenou praci?"),
                                  QStringLiteral("Obnoveni"))) {
    TObnova::Zahod(*Nalez);
    return;
  }
  const auto Nove = std::make_unique<TBludiste>();
  const std::uint8_t Result = Nove->LoadFromBytes(
      std::string_view(Nalez->Obsah.constData(), static_cast<std::size_t>(Nalez->Obsah.size())),
      Nalez->FileName.toStdString());
  TObnova::Zahod(*Nalez);
  if (Result != 0) {
    platform::ApplicationMessageBox(
        QStringLiteral("Chyba pri otvirani soubor - chyba ") + QString::number(Result),
        QStringLiteral("Chyba"), platform::MB_ICONERROR);
    return;
  }
  Dokument.Obnoveno(*Nove, Nalez->FileName, Nalez->Pojmenovany);
  Obnova->Zapis();
}

void TF_Main::dragEnterEvent(QDragEnterEvent* Event) {
  const QList<QUrl> Urls = Event->mimeData()->urls();
  if (Urls.size() == 1 && Urls.front().isLocalFile()) {
    Event->acceptProposedAction();
  }
}

void TF_Main::dropEvent(QDropEvent* Event) {
  const QList<QUrl> Urls = Event->mimeData()->urls();
  if (Urls.size() != 1 || !Urls.front().isLocalFile()) {
    return;
  }
  Event->acceptProposedAction();
  const QString Name = Urls.front().toLocalFile();
  platform::RunCommand([&] { OpenFromOutside(Name); });
}

void TF_Main::MI_SaveClick() {
  // A new maze is written under a name chosen for it, never over the file that was open.
  if (Dokument.FileName.isEmpty() || !Dokument.Pojmenovany) {
    if (!Dokument.FileName.isEmpty()) {
      SD_Save.FileName = Dokument.FileName;
    }
    MI_SaveAsClick();
    return;
  }
  Dokument.Maze().SaveToFile(ToPath(Dokument.FileName));
  Saved();
}

void TF_Main::Saved() {
  Dokument.Ulozeno();
  Obnova->Odstran();
  Posledni.Pridej(Dokument.FileName);
  UpdatePosledniSoubory();
}

void TF_Main::MI_SaveAsClick() {
  if (!SD_Save.Execute(this)) {
    return;
  }
  // The name chosen stays, even when the save fails.
  Dokument.SetJmeno(SD_Save.FileName, Dokument.Pojmenovany);
  Dokument.Maze().SaveToFile(ToPath(Dokument.FileName));
  Saved();
}

void TF_Main::MI_EndClick() {
  close();
}

void TF_Main::PM_OrvelaChangeClick() {
  ShowPozice(0);
}

void TF_Main::PM_TChangeClick() {
  ShowPozice(1);
}

void TF_Main::Dokumentace1Click() {
  if (F_Document != nullptr) {
    F_Document->ShowDocument();
  }
}

void TF_Main::UpdateTitle() {
  const bool Neulozeno = Dokument.Neulozeno() || (Nastroje != nullptr && Nastroje->Rozpracovano());
  setWindowTitle((Neulozeno ? QStringLiteral("Orvela*") : QStringLiteral("Orvela")) +
                 TitulekUrovne(Dokument));
}

bool TF_Main::ConfirmZmeny() {
  if (!Dokument.Neulozeno()) {
    return true;
  }
  switch (platform::ApplicationQuestion(QStringLiteral("Ulozit zmeny v bludisti?"),
                                        QStringLiteral("Neulozene zmeny"))) {
    case platform::TOdpoved::Ano:
      MI_SaveClick();
      return !Dokument.Neulozeno();
    case platform::TOdpoved::Ne:
      Obnova->Odstran();
      return true;
    case platform::TOdpoved::Storno:
      break;
  }
  return false;
}

void TF_Main::DXD_MainMouseDown(QPoint Pixel, Qt::MouseButton Button) {
  Nastroje->MouseDown(
      {BunkaNaPixelu(platform::BodOf(Pixel)), Button, QGuiApplication::keyboardModifiers()});
}

void TF_Main::DXD_MainMouseMove(QPoint Pixel) {
  Nastroje->MouseMove(
      {BunkaNaPixelu(platform::BodOf(Pixel)), Qt::NoButton, QGuiApplication::keyboardModifiers()});
}

void TF_Main::DXD_MainMouseUp(QPoint Pixel, Qt::MouseButton Button) {
  Nastroje->MouseUp(
      {BunkaNaPixelu(platform::BodOf(Pixel)), Button, QGuiApplication::keyboardModifiers()});
  UpdateTitle();
}

void TF_Main::PM_UndoClick() {
  Nastroje->Cancel();
  Dokument.Undo();
}

void TF_Main::PM_RedoClick() {
  Nastroje->Cancel();
  Dokument.Redo();
}

void TF_Main::MI_GenerateClick() {
  // The generated maze replaces the document's, which redraws the view.
  if (!ConfirmZmeny() || !F_Generovani->ShowGenerovani()) {
    return;
  }
  SetCaption(L_DelkaCesty, QStringLiteral("Seed: ") + QString::number(F_Generovani->Semeno()));
}

namespace {

// Writes Bytes as the picture Name through the one atomic writer; false after the error box.
bool ZapisObrazek(const QString& Name, const QByteArray& Bytes, const QString& Chyba) {
  QString Duvod = Chyba;
  if (Duvod.isEmpty()) {
    try {
      ReplaceFile(ToPath(Name),
                  std::string_view(Bytes.constData(), static_cast<std::size_t>(Bytes.size())));
      return true;
    } catch (const std::exception& E) {
      Duvod = QString::fromLocal8Bit(E.what());
    }
  }
  platform::ApplicationMessageBox(
      QStringLiteral("Obrazek \"%1\" nelze ulozit: %2").arg(Name, Duvod), QStringLiteral("Chyba"),
      platform::MB_ICONERROR);
  return false;
}

}  // namespace

void TF_Main::MI_ExportAnimaceClick() {
  RizeniKroku.Stop();
  const TCasovaOsa* Osa = RizeniKroku.Osa();
  if (Osa == nullptr || RizeniKroku.Posledni() < 0) {
    platform::ApplicationMessageBox(QStringLiteral("Neni zadny prubeh k ulozeni."),
                                    QStringLiteral("Varovani"), platform::MB_ICONWARNING);
    return;
  }
  if (!SD_ExportAnimace.Execute(this)) {
    return;
  }
  // The frames orvela-cli animate writes: the whole, then each step, at the playing speed.
  TSnimky Snimky;
  Snimky.Stopa = Pohled->Stopa();
  std::string Chyba;
  const std::string Gif =
      AnimaceOsy(Pohled->Zobrazeni().Data, *Osa, Snimky, 1000 / RizeniKroku.Rychlost(), Chyba);
  ZapisObrazek(SD_ExportAnimace.FileName,
               QByteArray(Gif.data(), static_cast<qsizetype>(Gif.size())),
               Gif.empty() ? QString::fromStdString(Chyba) : QString());
}

const TCasovaOsa* TF_Main::OsaPohledu() const {
  return Pohled->OsaSceny();
}

void TF_Main::MI_ExportClick() {
  if (!SD_Export.Execute(this)) {
    return;
  }
  // Encoded in memory first, then written whole through the one writer. Named .svg or .pdf,
  // the picture is the scene's shapes; else the scene as shown, without the overlays.
  if (const auto Vektor =
          VektorovyObrazek(SD_Export.FileName, Pohled->Zobrazeni().Data, Pohled->OsaSceny(),
                           Pohled->KrokSceny(), Pohled->Stopa())) {
    ZapisObrazek(SD_Export.FileName, QByteArray::fromStdString(Vektor->Bytes), Vektor->Chyba);
    return;
  }
  const std::string Png = platform::EncodePng(Pohled->Scena());
  ZapisObrazek(SD_Export.FileName, QByteArray(Png.data(), static_cast<qsizetype>(Png.size())),
               Png.empty() ? QStringLiteral("obraz nelze zakodovat do PNG") : QString());
}

bool TF_Main::Najdi(THledani Hledani, std::shared_ptr<const TCasovaOsa>& Osa) {
  bool Nalezeno = false;
  Osa = NajdiOsu(Dokument.Maze(), Hledani, &Nalezeno);
  if (!Nalezeno || Osa == nullptr) {
    Warn(QString::fromLatin1(ZpravaNenalezeno(Hledani)));
    return false;
  }
  NovyPohled();  // a search result ends a game
  return true;
}

void TF_Main::MI_FindPrekazkyClick() {
  std::shared_ptr<const TCasovaOsa> Osa;
  if (!Najdi(THledani::Prekazky, Osa)) {
    return;
  }
  const auto& Prekazky = static_cast<const TOsaPrekazek&>(*Osa).Prekazky();
  SetCaption(L_DelkaCesty,
             QStringLiteral("Prekazek k odstraneni: ") + QString::number(Prekazky.Pocet));
  SetOsa(std::move(Osa));
}

void TF_Main::MI_FindBezpecnaCestaClick() {
  std::shared_ptr<const TCasovaOsa> Osa;
  if (!Najdi(THledani::Bezpecne, Osa)) {
    return;
  }
  const std::int32_t Kroku = static_cast<const TOsaBezpecne&>(*Osa).Cesta().Kroku;
  SetCaption(L_DelkaCesty, QStringLiteral("Kroku mimo zvedy: ") + QString::number(Kroku));
  SetOsa(std::move(Osa));
}

void TF_Main::MI_FindSireniClick() {
  std::shared_ptr<const TCasovaOsa> Osa;
  if (!Najdi(THledani::Sireni, Osa)) {
    return;
  }
  const std::int32_t Delka = Osa->PosledniKrok(Pohled->Zobrazeni().Data) + 1;
  SetCaption(L_DelkaCesty, QStringLiteral("Delka cesty: ") + QString::number(Delka));
  SetOsa(std::move(Osa));
}

void TF_Main::MI_FindDosahClick() {
  std::shared_ptr<const TCasovaOsa> Osa;
  if (!Najdi(THledani::Dosah, Osa)) {
    return;
  }
  const TDosah& Dosah = static_cast<const TOsaDosahu&>(*Osa).Dosah();
  const QString Popis = Dosah.Kroku >= 0
                            ? QStringLiteral("Kroku mimo zvedy: ") + QString::number(Dosah.Kroku)
                            : QStringLiteral("Perioda hlidek: ") + QString::number(Dosah.Perioda);
  SetCaption(L_DelkaCesty, Popis);
  SetOsa(std::move(Osa));
}

void TF_Main::MI_ShowNebezpeciClick() {
  NovyPohled();  // a search result ends a game
  TNebezpeci Nebezpeci = CountNebezpeci(Pohled->Zobrazeni().Data);
  SetCaption(L_DelkaCesty, QStringLiteral("Perioda hlidek: ") + QString::number(Nebezpeci.Perioda));
  Pohled->ShowNebezpeci(std::move(Nebezpeci));
}

void TF_Main::MI_HratClick() {
  if (MI_Hrat->isChecked()) {
    RizeniHry->Start();
  } else {
    RizeniHry->End();
  }
}

void TF_Main::MI_NapovedaClick() {
  RizeniHry->Napoveda();
}

}  // namespace orvela
