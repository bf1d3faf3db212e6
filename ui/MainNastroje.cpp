// The main window's editing tools: their menu items, the selection's commands with the
// clipboard, the resize, the history window, the toolbar and the keyboard's cell cursor.
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QUndoStack>
#include <QUndoView>
#include <QVBoxLayout>
#include <memory>
#include <string>

#include "maze/Cesta.h"
#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/QtObraz.h"
#include "render/Trasy.h"
#include "ui/Main.h"
#include "ui/NastrojHlidky.h"
#include "ui/Velikost.h"
#include "ui/Zved.h"

namespace orvela {

namespace {

void SetCaption(QLabel* Label, const QString& Text) {
  Label->setText(Text);
  Label->adjustSize();
}

void Warn(const QString& Text) {
  platform::ApplicationMessageBox(Text, QStringLiteral("Varovani"), platform::MB_ICONWARNING);
}

QString ToQString(const std::u16string& Text) {
  return QString(reinterpret_cast<const QChar*>(Text.data()), static_cast<qsizetype>(Text.size()));
}

// The block's picture as the view draws cells: white squares in black grid lines, walls red,
// other obstacles grey, the figures and the scouts' starts as black dots.
QImage ObrazekBloku(const TBlok& Blok) {
  QImage Obraz(VelikostBunky * Blok.Sirka + 1, VelikostBunky * Blok.Vyska + 1,
               QImage::Format_RGB32);
  Obraz.fill(Qt::black);
  QPainter P(&Obraz);
  for (int Y = 0; Y < Blok.Vyska; ++Y) {
    for (int X = 0; X < Blok.Sirka; ++X) {
      const char16_t C = Blok.Bunka(X, Y);
      const QColor Barva = C == u'.'   ? QColor(Qt::white)
                           : C == u'X' ? platform::QColorOf(BarvaZdi)
                                       : QColor(Qt::gray);
      P.fillRect(platform::QRectOf(CtverecBunky({X, Y})), Barva);
    }
  }
  const auto Tecka = [&P](TPoint C) {
    P.fillRect(platform::QRectOf(CtverecBunky(C)).adjusted(2, 2, -2, -2), Qt::black);
  };
  if (Blok.SOrvelou) {
    Tecka(Blok.Orvela);
  }
  if (Blok.STelevizorem) {
    Tecka(Blok.Televizor);
  }
  for (const TZved& Z : Blok.Zvedove) {
    Tecka(Z.Pos);
  }
  return Obraz;
}

// The tools' 16 x 16 icons, drawn in the product's colours, in the order the tools are added.
QIcon IkonaNastroje(int Index) {
  QPixmap Obraz(16, 16);
  Obraz.fill(Qt::transparent);
  QPainter P(&Obraz);
  P.setPen(Qt::black);
  const auto Pismeno = [&P](const char* Text) {
    QFont F = P.font();
    F.setPixelSize(11);
    F.setBold(true);
    P.setFont(F);
    P.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromLatin1(Text));
  };
  switch (Index) {
    case 0:  // the wall brush
      P.fillRect(2, 2, 12, 12, platform::QColorOf(BarvaZdi));
      P.drawRect(2, 2, 11, 11);
      break;
    case 1:  // the free brush
      P.fillRect(2, 2, 12, 12, Qt::white);
      P.drawRect(2, 2, 11, 11);
      break;
    case 2:
      Pismeno("O");
      break;
    case 3:
      P.drawRect(2, 3, 11, 8);
      P.drawLine(5, 13, 10, 13);
      break;
    case 4:
      Pismeno("Z+");
      break;
    case 5:
      Pismeno("Z-");
      break;
    case 6:  // the line
      P.setPen(QPen(platform::QColorOf(BarvaZdi), 2));
      P.drawLine(2, 13, 13, 2);
      break;
    case 7:  // the rectangle
      P.setPen(QPen(platform::QColorOf(BarvaZdi), 2));
      P.drawRect(3, 3, 10, 10);
      break;
    case 8:  // the fill
      P.fillRect(2, 2, 12, 12, platform::QColorOf(BarvaZdi));
      P.fillRect(6, 6, 4, 4, Qt::white);
      break;
    case 9: {  // the selection
      QPen Pero(Qt::black, 1, Qt::DashLine);
      P.setPen(Pero);
      P.drawRect(2, 2, 11, 11);
      break;
    }
    default:  // the patrol: a route with its arrow
      P.setPen(QPen(platform::QColorOf(BarvaVybraneTrasy), 2));
      P.drawLine(3, 12, 3, 4);
      P.drawLine(3, 4, 12, 4);
      P.drawLine(12, 4, 9, 1);
      P.drawLine(12, 4, 9, 7);
      break;
  }
  return QIcon(Obraz);
}

}  // namespace

void TF_Main::VlozNastroje(QMenu& Menu) {
  TKontextNastroju Kontext;
  Kontext.Dokument = &Dokument;
  Kontext.Nahled = [this] { Prekreslit(false); };
  Kontext.Varuj = [](const QString& Text) {
    platform::ApplicationMessageBox(Text, QStringLiteral("Varovani"), platform::MB_ICONWARNING);
  };
  Kontext.ZeptejTrasu = [this](QString& Trasa) {
    return F_Zved != nullptr && F_Zved->ShowZved(Trasa);
  };
  Kontext.UpravTrasu = [this](QString& Trasa) {
    return F_Zved != nullptr && F_Zved->EditZved(Trasa);
  };
  Nastroje = new TSpravceNastroju(std::move(Kontext), this);
  AG_Nastroje = Nastroje->Skupina();
  TKontextNastroju& K = Nastroje->Kontext();
  auto Malovani = [&K](const char* Nazev, char16_t Hodnota) {
    return std::make_unique<TNastrojMalovani>(K, QString::fromLatin1(Nazev), Hodnota);
  };
  auto Volno = Malovani("Kreslit volno", u'.');
  TNastroj* VolnoNastroj = Volno.get();
  PM_DrawZed = Nastroje->Add(Malovani("Kreslit zed", u'X'), &Menu, "PM_DrawZed", Qt::Key_B);
  PM_DrawVolno = Nastroje->Add(std::move(Volno), &Menu, "PM_DrawVolno", Qt::Key_E);
  Nastroje->SetVolno(VolnoNastroj);
  PM_PlaceOrvela = Nastroje->Add(
      std::make_unique<TNastrojFigury>(K, QStringLiteral("Umistit Orvelu"), TFigura::Orvela), &Menu,
      "PM_PlaceOrvela", Qt::Key_O);
  PM_PlaceTelevizor = Nastroje->Add(
      std::make_unique<TNastrojFigury>(K, QStringLiteral("Umistit televizor"), TFigura::Televizor),
      &Menu, "PM_PlaceTelevizor", Qt::Key_T);
  PM_AddZved =
      Nastroje->Add(std::make_unique<TNastrojPridatZveda>(K), &Menu, "PM_AddZved", Qt::Key_P);
  PM_RemoveZved =
      Nastroje->Add(std::make_unique<TNastrojOdebratZveda>(K), &Menu, "PM_RemoveZved", Qt::Key_D);
}

void TF_Main::VlozDalsiNastroje(QMenu& Menu) {
  TKontextNastroju& K = Nastroje->Kontext();
  PM_DrawCara = Nastroje->Add(std::make_unique<TNastrojCara>(K), &Menu, "PM_DrawCara", Qt::Key_L);
  PM_DrawObdelnik =
      Nastroje->Add(std::make_unique<TNastrojObdelnik>(K), &Menu, "PM_DrawObdelnik", Qt::Key_R);
  PM_Vyplnit = Nastroje->Add(std::make_unique<TNastrojVyplnit>(K), &Menu, "PM_Vyplnit", Qt::Key_F);
  auto VybratNastroj = std::make_unique<TNastrojVybrat>(K);
  Vybrat = VybratNastroj.get();
  PM_Vybrat = Nastroje->Add(std::move(VybratNastroj), &Menu, "PM_Vybrat", Qt::Key_S);
  auto HlidkaNastroj = std::make_unique<TNastrojHlidky>(K);
  Hlidka = HlidkaNastroj.get();
  PM_UpravitHlidku = Nastroje->Add(std::move(HlidkaNastroj), &Menu, "PM_UpravitHlidku", Qt::Key_U);
}

void TF_Main::ConnectNastroje() {
  // The single keys work while the view, to which their actions belong too, has the focus.
  for (QAction* Action : AG_Nastroje->actions()) {
    DXD_Main->addAction(Action);
  }
  connect(AG_Nastroje, &QActionGroup::triggered, this, [this] {
    if (Dokument.Bludiste != nullptr) {
      Prekreslit(false);  // the former tool's preview goes
    }
  });
  connect(DXD_Main, &platform::TDXDraw::PointerAt, this, [this](QPoint Pixel) {
    Command([&] { Nastroje->Hover(BunkaNaPixelu(platform::BodOf(Pixel))); });
  });
  connect(DXD_Main, &platform::TDXDraw::KeyPressed, this,
          [this](QKeyEvent* Event, bool& Prijato) { Command([&] { KeyView(Event, Prijato); }); });
  // A step chosen in the history window ends what a tool holds (the document announces the
  // change itself).
  connect(&Dokument.Kroky, &QUndoStack::indexChanged, this, [this] {
    if (!Dokument.Meni() && Dokument.Bludiste != nullptr) {
      Nastroje->Cancel();
    }
  });

  F_Velikost = new TF_Velikost(this);
  F_Velikost->hide();

  TB_Nastroje = new QToolBar(QStringLiteral("Nastroje"), this);
  TB_Nastroje->setObjectName(QStringLiteral("TB_Nastroje"));
  TB_Nastroje->setIconSize(QSize(16, 16));
  const QList<QAction*> Akce = AG_Nastroje->actions();
  for (int I = 0; I < Akce.size(); ++I) {
    Akce[I]->setIcon(IkonaNastroje(I));
    TB_Nastroje->addAction(Akce[I]);
  }
  addToolBar(TB_Nastroje);
  TB_Nastroje->hide();
  connect(MI_Nastroje, &QAction::toggled, TB_Nastroje, &QToolBar::setVisible);
}

QString TF_Main::PopisBunky(TPoint Cell) const {
  const TNastroj* N = Nastroje->Aktualni();
  const QString Bunka = QStringLiteral("%1, %2").arg(Cell.X).arg(Cell.Y);
  // The patrol tool names its selected scout after the cell.
  const QString Vyber = N != nullptr && N == Hlidka ? Hlidka->PopisVyberu() : QString();
  const QString Popis = Vyber.isEmpty() ? Bunka : QStringLiteral("%1 (%2)").arg(Bunka, Vyber);
  return N != nullptr ? N->Nazev() + QLatin1Char(' ') + Popis : Popis;
}

void TF_Main::WarnStav(TStavUpravy Stav) {
  switch (Stav) {
    case TStavUpravy::Hotovo:
      return;
    case TStavUpravy::Nevejde:
    case TStavUpravy::MimoBludiste:
      Warn(QStringLiteral("Blok se sem nevejde!"));
      return;
    case TStavUpravy::ZvedNelzeUmistit:
      Warn(QStringLiteral("Sem nelze zveda umistit!"));
      return;
    default:
      Warn(QStringLiteral("Sem nelze objekt umistit!"));
      return;
  }
}

namespace {

void PutOnClipboard(const TBlok& Blok) {
  auto* Data = new QMimeData;
  Data->setText(ToQString(BlokToText(Blok)));
  Data->setImageData(ObrazekBloku(Blok));
  QGuiApplication::clipboard()->setMimeData(Data);
}

}  // namespace

void TF_Main::PM_KopirovatClick() {
  TBlok Blok;
  if (Vybrat->Copy(Blok)) {
    PutOnClipboard(Blok);
  }
}

void TF_Main::PM_VyjmoutClick() {
  Nastroje->Cancel();
  TBlok Blok;
  if (!Vybrat->Vyber()) {
    return;
  }
  const TStavUpravy Stav = Vybrat->Cut(Blok);
  if (Stav == TStavUpravy::Hotovo) {
    PutOnClipboard(Blok);
  }
  WarnStav(Stav);
}

void TF_Main::PM_VlozitClick() {
  Nastroje->Cancel();
  const QString Text = QGuiApplication::clipboard()->text();
  TBlok Blok;
  const std::u16string Rows(reinterpret_cast<const char16_t*>(Text.utf16()),
                            static_cast<std::size_t>(Text.size()));
  if (ParseBlok(Rows, Blok) != TStavUpravy::Hotovo) {
    Warn(QStringLiteral("Schranka neobsahuje blok bludiste."));
    return;
  }
  PM_Vybrat->setChecked(true);
  // The block starts at the cursor, or at the selection's corner, and follows the pointer.
  TPoint Kde = Nastroje->Kurzor;
  if (!Nastroje->KurzorAktivni && Vybrat->Vyber()) {
    Kde = {Vybrat->Vyber()->X, Vybrat->Vyber()->Y};
  }
  Vybrat->StartVkladani(std::move(Blok), Kde);
}

void TF_Main::PM_SmazatClick() {
  Nastroje->Cancel();
  WarnStav(Vybrat->Clear());
}

void TF_Main::PM_FlipClick(bool Vodorovne) {
  Nastroje->Cancel();
  WarnStav(Vybrat->Flip(Vodorovne));
}

void TF_Main::PM_RotateDopravaClick() {
  Nastroje->Cancel();
  const TStavUpravy Stav = Vybrat->Rotate();
  if (Stav == TStavUpravy::Nevejde) {
    Warn(QStringLiteral("Otoceny vyber se do bludiste nevejde!"));
    return;
  }
  WarnStav(Stav);
}

void TF_Main::PM_VelikostClick() {
  Nastroje->Cancel();
  TBludiste& B = Dokument.Maze();
  TPoint Velikost{B.Sirka, B.Vyska};
  TKotva Kotva = TKotva::VlevoNahore;
  if (!F_Velikost->ShowVelikost(Velikost, Kotva)) {
    return;
  }
  TZmenaObsahu Zmena;
  TVypadle Vypadle;
  switch (ResizeBludiste(B, Velikost, Kotva, &Zmena, &Vypadle)) {
    case TStavUpravy::Hotovo:
      break;
    case TStavUpravy::Vypadne: {
      QStringList Co;
      if (Vypadle.Orvela) {
        Co << QStringLiteral("Orvela");
      }
      if (Vypadle.Televizor) {
        Co << QStringLiteral("televizor");
      }
      for (const std::int32_t Z : Vypadle.Zvedove) {
        Co << QStringLiteral("zved %1").arg(Z + 1);
      }
      Warn(QStringLiteral("Mimo bludiste by zustal: ") + Co.join(QStringLiteral(", ")));
      return;
    }
    default:
      Warn(QStringLiteral("Neplatne rozmery!"));
      return;
  }
  Vybrat->SetVyber(std::nullopt);
  Dokument.Zaznamenej(QStringLiteral("Zmenit velikost bludiste"), std::move(Zmena));
}

void TF_Main::PM_HistorieClick() {
  if (F_Historie == nullptr) {
    F_Historie = new QDialog(this);
    F_Historie->setObjectName(QStringLiteral("F_Historie"));
    F_Historie->setWindowTitle(QStringLiteral("Historie"));
    F_Historie->setModal(false);
    auto* View = new QUndoView(&Dokument.Kroky, F_Historie);
    View->setObjectName(QStringLiteral("LV_Historie"));
    View->setEmptyLabel(QStringLiteral("Puvodni stav"));
    auto* Layout = new QVBoxLayout(F_Historie);
    Layout->addWidget(View);
    F_Historie->resize(260, 320);
  }
  F_Historie->show();
  F_Historie->raise();
}

void TF_Main::KeyView(QKeyEvent* Event, bool& Prijato) {
  if (Dokument.Bludiste == nullptr) {
    return;
  }
  switch (Nastroje->KlavesaKurzoru(Event->key(), Event->modifiers(), Dokument.Maze())) {
    case TSpravceNastroju::TKlavesa::Nic:
      return;
    case TSpravceNastroju::TKlavesa::Pouzita:
      UpdateTitle();
      break;
    case TSpravceNastroju::TKlavesa::Posun:
      SetCaption(L_Bunka, PopisBunky(Nastroje->Kurzor));
      break;
  }
  Prijato = true;
  Prekreslit(false);
}

}  // namespace orvela
