/*
 * Builds and wires the main window. The constructor makes the client area with its fixed-position
 * labels, buttons, step slider and drawing surface, then the game controller, view, status bar and
 * export options, and finally connects the commands and the document. Input from buttons, the
 * slider and the surface runs through Command, which holds a TPohled::TDavka while
 * platform::RunCommand runs the handler. Document changes reach DokumentZmenen, which ends a
 * running game or redraws, then updates the title. Prekreslit sends drawing to the game while one
 * runs, otherwise to the timeline view. LanguageChange resets every text through RetranslateUi.
 */
#include "ui/Main.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>
#include <QUndoView>
#include <QUrl>
#include <QVariant>
#include <string>

#include "maze/Cesta.h"
#include "maze/Krokovani.h"
#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/QtObraz.h"
#include "ui/Generovani.h"
#include "ui/Hra.h"
#include "ui/Jazyk.h"
#include "ui/MoznostiExportu.h"
#include "ui/NastrojHlidky.h"
#include "ui/Obnova.h"
#include "ui/OrvelaPos.h"
#include "ui/PametOkna.h"
#include "ui/PanelUrovne.h"
#include "ui/Podpora.h"
#include "ui/Pohled.h"
#include "ui/Prirucka.h"
#include "ui/Pristupnost.h"
#include "ui/RadaOvladacu.h"
#include "ui/SouboryDokumentu.h"
#include "ui/Tisk.h"
#include "ui/Vysledek.h"
#include "ui/Zved.h"

namespace orvela {

namespace {

// The gap between the result label and "Nalezt cestu", and between the cell label and the
// client area's right edge.
constexpr int MezeraVysledku = TRozvrzeniOkna::MezeraVysledku;
// The largest scales of the exports, as orvela-cli render and animate take them.
constexpr int MaxMeritkaObrazku = 8;
constexpr int MaxMeritkaAnimace = 2;

// A label keeps its top-left corner and takes the size of its new text.
void SetCaption(QLabel* Label, const QString& Text) {
  Label->setText(Text);
  // The labels are placed with move and belong to no layout, so only adjustSize fits them to a new
  // text.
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
  // The "Tag" property is stored on the button. B_Vzad gets -1 and B_Vpred gets 1, and the other
  // buttons get 0.
  Button->setProperty("Tag", Tag);
  Button->setGeometry(Geometry);
  return Button;
}

}  // namespace

TF_Main::TF_Main(QWidget* Parent) : QMainWindow(Parent) {
  setObjectName(QStringLiteral("F_Main"));
  setWindowTitle(QStringLiteral("Orvela"));
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  QPalette Colours = palette();
  // The window's background takes the palette's button colour.
  Colours.setColor(QPalette::Window, Colours.color(QPalette::Button));
  setPalette(Colours);

  auto* Client = new QWidget(this);
  Client->setObjectName(QStringLiteral("Client"));
  Client->setMinimumSize(TRozvrzeniOkna::MinClientWidth, TRozvrzeniOkna::MinClientHeight);
  Client->resize(TRozvrzeniOkna::ClientWidth, TRozvrzeniOkna::ClientHeight);
  // The filter on the client area tells Rozvrzeni when it is resized (see eventFilter).
  Client->installEventFilter(this);
  setCentralWidget(Client);

  BuildMenu();
  // The game controller exists before the view, which is given it through SetHra below.
  RizeniHry = new TRizeniHry(*this);
  connect(RizeniHry, &TRizeniHry::BehZmenen, this, &TF_Main::HraBezi);
  connect(RizeniHry, &TRizeniHry::KrokZobrazen, this,
          [this](qint64 Krok) { SetCaption(L_AktualniKrok, QString::number(Krok)); });
  connect(RizeniHry, &TRizeniHry::KonecHry, this, [](const QString& Zprava) {
    platform::ApplicationMessageBox(Zprava, tr("Konec hry"), platform::MB_OK);
  });
  F_Generovani = new TF_Generovani(Dokument, this);

  // The drawing surface is square, VelikostPlochy on each side, below the row of controls and the
  // step slider.
  DXD_Main = new platform::TDXDraw(VelikostPlochy, VelikostPlochy, Client);
  DXD_Main->setObjectName(QStringLiteral("DXD_Main"));
  DXD_Main->setGeometry(8, 56, VelikostPlochy, VelikostPlochy);
  DXD_Main->setFocusPolicy(Qt::StrongFocus);
  Pohled = new TPohled(Dokument, RizeniKroku, *DXD_Main, this);
  // The danger colours' legend shows while the danger map does.
  connect(Pohled, &TPohled::RezimZmenen, this, [this](TPohled::TRezim Rezim) {
    // The guard skips the legend while PanelUrovne has not been made.
    if (PanelUrovne != nullptr) {
      PanelUrovne->ShowLegenda(Rezim == TPohled::TRezim::Nebezpeci);
    }
  });
  Pohled->SetHra(RizeniHry);
  Pohled->SetNastroje(Nastroje);
  connect(MI_Stopa, &QAction::toggled, Pohled, &TPohled::SetStopa);

  // The label's first text is its own name, the same text ShowVysledek puts back when there is no
  // result.
  L_DelkaCesty = MakeLabel(Client, "L_DelkaCesty", QStringLiteral("L_DelkaCesty"), 8, 8);
  B_FindCesta = MakeButton(Client, "B_FindCesta", tr("Nalezt cestu"), 0, QRect(128, 8, 99, 25));
  Label1 = MakeLabel(Client, "Label1", tr("Aktualni krok:"), 264, 8);
  // Step -1 means no step is shown. It matches the slider's empty range -1..-1, and the slider
  // stays disabled until a timeline exists.
  L_AktualniKrok = MakeLabel(Client, "L_AktualniKrok", QStringLiteral("-1"), 344, 8);
  B_Vzad = MakeButton(Client, "B_Vzad", tr("Vzad"), -1, QRect(407, 8, 75, 25));
  B_Vpred = MakeButton(Client, "B_Vpred", tr("Vpred"), 1, QRect(496, 8, 75, 25));
  B_Paint = MakeButton(Client, "B_Paint", tr("Vykreslit"), 0, QRect(688, 8, 75, 25));
  B_Prehrat = MakeButton(Client, "B_Prehrat", tr("Prehrat", "tlacitko"), 0, QRect(584, 8, 75, 25));
  // The play button and the slider take no focus, so keys pressed after a click stay with the
  // surface or the buttons in the tab order.
  B_Prehrat->setFocusPolicy(Qt::NoFocus);
  TB_Krok = new QSlider(Qt::Horizontal, Client);
  TB_Krok->setObjectName(QStringLiteral("TB_Krok"));
  TB_Krok->setGeometry(8, 36, VelikostPlochy, 18);
  TB_Krok->setFocusPolicy(Qt::NoFocus);
  TB_Krok->setRange(-1, -1);
  TB_Krok->setEnabled(false);
  L_Bunka = MakeLabel(Client, "L_Bunka", QString(), 770, 8);

  // B_FindCesta, B_Vzad, B_Vpred, B_Prehrat and B_Paint are handed to TRadaOvladacu, which also
  // retranslates with the window.
  RadaOvladacu = new TRadaOvladacu(*Client, {B_FindCesta, B_Vzad, B_Vpred, B_Prehrat, B_Paint});
  SB_Stav = new QStatusBar(this);
  SB_Stav->setObjectName(QStringLiteral("SB_Stav"));
  SB_Stav->setSizeGripEnabled(false);
  L_StavVysledku = new QLabel(SB_Stav);
  L_StavVysledku->setObjectName(QStringLiteral("L_StavVysledku"));
  SB_Stav->addWidget(L_StavVysledku, 1);
  setStatusBar(SB_Stav);
  // The status bar starts hidden. Rozvrzeni.ShowStav runs again on each window resize.
  SB_Stav->hide();

  // Tab order: the surface first, then forward, back, draw and find.
  setTabOrder(DXD_Main, B_Vpred);
  setTabOrder(B_Vpred, B_Vzad);
  setTabOrder(B_Vzad, B_Paint);
  setTabOrder(B_Paint, B_FindCesta);

  F_Zved = new TF_Zved(this);
  F_Zved->hide();

  setAcceptDrops(true);
  SD_Save.DefaultSuffix = QStringLiteral("bludiste");
  SD_Export.DefaultSuffix = QStringLiteral("png");
  SD_ExportAnimace.DefaultSuffix = QStringLiteral("gif");
  // Not the window's children, so that they stay out of its focus chain until a dialog shows
  // them; deleted with the window.
  MoznostiObrazku = new TMoznostiExportu(MaxMeritkaObrazku, true);
  MoznostiObrazku->setObjectName(QStringLiteral("W_MoznostiObrazku"));
  SD_Export.Moznosti = MoznostiObrazku;
  MoznostiAnimace = new TMoznostiExportu(MaxMeritkaAnimace);
  MoznostiAnimace->setObjectName(QStringLiteral("W_MoznostiAnimace"));
  SD_ExportAnimace.Moznosti = MoznostiAnimace;
  // The dialog filters are translated texts, so RetranslateUi calls SetFiltry again.
  SetFiltry();
  Soubory->UpdatePosledniSoubory();

  ConnectCommands();

  Rozvrzeni.UvodniVelikost();

  // Dokument.Create runs before the Zmeneno connection below, so the changes it reports do not
  // reach DokumentZmenen.
  FormCreate();
  // The view, the title and the game follow the document from here on.
  connect(&Dokument, &TDokument::Zmeneno, this, &TF_Main::DokumentZmenen);
  // The accessible names and announcements, listening after the window's own handlers.
  new TPristupnost(*this);
}

TF_Main::~TF_Main() {
  // The export option panels have no parent, so the window deletes them itself.
  delete MoznostiObrazku;
  delete MoznostiAnimace;
}

void TF_Main::Command(const std::function<void()>& Prikaz) {
  // The batch lasts for the whole command, so the view's redraw requests inside it are grouped
  // together.
  const TPohled::TDavka Davka(*Pohled);
  platform::RunCommand(Prikaz);
}

void TF_Main::DokumentZmenen(unsigned Co) {
  const TPohled::TDavka Davka(*Pohled);
  // Another maze (opened, new, generated): no scout of it is selected.
  if ((Co & TDokument::Jmeno) != 0 && (Co & TDokument::Obsah) != 0) {
    if (auto* Hlidka = Nastroje->Najdi<TNastrojHlidky>()) {
      Hlidka->ClearVyber();
    }
  }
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
  // Only a resize of the client area is passed to Rozvrzeni; the event still goes on to the base
  // filter.
  if (Watched == centralWidget() && Event->type() == QEvent::Resize) {
    Rozvrzeni.ClientResized();
  }
  return QMainWindow::eventFilter(Watched, Event);
}

void TF_Main::resizeEvent(QResizeEvent* Event) {
  QMainWindow::resizeEvent(Event);
  Rozvrzeni.ShowStav();
}

bool TF_Main::event(QEvent* Event) {
  // The base class handles the event first. Rozvrzeni is then told its type, whatever the result
  // was.
  const bool Vysledek = QMainWindow::event(Event);
  Rozvrzeni.Event(Event->type());
  return Vysledek;
}

void TF_Main::showEvent(QShowEvent* Event) {
  QMainWindow::showEvent(Event);
  // Only on the first showing is the saved window state restored and MI_Nastroje synced with the
  // toolbar's visibility before the window is placed.
  if (Rozvrzeni.PrvniZobrazeni()) {
    ObnovOkno(*this, *Pohled);
    MI_Nastroje->setChecked(!TB_Nastroje->isHidden());
    Rozvrzeni.Umistit();
  }
}

void TF_Main::VlozPosledniSoubory(QMenu& Menu) {
  MM_PosledniSoubory = Menu.addMenu(tr("Posledni soubory"));
  MM_PosledniSoubory->setObjectName(QStringLiteral("MM_PosledniSoubory"));
  MM_PosledniSoubory->menuAction()->setObjectName(QStringLiteral("MI_PosledniSoubory"));
  // Soubory owns the recent-files menu, the open and save dialogs, and the Obnova object taken
  // from it.
  Soubory = new TSouboryDokumentu(Dokument, *this, OD_Open, SD_Save, *MM_PosledniSoubory);
  Obnova = Soubory->Obnova();
  // The results of the previous maze go with it.
  connect(Soubory, &TSouboryDokumentu::OtevreniZacina, this, [this] { RizeniKroku.Stop(); });
  connect(Soubory, &TSouboryDokumentu::Nacteno, this, [this] {
    // After a load, the path, the timeline axis and the result text are cleared.
    Pohled->SetCesta(TCesta{});
    RizeniKroku.SetOsa(nullptr, TRizeniKroku::TDruh::Hledani);
    ShowVysledek(nullptr);
  });
}

void TF_Main::VlozTisk(QMenu& Menu) {
  // The print basis is computed on demand, from the view's state at print time. Reseni decides
  // whether the document's maze is passed.
  Tisk = new TTisk(*this, Menu, [this](bool Reseni) {
    return PodkladTisku(Dokument.FileName, Pohled->Zobrazeni().Data, Pohled->OsaSceny(),
                        Pohled->KrokSceny(), Pohled->Stopa(), Reseni ? &Dokument.Maze() : nullptr,
                        MI_TrasyZvedu != nullptr && MI_TrasyZvedu->isChecked());
  });
}

void TF_Main::VlozJazyk(QMenu& Menu) {
  const TMenuJazyka Jazyky = VlozMenuJazyka(Menu, *this);
  MM_Jazyk = Jazyky.Menu;
  AG_Jazyk = Jazyky.Skupina;
  MI_Cestina = Jazyky.Cestina;
  MI_English = Jazyky.English;
}

void TF_Main::SetFiltry() {
  OD_Open.Filter = SD_Save.Filter = tr("Bludiste (*.bludiste *.txt);;Vsechny soubory (*)");
  SD_Export.Filter = tr("Obrazek PNG (*.png);;Obrazek SVG (*.svg);;Dokument PDF (*.pdf)");
  SD_ExportAnimace.Filter = tr("Animace GIF (*.gif)");
}

void TF_Main::ShowVysledek(std::function<QString()> Text) {
  // The text is kept as a callback so RetranslateUi can rebuild it in the new language. Its width
  // ends MezeraVysledku before B_FindCesta: with the button at x 128 and the label at x 8, that is
  // 120 minus the gap.
  TextVysledku_ = std::move(Text);
  orvela::ShowVysledek(*L_DelkaCesty,
                       TextVysledku_ ? TextVysledku_() : QStringLiteral("L_DelkaCesty"),
                       B_FindCesta->x() - MezeraVysledku - L_DelkaCesty->x(), L_StavVysledku);
}

void TF_Main::changeEvent(QEvent* Event) {
  QMainWindow::changeEvent(Event);
  // The toolbar is the last part made of those the texts go on.
  if (Event->type() == QEvent::LanguageChange && TB_Nastroje != nullptr) {
    RetranslateUi();
  }
}

void TF_Main::RetranslateUi() {
  RetranslatePrikazy();
  RetranslateNapoveda(*this);
  MM_PosledniSoubory->setTitle(tr("Posledni soubory"));
  PrikazyKroku.RetranslateRychlosti();
  MM_Jazyk->setTitle(tr("Jazyk"));
  // The language actions' checks are set again, so they match a language switched from outside the
  // menu.
  MI_Cestina->setChecked(Jazyk() == QStringLiteral("cs"));
  MI_English->setChecked(Jazyk() == QStringLiteral("en"));
  if (Tisk != nullptr) {
    Tisk->RetranslateUi();
  }
  Nastroje->RetranslateUi();
  TB_Nastroje->setWindowTitle(tr("Nastroje", "lista"));
  if (F_Historie != nullptr) {
    F_Historie->setWindowTitle(tr("Historie"));
    if (auto* View = F_Historie->findChild<QUndoView*>()) {
      View->setEmptyLabel(tr("Puvodni stav"));
    }
  }
  B_FindCesta->setText(tr("Nalezt cestu"));
  SetCaption(Label1, tr("Aktualni krok:"));
  B_Vzad->setText(tr("Vzad"));
  B_Vpred->setText(tr("Vpred"));
  B_Paint->setText(tr("Vykreslit"));
  if (RadaOvladacu != nullptr) {
    RadaOvladacu->RetranslateUi();
  }
  PrikazyKroku.UpdatePlayCaption();
  // Calls the stored callback again, so the current result is shown in the new language.
  ShowVysledek(TextVysledku_);
  SetFiltry();
  ShowPopisBunky(BunkaPopisu_);
}

void TF_Main::VlozPanelUrovne(QMenu& Menu) {
  PanelUrovne = new TPanelUrovne(Dokument, *this);
  MI_PanelUrovne = PanelUrovne->Akce();
  Menu.addAction(MI_PanelUrovne);
  // The window's shortcuts of "Zobrazeni" work wherever the focus is in it.
  for (QAction* Action : Menu.actions()) {
    addAction(Action);
  }
}

void TF_Main::ConnectCommands() {
  // Each button handler receives the window and the button as its Sender, and runs inside Command.
  const auto OnButton = [this](QPushButton* Button, auto Handler) {
    connect(Button, &QPushButton::clicked, this,
            [this, Button, Handler] { Command([&] { Handler(this, Button); }); });
  };

  ConnectPrikazy();
  // Undo and Redo become enabled and disabled as the document's undo stack changes.
  connect(&Dokument.Kroky, &QUndoStack::canUndoChanged, PM_Undo, &QAction::setEnabled);
  connect(&Dokument.Kroky, &QUndoStack::canRedoChanged, PM_Redo, &QAction::setEnabled);
  connect(&RizeniKroku, &TRizeniKroku::KrokZmenen, this,
          [this](std::int32_t Krok) { PrikazyKroku.KrokZmenen(Krok); });
  connect(&RizeniKroku, &TRizeniKroku::HraniZmeneno, this,
          [this] { PrikazyKroku.UpdatePlayCaption(); });
  connect(TB_Krok, &QSlider::valueChanged, this, [this](int Krok) {
    // When PrikazyKroku sets the slider itself, the value change does not come back in as a user
    // step.
    if (!PrikazyKroku.NastavujeSlider()) {
      Command([&] { TB_KrokChange(Krok); });
    }
  });
  connect(DXD_Main, &platform::TDXDraw::PointerAt, this,
          [this](QPoint Pixel) { ShowBunka(Pixel); });
  // With the pointer off the surface, the cell label is emptied.
  connect(DXD_Main, &platform::TDXDraw::PointerLeft, this, [this] { ShowBunka(std::nullopt); });
  connect(DXD_Main, &platform::TDXDraw::ZoomWheel, Pohled, &TPohled::ZoomWheel);

  connect(DXD_Main, &platform::TDXDraw::MouseDown, this, [this](QPoint Pixel, Qt::MouseButton B) {
    Command([&] { DXD_MainMouseDown(Pixel, B); });
  });
  connect(DXD_Main, &platform::TDXDraw::MouseMove, this,
          [this](QPoint Pixel, Qt::MouseButtons) { Command([&] { DXD_MainMouseMove(Pixel); }); });
  connect(DXD_Main, &platform::TDXDraw::MouseUp, this,
          [this](QPoint Pixel, Qt::MouseButton B) { Command([&] { DXD_MainMouseUp(Pixel, B); }); });
  connect(DXD_Main, &platform::TDXDraw::MouseDoubleClick, this,
          [this](QPoint Pixel, Qt::MouseButton B) {
            Command([&] {
              // A double click goes to the current tool like a press, and the title is updated
              // because the tool may have work in progress.
              Nastroje->MouseDoubleClick(
                  {BunkaNaPixelu(platform::BodOf(Pixel)), B, QGuiApplication::keyboardModifiers()});
              UpdateTitle();
            });
          });
  ConnectNastroje();

  OnButton(B_FindCesta, [](TF_Main* Self, QObject*) { Self->B_FindCestaClick(); });
  OnButton(B_Paint, [](TF_Main* Self, QObject*) { Self->B_PaintClick(); });
  OnButton(B_Vpred, [](TF_Main* Self, QObject* Sender) { Self->B_VpredClick(Sender); });
  // Both step buttons go to B_VpredClick with themselves as Sender; B_Vzad carries Tag -1 and
  // B_Vpred Tag 1.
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
  // The confirmation runs as a command. If it is refused, the close is ignored and the window
  // stays open.
  platform::RunCommand([&] { Pokracovat = Soubory->PotvrditZmeny(); });
  if (!Pokracovat) {
    Event->ignore();
    return;
  }
  FormClose();
  // The window's state is saved after the document is closed and before the close is accepted.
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
    // A starting game stops timeline playback.
    RizeniKroku.Stop();
  }
  // The game shows its own steps: the timeline's step commands wait until it ends.
  for (QAction* Action : {MI_Play, MI_StepForward, MI_StepBack, MI_FirstStep, MI_WholeTimeline}) {
    Action->setEnabled(!Bezi);
  }
  for (QPushButton* Button : {B_Vpred, B_Vzad, B_Prehrat}) {
    Button->setEnabled(!Bezi);
  }
  // The slider is updated after the buttons, so it reflects whether a game now runs.
  PrikazyKroku.UpdateSlider();
}

void TF_Main::Prekreslit(bool ZachovatKrok) {
  // While a game runs the view shows the game.
  if (RizeniHry != nullptr && RizeniHry->Bezi()) {
    RizeniHry->Prekresli();
    return;
  }
  const TPohled::TDavka Davka(*Pohled);
  // Without ZachovatKrok the timeline is stopped, loses its axis and returns to step -1.
  if (!ZachovatKrok) {
    RizeniKroku.Stop();
    RizeniKroku.SetOsa(nullptr, TRizeniKroku::TDruh::Hledani);
    RizeniKroku.SetKrok(-1);
  }
  Pohled->Obnov();
  if (ZachovatKrok) {
    Pohled->Prekresli();
  } else {
    // Keeping the step redraws the current mode at that step. Otherwise the view returns to the
    // plain maze.
    Pohled->SetRezim(TPohled::TRezim::Bludiste);
  }
}

void TF_Main::B_PaintClick() {
  Prekreslit(false);
}

void TF_Main::SetZoom(int Procent) {
  Pohled->SetZoom(Procent);
}

void TF_Main::MI_TrasyZveduClick() {
  Pohled->SetTrasy(MI_TrasyZvedu->isChecked());
  // Nothing is redrawn while the document has no maze.
  if (Dokument.Bludiste != nullptr) {
    Pohled->Prekresli();
  }
}

void TF_Main::ShowBunka(std::optional<QPoint> Pixel) {
  std::optional<TPoint> Bunka;
  // With no pointer or no maze, or with a cell outside the maze, Bunka stays empty and the label
  // is cleared.
  if (Pixel && Dokument.Bludiste != nullptr) {
    const TPoint Cell = BunkaNaPixelu(platform::BodOf(*Pixel));
    if (LiesInside(*Dokument.Bludiste, Cell.X, Cell.Y)) {
      Bunka = Cell;
    }
  }
  ShowPopisBunky(Bunka);
}

void TF_Main::ShowPopisBunky(std::optional<TPoint> Bunka) {
  BunkaPopisu_ = Bunka;
  const QString Text = Bunka ? Nastroje->PopisBunky(*Bunka) : QString();
  // The label is only touched when its text changes. Its width runs to MezeraVysledku before the
  // client area's right edge.
  if (L_Bunka->text() != Text) {
    ShowBunku(*L_Bunka, Text, centralWidget()->width() - MezeraVysledku - L_Bunka->x());
  }
}

void TF_Main::MI_NewClick() {
  if (!Soubory->PotvrditZmeny()) {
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

void TF_Main::dragEnterEvent(QDragEnterEvent* Event) {
  const QList<QUrl> Urls = Event->mimeData()->urls();
  // Only a single local file is accepted for dropping; dropEvent checks the same thing again.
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
  platform::RunCommand([&] { Soubory->OtevritZvenku(Name); });
}

void TF_Main::Dokumentace1Click() {
  if (F_Document != nullptr) {
    F_Document->ShowDocument();
  }
}

void TF_Main::UpdateTitle() {
  const bool Neulozeno = Dokument.Neulozeno() || (Nastroje != nullptr && Nastroje->Rozpracovano());
  // The title takes a trailing "*" for unsaved work, and the level's title is appended.
  if (Dokument.FileName.isEmpty() || !Dokument.Pojmenovany) {
    // No file whose content this is: the title as it has always been.
    setWindowModified(false);
    setWindowTitle((Neulozeno ? QStringLiteral("Orvela*") : QStringLiteral("Orvela")) +
                   TitulekUrovne(Dokument));
    return;
  }
  setWindowTitle(TitulekSouboru(Dokument));
  // A named file's title comes from TitulekSouboru, with its unsaved state given through
  // windowModified.
  setWindowModified(Neulozeno);
}

void TF_Main::DXD_MainMouseDown(QPoint Pixel, Qt::MouseButton Button) {
  Nastroje->MouseDown(
      {BunkaNaPixelu(platform::BodOf(Pixel)), Button, QGuiApplication::keyboardModifiers()});
  // The patrol tool's press selects a scout, which the cell label names.
  if (dynamic_cast<const TNastrojHlidky*>(Nastroje->Aktualni()) != nullptr) {
    ShowBunka(Pixel);
  }
}

void TF_Main::DXD_MainMouseMove(QPoint Pixel) {
  Nastroje->MouseMove(
      {BunkaNaPixelu(platform::BodOf(Pixel)), Qt::NoButton, QGuiApplication::keyboardModifiers()});
}

void TF_Main::DXD_MainMouseUp(QPoint Pixel, Qt::MouseButton Button) {
  Nastroje->MouseUp(
      {BunkaNaPixelu(platform::BodOf(Pixel)), Button, QGuiApplication::keyboardModifiers()});
  // A release can finish a tool's work, so the title is updated.
  UpdateTitle();
}

void TF_Main::PM_UndoClick() {
  // The tool's action in progress is cancelled before the document steps back.
  Nastroje->Cancel();
  Dokument.Undo();
}

void TF_Main::PM_RedoClick() {
  Nastroje->Cancel();
  Dokument.Redo();
}

void TF_Main::MI_HratClick() {
  // By the time of the click, MI_Hrat's check has already toggled. Checked starts a game,
  // unchecked ends it.
  if (MI_Hrat->isChecked()) {
    RizeniHry->Start();
  } else {
    RizeniHry->End();
  }
}

void TF_Main::MI_NapovedaClick() {
  RizeniHry->Napoveda();
}

void TF_Main::MI_GenerateClick() {
  // The generated maze replaces the document's, which redraws the view.
  if (!ConfirmZmeny() || !F_Generovani->ShowGenerovani()) {
    return;
  }
  // The seed is captured by value, so a retranslated result still names this maze's seed.
  ShowVysledek([Semeno = F_Generovani->Semeno()] { return tr("Seed: %1").arg(Semeno); });
}

}  // namespace orvela
