#include "ui/Main.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QSaveFile>
#include <QUndoStack>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>
#include <string>

#include "maze/CaraBunek.h"
#include "maze/Cesta.h"
#include "maze/Krokovani.h"
#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/Dialogs.h"
#include "ui/OrvelaPos.h"
#include "ui/Podpora.h"
#include "ui/Zved.h"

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

  F_Zved = new TF_Zved(this);
  F_Zved->hide();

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
  MI_Generate = Named(Soubor1->addAction(QStringLiteral("Generovat bludiste...")), "MI_Generate");
  N1 = Named(Soubor1->addSeparator(), "N1");
  MI_Open = Named(Soubor1->addAction(QStringLiteral("Otevrit")), "MI_Open");
  MI_Save = Named(Soubor1->addAction(QStringLiteral("Ulozit")), "MI_Save");
  MI_SaveAs = Named(Soubor1->addAction(QStringLiteral("Ulozit jako...")), "MI_SaveAs");
  MI_Export = Named(Soubor1->addAction(QStringLiteral("Exportovat obrazek...")), "MI_Export");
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

  N3 = Named(PM_Editace->addSeparator(), "N3");
  AG_Nastroje = new QActionGroup(this);
  AG_Nastroje->setObjectName(QStringLiteral("AG_Nastroje"));
  AG_Nastroje->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  const auto Tool = [this](const char* Caption, const char* Name) {
    QAction* Action = Named(PM_Editace->addAction(QString::fromLatin1(Caption)), Name);
    Action->setCheckable(true);
    AG_Nastroje->addAction(Action);
    return Action;
  };
  PM_DrawZed = Tool("Kreslit zed", "PM_DrawZed");
  PM_DrawVolno = Tool("Kreslit volno", "PM_DrawVolno");
  PM_PlaceOrvela = Tool("Umistit Orvelu", "PM_PlaceOrvela");
  PM_PlaceTelevizor = Tool("Umistit televizor", "PM_PlaceTelevizor");
  PM_AddZved = Tool("Pridat zveda", "PM_AddZved");
  PM_RemoveZved = Tool("Odebrat zveda", "PM_RemoveZved");
  PM_DrawZed->setChecked(true);
  N4 = Named(PM_Editace->addSeparator(), "N4");
  PM_Undo = Named(PM_Editace->addAction(QStringLiteral("Zpet")), "PM_Undo");
  PM_Undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  PM_Redo = Named(PM_Editace->addAction(QStringLiteral("Znovu")), "PM_Redo");
  PM_Redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  PM_Undo->setEnabled(false);
  PM_Redo->setEnabled(false);
  connect(&Dokument.Kroky, &QUndoStack::canUndoChanged, PM_Undo, &QAction::setEnabled);
  connect(&Dokument.Kroky, &QUndoStack::canRedoChanged, PM_Redo, &QAction::setEnabled);

  Dokumentace1 = Named(MM_Main->addAction(QStringLiteral("Dokumentace")), "Dokumentace1");

  MM_Analyza = MM_Main->addMenu(QStringLiteral("Analyza"));
  MM_Analyza->setObjectName(QStringLiteral("MM_Analyza"));
  MI_FindPrekazky = Named(MM_Analyza->addAction(QStringLiteral("Nejmene prekazek k odstraneni")),
                          "MI_FindPrekazky");
  MI_FindBezpecnaCesta =
      Named(MM_Analyza->addAction(QStringLiteral("Cesta mimo zvedy")), "MI_FindBezpecnaCesta");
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
  OnAction(MI_Generate, &TF_Main::MI_GenerateClick);
  OnAction(MI_Export, &TF_Main::MI_ExportClick);
  OnAction(MI_FindPrekazky, &TF_Main::MI_FindPrekazkyClick);
  OnAction(MI_FindBezpecnaCesta, &TF_Main::MI_FindBezpecnaCestaClick);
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

  connect(DXD_Main, &platform::TDXDraw::MouseDown, this, [this](QPoint Pixel, Qt::MouseButton B) {
    platform::RunCommand([&] { DXD_MainMouseDown(Pixel, B); });
  });
  connect(DXD_Main, &platform::TDXDraw::MouseMove, this, [this](QPoint Pixel, Qt::MouseButtons) {
    platform::RunCommand([&] { DXD_MainMouseMove(Pixel); });
  });
  connect(DXD_Main, &platform::TDXDraw::MouseUp, this, [this](QPoint Pixel, Qt::MouseButton B) {
    platform::RunCommand([&] { DXD_MainMouseUp(Pixel, B); });
  });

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
  bool Pokracovat = false;
  platform::RunCommand([&] { Pokracovat = ConfirmZmeny(); });
  if (!Pokracovat) {
    Event->ignore();
    return;
  }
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
    Dokument.KrokyBezpecne = false;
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
  Dokument.KrokyBezpecne = false;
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
  const int Tag = Sender != nullptr ? Sender->property("Tag").toInt() : 0;
  if (Dokument.KrokyBezpecne) {
    StepBezpecnaCesta(Tag);
    return;
  }
  Prekreslit(true);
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
  if (!ConfirmZmeny()) {
    return;
  }
  if (F_OrvelaPos != nullptr) {
    F_OrvelaPos->ShowPozice(2);
  }
  Prekreslit(false);
  UpdateTitle();
}

void TF_Main::MI_OpenClick() {
  if (!ConfirmZmeny()) {
    return;
  }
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
  Dokument.ZacniZnovu();
  Prekreslit(false);
  UpdateTitle();
}

void TF_Main::MI_SaveClick() {
  if (Dokument.FileName.isEmpty()) {
    MI_SaveAsClick();
    return;
  }
  Dokument.Maze().SaveToFile(ToPath(Dokument.FileName));
  Dokument.Ulozeno();
  UpdateTitle();
}

void TF_Main::MI_SaveAsClick() {
  if (!SD_Save.Execute(this)) {
    return;
  }
  Dokument.FileName = SD_Save.FileName;
  Dokument.Maze().SaveToFile(ToPath(Dokument.FileName));
  Dokument.Ulozeno();
  UpdateTitle();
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

void TF_Main::PoZmene() {
  Prekreslit(false);
  UpdateTitle();
}

void TF_Main::UpdateTitle() {
  const bool Neulozeno = Dokument.Neulozeno() || (Tah_.Aktivni && Tah_.Zmenil);
  setWindowTitle(Neulozeno ? QStringLiteral("Orvela*") : QStringLiteral("Orvela"));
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
      return true;
    case platform::TOdpoved::Storno:
      break;
  }
  return false;
}

bool TF_Main::PaintTo(TPoint Cell) {
  TBludiste& B = Dokument.Maze();
  bool Zmenil = false;
  ProjdiCaru(Tah_.Posledni, Cell, [&](TPoint P) {
    if (LiesInside(B, P.X, P.Y) && B.Pole[P.X][P.Y] != Tah_.Hodnota &&
        B.SetBunka(P, Tah_.Hodnota) == 0) {
      Zmenil = true;
    }
  });
  Tah_.Posledni = Cell;
  Tah_.Zmenil = Tah_.Zmenil || Zmenil;
  return Zmenil;
}

void TF_Main::DXD_MainMouseDown(QPoint Pixel, Qt::MouseButton Button) {
  if (Tah_.Aktivni || (Button != Qt::LeftButton && Button != Qt::RightButton)) {
    return;
  }
  const TPoint Cell = BunkaNaPixelu(Pixel);
  TBludiste& B = Dokument.Maze();
  const bool Maluje =
      Button == Qt::RightButton || PM_DrawZed->isChecked() || PM_DrawVolno->isChecked();
  if (Maluje) {
    Tah_.Aktivni = true;
    Tah_.Tlacitko = Button;
    Tah_.Hodnota = (Button == Qt::LeftButton && PM_DrawZed->isChecked()) ? u'X' : u'.';
    Tah_.Posledni = Cell;
    Tah_.Zmenil = false;
    Tah_.Pred = B;
    if (PaintTo(Cell)) {
      PoZmene();
    }
    return;
  }

  bool Zmeneno = false;
  if (PM_PlaceOrvela->isChecked()) {
    Dokument.Proved(
        PM_PlaceOrvela->text(), true, [Cell](TBludiste& M) { return M.SetOrvela(Cell); }, &Zmeneno);
  } else if (PM_PlaceTelevizor->isChecked()) {
    Dokument.Proved(
        PM_PlaceTelevizor->text(), true, [Cell](TBludiste& M) { return M.SetTelevizor(Cell); },
        &Zmeneno);
  } else if (PM_AddZved->isChecked()) {
    const bool Volna = LiesInside(B, Cell.X, Cell.Y) && B.Pole[Cell.X][Cell.Y] == u'.';
    if (!Volna) {
      return;
    }
    if (B.PocetZvedu >= MaxZvedu) {
      platform::ApplicationMessageBox(QStringLiteral("Vice zvedu nelze pridat."),
                                      QStringLiteral("Varovani"), platform::MB_ICONWARNING);
      return;
    }
    QString Trasa;
    if (F_Zved == nullptr || !F_Zved->ShowZved(Trasa)) {
      return;
    }
    const std::u16string Tahy(reinterpret_cast<const char16_t*>(Trasa.utf16()),
                              static_cast<std::size_t>(Trasa.size()));
    Dokument.Proved(
        PM_AddZved->text(), true, [Cell, &Tahy](TBludiste& M) { return M.AddZved(Cell, Tahy); },
        &Zmeneno);
  } else if (PM_RemoveZved->isChecked()) {
    for (int S = std::clamp(B.PocetZvedu, 0, MaxZvedu) - 1; S >= 0; --S) {
      if (B.Zvedove[S].Pos == Cell) {
        Dokument.Proved(
            PM_RemoveZved->text(), true, [S](TBludiste& M) { return M.RemoveZved(S); }, &Zmeneno);
        break;
      }
    }
  }
  if (Zmeneno) {
    PoZmene();
  }
}

void TF_Main::DXD_MainMouseMove(QPoint Pixel) {
  if (Tah_.Aktivni && PaintTo(BunkaNaPixelu(Pixel))) {
    PoZmene();
  }
}

void TF_Main::DXD_MainMouseUp(QPoint Pixel, Qt::MouseButton Button) {
  if (!Tah_.Aktivni || Button != Tah_.Tlacitko) {
    return;
  }
  const bool Zmenil = PaintTo(BunkaNaPixelu(Pixel));
  Tah_.Aktivni = false;
  Dokument.Zaznamenej(Tah_.Hodnota == u'X' ? PM_DrawZed->text() : PM_DrawVolno->text(), Tah_.Pred);
  if (Zmenil) {
    Prekreslit(false);
  }
  UpdateTitle();
}

void TF_Main::PM_UndoClick() {
  Dokument.Undo();
  PoZmene();
}

void TF_Main::PM_RedoClick() {
  Dokument.Redo();
  PoZmene();
}

void TF_Main::MI_GenerateClick() {
  if (!ConfirmZmeny()) {
    return;
  }
  if (F_OrvelaPos != nullptr) {
    // A fresh seed each time: the clock and the system's random source together.
    std::random_device Nahoda;
    F_OrvelaPos->Semeno =
        (static_cast<std::uint64_t>(Nahoda()) << 32 ^ Nahoda()) ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    F_OrvelaPos->ShowPozice(3);
  }
  Prekreslit(false);
  UpdateTitle();
}

void TF_Main::MI_ExportClick() {
  if (!SD_Export.Execute(this)) {
    return;
  }
  const QString Name = SD_Export.FileName;
  QSaveFile File(Name);
  const bool Zapsano = File.open(QIODevice::WriteOnly) &&
                       DXD_Main->Surface().Image().save(&File, "PNG") && File.commit();
  if (!Zapsano) {
    const QString Duvod = File.errorString();
    File.cancelWriting();
    platform::ApplicationMessageBox(
        QStringLiteral("Obrazek \"%1\" nelze ulozit: %2").arg(Name, Duvod), QStringLiteral("Chyba"),
        platform::MB_ICONERROR);
  }
}

void TF_Main::MI_FindPrekazkyClick() {
  const TPrekazky Prekazky = Dokument.Maze().FindPrekazky();
  if (Prekazky.Pocet == -1) {
    platform::ApplicationMessageBox(QStringLiteral("Cesta nenalezena!"), QStringLiteral("Varovani"),
                                    platform::MB_ICONWARNING);
    return;
  }
  Prekreslit(false);
  SetCaption(L_DelkaCesty,
             QStringLiteral("Prekazek k odstraneni: ") + QString::number(Prekazky.Pocet));
  Renderer.DrawPrekazky(DXD_Main->Surface().Canvas(), Dokument.Data, Prekazky);
  ReleaseAndPresent();
}

void TF_Main::MI_FindBezpecnaCestaClick() {
  TBezpecnaCesta Cesta = Dokument.Maze().FindBezpecnaCesta();
  if (Cesta.Kroku == -1) {
    platform::ApplicationMessageBox(QStringLiteral("Bezpecna cesta nenalezena!"),
                                    QStringLiteral("Varovani"), platform::MB_ICONWARNING);
    return;
  }
  Prekreslit(false);
  Dokument.Bezpecna = std::move(Cesta);
  Dokument.KrokyBezpecne = true;
  SetCaption(L_DelkaCesty,
             QStringLiteral("Kroku mimo zvedy: ") + QString::number(Dokument.Bezpecna.Kroku));
  Renderer.DrawBezpecnaCesta(DXD_Main->Surface().Canvas(), Dokument.Data, Dokument.Bezpecna, -1);
  ReleaseAndPresent();
}

void TF_Main::StepBezpecnaCesta(int Tag) {
  // The way's steps 0..Kroku move as a path of Kroku + 1 cells does.
  std::int32_t& Krok = Dokument.AktualniKrok;
  Krok = PosunKrok(Krok, Tag, false, Dokument.Bezpecna.Kroku + 1);
  Dokument.TakeSnapshot();
  Renderer.DrawBludiste(DXD_Main->Surface(), Dokument.Data);
  Renderer.DrawBezpecnaCesta(DXD_Main->Surface().Canvas(), Dokument.Data, Dokument.Bezpecna, Krok);
  SetCaption(L_AktualniKrok, QString::number(Krok));
  ReleaseAndPresent();
}

}  // namespace orvela
