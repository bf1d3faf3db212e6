// The level's panel ("Zobrazeni" > "Panel urovne") with real events: hidden at the start, its
// figures after opening, edits and undo, a change while a computation runs (its stale result
// never shown), its place remembered, the danger legend; the stored solution's commands
// "Ulozit reseni" and "Prehrat reseni"; the level's name in the title; the hint's wait.
#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSemaphore>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "maze/PrehledUrovne.h"
#include "maze/Reseni.h"
#include "render/MapaNebezpeci.h"
#include "tests/ui/MainFixture.h"
#include "ui/Hra.h"
#include "ui/PanelUrovne.h"
#include "ui/Vysledek.h"

namespace ui_test {
namespace {

using orvela::TPoint;

// A corridor of 7 cells to the television at (6, 0); a scout goes from (3, 0) into (3, 1) and
// back, on (3, 0) at the even steps. The shortest path and the fewest safe steps: 6.
const QByteArray Chodba = "7 2\r\n&..@v..#\r\nXXX.XXX\r\n";

// Fixture for the level panel: files are written to a temporary folder and opened through the
// recorded open dialog, and panel labels are looked up by object name. The "PanelUrovne" settings
// group is cleared on both ends, so windows a test creates itself see only what that test stored.
class PanelUrovneTest : public MainWindowTest {
 protected:
  // Main already exists when this body runs. So clearing the group matters for the second windows
  // built later in a test, not for Main.
  PanelUrovneTest() {
    QSettings().remove(QStringLiteral("PanelUrovne"));
    EXPECT_TRUE(Dir.isValid());
  }
  // Removed again so a later test's windows do not start with a visible or floating panel left by
  // this one.
  ~PanelUrovneTest() override { QSettings().remove(QStringLiteral("PanelUrovne")); }

  QString PathOf(const char* Name) const { return Dir.filePath(QString::fromLatin1(Name)); }
  // A failed ASSERT here returns only from this helper. The caller goes on, but the test is
  // already marked failed.
  void Write(const char* Name, const QByteArray& Bytes) const {
    QFile File(PathOf(Name));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly)) << Name;
    ASSERT_EQ(File.write(Bytes), Bytes.size());
  }
  // An unreadable or missing file reads as an empty array, so it never equals any non-empty
  // expected content.
  QByteArray Read(const char* Name) const {
    QFile File(PathOf(Name));
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
  }
  // The answer must be queued before the trigger, because the recording dialogs hand the open
  // dialog the first queued path.
  void Open(const char* Name, const QByteArray& Bytes) {
    Write(Name, Bytes);
    Dialogs.OpenAnswers.push_back(PathOf(Name));
    Main.MI_Open->trigger();
  }
  // Centre gives the cell's middle in view coordinates, so a click always lands inside the
  // intended cell.
  void ClickCell(TPoint Cell, Qt::MouseButton Button = Qt::LeftButton) {
    QTest::mouseClick(Main.DXD_Main, Button, Qt::NoModifier, Centre(Cell));
  }
  void Key(Qt::Key K) { QTest::keyClick(Main.DXD_Main, K); }

  orvela::TPanelUrovne& Panel() { return *Main.PanelUrovne; }
  QString Text(const char* Name) {
    const auto* Label = Panel().findChild<QLabel*>(QString::fromLatin1(Name));
    return Label != nullptr ? Label->text() : QStringLiteral("<none>");
  }
  // A panel label counts as marked when it is disabled. A missing label is never marked, so
  // ShowsDocument reports it through its text instead.
  bool Marked(const char* Name) {
    const auto* Label = Panel().findChild<QLabel*>(QString::fromLatin1(Name));
    return Label != nullptr && !Label->isEnabled();
  }
  // Shows the panel by its menu item and waits for its figures.
  void ShowPanel() {
    Main.MI_PanelUrovne->trigger();
    ASSERT_TRUE(Panel().isVisible());
    // Showing starts a computation, and the figures count only once the panel says they are
    // current.
    ASSERT_TRUE(WaitCurrent());
  }
  // Spins the event loop for up to 10 s. It returns false on timeout, so callers can ASSERT on it.
  bool WaitCurrent() {
    return QTest::qWaitFor([&] { return Panel().Aktualni(); }, 10000);
  }
  // The panel's figures are those of the document's content as the model measures it.
  ::testing::AssertionResult ShowsDocument() {
    // Expected figures are measured directly from the document's maze in the test thread,
    // independent of the panel's own computation.
    const orvela::TPrehledUrovne Ocekavane =
        orvela::MeasurePrehled(Maze(), orvela::ReseniUrovne(Maze()));
    // A stale panel fails here before any label is compared, since its labels could match by
    // chance.
    if (!Panel().Aktualni()) {
      return ::testing::AssertionFailure() << "not up to date";
    }
    const orvela::TUkazatele& U = Panel().Zobrazeno()->Ukazatele;
    const orvela::TUkazatele& O = Ocekavane.Ukazatele;
    // Pairs each label's object name with the text the model's value should give. A negative
    // KrokuCesty or Kroku stands for no way and shows as "zadna".
    const std::vector<std::pair<const char*, QString>> Hodnoty = {
        {"L_KrokuCesty", O.KrokuCesty() >= 0 ? QStringLiteral("%1 kroku").arg(O.KrokuCesty())
                                             : QStringLiteral("zadna")},
        {"L_KrokuMimoZvedy",
         O.Kroku >= 0 ? QStringLiteral("%1 kroku").arg(O.Kroku) : QStringLiteral("zadna")},
        {"L_Zdrzeni", orvela::TextUkazatele(O.Zdrzeni)},
        {"L_Cekani", orvela::TextUkazatele(O.Cekani)},
        {"L_Nejblize", orvela::TextUkazatele(O.Nejblize)},
        {"L_BezpecnychCest", orvela::TextBezpecnychCest(O.BezpecnychCest)},
        {"L_Perioda", QString::number(O.Perioda)},
        {"L_Odboceni", orvela::TextUkazatele(O.Odboceni)},
        {"L_Rozhodnuti", orvela::TextUkazatele(O.Rozhodnuti)},
        {"L_Slepych", QString::number(O.Slepych)},
        {"L_Krizovatek", QString::number(O.Krizovatek)},
        {"L_Smycek", QString::number(O.Smycek)},
        {"L_Prekazek", orvela::TextUkazatele(O.Prekazek)},
        {"L_Reseni", QString::fromStdString(orvela::PopisReseni(Ocekavane.Reseni))},
    };
    // Text alone is not enough: a label with the right text that is still disabled would be
    // showing a stale figure.
    for (const auto& [Jmeno, Hodnota] : Hodnoty) {
      if (Text(Jmeno) != Hodnota || Marked(Jmeno)) {
        return ::testing::AssertionFailure() << Jmeno << " shows " << Text(Jmeno).toStdString()
                                             << (Marked(Jmeno) ? " (marked)" : "")
                                             << ", the model gives " << Hodnota.toStdString();
      }
    }
    // Besides the labels, the figures the panel keeps are checked against the model for Kroku and
    // BezpecnychCest.
    if (U.Kroku != O.Kroku || U.BezpecnychCest != O.BezpecnychCest) {
      return ::testing::AssertionFailure() << "the figures kept differ from the model's";
    }
    return ::testing::AssertionSuccess();
  }

  QTemporaryDir Dir;
};

TEST_F(PanelUrovneTest, HiddenAtTheStartAndShownByItsCheckableMenuItem) {
  EXPECT_EQ(Main.MI_PanelUrovne->text(), QStringLiteral("Panel urovne"));
  EXPECT_TRUE(Main.MI_PanelUrovne->isCheckable());
  EXPECT_FALSE(Main.MI_PanelUrovne->isChecked());
  EXPECT_FALSE(Panel().isVisible());
  EXPECT_EQ(Panel().windowTitle(), QStringLiteral("Uroven"));
  EXPECT_EQ(Main.dockWidgetArea(&Panel()), Qt::RightDockWidgetArea);
  // A hidden panel must not start a computation, so Pocita is false until ShowPanel.
  EXPECT_FALSE(Panel().Pocita()) << "hidden, it computes nothing";
  ShowPanel();
  EXPECT_TRUE(Main.MI_PanelUrovne->isChecked());
  EXPECT_EQ(Text("L_Stav"), QStringLiteral("Aktualni"));
  Main.MI_PanelUrovne->trigger();
  EXPECT_FALSE(Panel().isVisible());
  EXPECT_FALSE(Main.MI_PanelUrovne->isChecked());
}

TEST_F(PanelUrovneTest, FiguresFollowOpeningEditsAndUndo) {
  // Six moves right take the player from (0,0) to the television at (6,0). She is on (3,0) at step
  // 3, an odd step, when the scout is below.
  Open("chodba.txt", Chodba + "Reseni: >>>>>>\r\n");
  ShowPanel();
  EXPECT_EQ(Text("L_ExistujeBezpecna"), QStringLiteral("ano"));
  EXPECT_EQ(Text("L_KrokuCesty"), QStringLiteral("6 kroku"));
  EXPECT_EQ(Text("L_KrokuMimoZvedy"), QStringLiteral("6 kroku"));
  EXPECT_EQ(Text("L_Zdrzeni"), QStringLiteral("0"));
  EXPECT_EQ(Text("L_Perioda"), QStringLiteral("2"));
  EXPECT_EQ(Text("L_Reseni"), QStringLiteral("Reseni plati: 6 kroku"));
  EXPECT_TRUE(ShowsDocument());

  // A wall across the corridor: no way at all, the solution runs into it.
  Main.PM_DrawZed->trigger();
  // The solution's fifth move goes from (4,0) into (5,0), so after this wall it fails "v kroku 5".
  ClickCell({5, 0});
  // The marking and "Pocitam..." appear synchronously with the edit, before the new figures
  // arrive.
  EXPECT_TRUE(Marked("L_KrokuCesty")) << "the figures of the old content are marked at once";
  EXPECT_EQ(Text("L_Stav"), QStringLiteral("Pocitam..."));
  ASSERT_TRUE(WaitCurrent());
  EXPECT_EQ(Text("L_ExistujeBezpecna"), QStringLiteral("ne"));
  EXPECT_EQ(Text("L_KrokuCesty"), QStringLiteral("zadna"));
  EXPECT_EQ(Text("L_BezpecnychCest"), QStringLiteral("0"));
  EXPECT_EQ(Text("L_Reseni"), QStringLiteral("Reseni selze v kroku 5: tah do zdi na 5,0"));
  EXPECT_TRUE(ShowsDocument());

  // Undo and redo each change the content, so each starts a new computation that must be waited
  // for.
  Main.PM_Undo->trigger();
  ASSERT_TRUE(WaitCurrent());
  EXPECT_EQ(Text("L_Reseni"), QStringLiteral("Reseni plati: 6 kroku"));
  EXPECT_TRUE(ShowsDocument());
  Main.PM_Redo->trigger();
  ASSERT_TRUE(WaitCurrent());
  EXPECT_EQ(Text("L_KrokuCesty"), QStringLiteral("zadna"));
  EXPECT_TRUE(ShowsDocument());
}

TEST_F(PanelUrovneTest, ChangeDuringAComputationDropsItsResult) {
  QSemaphore Zacal;
  QSemaphore Pokracuj;
  // A computation started; the window's events go on meanwhile.
  const auto Started = [&] { return QTest::qWaitFor([&] { return Zacal.tryAcquire(); }, 5000); };
  // The replacement computation signals its start through Zacal, then blocks on Pokracuj. This
  // blocks the computation only; the window keeps handling the menu triggers below while it waits.
  Panel().SetVypocet([&](const orvela::TSnimekUrovne& S) {
    Zacal.release();
    Pokracuj.acquire();
    return orvela::MeasurePrehled(S.Data, S.Reseni);
  });
  // Records the L_KrokuCesty text at each Obnoveno, giving a history of every result that reached
  // the labels.
  std::vector<QString> Zobrazeno;
  QObject::connect(&Panel(), &orvela::TPanelUrovne::Obnoveno, &Panel(),
                   [&] { Zobrazeno.push_back(Text("L_KrokuCesty")); });
  Open("chodba.txt", Chodba);
  Main.MI_PanelUrovne->trigger();
  ASSERT_TRUE(Started()) << "showing the panel computes";
  // One release lets exactly one held computation finish.
  Pokracuj.release();
  ASSERT_TRUE(WaitCurrent());
  ASSERT_EQ(Zobrazeno, std::vector<QString>{QStringLiteral("6 kroku")});

  // An edit starts a computation, held; a second edit while it runs goes through at once.
  Main.PM_DrawZed->trigger();
  // The wall's computation is now held, so the undo below happens while it runs.
  ClickCell({5, 0});
  ASSERT_TRUE(Started());
  ASSERT_TRUE(Panel().Pocita());
  Main.PM_Undo->trigger();
  // Pole is indexed [x][y]; the undo has already restored the free cell without waiting for the
  // figures.
  EXPECT_EQ(Maze().Pole[5][0], u'.') << "editing does not wait for the figures";
  EXPECT_TRUE(Marked("L_KrokuCesty"));
  // The first result (the wall's) comes and is dropped; the latest content's is computed next.
  Pokracuj.release();
  ASSERT_TRUE(Started()) << "the latest snapshot is computed after the stale one";
  // Gives a wrongly shown stale result time to reach Obnoveno; the history staying at one entry
  // shows none did.
  QTest::qWait(50);
  EXPECT_EQ(Zobrazeno.size(), 1u) << "the stale result is never shown";
  EXPECT_FALSE(Panel().Aktualni());
  EXPECT_EQ(Text("L_Stav"), QStringLiteral("Pocitam..."));
  EXPECT_TRUE(Marked("L_KrokuCesty"));
  // The second release finishes the latest snapshot, adding the second "6 kroku" entry.
  Pokracuj.release();
  ASSERT_TRUE(WaitCurrent());
  EXPECT_EQ(Zobrazeno, (std::vector<QString>{QStringLiteral("6 kroku"), QStringLiteral("6 kroku")}))
      << "never the wall's \"zadna\"";
  EXPECT_TRUE(ShowsDocument());
  EXPECT_FALSE(Panel().Pocita());
}

TEST_F(PanelUrovneTest, VisibilityAndPlaceAreRemembered) {
  Main.MI_PanelUrovne->trigger();
  // Moves the dock to the left area; the window built next is expected to restore that area.
  Main.addDockWidget(Qt::LeftDockWidgetArea, &Panel());
  // The visibility is stored at the trigger itself, not only when the window closes.
  EXPECT_TRUE(QSettings().value(QStringLiteral("PanelUrovne/Zobrazen")).toBool());
  {
    orvela::TF_Main Druhe;
    Druhe.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Druhe));
    EXPECT_TRUE(Druhe.PanelUrovne->isVisible());
    EXPECT_TRUE(Druhe.MI_PanelUrovne->isChecked());
    EXPECT_EQ(Druhe.dockWidgetArea(Druhe.PanelUrovne), Qt::LeftDockWidgetArea);
  }
  // Floating, where it was put.
  Panel().setFloating(true);
  Panel().move(QPoint(300, 200));
  // The move may be applied later by the window system, so the test waits until the position is
  // reported.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Panel().pos() == QPoint(300, 200); }));
  {
    orvela::TF_Main Ctvrte;
    Ctvrte.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Ctvrte));
    EXPECT_TRUE(Ctvrte.PanelUrovne->isFloating());
    EXPECT_EQ(Ctvrte.PanelUrovne->pos(), QPoint(300, 200));
    EXPECT_TRUE(Ctvrte.MI_PanelUrovne->isChecked());
  }
  ASSERT_TRUE(Main.MI_PanelUrovne->isChecked());
  Main.MI_PanelUrovne->trigger();
  EXPECT_TRUE(Panel().isHidden());
  EXPECT_FALSE(QSettings().value(QStringLiteral("PanelUrovne/Zobrazen")).toBool());
  // Built but never shown: the stored false keeps the panel hidden and its menu item unchecked.
  orvela::TF_Main Treti;
  EXPECT_TRUE(Treti.PanelUrovne->isHidden());
  EXPECT_FALSE(Treti.MI_PanelUrovne->isChecked());
}

TEST_F(PanelUrovneTest, LegendShownWithTheDangerMapOnly) {
  Open("chodba.txt", Chodba);
  ShowPanel();
  const auto* Legenda = Panel().findChild<QWidget*>(QStringLiteral("W_Legenda"));
  ASSERT_NE(Legenda, nullptr);
  EXPECT_FALSE(Legenda->isVisible());
  Main.MI_ShowNebezpeci->trigger();
  EXPECT_TRUE(Legenda->isVisible());
  const auto* Barvy = Panel().findChild<QLabel*>(QStringLiteral("L_LegendaBarvy"));
  ASSERT_NE(Barvy, nullptr);
  // The legend's first and last pixels must be the scale's two ends. The mask drops alpha, which
  // the pixmap may carry.
  const QImage Stupnice = Barvy->pixmap().toImage();
  EXPECT_EQ(Stupnice.pixel(0, 0) & 0xFFFFFF, orvela::BarvaMaloNebezpecna.Pixel() & 0xFFFFFF);
  EXPECT_EQ(Stupnice.pixel(Stupnice.width() - 1, 0) & 0xFFFFFF,
            orvela::BarvaNejnebezpecnejsi.Pixel() & 0xFFFFFF);
  // Leaving the danger map for the plain drawing hides the legend again.
  Click(Main.B_Paint);
  EXPECT_FALSE(Legenda->isVisible());
}

TEST_F(PanelUrovneTest, UlozitReseniStoresTheFewestStepsAsOneUndoStep) {
  // The "Nazev" line after the rows gives the level's name, which appears in the title. Qt hides
  // "[*]" while the window is unmodified.
  Open("chodba.txt", Chodba + "Nazev: Chodba\r\n");
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("chodba.txt[*] \u2014 Chodba \u2014 Orvela"));
  EXPECT_FALSE(Main.isWindowModified());
  ShowPanel();
  EXPECT_EQ(Text("L_Reseni"), QStringLiteral("Reseni chybi"));
  // The shortest solution is appended after the existing lines as a single undo entry named
  // "Ulozit reseni".
  Main.MI_UlozitReseni->trigger();
  EXPECT_EQ(Maze().Dodatek, "Nazev: Chodba\r\nReseni: >>>>>>\r\n");
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("chodba.txt[*] \u2014 Chodba \u2014 Orvela"));
  EXPECT_TRUE(Main.isWindowModified());
  EXPECT_EQ(Main.Dokument.Kroky.count(), 1);
  EXPECT_EQ(Main.Dokument.Kroky.text(0), QStringLiteral("Ulozit reseni"));
  ASSERT_TRUE(WaitCurrent());
  EXPECT_EQ(Text("L_Reseni"), QStringLiteral("Reseni plati: 6 kroku"));
  Main.MI_Save->trigger();
  EXPECT_EQ(Read("chodba.txt"), Chodba + "Nazev: Chodba\r\nReseni: >>>>>>\r\n");
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("chodba.txt[*] \u2014 Chodba \u2014 Orvela"));
  EXPECT_FALSE(Main.isWindowModified());
  Main.PM_Undo->trigger();
  EXPECT_EQ(Maze().Dodatek, "Nazev: Chodba\r\n");
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("chodba.txt[*] \u2014 Chodba \u2014 Orvela"));
  EXPECT_TRUE(Main.isWindowModified());
  ASSERT_TRUE(WaitCurrent());
  EXPECT_EQ(Text("L_Reseni"), QStringLiteral("Reseni chybi"));
  // Redo returns to the content just saved, so the window counts as unmodified again.
  Main.PM_Redo->trigger();
  EXPECT_EQ(Maze().Dodatek, "Nazev: Chodba\r\nReseni: >>>>>>\r\n");
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("chodba.txt[*] \u2014 Chodba \u2014 Orvela"));
  EXPECT_FALSE(Main.isWindowModified()) << "as saved";
  ASSERT_TRUE(WaitCurrent());
  EXPECT_EQ(Text("L_Reseni"), QStringLiteral("Reseni plati: 6 kroku"));
}

// The document announces the stored solution as a change of the lines after the rows alone (no
// redraw, no end of a game), and the same solution stored again is no step.
TEST_F(PanelUrovneTest, StoredSolutionIsAChangeOfTheLinesAfterTheRows) {
  Open("chodba.txt", Chodba);
  std::vector<unsigned> Zmeny;
  QObject::connect(&Main.Dokument, &orvela::TDokument::Zmeneno, &Main,
                   [&](unsigned Co) { Zmeny.push_back(Co); });
  // The present count before storing lets the test show that storing the solution redraws nothing.
  const int Vykresleno = Presents();
  Main.MI_UlozitReseni->trigger();
  // Exactly one Zmeneno arrives, with the Dodatek and Stav flags together.
  EXPECT_EQ(Zmeny, std::vector<unsigned>{orvela::TDokument::Dodatek | orvela::TDokument::Stav});
  EXPECT_EQ(Presents(), Vykresleno) << "the view is not redrawn";
  // Storing an identical solution again emits nothing and adds no undo entry.
  Main.MI_UlozitReseni->trigger();
  EXPECT_EQ(Zmeny.size(), 1u);
  EXPECT_EQ(Main.Dokument.Kroky.count(), 1);
  Main.PM_Undo->trigger();
  ASSERT_EQ(Zmeny.size(), 2u);
  EXPECT_EQ(Zmeny[1], orvela::TDokument::Dodatek | orvela::TDokument::Stav);
}

TEST_F(PanelUrovneTest, UlozitReseniAfterAWonGameStoresItsMoves) {
  Open("chodba.txt", Chodba);
  ShowPanel();
  Main.MI_Hrat->trigger();
  // Two waits, then along the corridor: on (3, 0) at step 5, when the scout is below it.
  for (const Qt::Key K : {Qt::Key_Space, Qt::Key_Space, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                          Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}) {
    Key(K);
  }
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  // The game took 8 steps against a shortest 6, both in the box and below in L_Kratsi.
  EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Dosazeno za 8 kroku (nejmene 6)."));
  // The game must be over before storing, or the store would not take its finished moves.
  Key(Qt::Key_Escape);
  ASSERT_FALSE(Main.RizeniHry->Bezi());
  Main.MI_UlozitReseni->trigger();
  EXPECT_EQ(Maze().Dodatek, "Reseni: ..>>>>>>\r\n");
  ASSERT_TRUE(WaitCurrent());
  EXPECT_EQ(Text("L_Reseni"), QStringLiteral("Reseni plati: 8 kroku"));
  EXPECT_EQ(Text("L_Kratsi"), QStringLiteral("Existuje kratsi cesta: 6 kroku"));
  EXPECT_TRUE(Panel().findChild<QLabel*>(QStringLiteral("L_Kratsi"))->isVisible());

  // An edit forgets the game: the next store is the fewest-step way.
  Main.PM_DrawVolno->trigger();
  // Opening (4,1) is an edit, which forgets the won game, so the next store falls back to the
  // six-step way.
  ClickCell({4, 1});
  ASSERT_EQ(Maze().Pole[4][1], u'.');
  Main.MI_UlozitReseni->trigger();
  EXPECT_EQ(Maze().Dodatek, "Reseni: >>>>>>\r\n");
}

TEST_F(PanelUrovneTest, UlozitReseniWithoutASafeWayWarns) {
  // The wall between '&' and '#' leaves no way, so nothing is stored and no undo entry appears.
  Open("zed.txt", "3 1\r\n&X#\r\n");
  Main.MI_UlozitReseni->trigger();
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Bezpecna cesta nenalezena!"));
  EXPECT_EQ(Maze().Dodatek, "");
  EXPECT_EQ(Main.Dokument.Kroky.count(), 0);
}

TEST_F(PanelUrovneTest, PrehratReseniPlaysTheStoredSolutionStepByStep) {
  // With no document content holding a solution, playing shows a box instead of starting.
  Main.MI_PrehratReseni->trigger();
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Uroven nema ulozene reseni."));

  // A wait and two moves end on (2,0), still short of the television at (6,0). The result text
  // names that at step 3.
  Open("chodba.txt", Chodba + "Reseni: .>>\r\n");
  // With manual ticking, each Tikni below advances playback by exactly one step instead of a timer
  // doing it.
  Main.RizeniKroku.SetRucniTakt(true);
  Main.MI_PrehratReseni->trigger();
  EXPECT_EQ(orvela::CelyVysledek(*Main.L_DelkaCesty),
            QStringLiteral("Reseni selze v kroku 3: tahy skoncily na 2,0 pred televizi"));
  ASSERT_TRUE(Main.RizeniKroku.Hraje());
  ASSERT_NE(Main.RizeniKroku.Osa(), nullptr);
  EXPECT_EQ(Main.RizeniKroku.Osa()->PosledniKrok(Main.Pohled->Zobrazeni().Data), 3);
  // Player positions after steps 0 to 3: the wait keeps her on (0,0), then each move goes one cell
  // right.
  const TPoint Cesta[] = {{0, 0}, {0, 0}, {1, 0}, {2, 0}};
  for (int K = 0; K <= 3; ++K) {
    Main.RizeniKroku.Tikni();
    EXPECT_EQ(Main.AktualniKrok(), K);
    EXPECT_EQ(Main.L_AktualniKrok->text(), QString::number(K));
    const TPoint Zved = K % 2 == 0 ? TPoint{3, 0} : TPoint{3, 1};
    EXPECT_TRUE(ViewShows({Cesta[K]}, {Zved})) << "step " << K;
  }
  // After step 3, the last of the stored moves, playback stops by itself.
  EXPECT_FALSE(Main.RizeniKroku.Hraje()) << "played to its end";
}

TEST_F(PanelUrovneTest, FileWithItsOwnLinesIsSavedBackUnchanged) {
  // A bare "\n" line and a last line with no line ending must both survive the save byte for byte.
  const QByteArray Soubor = Chodba + "Nazev: Chodba\r\npoznamka\nReseni: >>>>>>";
  Open("chodba.txt", Soubor);
  Main.MI_Save->trigger();
  EXPECT_EQ(Read("chodba.txt"), Soubor);
}

TEST_F(PanelUrovneTest, HintSaysPockejWhenTheNextStepIsAWait) {
  // The scout comes up onto (1, 0) at the odd steps: she must wait a step first.
  Open("cekej.txt", "5 2\r\n&...#\r\nX@^XXX\r\n");
  Main.MI_Hrat->trigger();
  Main.MI_Napoveda->trigger();
  EXPECT_EQ(Main.L_AktualniKrok->text(), QStringLiteral("Pockej"));
  Key(Qt::Key_Space);
  // After the wait, a move would arrive at step 2, an even step, so the next hint is a move. That
  // hint leaves the step label at 1.
  EXPECT_EQ(Main.L_AktualniKrok->text(), QStringLiteral("1"));
  Main.MI_Napoveda->trigger();
  EXPECT_EQ(Main.L_AktualniKrok->text(), QStringLiteral("1")) << "the next step is a move";
  EXPECT_TRUE(ViewShows({{0, 0}, {1, 0}}, {}));
}

}  // namespace
}  // namespace ui_test
