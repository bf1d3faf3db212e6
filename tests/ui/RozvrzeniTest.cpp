// The window's layout beyond its start-up size: the place of its frame on a small screen, the
// slider and the button row at wide and narrow sizes, the status line, result texts that are
// never cut, the cell label's whole text, the title naming the file, and the tool bar kept
// between starts.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <string>
#include <vector>

#include "tests/ui/MainFixture.h"
#include "ui/PametOkna.h"
#include "ui/RadaOvladacu.h"
#include "ui/Vysledek.h"

namespace ui_test {
namespace {

// The window on a screen's available area, its frame around it.
struct TUmisteni {
  const char* Nazev;
  QRect Volno;
  QMargins Ramecek;
  QRect Okno;
  QRect Cekane;
};

TEST(UmisteniOkna, TheWholeFrameLiesOnTheAvailableArea) {
  const QMargins Openbox(1, 22, 1, 5);
  const TUmisteni Pripady[] = {
      // The start-up window (840 x 908 with its menu) on a 1366 x 768 screen: as tall as the
      // screen takes with the frame, its frame's corner at the screen's.
      {"start-up on 1366x768", QRect(0, 0, 1366, 768), Openbox, QRect(0, 0, 840, 908),
       QRect(1, 22, 840, 741)},
      {"fits where it is", QRect(0, 0, 1920, 1080), Openbox, QRect(100, 100, 840, 908),
       QRect(100, 100, 840, 908)},
      {"off the right edge", QRect(0, 0, 1366, 768), Openbox, QRect(900, 30, 600, 400),
       QRect(765, 30, 600, 400)},
      {"above a panel at the top", QRect(0, 30, 1366, 738), Openbox, QRect(0, 0, 840, 600),
       QRect(1, 52, 840, 600)},
      {"larger both ways", QRect(0, 0, 800, 600), Openbox, QRect(-50, -50, 900, 900),
       QRect(1, 22, 798, 573)},
      {"no frame", QRect(0, 0, 1366, 768), QMargins(), QRect(0, 0, 840, 908),
       QRect(0, 0, 840, 768)},
  };
  for (const TUmisteni& P : Pripady) {
    SCOPED_TRACE(P.Nazev);
    const QRect Misto = orvela::UmisteniOkna(P.Volno, P.Ramecek, P.Okno);
    EXPECT_EQ(Misto, P.Cekane);
    EXPECT_TRUE(P.Volno.contains(Misto.marginsAdded(P.Ramecek)));
  }
}

// The forms of a result's text, whole first.
TEST(TvaryVysledku, FromTheWholeTextToTheShortest) {
  const std::pair<const char*, QStringList> Pripady[] = {
      {"Delka cesty: 7", {"Delka cesty: 7", "Delka: 7"}},
      {"Kroku mimo zvedy: 331", {"Kroku mimo zvedy: 331", "Kroku: 331"}},
      {"Prekazek k odstraneni: 1", {"Prekazek k odstraneni: 1", "Prekazek: 1"}},
      {"Seed: 18446744073709551615", {"Seed: 18446744073709551615"}},
      {"Perioda hlidek: -1", {"Perioda hlidek: -1", "Perioda: -1"}},
      {"Reseni selze v kroku 3: tahy skoncily na 2,0 pred televizi",
       {"Reseni selze v kroku 3: tahy skoncily na 2,0 pred televizi",
        "Reseni: tahy skoncily na 2,0 pred televizi", "Reseni selze v kroku 3"}},
      {"L_DelkaCesty", {"L_DelkaCesty"}},
  };
  for (const auto& [Text, Tvary] : Pripady) {
    EXPECT_EQ(orvela::TvaryVysledku(QString::fromLatin1(Text)), Tvary) << Text;
  }
}

class RozvrzeniTest : public MainWindowTest {
 protected:
  QSize Start() const { return QSize(840, 887 + Main.menuBar()->sizeHint().height()); }
  void Resize(QSize Velikost) {
    Main.resize(Velikost);
    QCoreApplication::processEvents();
  }
  QToolButton* Dalsi() const { return Main.RadaOvladacu->Dalsi(); }
  std::vector<QPushButton*> Tlacitka() const {
    return {Main.B_FindCesta, Main.B_Vzad, Main.B_Vpred, Main.B_Prehrat, Main.B_Paint};
  }
  // The width of a label that shows: within the client area, and left of the next control.
  static int ViditelnaSirka(const QLabel& Label, const QWidget* Dalsi) {
    const int Prava = Dalsi != nullptr ? Dalsi->x() : Label.parentWidget()->width();
    return std::min(Label.width(), Prava - Label.x());
  }
};

TEST_F(RozvrzeniTest, TheStartUpRowShowsWholeAndTheStatusLineHides) {
  ASSERT_EQ(Main.size(), Start());
  EXPECT_EQ(Main.TB_Krok->geometry(), QRect(8, 36, 820, 18));
  for (QPushButton* T : Tlacitka()) {
    EXPECT_TRUE(T->isVisible()) << T->objectName().toStdString();
  }
  EXPECT_FALSE(Dalsi()->isVisible());
  EXPECT_FALSE(Main.SB_Stav->isVisible());
  EXPECT_EQ(Main.centralWidget()->size(), QSize(840, 887));
}

// Wider and taller: the slider spans the width the view does, the status line shows with the
// client area still at least its start-up height; back at the start-up size all is as before.
TEST_F(RozvrzeniTest, WiderTheSliderSpansTheWindowTallerTheStatusLineShows) {
  struct TVelikost {
    QSize Pridat;
    int Slider;
    bool Stav;
  };
  const int Stav = Main.SB_Stav->sizeHint().height();
  const TVelikost Velikosti[] = {
      {QSize(300, 0), 1120, false}, {QSize(500, Stav - 1), 1320, false},
      {QSize(0, Stav), 820, true},  {QSize(260, 300), 1080, true},
      {QSize(0, 0), 820, false},
  };
  for (const TVelikost& V : Velikosti) {
    SCOPED_TRACE(V.Slider);
    Resize(Start() + V.Pridat);
    EXPECT_EQ(Main.TB_Krok->geometry(), QRect(8, 36, V.Slider, 18));
    EXPECT_EQ(Main.TB_Krok->width(), Main.DXD_Main->width());
    EXPECT_EQ(Main.SB_Stav->isVisible(), V.Stav);
    EXPECT_GE(Main.centralWidget()->height(), 887);
    EXPECT_FALSE(Dalsi()->isVisible());
  }
  EXPECT_EQ(Main.centralWidget()->size(), QSize(840, 887));
  EXPECT_EQ(Main.DXD_Main->geometry(), QRect(8, 56, 820, 820));
}

// Narrower than the row: the buttons that do not fit hide, "»" offers each of them, and its
// item runs the button's command.
TEST_F(RozvrzeniTest, NarrowerEveryButtonStaysReachableThroughTheMoreButton) {
  struct TUzka {
    int Klient;
    std::vector<const char*> Skryte;
  };
  const TUzka Sirky[] = {
      {780, {}},
      {700, {"B_Paint"}},
      {540, {"B_Vpred", "B_Prehrat", "B_Paint"}},
      {200, {"B_FindCesta", "B_Vzad", "B_Vpred", "B_Prehrat", "B_Paint"}},
  };
  MakeMaze({"&..#"});
  for (const TUzka& U : Sirky) {
    SCOPED_TRACE(U.Klient);
    Resize(QSize(U.Klient, Start().height()));
    ASSERT_EQ(Main.centralWidget()->width(), U.Klient);
    std::vector<std::string> Skryte;
    for (QPushButton* T : Tlacitka()) {
      if (!T->isVisible()) {
        Skryte.push_back(T->objectName().toStdString());
      } else {
        EXPECT_LE(T->geometry().right(), U.Klient) << T->objectName().toStdString();
        EXPECT_FALSE(T->geometry().intersects(Dalsi()->geometry()) && Dalsi()->isVisible());
      }
    }
    EXPECT_EQ(Skryte, std::vector<std::string>(U.Skryte.begin(), U.Skryte.end()));
    EXPECT_EQ(Dalsi()->isVisible(), !U.Skryte.empty());
    if (U.Skryte.empty()) {
      continue;
    }
    EXPECT_LE(Dalsi()->geometry().right(), U.Klient);
    // The menu, opened by a click on "»", holds the hidden buttons' captions in order.
    QStringList Polozky;
    QTimer::singleShot(0, [&] {
      if (auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (const QAction* A : Menu->actions()) {
          Polozky.append(A->text());
        }
        Menu->close();
      }
    });
    QTest::mouseClick(Dalsi(), Qt::LeftButton);
    QStringList Cekane;
    for (const char* Jmeno : U.Skryte) {
      Cekane.append(Main.findChild<QPushButton*>(QString::fromLatin1(Jmeno))->text());
    }
    EXPECT_EQ(Polozky, Cekane);
  }
  // "Vykreslit" through the menu draws the maze as the button does.
  const int Pred = Presents();
  QTimer::singleShot(0, [&] {
    if (auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* A : Menu->actions()) {
        if (A->text() == Main.B_Paint->text()) {
          Menu->setActiveAction(A);
          QTest::keyClick(Menu, Qt::Key_Return);
          return;
        }
      }
      Menu->close();
    }
  });
  QTest::mouseClick(Dalsi(), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_GT(Presents(), Pred);
  EXPECT_EQ(CellColour({1, 0}), WhitePx);
  Resize(Start());
  for (QPushButton* T : Tlacitka()) {
    EXPECT_TRUE(T->isVisible()) << T->objectName().toStdString();
  }
  EXPECT_FALSE(Dalsi()->isVisible());
  EXPECT_EQ(Main.B_Paint->geometry(), QRect(688, 8, 75, 25));
}

// Every result text reads in full at the start-up size: what the label shows ends before
// "Nalezt cestu" and is whole in it, the tooltip and the status line hold the whole text, and a
// number the result gives shows in the label.
TEST_F(RozvrzeniTest, NoResultTextIsCut) {
  const char* Texty[] = {
      "Delka cesty: 7",
      "Kroku mimo zvedy: 331",
      "Prekazek k odstraneni: 1",
      "Perioda hlidek: 1234",
      "Seed: 18446744073709551615",
      "Reseni selze v kroku 3: tahy skoncily na 2,0 pred televizi",
  };
  QLabel& Label = *Main.L_DelkaCesty;
  const int Sirka = Main.B_FindCesta->x() - 4 - Label.x();
  for (const char* T : Texty) {
    SCOPED_TRACE(T);
    const QString Cely = QString::fromLatin1(T);
    orvela::ShowVysledek(Label, Cely, Sirka, Main.L_StavVysledku);
    EXPECT_EQ(Label.pos(), QPoint(8, 8));
    EXPECT_LE(Label.sizeHint().width(), ViditelnaSirka(Label, Main.B_FindCesta));
    EXPECT_LE(Label.geometry().right(), Main.B_FindCesta->x() - 1);
    EXPECT_EQ(orvela::CelyVysledek(Label), Cely);
    EXPECT_EQ(Main.L_StavVysledku->text(), Cely);
    EXPECT_EQ(Label.toolTip(), Label.text() == Cely ? QString() : Cely);
    const QString Hodnota = Cely.mid(Cely.indexOf(QStringLiteral(": ")) + 2);
    bool Cislo = false;
    Hodnota.toLongLong(&Cislo);
    if (Cislo && Hodnota.size() < 10) {
      EXPECT_TRUE(Label.text().endsWith(Hodnota)) << Label.text().toStdString();
    }
  }
}

// Through the real commands: the obstacles' count shows whole in its shorter form, the status
// line holds the whole text once the window is taller.
TEST_F(RozvrzeniTest, TheObstaclesCountShowsItsNumberAndTheStatusLineTheWholeText) {
  MakeMaze({
      "&.X.Q#",
      "XXXXXX",
  });
  Main.MI_FindPrekazky->trigger();
  const QString Cely = QStringLiteral("Prekazek k odstraneni: 2");
  EXPECT_EQ(orvela::CelyVysledek(*Main.L_DelkaCesty), Cely);
  EXPECT_TRUE(Main.L_DelkaCesty->text().endsWith(QStringLiteral(": 2")));
  EXPECT_LE(Main.L_DelkaCesty->geometry().right(), Main.B_FindCesta->x() - 1);
  EXPECT_LE(Main.L_DelkaCesty->sizeHint().width(), Main.L_DelkaCesty->width());
  if (Main.L_DelkaCesty->text() != Cely) {
    EXPECT_EQ(Main.L_DelkaCesty->toolTip(), Cely);
  }
  EXPECT_FALSE(Main.SB_Stav->isVisible());
  Resize(Start() + QSize(0, 100));
  EXPECT_TRUE(Main.SB_Stav->isVisible());
  EXPECT_TRUE(Main.L_StavVysledku->isVisible());
  EXPECT_EQ(Main.L_StavVysledku->text(), Cely);
  EXPECT_LE(Main.L_StavVysledku->sizeHint().width(), Main.L_StavVysledku->width());
}

// The cell label shows its whole text for every tool, at the far corner of an 80 x 80 maze:
// right of "Vykreslit", within the client area, above the slider, its lines whole.
TEST_F(RozvrzeniTest, TheCellLabelShowsItsWholeTextForEveryTool) {
  MakeMaze(std::vector<std::string>(80, "&" + std::string(78, '.') + "#"));
  Click(Main.B_Paint);
  const std::vector<QAction*> Nastroje = {
      Main.PM_DrawZed, Main.PM_DrawVolno,  Main.PM_PlaceOrvela, Main.PM_PlaceTelevizor,
      Main.PM_AddZved, Main.PM_RemoveZved, Main.PM_DrawCara,    Main.PM_DrawObdelnik,
      Main.PM_Vyplnit, Main.PM_Vybrat};
  for (QAction* Nastroj : Nastroje) {
    SCOPED_TRACE(Nastroj->text().toStdString());
    Nastroj->trigger();
    QTest::mouseMove(Main.DXD_Main->viewport(), QPoint(795, 795));
    const QLabel& L = *Main.L_Bunka;
    ASSERT_TRUE(L.text().endsWith(QStringLiteral("79, 79"))) << L.text().toStdString();
    EXPECT_EQ(L.pos(), QPoint(770, 8));
    EXPECT_LE(L.geometry().right(), Main.centralWidget()->width() - 1);
    EXPECT_GE(L.x(), Main.B_Paint->geometry().right() + 1);
    // Two lines fit above the slider; a tool's name wider than the room alone takes a third.
    const bool JmenoSirsi = L.fontMetrics().horizontalAdvance(Nastroj->text()) > L.width() &&
                            Nastroj->text().contains(' ');
    if (!JmenoSirsi) {
      EXPECT_LE(L.geometry().bottom(), Main.TB_Krok->y() - 1) << "over the slider";
    }
    // Every line of the text within the label's width, all lines within its height.
    const QFontMetrics M = L.fontMetrics();
    const QRect Potreba = M.boundingRect(QRect(0, 0, L.width(), 1000), Qt::TextWordWrap, L.text());
    EXPECT_LE(Potreba.width(), L.width());
    EXPECT_LE(Potreba.height(), L.height());
    QTest::mouseMove(Main.DXD_Main->viewport(), QPoint(-5, -5));
  }
}

// The title names the file once one is open, with the level's title when it has one, and
// shows the unsaved state through the placeholder; without a file it stays "Orvela".
TEST_F(RozvrzeniTest, TheTitleNamesTheFileOnceOneIsOpen) {
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("Orvela"));
  QTemporaryDir Slozka;
  ASSERT_TRUE(Slozka.isValid());
  struct TTitulek {
    const char* Soubor;
    const char* Dodatek;
    const char* Titulek;
  };
  const TTitulek Pripady[] = {
      {"labyrint.txt", "", "labyrint.txt[*] \u2014 Orvela"},
      {"chodba.bludiste", "Nazev: Chodba\r\n", "chodba.bludiste[*] \u2014 Chodba \u2014 Orvela"},
  };
  for (const TTitulek& P : Pripady) {
    SCOPED_TRACE(P.Soubor);
    const QString Jmeno = Slozka.filePath(QString::fromLatin1(P.Soubor));
    QFile Soubor(Jmeno);
    ASSERT_TRUE(Soubor.open(QIODevice::WriteOnly));
    Soubor.write((std::string("3 1\r\n&.#\r\n") + P.Dodatek).c_str());
    Soubor.close();
    Dialogs.OpenAnswers.push_back(Jmeno);
    Main.MI_Open->trigger();
    ASSERT_TRUE(Dialogs.Boxes.empty()) << Dialogs.Boxes[0].Text.toStdString();
    EXPECT_EQ(Main.windowTitle(), QString::fromUtf8(P.Titulek));
    EXPECT_FALSE(Main.isWindowModified());
    Main.PM_DrawZed->trigger();
    QTest::mouseClick(Main.DXD_Main->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(15, 5));
    EXPECT_TRUE(Main.isWindowModified());
    EXPECT_EQ(Main.windowTitle(), QString::fromUtf8(P.Titulek));
    Main.PM_Undo->trigger();
    EXPECT_FALSE(Main.isWindowModified());
  }
}

// The tool bar shown at the close shows at the next start; with nothing stored it is hidden.
TEST(PametOknaListy, TheToolBarShownAtTheCloseShowsAtTheNextStart) {
  QSettings().remove(QStringLiteral("okno"));
  testing_support::TRecordingDialogs Dialogs;
  for (const bool Zobrazit : {true, false}) {
    SCOPED_TRACE(Zobrazit);
    {
      orvela::TF_Main Main;
      Main.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main));
      EXPECT_FALSE(Main.TB_Nastroje->isVisible());
      Main.MI_Nastroje->setChecked(Zobrazit);
      Main.close();
    }
    orvela::TF_Main Main;
    Main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main));
    EXPECT_EQ(Main.TB_Nastroje->isVisible(), Zobrazit);
    EXPECT_EQ(Main.MI_Nastroje->isChecked(), Zobrazit);
    Main.MI_Nastroje->setChecked(false);
    Main.close();
  }
  QSettings().remove(QStringLiteral("okno"));
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

}  // namespace
}  // namespace ui_test
