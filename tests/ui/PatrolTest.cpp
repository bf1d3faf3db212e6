// "Upravit hlidku" driven with real mouse events: a drag appends moves and takes them back, at
// most 8, never out of the maze; the right button takes the last move back; a double click opens
// the scout's dialog with its moves; each edit is one undo step, and undo and redo give the saved
// bytes back. And the routes over the view: the selected scout's while dragging, every scout's
// with "Zobrazeni" > "Trasy zvedu", never in an exported picture unless "Vcetne tras" is ticked,
// and then pixel for pixel what orvela-cli render --routes writes.
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <string>
#include <vector>

#include "render/Trasy.h"
#include "tests/support/ModalRun.h"
#include "tests/ui/CliProces.h"
#include "tests/ui/MainFixture.h"
#include "ui/MoznostiExportu.h"
#include "ui/NastrojHlidky.h"
#include "ui/Zved.h"

namespace ui_test {
namespace {

using orvela::TPoint;

constexpr QRgb SilnaPx = 0x0000A0;  // BarvaVybraneTrasy
constexpr QRgb SlabaPx = 0x8C8CE6;  // BarvaTrasy

class PatrolTest : public MainWindowTest {
 protected:
  PatrolTest() { EXPECT_TRUE(Dir.isValid()); }

  // 9 x 5 free cells, a wall at (4, 3), the heroine at (8, 0), the television at (8, 4), one
  // scout starting at Start with Moves and then those of Dalsi; nothing to undo; the patrol tool
  // chosen.
  void MakeLevel(TPoint Start, std::u16string_view Moves,
                 const std::vector<orvela::test::TZvedZadani>& Dalsi = {}) {
    std::vector<orvela::test::TZvedZadani> Zvedove{{Start, std::u16string(Moves)}};
    Zvedove.insert(Zvedove.end(), Dalsi.begin(), Dalsi.end());
    MakeMaze(
        {
            "........&",
            ".........",
            ".........",
            "....X....",
            "........#",
        },
        Zvedove);
    Main.Dokument.ZacniZnovu();
    Click(Main.B_Paint);
    Main.PM_UpravitHlidku->trigger();
  }
  std::u16string Moves(int Index = 0) { return Maze().ZvedTrasaToStr(Index); }
  // The patrol tool, one of the window's tools.
  const orvela::TNastrojHlidky& Hlidka() const {
    const auto* H = Main.Nastroje->Najdi<orvela::TNastrojHlidky>();
    EXPECT_NE(H, nullptr);
    return *H;
  }

  void Press(TPoint Cell, Qt::MouseButton B = Qt::LeftButton) {
    QTest::mousePress(Main.DXD_Main, B, Qt::NoModifier, Centre(Cell));
  }
  void MoveTo(TPoint Cell) {
    QTest::mouseEvent(QTest::MouseMove, Main.DXD_Main, Qt::NoButton, Qt::NoModifier, Centre(Cell));
  }
  void Release(TPoint Cell, Qt::MouseButton B = Qt::LeftButton) {
    QTest::mouseRelease(Main.DXD_Main, B, Qt::NoModifier, Centre(Cell));
  }
  void ClickCell(TPoint Cell, Qt::MouseButton B = Qt::LeftButton) {
    QTest::mouseClick(Main.DXD_Main, B, Qt::NoModifier, Centre(Cell));
  }
  // The pixels of the view in Colour.
  int PixelsOf(QRgb Colour) const {
    int N = 0;
    for (int Y = 0; Y < 200; ++Y) {
      for (int X = 0; X < 200; ++X) {
        N += Pixel(X, Y) == Colour ? 1 : 0;
      }
    }
    return N;
  }

  QString PathOf(const char* Name) const { return Dir.filePath(QString::fromLatin1(Name)); }
  QByteArray Saved(const char* Name) { return SavedAs(PathOf(Name)); }

  QTemporaryDir Dir;
};

struct TTah {
  const char* Nazev;
  TPoint Start;
  const char16_t* Pred;          // the scout's moves before
  std::vector<TPoint> Ukazatel;  // the press's cell, then each move's
  const char16_t* Po;            // the moves after the release
};

void PrintTo(const TTah& T, std::ostream* Out) {
  *Out << T.Nazev;
}

class PatrolDragTest : public PatrolTest, public ::testing::WithParamInterface<TTah> {};

// While dragging the patrol as it will be saved shows over the view and the maze stays; the
// release makes it one step "Upravit hlidku" (none when nothing changed).
TEST_P(PatrolDragTest, TheReleaseRecordsThePreviewedPatrolAsOneStep) {
  const TTah& T = GetParam();
  MakeLevel(T.Start, T.Pred);
  ClickCell(T.Start);  // selects the scout
  const std::vector<TPoint>& U = T.Ukazatel;
  Press(U.front());
  for (std::size_t I = 1; I < U.size(); ++I) {
    MoveTo(U[I]);
  }
  EXPECT_EQ(Moves(), std::u16string(T.Pred)) << "the maze changes only at the release";
  // The end of the previewed route: the line reaches its centre.
  TPoint Konec = T.Start;
  for (const char16_t* M = T.Po; *M != u'\0'; ++M) {
    Konec.X += *M == u'>' ? 1 : *M == u'<' ? -1 : 0;
    Konec.Y += *M == u'v' ? 1 : *M == u'^' ? -1 : 0;
  }
  if (!(Konec == T.Start)) {
    EXPECT_EQ(Pixel(10 * Konec.X + 5, 10 * Konec.Y + 5), SilnaPx) << "the preview";
  }
  Release(U.back());
  EXPECT_EQ(Moves(), std::u16string(T.Po));
  const bool Zmena = std::u16string(T.Pred) != std::u16string(T.Po);
  EXPECT_EQ(Main.Dokument.Kroky.count(), Zmena ? 1 : 0);
  if (Zmena) {
    EXPECT_EQ(Main.Dokument.Kroky.undoText(), QStringLiteral("Upravit hlidku"));
  }
  EXPECT_EQ(Hlidka().Vybrany(), 0);
  EXPECT_TRUE(Main.L_Bunka->text().endsWith(QStringLiteral("(zved 1)")))
      << Main.L_Bunka->text().toStdString();
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Drags, PatrolDragTest,
    ::testing::Values(
        TTah{"AppendsSideSteps", {2, 2}, u"", {{2, 2}, {3, 2}, {3, 3}}, u">v"},
        TTah{"TakesBackOntoTheCellBefore", {2, 2}, u"", {{2, 2}, {3, 2}, {3, 3}, {3, 2}}, u">"},
        TTah{"TakesEverythingBack", {2, 2}, u">", {{3, 2}, {2, 2}}, u""},
        TTah{"ContinuesFromTheRoutesEnd", {2, 2}, u">", {{3, 2}, {3, 1}}, u">^"},
        TTah{"FromTheStartAlongTheRoute", {2, 2}, u"", {{2, 2}, {2, 1}, {1, 1}}, u"^<"},
        TTah{"StopsAtEightMoves",
             {1, 1},
             u"",
             {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {6, 2}, {5, 2}, {4, 2}, {3, 2}},
             u">>>>>v<<"},
        TTah{"RefusesMovesLeavingTheMaze", {0, 1}, u"", {{0, 1}, {-1, 1}, {-1, 2}, {0, 2}}, u"v"},
        TTah{"RefusesAbove", {3, 0}, u"", {{3, 0}, {3, -1}, {4, -1}, {4, 0}}, u">"},
        TTah{"WalksTheCellsAFastPointerSkipped", {1, 1}, u"", {{1, 1}, {4, 1}}, u">>>"},
        TTah{"OverAWallAsTheRulesAllow", {3, 3}, u"", {{3, 3}, {4, 3}, {4, 4}}, u">v"},
        TTah{"NoMoveNoStep", {2, 2}, u"<", {{2, 2}, {2, 2}}, u"<"}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

// A press on a cell where no scout starts and that does not end the selected route clears the
// selection, and a drag from there changes nothing.
TEST_F(PatrolTest, APressWithoutAScoutClearsTheSelection) {
  MakeLevel({2, 2}, u">");
  ClickCell({2, 2});
  ASSERT_EQ(Hlidka().Vybrany(), 0);
  ASSERT_GT(PixelsOf(SilnaPx), 0);
  Press({6, 1});
  MoveTo({6, 2});
  Release({6, 2});
  EXPECT_EQ(Hlidka().Vybrany(), -1);
  EXPECT_FALSE(Main.L_Bunka->text().contains(QStringLiteral("zved")))
      << Main.L_Bunka->text().toStdString();
  EXPECT_EQ(PixelsOf(SilnaPx), 0);
  EXPECT_EQ(Moves(), u">");
  EXPECT_EQ(Main.Dokument.Kroky.count(), 0);
}

// Another maze comes without a selected scout, even where the former one's index exists.
TEST_F(PatrolTest, AnotherMazeComesWithoutASelection) {
  MakeLevel({2, 2}, u">");
  ClickCell({2, 2});
  ASSERT_EQ(Hlidka().Vybrany(), 0);
  Dialogs.OpenAnswers.push_back(QStringLiteral(ORVELA_EXAMPLES "/scouts.txt"));
  Main.MI_Open->trigger();
  ASSERT_GT(Maze().PocetZvedu, 0);
  EXPECT_EQ(Hlidka().Vybrany(), -1);
  EXPECT_EQ(PixelsOf(SilnaPx), 0);
}

// The right button on the route's last cell takes the last move back as one step; elsewhere, or
// without a selection, it changes nothing.
TEST_F(PatrolTest, TheRightButtonOnTheLastCellTakesTheLastMoveBack) {
  MakeLevel({2, 2}, u">v");
  ClickCell({3, 3}, Qt::RightButton);
  EXPECT_EQ(Moves(), u">v") << "no scout selected";
  ClickCell({2, 2});
  ClickCell({3, 2}, Qt::RightButton);
  EXPECT_EQ(Moves(), u">v") << "not the last cell";
  EXPECT_EQ(CellOf({3, 2}), u'.') << "the right button does not paint";
  ClickCell({3, 3}, Qt::RightButton);
  EXPECT_EQ(Moves(), u">");
  ClickCell({3, 2}, Qt::RightButton);
  EXPECT_EQ(Moves(), u"");
  ClickCell({2, 2}, Qt::RightButton);
  EXPECT_EQ(Moves(), u"");
  EXPECT_EQ(Main.Dokument.Kroky.count(), 2);
  EXPECT_EQ(Main.Dokument.Kroky.undoText(), QStringLiteral("Upravit hlidku"));
}

// Undo and redo of the edits give the saved bytes back.
TEST_F(PatrolTest, UndoAndRedoGiveTheSavedBytesBack) {
  MakeLevel({2, 2}, u">");
  const QByteArray Pred = Saved("pred.txt");
  ClickCell({2, 2});
  Press({3, 2});
  MoveTo({3, 3});
  MoveTo({4, 3});
  Release({4, 3});
  ClickCell({4, 3}, Qt::RightButton);
  ASSERT_EQ(Moves(), u">v");
  const QByteArray Po = Saved("po.txt");
  ASSERT_NE(Po, Pred);
  Main.PM_Undo->trigger();
  Main.PM_Undo->trigger();
  EXPECT_EQ(Saved("zpet.txt"), Pred);
  Main.PM_Redo->trigger();
  Main.PM_Redo->trigger();
  EXPECT_EQ(Saved("znovu.txt"), Po);
}

// A double click on a scout's start opens the scout's dialog, titled after the tool, with the
// scout's moves in the edit: "Pouzit" makes the typed moves one step, "Storno" nothing.
TEST_F(PatrolTest, ADoubleClickOpensTheScoutsDialogWithItsMoves) {
  MakeLevel({2, 2}, u">v", {{{6, 1}, u"<<"}});
  orvela::TF_Zved& Dialog = *Main.F_Zved;
  struct TOdpoved {
    const char* Text;
    QPushButton* orvela::TF_Zved::*Tlacitko;
    const char16_t* Po;
    int Kroku;
  };
  const TOdpoved Odpovedi[] = {{"^^<", &orvela::TF_Zved::B_Storno, u"<<", 0},
                               {"^^<", &orvela::TF_Zved::B_Save, u"^^<", 1}};
  for (const TOdpoved& O : Odpovedi) {
    QString Videno;
    QString Titulek;
    // A double click as the window system sends it: a click, then the second press as a double
    // click, then its release.
    const auto Run = testing_support::RunModal(
        Dialog,
        [&] {
          ClickCell({6, 1});
          QTest::mouseDClick(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre({6, 1}));
          QTest::mouseRelease(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre({6, 1}));
        },
        [&] {
          Videno = Dialog.E_Trasa->text();
          Titulek = Dialog.windowTitle();
          Dialog.E_Trasa->setText(QString::fromLatin1(O.Text));
          QTest::mouseClick(Dialog.*O.Tlacitko, Qt::LeftButton);
        });
    ASSERT_TRUE(Run.ActionRan);
    EXPECT_FALSE(Run.ForcedClose);
    EXPECT_EQ(Videno, QStringLiteral("<<"));
    EXPECT_EQ(Titulek, QStringLiteral("Upravit hlidku"));
    EXPECT_EQ(Moves(1), std::u16string(O.Po));
    EXPECT_EQ(Moves(0), u">v");
    EXPECT_EQ(Hlidka().Vybrany(), 1);
    EXPECT_EQ(Main.Dokument.Kroky.count(), O.Kroku);
  }
  EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Pridat zveda")) << "the new scout's title back";
  // A double click where no scout starts opens nothing.
  const auto Nic = testing_support::RunModal(
      Dialog,
      [&] {
        QTest::mouseDClick(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre({5, 4}));
        QTest::mouseRelease(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre({5, 4}));
      },
      [&] { Dialog.reject(); }, 300);
  EXPECT_FALSE(Nic.ActionRan);
}

// The tool sits right after "Vybrat" in "Editace" with its key shown; "Trasy zvedu" is the last
// item of "Zobrazeni" before the language's submenu, checkable and off.
TEST_F(PatrolTest, TheToolAndTheRoutesItemHaveTheirPlaces) {
  QMenu* Menu = nullptr;
  for (QObject* O : Main.PM_Vybrat->associatedObjects()) {
    if (auto* M = qobject_cast<QMenu*>(O)) {
      Menu = M;
    }
  }
  ASSERT_NE(Menu, nullptr);
  const QList<QAction*> Akce = Menu->actions();
  const qsizetype I = Akce.indexOf(Main.PM_Vybrat);
  ASSERT_GE(I, 0);
  ASSERT_LT(I + 1, Akce.size());
  EXPECT_EQ(Akce[I + 1], Main.PM_UpravitHlidku);
  EXPECT_EQ(Main.PM_UpravitHlidku->text(), QStringLiteral("Upravit hlidku"));
  EXPECT_EQ(Main.PM_UpravitHlidku->shortcut(), QKeySequence(Qt::Key_U));
  EXPECT_TRUE(Main.PM_UpravitHlidku->isCheckable());
  const QList<QAction*> Zobrazeni = Main.MM_Zobrazeni->actions();
  ASSERT_GE(Zobrazeni.size(), 2);
  EXPECT_EQ(Zobrazeni.at(Zobrazeni.size() - 2), Main.MI_TrasyZvedu);
  EXPECT_EQ(Zobrazeni.back(), Main.MM_Jazyk->menuAction());
  EXPECT_EQ(Main.MI_TrasyZvedu->text(), QStringLiteral("Trasy zvedu"));
  EXPECT_TRUE(Main.MI_TrasyZvedu->isCheckable());
  EXPECT_FALSE(Main.MI_TrasyZvedu->isChecked());
}

// Every scout's route over the view with "Trasy zvedu"; the selected one strong over them.
TEST_F(PatrolTest, TrasyZveduDrawsEveryRouteLightAndTheSelectedStrong) {
  MakeLevel({2, 2}, u">v", {{{6, 1}, u"<<"}});
  Main.PM_DrawZed->trigger();
  Click(Main.B_Paint);
  const QImage Bez = Back();
  EXPECT_EQ(PixelsOf(SlabaPx), 0);
  Main.MI_TrasyZvedu->trigger();
  EXPECT_EQ(Pixel(25, 25), SlabaPx) << "the line through the start's centre";
  EXPECT_EQ(Pixel(45, 15), SlabaPx);
  EXPECT_EQ(PixelsOf(SilnaPx), 0);
  Main.PM_UpravitHlidku->trigger();
  ClickCell({6, 1});
  EXPECT_EQ(Pixel(45, 15), SilnaPx) << "the selected scout strong";
  EXPECT_EQ(Pixel(25, 25), SlabaPx);
  Main.PM_DrawZed->trigger();
  EXPECT_EQ(Pixel(45, 15), SlabaPx) << "the selection shows with the tool alone";
  Main.MI_TrasyZvedu->trigger();
  EXPECT_EQ(Back(), Bez);
}

// The routes drawn at the view's pitch: at 100 %, at 300 % and at the pitch that fits the level
// to the window, the line passes through the centre of every cell of each route, the selected
// scout's strong and the other light, as wide as the line is at that pitch, and a cell off the
// routes stays white.
TEST_F(PatrolTest, TheRoutesAreDrawnAtTheViewsPitch) {
  MakeLevel({2, 2}, u">v", {{{6, 1}, u"<<"}});
  Click(Main.B_Paint);
  Main.MI_TrasyZvedu->trigger();
  ClickCell({2, 2});
  ASSERT_EQ(Hlidka().Vybrany(), 0);
  struct TTrasa {
    std::vector<TPoint> Bunky;
    QRgb Barva;
    bool Silna;
  };
  const TTrasa Trasy[] = {{{{2, 2}, {3, 2}, {3, 3}}, SilnaPx, true},
                          {{{6, 1}, {5, 1}, {4, 1}}, SlabaPx, false}};
  std::vector<int> Roztece;
  for (const int Zoom : {100, 300, 0}) {
    if (Zoom == 0) {
      Main.MI_ZoomFit->trigger();
    } else {
      Main.DXD_Main->SetZoom(Zoom, QPoint(0, 0));
    }
    const int P = Main.DXD_Main->Roztec();
    SCOPED_TRACE(testing::Message() << "zoom " << Zoom << ", pitch " << P);
    Roztece.push_back(P);
    const QImage Screen =
        Main.DXD_Main->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto Barva = [&Screen](QPoint Bod) { return Screen.pixel(Bod) & 0xFFFFFFu; };
    const auto Stred = [&](TPoint C) {
      return Main.DXD_Main->WidgetPixelOf(QPoint(10 * C.X, 10 * C.Y)) + QPoint(P / 2, P / 2);
    };
    for (const TTrasa& T : Trasy) {
      for (const TPoint C : T.Bunky) {
        EXPECT_EQ(Barva(Stred(C)), T.Barva) << "the centre of " << ToString(C);
      }
      // A quarter of the way along the first move, before its arrow: the line alone across it.
      const QPoint A = Stred(T.Bunky[0]);
      const int X = A.x() + (Stred(T.Bunky[1]).x() - A.x()) / 4;
      int Sirka = 0;
      for (int Y = A.y() - P / 2 + 1; Y < A.y() + P / 2; ++Y) {
        Sirka += Barva(QPoint(X, Y)) == T.Barva ? 1 : 0;
      }
      EXPECT_EQ(Sirka, orvela::SirkaCaryTrasy(P, T.Silna)) << ToString(T.Bunky[0]);
    }
    EXPECT_EQ(Barva(Stred({0, 4})), WhitePx);
  }
  EXPECT_EQ(Roztece[0], 10);
  EXPECT_EQ(Roztece[1], 30);
  EXPECT_GT(Roztece[2], 30) << "the level fitted to the window";
}

class PatrolExportTest : public PatrolTest {
 protected:
  static QImage Read(const QString& Name) {
    return QImage::fromData(ReadBytes(Name), "PNG").convertToFormat(QImage::Format_RGB32);
  }
  static int Ruzne(const QImage& A, const QImage& B) { return DifferingPixels(A, B); }
};

// With the routes shown and a scout selected, the exported picture holds no route unless
// "Vcetne tras" is ticked; then it is pixel for pixel orvela-cli render --routes.
TEST_F(PatrolExportTest, RoutesReachAnExportOnlyWithVcetneTras) {
  const QString Soubor = QStringLiteral(ORVELA_EXAMPLES "/scouts.txt");
  ASSERT_EQ(RunCli({QStringLiteral("render"), Soubor, QStringLiteral("-o"), PathOf("cli.png")}), 0);
  ASSERT_EQ(RunCli({QStringLiteral("render"), Soubor, QStringLiteral("--routes"),
                    QStringLiteral("-o"), PathOf("trasy.png")}),
            0);
  const QImage Nastroj = Read(PathOf("cli.png"));
  const QImage NastrojTrasy = Read(PathOf("trasy.png"));
  ASSERT_GT(Ruzne(Nastroj, NastrojTrasy), 0);

  Dialogs.OpenAnswers.push_back(Soubor);
  Main.MI_Open->trigger();
  Main.MI_TrasyZvedu->trigger();
  Main.PM_UpravitHlidku->trigger();
  ClickCell(Maze().Zvedove[0].Pos);
  ASSERT_GT(PixelsOf(SilnaPx), 0);
  ASSERT_GT(PixelsOf(SlabaPx), 0);

  const struct {
    const char* Soubor;
    bool Zaskrtnuto;
    const QImage& Ocekavany;
  } Exporty[] = {{"okno.png", false, Nastroj}, {"okno-trasy.png", true, NastrojTrasy}};
  for (const auto& E : Exporty) {
    // The user clicks "Vcetne tras" among the dialog's options to the wanted state.
    Dialogs.OnMoznosti = [&E](QWidget& Moznosti) {
      auto* Trasy = Moznosti.findChild<QCheckBox*>(QStringLiteral("CB_VcetneTras"));
      ASSERT_NE(Trasy, nullptr);
      EXPECT_EQ(Trasy->text(), QStringLiteral("Vcetne tras"));
      if (Trasy->isChecked() != E.Zaskrtnuto) {
        QTest::mouseClick(Trasy, Qt::LeftButton);
      }
      EXPECT_EQ(Trasy->isChecked(), E.Zaskrtnuto);
    };
    Dialogs.SaveAnswers.push_back(PathOf(E.Soubor));
    Main.MI_Export->trigger();
    EXPECT_EQ(Ruzne(Read(PathOf(E.Soubor)), E.Ocekavany), 0) << E.Soubor;
  }
  ASSERT_EQ(Dialogs.SaveMoznosti.size(), 2u);
  EXPECT_EQ(Dialogs.SaveMoznosti[0], static_cast<QWidget*>(Main.MoznostiObrazku));
  EXPECT_TRUE(Dialogs.Boxes.empty());
  // The animation's options have no routes: animate has no --routes.
  EXPECT_EQ(Main.MoznostiAnimace->findChild<QCheckBox*>(QStringLiteral("CB_VcetneTras")), nullptr);
}

}  // namespace
}  // namespace ui_test
