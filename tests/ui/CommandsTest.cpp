// The main window's file and edit commands run from its menu actions: "Novy", "Otevrit",
// "Ulozit", "Ulozit jako...", "Konec", the two position commands and "Dokumentace", and the error
// box for an exception that escapes a command. The file dialogs and message boxes are answered and
// recorded by the test; maze files live in a fresh temp folder.
//
// CommandsTest runs a main window of its own, with no position dialog and no documentation
// window, and reads its drawing surface. CommandsFormsTest runs the forms of start-up and drives
// the position dialog inside its modal loop.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ModalRun.h"
#include "tests/ui/MainFixture.h"
#include "ui/Generovani.h"
#include "ui/Startup.h"

namespace ui_test {
namespace {

using orvela::TBludiste;
using orvela::TBludisteData;
using orvela::TF_Document;
using orvela::TF_OrvelaPos;
using orvela::TPoint;
using testing_support::RunModal;
using testing_support::TModalRun;

// A 4 x 3 maze with a scout, written as the application writes it.
const QByteArray MazeA = "4 3\r\n&.X.\r\n.@>v.#\r\nX...\r\n";
// A corridor: the path from the heroine to the television has 5 cells.
const QByteArray Corridor = "5 1\r\n&...#\r\n";
// The text of the error box for a command that reaches the maze after the main window closed.
const QString MazeGone = QStringLiteral("Bludiste uz neexistuje: hlavni okno bylo zavreno.");

// Maze files in a fresh temp folder, named to the file dialogs through the recorder. TWindow
// provides Main, the main window, and Dialogs, the recorder in use.
template <class TWindow>
class TWithMazeFiles : public TWindow {
 protected:
  void SetUp() override {
    TWindow::SetUp();
    ASSERT_TRUE(Folder.isValid());
  }

  QString PathOf(const char* Name) const { return Folder.filePath(QString::fromLatin1(Name)); }
  void Write(const char* Name, const QByteArray& Bytes) const {
    QFile File(PathOf(Name));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly)) << Name;
    ASSERT_EQ(File.write(Bytes), Bytes.size());
  }
  QByteArray Read(const char* Name) const {
    QFile File(PathOf(Name));
    EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Name;
    return File.readAll();
  }
  QStringList Files() const { return QDir(Folder.path()).entryList(QDir::Files); }

  // "Otevrit" answered with the file Name of the folder.
  void Open(const char* Name) {
    this->Dialogs.OpenAnswers.push_back(PathOf(Name));
    this->Main.MI_Open->trigger();
  }
  // "Ulozit jako..." answered with Path.
  void SaveAs(const QString& Path) {
    this->Dialogs.SaveAnswers.push_back(Path);
    this->Main.MI_SaveAs->trigger();
  }

  QTemporaryDir Folder;
};

// The three forms as start-up creates them, none of them shown.
class TStartupForms : public ::testing::Test {
 protected:
  void SetUp() override {
    QApplication::setQuitOnLastWindowClosed(false);
    ASSERT_NE(Forms.F_OrvelaPos, nullptr);
    ASSERT_NE(Forms.F_Document, nullptr);
    ASSERT_NE(Main.Dokument.Bludiste, nullptr);
  }
  void TearDown() override {
    if (Forms.F_Document != nullptr) {
      Forms.F_Document->hide();
    }
  }

  int Presents() const { return Main.DXD_Main->Presents(); }
  QRgb Pixel(int X, int Y) const { return Main.DXD_Main->Surface().Image().Pixel(X, Y) & 0xFFFFFF; }

  testing_support::TRecordingDialogs Dialogs;
  orvela::TForms Forms = orvela::CreateForms();
  orvela::TF_Main& Main = *Forms.F_Main;
};

using CommandsTest = TWithMazeFiles<MainWindowTest>;

class CommandsFormsTest : public TWithMazeFiles<TStartupForms> {
 protected:
  // Triggers Command, which shows the position dialog, and runs Action on it once shown.
  TModalRun WithPositionDialog(QAction* Command, const std::function<void(TF_OrvelaPos&)>& Action) {
    TF_OrvelaPos& Dialog = *Forms.F_OrvelaPos;
    return RunModal(
        Dialog, [&] { Command->trigger(); }, [&] { Action(Dialog); });
  }
  // The same, applying X and Y with "Pouzit".
  TModalRun Apply(QAction* Command, const char* X, const char* Y) {
    return WithPositionDialog(Command, [&](TF_OrvelaPos& D) {
      D.E_X->setText(QString::fromLatin1(X));
      D.E_Y->setText(QString::fromLatin1(Y));
      QTest::mouseClick(D.B_Save, Qt::LeftButton);
    });
  }
  TModalRun Storno(QAction* Command) {
    return WithPositionDialog(
        Command, [](TF_OrvelaPos& D) { QTest::mouseClick(D.B_Storno, Qt::LeftButton); });
  }
};

void ExpectOpenError(const testing_support::TRecordingDialogs& R, int Code) {
  ASSERT_EQ(R.Boxes.size(), 1u);
  EXPECT_EQ(R.Boxes[0].Text,
            QStringLiteral("Chyba pri otvirani soubor - chyba ") + QString::number(Code));
  EXPECT_EQ(R.Boxes[0].Caption, QStringLiteral("Chyba"));
  EXPECT_EQ(R.Boxes[0].Flags, platform::MB_ICONERROR);
}

// "Otevrit"

TEST_F(CommandsTest, OtevritLoadsSnapshotsAndRedraws) {
  Write("a.txt", MazeA);
  Main.RizeniKroku.SetKrok(3);
  const int Before = Presents();
  Open("a.txt");
  EXPECT_TRUE(Dialogs.Boxes.empty());
  ASSERT_EQ(Dialogs.OpenProposed.size(), 1u);
  EXPECT_TRUE(Dialogs.OpenProposed[0].isEmpty());
  EXPECT_EQ(Main.Dokument.FileName, PathOf("a.txt"));
  const TBludiste& B = *Main.Dokument.Bludiste;
  EXPECT_EQ(B.Sirka, 4);
  EXPECT_EQ(B.Vyska, 3);
  EXPECT_EQ(B.TelevizorX, 3);
  EXPECT_EQ(B.TelevizorY, 1);
  EXPECT_EQ(B.PocetZvedu, 1);
  EXPECT_EQ(B.Pole[2][0], u'X');
  EXPECT_EQ(Main.Pohled->Zobrazeni().Data.Sirka, 4);
  EXPECT_EQ(Main.Pohled->Zobrazeni().Data.TelevizorX, 3);
  EXPECT_EQ(Main.Pohled->Zobrazeni().Data.PocetZvedu, 1);
  EXPECT_EQ(Presents() - Before, 1);
  EXPECT_EQ(Main.AktualniKrok(), -1);
  EXPECT_EQ(Main.L_AktualniKrok->text(), QStringLiteral("-1"));
  EXPECT_TRUE(ViewShows({}, {}));
  EXPECT_EQ(CellColour({2, 0}), RedPx);
  EXPECT_TRUE(GlyphAt(ZvedGlyph, 10, 10, PlainGrid(4, 3)));
  EXPECT_TRUE(GlyphAt(TelevizorGlyph, 31, 11, PlainGrid(4, 3)));
  EXPECT_TRUE(ReleasedAndPresented());
}

struct TOpenErrorCase {
  const char* Name;
  const char* Contents;  // null: the file does not exist
  int Code;
  TPoint ModelSize;  // the model's size afterwards; the 5 x 3 corridor was there before
};

void PrintTo(const TOpenErrorCase& C, std::ostream* Out) {
  *Out << C.Name;
}

class CommandsOpenError : public CommandsTest,
                          public ::testing::WithParamInterface<TOpenErrorCase> {};

// With a path found and its first step shown, a file that fails to load leaves the view, the
// step, the snapshot and the model alone; only a file that does not exist becomes the name.
TEST_P(CommandsOpenError, BoxNoRedrawAndTheNewName) {
  const TOpenErrorCase& C = GetParam();
  MakeCorridor();
  Click(Main.B_FindCesta);
  Click(Main.B_Vpred);
  ASSERT_EQ(Main.AktualniKrok(), 0);
  if (C.Contents != nullptr) {
    Write("b.txt", QByteArray(C.Contents));
  }
  const QImage Before = Back();
  const int Presented = Presents();
  Open("b.txt");
  ExpectOpenError(Dialogs, C.Code);
  EXPECT_EQ(Presents(), Presented);
  EXPECT_EQ(Back(), Before);
  EXPECT_EQ(Main.AktualniKrok(), 0);
  EXPECT_EQ(Main.Pohled->Zobrazeni().Data.Sirka, 5) << "the snapshot stays that of the last redraw";
  EXPECT_EQ(Main.Pohled->Zobrazeni().Data.Vyska, 3);
  EXPECT_EQ(Main.Dokument.FileName, C.Contents == nullptr ? PathOf("b.txt") : QString());
  EXPECT_EQ(Main.Dokument.Bludiste->Sirka, C.ModelSize.X);
  EXPECT_EQ(Main.Dokument.Bludiste->Vyska, C.ModelSize.Y);
}

INSTANTIATE_TEST_SUITE_P(Files, CommandsOpenError,
                         ::testing::Values(TOpenErrorCase{"Missing", nullptr, 1, {5, 3}},
                                           TOpenErrorCase{"Short", "3 3\r\n#..\r\n", 2, {5, 3}},
                                           TOpenErrorCase{
                                               "TooWide", "81 2\r\n..\r\n..\r\n", 3, {5, 3}},
                                           TOpenErrorCase{"TooTall", "2 81\r\n..\r\n", 3, {5, 3}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(CommandsTest, OtevritCancelledChangesNothing) {
  Write("a.txt", MazeA);
  Open("a.txt");
  const int Before = Presents();
  Dialogs.OpenAnswers.push_back(std::nullopt);
  Main.MI_Open->trigger();
  EXPECT_EQ(Dialogs.OpenProposed.size(), 2u);
  EXPECT_TRUE(Dialogs.Boxes.empty());
  EXPECT_EQ(Presents(), Before);
  EXPECT_EQ(Main.Dokument.FileName, PathOf("a.txt"));
  EXPECT_EQ(Main.Dokument.Bludiste->Sirka, 4);
}

// "Ulozit" and "Ulozit jako..."

struct TFirstSaveCase {
  const char* Name;
  std::vector<std::string> Rows;  // the maze made before; none: the empty maze of start-up
  const char* Saved;              // what the first save writes
};

void PrintTo(const TFirstSaveCase& C, std::ostream* Out) {
  *Out << C.Name;
}

class CommandsFirstSave : public CommandsTest,
                          public ::testing::WithParamInterface<TFirstSaveCase> {};

TEST_P(CommandsFirstSave, UlozitAsksForANameOnceAndCancelSavesNothing) {
  const TFirstSaveCase& C = GetParam();
  if (!C.Rows.empty()) {
    MakeMaze(C.Rows);
  }
  const int Before = Presents();
  Dialogs.SaveAnswers.push_back(std::nullopt);
  Main.MI_Save->trigger();
  EXPECT_EQ(Dialogs.SaveProposed.size(), 1u);
  EXPECT_TRUE(Dialogs.OpenProposed.empty());
  EXPECT_TRUE(Main.Dokument.FileName.isEmpty());
  EXPECT_TRUE(Files().isEmpty());
  EXPECT_TRUE(Dialogs.Boxes.empty());
  EXPECT_EQ(Presents(), Before);

  Dialogs.SaveAnswers.push_back(PathOf("new.txt"));
  Main.MI_Save->trigger();
  EXPECT_EQ(Dialogs.SaveProposed.size(), 2u);
  EXPECT_EQ(Main.Dokument.FileName, PathOf("new.txt"));
  EXPECT_EQ(Read("new.txt"), QByteArray(C.Saved));

  // Later saves write to the same name without asking, over the old content.
  MakeMaze({"&X#"});
  Main.MI_Save->trigger();
  EXPECT_EQ(Dialogs.SaveProposed.size(), 2u);
  EXPECT_EQ(Read("new.txt"), QByteArray("3 1\r\n&X#\r\n"));
  EXPECT_EQ(Presents(), Before) << "saving draws nothing";
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Mazes, CommandsFirstSave,
                         ::testing::Values(TFirstSaveCase{"EmptyMazeOfStartUp", {}, "0 0\r\n"},
                                           TFirstSaveCase{"OneRow", {"&.#"}, "3 1\r\n&.#\r\n"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct TSaveAsCase {
  const char* Name;
  const char* Old;  // what the chosen file held before; null: it does not exist
};

void PrintTo(const TSaveAsCase& C, std::ostream* Out) {
  *Out << C.Name;
}

class CommandsSaveAs : public CommandsTest, public ::testing::WithParamInterface<TSaveAsCase> {};

// With a file open, "Ulozit jako..." still asks, and writes the whole maze to the name chosen,
// over an existing file without a question.
TEST_P(CommandsSaveAs, UlozitJakoAsksAndWritesTheChosenFile) {
  const TSaveAsCase& C = GetParam();
  Write("a.txt", MazeA);
  Open("a.txt");
  if (C.Old != nullptr) {
    Write("c.txt", QByteArray(C.Old));
  }
  const int Before = Presents();
  SaveAs(PathOf("c.txt"));
  EXPECT_EQ(Dialogs.SaveProposed.size(), 1u);
  EXPECT_TRUE(Dialogs.Boxes.empty());
  EXPECT_EQ(Presents(), Before);
  EXPECT_EQ(Main.Dokument.FileName, PathOf("c.txt"));
  EXPECT_EQ(Read("c.txt"), MazeA);
  EXPECT_EQ(Read("a.txt"), MazeA);
}

INSTANTIATE_TEST_SUITE_P(Files, CommandsSaveAs,
                         ::testing::Values(TSaveAsCase{"NewFile", nullptr},
                                           TSaveAsCase{"LongerExistingFile",
                                                       "stary obsah\r\njeste jeden radek\r\n"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(CommandsTest, OtevritMissingThenUlozitCreatesItWithTheOldMaze) {
  Write("a.txt", MazeA);
  Open("a.txt");
  Open("missing.txt");
  ExpectOpenError(Dialogs, 1);
  const int Before = Presents();
  Main.MI_Save->trigger();
  EXPECT_TRUE(Dialogs.SaveProposed.empty());
  EXPECT_EQ(Presents(), Before);
  EXPECT_EQ(Read("missing.txt"), MazeA);
  EXPECT_EQ(Read("a.txt"), MazeA);
}

TEST_F(CommandsTest, EachDialogOffersTheNameLastChosenInIt) {
  Write("a.txt", MazeA);
  Open("a.txt");
  SaveAs(PathOf("b.txt"));
  Main.MI_Open->trigger();    // cancelled
  Main.MI_SaveAs->trigger();  // cancelled
  Open("missing.txt");        // chosen, though it fails to load
  Main.MI_Open->trigger();    // cancelled
  SaveAs(PathOf("c.txt"));
  Main.MI_SaveAs->trigger();  // cancelled
  const QStringList OpenOffered(Dialogs.OpenProposed.begin(), Dialogs.OpenProposed.end());
  const QStringList SaveOffered(Dialogs.SaveProposed.begin(), Dialogs.SaveProposed.end());
  EXPECT_EQ(OpenOffered,
            QStringList({QString(), PathOf("a.txt"), PathOf("a.txt"), PathOf("missing.txt")}));
  EXPECT_EQ(SaveOffered,
            QStringList({QString(), PathOf("b.txt"), PathOf("b.txt"), PathOf("c.txt")}));
  EXPECT_EQ(Main.Dokument.FileName, PathOf("c.txt"));
}

// Exceptions from the model

TEST_F(CommandsTest, ErrorWhileSavingBecomesAnErrorBoxAndTheWindowGoesOn) {
  Write("a.txt", MazeA);
  Open("a.txt");
  const QString Bad = PathOf("no-such-folder/x.txt");
  const int Before = Presents();
  SaveAs(Bad);
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Caption, QCoreApplication::applicationName());
  EXPECT_EQ(Dialogs.Boxes[0].Flags, platform::MB_ICONERROR);
  EXPECT_TRUE(Dialogs.Boxes[0].Text.contains(QStringLiteral("x.txt")))
      << Dialogs.Boxes[0].Text.toStdString();
  EXPECT_EQ(Main.Dokument.FileName, Bad);
  EXPECT_EQ(Presents(), Before);
  EXPECT_FALSE(QFile::exists(Bad));

  // "Ulozit" tries the same name again, and a good name works afterwards.
  Main.MI_Save->trigger();
  EXPECT_EQ(Dialogs.Boxes.size(), 2u);
  SaveAs(PathOf("good.txt"));
  EXPECT_EQ(Dialogs.Boxes.size(), 2u);
  EXPECT_EQ(Read("good.txt"), MazeA);

  // So does a redraw.
  MakeMaze({"&.#"});
  Click(Main.B_Paint);
  EXPECT_EQ(Dialogs.Boxes.size(), 2u);
  EXPECT_EQ(Main.Pohled->Zobrazeni().Data.Sirka, 3);
  EXPECT_TRUE(ReleasedAndPresented());
}

TEST_F(CommandsTest, ErrorWhileLoadingBecomesAnErrorBoxAndTheWindowGoesOn) {
  Write("a.txt", MazeA);
  Open("a.txt");
  Write("header.txt", "7\r\n.......\r\n");
  const int Before = Presents();
  Open("header.txt");
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Caption, QCoreApplication::applicationName());
  EXPECT_EQ(Dialogs.Boxes[0].Flags, platform::MB_ICONERROR);
  EXPECT_FALSE(Dialogs.Boxes[0].Text.isEmpty());
  EXPECT_EQ(Main.Dokument.FileName, PathOf("a.txt")) << "the open maze keeps its name";
  EXPECT_EQ(Presents(), Before);
  EXPECT_EQ(Main.Pohled->Zobrazeni().Data.Sirka, 4);

  Open("a.txt");
  EXPECT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Presents() - Before, 1);

  MakeMaze({"&.#"});
  Click(Main.B_Paint);
  EXPECT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Main.Pohled->Zobrazeni().Data.Sirka, 3);
  EXPECT_TRUE(ReleasedAndPresented());
}

// "Novy" and the position commands

// Without a position dialog handed over, the three commands only redraw: the step returns to
// -1 and the path leaves the view, while its length is kept.
TEST_F(CommandsTest, EditCommandsWithoutTheDialogStillRedraw) {
  MakeCorridor();
  Click(Main.B_Paint);
  Click(Main.B_FindCesta);
  for (QAction* Command : {Main.MI_New, Main.PM_OrvelaChange, Main.PM_TChange}) {
    SCOPED_TRACE(Command->objectName().toStdString());
    Click(Main.B_Vpred);
    ASSERT_EQ(Main.AktualniKrok(), 0);
    const int Presented = Presents();
    Command->trigger();
    EXPECT_EQ(Presents(), Presented + 1);
    EXPECT_EQ(Main.AktualniKrok(), -1);
    EXPECT_EQ(Main.L_AktualniKrok->text(), "-1");
    EXPECT_TRUE(ViewShows({}, {}));
    EXPECT_EQ(Main.L_DelkaCesty->text(), "Delka cesty: 7");
    EXPECT_EQ(Main.Pohled->Zobrazeni().Cesta.Delka, 7);
  }
}

TEST_F(CommandsFormsTest, NovyMakesTheSizeGivenAndRedraws) {
  QString ProposedX, ProposedY;
  const int Before = Presents();
  const TModalRun Run = WithPositionDialog(Main.MI_New, [&](TF_OrvelaPos& D) {
    ProposedX = D.E_X->text();
    ProposedY = D.E_Y->text();
    D.E_X->setText(QStringLiteral("6"));
    D.E_Y->setText(QStringLiteral("4"));
    QTest::mouseClick(D.B_Save, Qt::LeftButton);
  });
  ASSERT_TRUE(Run.ActionRan);
  EXPECT_TRUE(Run.VisibleAtAction);
  EXPECT_FALSE(Run.ForcedClose);
  EXPECT_FALSE(Forms.F_OrvelaPos->isVisible());
  EXPECT_EQ(Forms.F_OrvelaPos->Rezim, 2);
  EXPECT_EQ(ProposedX, QStringLiteral("20"));
  EXPECT_EQ(ProposedY, QStringLiteral("20"));
  EXPECT_EQ(Main.Dokument.Bludiste->Sirka, 6);
  EXPECT_EQ(Main.Dokument.Bludiste->Vyska, 4);
  EXPECT_EQ(Main.Pohled->Zobrazeni().Data.Sirka, 6) << "the command redraws after the dialog";
  EXPECT_EQ(Main.Pohled->Zobrazeni().Data.Vyska, 4);
  EXPECT_EQ(Main.Pohled->Zobrazeni().Data.TelevizorX, 5);
  EXPECT_EQ(Presents() - Before, 1);
  // The view ends with the grid line on the new right edge, and beyond it lies no maze.
  EXPECT_EQ(Pixel(60, 5), BlackPx);
  EXPECT_EQ(Pixel(65, 5), WhitePx);
  EXPECT_TRUE(Main.Dokument.FileName.isEmpty());
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(CommandsFormsTest, NovyWithStornoKeepsTheMazeAndStillRedraws) {
  Open("a.txt");
  const int Before = Presents();
  const TModalRun Run = Storno(Main.MI_New);
  ASSERT_TRUE(Run.ActionRan);
  EXPECT_FALSE(Run.ForcedClose);
  EXPECT_EQ(Main.Dokument.Bludiste->Sirka, 0);  // a.txt does not exist: the empty maze stayed
  EXPECT_EQ(Presents() - Before, 1);
  EXPECT_EQ(Main.AktualniKrok(), -1);
  EXPECT_EQ(Main.Dokument.FileName, PathOf("a.txt"));
}

// "Ulozit" of a new maze never writes over the file that was open: it asks for a name first,
// offering the open file's, and after that save it writes to the name chosen.
TEST_F(CommandsFormsTest, OtevritNovyUlozitAsksForANameInsteadOfOverwriting) {
  for (const char* Command : {"Novy", "Generovat bludiste..."}) {
    SCOPED_TRACE(Command);
    Write("a.txt", MazeA);
    Open("a.txt");
    Dialogs.SaveProposed.clear();
    if (std::string(Command) == "Novy") {
      ASSERT_TRUE(Apply(Main.MI_New, "3", "2").ActionRan);
    } else {
      orvela::TF_Generovani& Dialog = *Main.F_Generovani;
      ASSERT_FALSE(testing_support::RunModal(
                       Dialog, [&] { Main.MI_Generate->trigger(); },
                       [&] {
                         Dialog.E_X->setText(QStringLiteral("3"));
                         Dialog.E_Y->setText(QStringLiteral("2"));
                         QTest::mouseClick(Dialog.B_Generovat, Qt::LeftButton);
                       })
                       .ForcedClose);
    }
    Main.MI_Save->trigger();  // cancelled: nothing written
    ASSERT_EQ(Dialogs.SaveProposed.size(), 1u);
    EXPECT_EQ(Dialogs.SaveProposed.back(), PathOf("a.txt"));
    EXPECT_TRUE(Dialogs.Boxes.empty());
    EXPECT_EQ(Read("a.txt"), MazeA);

    Dialogs.SaveAnswers.push_back(PathOf("b.txt"));
    Main.MI_Save->trigger();
    EXPECT_EQ(Main.Dokument.FileName, PathOf("b.txt"));
    EXPECT_EQ(Read("a.txt"), MazeA);
    const QByteArray B = Read("b.txt");
    EXPECT_TRUE(B.startsWith("3 2\r\n")) << B.toStdString();
    // Saved under its own name, the next "Ulozit" writes there without a dialog.
    Main.MI_Save->trigger();
    EXPECT_EQ(Dialogs.SaveProposed.size(), 2u);
  }
}

TEST_F(CommandsFormsTest, EditaceProposesTheSnapshotMovesTheFigureAndRedraws) {
  Write("corridor.txt", Corridor);
  Open("corridor.txt");
  const struct {
    const char* Name;
    QAction* Command;
    std::uint8_t Mode;
    const char* ProposedX;
    const char* ProposedY;
    TPoint (*Figure)(const TBludisteData&);
  } Cases[] = {
      {"Orvela", Main.PM_OrvelaChange, 0, "0", "0",
       [](const TBludisteData& D) {
         return TPoint{D.OrvelaX, D.OrvelaY};
       }},
      {"Televizor", Main.PM_TChange, 1, "4", "0",
       [](const TBludisteData& D) {
         return TPoint{D.TelevizorX, D.TelevizorY};
       }},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    QString X, Y;
    const int Before = Presents();
    const TModalRun Run = WithPositionDialog(C.Command, [&](TF_OrvelaPos& D) {
      X = D.E_X->text();
      Y = D.E_Y->text();
      D.E_X->setText(QStringLiteral("2"));
      QTest::mouseClick(D.B_Save, Qt::LeftButton);
    });
    ASSERT_TRUE(Run.ActionRan);
    EXPECT_FALSE(Run.ForcedClose);
    EXPECT_EQ(Forms.F_OrvelaPos->Rezim, C.Mode);
    EXPECT_EQ(X, QString::fromLatin1(C.ProposedX));
    EXPECT_EQ(Y, QString::fromLatin1(C.ProposedY));
    EXPECT_EQ(C.Figure(Main.Pohled->Zobrazeni().Data), (TPoint{2, 0}));  // in the new snapshot
    EXPECT_EQ(Presents() - Before, 1);
  }
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

// The step and the last path after each command

enum class TCommand {
  NovyApplied,
  NovyStorno,
  OrvelaApplied,
  OrvelaStorno,
  TelevizorApplied,
  TelevizorStorno,
  OtevritLoaded,
  OtevritCancelled,
  OtevritFailed,
  Ulozit,
  UlozitJako,
  Dokumentace,
};

struct TStepCase {
  const char* Name;
  TCommand Command;
  bool Redraw;
};

void PrintTo(const TStepCase& C, std::ostream* Out) {
  *Out << C.Name;
}

class CommandsStepDisplay : public CommandsFormsTest,
                            public ::testing::WithParamInterface<TStepCase> {
 protected:
  void Run(TCommand Command) {
    switch (Command) {
      case TCommand::NovyApplied:
        EXPECT_TRUE(Apply(Main.MI_New, "7", "7").ActionRan);
        break;
      case TCommand::NovyStorno:
        EXPECT_TRUE(Storno(Main.MI_New).ActionRan);
        break;
      case TCommand::OrvelaApplied:
        EXPECT_TRUE(Apply(Main.PM_OrvelaChange, "1", "0").ActionRan);
        break;
      case TCommand::OrvelaStorno:
        EXPECT_TRUE(Storno(Main.PM_OrvelaChange).ActionRan);
        break;
      case TCommand::TelevizorApplied:
        EXPECT_TRUE(Apply(Main.PM_TChange, "3", "0").ActionRan);
        break;
      case TCommand::TelevizorStorno:
        EXPECT_TRUE(Storno(Main.PM_TChange).ActionRan);
        break;
      case TCommand::OtevritLoaded:
        Write("a.txt", MazeA);
        Open("a.txt");
        break;
      case TCommand::OtevritCancelled:
        Main.MI_Open->trigger();
        break;
      case TCommand::OtevritFailed:
        Open("missing.txt");
        break;
      case TCommand::Ulozit:
        Main.MI_Save->trigger();
        break;
      case TCommand::UlozitJako:
        SaveAs(PathOf("copy.txt"));
        break;
      case TCommand::Dokumentace:
        Main.Dokumentace1->trigger();
        break;
    }
  }
};

// After a search and one "Vpred": what the command leaves of the step and of the last path.
TEST_P(CommandsStepDisplay, StepAndLastPath) {
  const TStepCase& C = GetParam();
  Write("corridor.txt", Corridor);
  Open("corridor.txt");
  Main.MI_FindCesta->trigger();
  ASSERT_EQ(Main.Pohled->Zobrazeni().Cesta.Delka, 5);
  Main.B_Vpred->click();
  ASSERT_EQ(Main.AktualniKrok(), 0);
  ASSERT_EQ(Main.L_AktualniKrok->text(), QStringLiteral("0"));
  const QString LengthText = Main.L_DelkaCesty->text();
  ASSERT_EQ(LengthText, QStringLiteral("Delka cesty: 5"));
  const TPoint PathEnd = Main.Pohled->Zobrazeni().Cesta.Body[4];
  const int Before = Presents();

  Run(C.Command);

  EXPECT_EQ(Presents() - Before, C.Redraw ? 1 : 0);
  EXPECT_EQ(Main.AktualniKrok(), C.Redraw ? -1 : 0);
  EXPECT_EQ(Main.L_AktualniKrok->text(), C.Redraw ? QStringLiteral("-1") : QStringLiteral("0"));
  if (C.Command == TCommand::OtevritLoaded) {
    // Another maze: nothing of the previous one's results, as at start-up.
    EXPECT_EQ(Main.Pohled->Zobrazeni().Cesta.Delka, orvela::TCesta{}.Delka);
    EXPECT_EQ(Main.L_DelkaCesty->text(), QStringLiteral("L_DelkaCesty"));
    return;
  }
  EXPECT_EQ(Main.Pohled->Zobrazeni().Cesta.Delka, 5);
  EXPECT_EQ(Main.Pohled->Zobrazeni().Cesta.Body[4], PathEnd);
  EXPECT_EQ(Main.L_DelkaCesty->text(), LengthText);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandsStepDisplay,
    ::testing::Values(TStepCase{"NovyApplied", TCommand::NovyApplied, true},
                      TStepCase{"NovyStorno", TCommand::NovyStorno, true},
                      TStepCase{"OrvelaApplied", TCommand::OrvelaApplied, true},
                      TStepCase{"OrvelaStorno", TCommand::OrvelaStorno, true},
                      TStepCase{"TelevizorApplied", TCommand::TelevizorApplied, true},
                      TStepCase{"TelevizorStorno", TCommand::TelevizorStorno, true},
                      TStepCase{"OtevritLoaded", TCommand::OtevritLoaded, true},
                      TStepCase{"OtevritCancelled", TCommand::OtevritCancelled, false},
                      TStepCase{"OtevritFailed", TCommand::OtevritFailed, false},
                      TStepCase{"Ulozit", TCommand::Ulozit, false},
                      TStepCase{"UlozitJako", TCommand::UlozitJako, false},
                      TStepCase{"Dokumentace", TCommand::Dokumentace, false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// "Dokumentace"

TEST_F(CommandsFormsTest, DokumentaceTwiceShowsOneWindowAndLeavesTheMainWindowUsable) {
  auto CountDocuments = [] {
    int Count = 0;
    for (QWidget* W : QApplication::topLevelWidgets()) {
      Count += qobject_cast<TF_Document*>(W) != nullptr ? 1 : 0;
    }
    return Count;
  };
  const int Before = CountDocuments();
  EXPECT_FALSE(Forms.F_Document->isVisible());
  Main.Dokumentace1->trigger();
  Main.Dokumentace1->trigger();
  EXPECT_TRUE(Forms.F_Document->isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(Forms.F_Document.get()));
  EXPECT_EQ(CountDocuments(), Before);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(Main.isEnabled());
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

// "Konec" and closing the window

struct TCloseCase {
  const char* Name;
  bool Konec;  // false: the window is closed as by its close box
};

void PrintTo(const TCloseCase& C, std::ostream* Out) {
  *Out << C.Name;
}

class CommandsClose : public CommandsFormsTest, public ::testing::WithParamInterface<TCloseCase> {};

// A changed maze is dropped without a question; a command that still reaches the closed window
// ends in an error box.
TEST_P(CommandsClose, ClosesWithoutAskingAndFreesTheMaze) {
  const TCloseCase& C = GetParam();
  Main.show();
  ASSERT_TRUE(Main.isVisible());
  ASSERT_TRUE(Apply(Main.MI_New, "5", "5").ActionRan);
  if (C.Konec) {
    Main.MI_End->trigger();
  } else {
    Main.close();
  }
  EXPECT_FALSE(Main.isVisible());
  EXPECT_EQ(Main.Dokument.Bludiste, nullptr);
  EXPECT_TRUE(Dialogs.Boxes.empty());
  EXPECT_TRUE(Dialogs.SaveProposed.empty());

  QTest::mouseClick(Main.B_Paint, Qt::LeftButton);
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Text, MazeGone);
  EXPECT_EQ(Dialogs.Boxes[0].Flags, platform::MB_ICONERROR);
}

INSTANTIATE_TEST_SUITE_P(Ways, CommandsClose,
                         ::testing::Values(TCloseCase{"Konec", true},
                                           TCloseCase{"CloseBox", false}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// After the main window has closed, the position commands reach no freed maze: "Pouzit" ends in
// the error box, and so does the command's redraw once the dialog has gone.
TEST_F(CommandsFormsTest, PositionCommandsAfterTheWindowClosedEndInErrorBoxes) {
  Main.show();
  Main.MI_End->trigger();
  ASSERT_EQ(Main.Dokument.Bludiste, nullptr);
  for (QAction* Command : {Main.MI_New, Main.PM_OrvelaChange, Main.PM_TChange}) {
    SCOPED_TRACE(Command->objectName().toStdString());
    Dialogs.Boxes.clear();
    const TModalRun Run = WithPositionDialog(Command, [](TF_OrvelaPos& D) {
      D.E_X->setText(QStringLiteral("3"));
      D.E_Y->setText(QStringLiteral("3"));
      QTest::mouseClick(D.B_Save, Qt::LeftButton);
      EXPECT_TRUE(D.isVisible());
      QTest::mouseClick(D.B_Storno, Qt::LeftButton);
    });
    EXPECT_FALSE(Run.ForcedClose);
    ASSERT_EQ(Dialogs.Boxes.size(), 2u);
    for (const auto& Box : Dialogs.Boxes) {
      EXPECT_EQ(Box.Text, MazeGone);
      EXPECT_EQ(Box.Flags, platform::MB_ICONERROR);
    }
    EXPECT_EQ(Main.Dokument.Bludiste, nullptr);
  }
}

}  // namespace
}  // namespace ui_test
