// The document as the window's one owner of the maze: a failed "Otevrit" leaves the open maze,
// its name, its undo steps and the view as they were; unsaved work follows every kind of change,
// undo and redo; the recovery copy follows the document's changes within seconds.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ModalRun.h"
#include "tests/ui/MainFixture.h"
#include "ui/Generovani.h"
#include "ui/Obnova.h"
#include "ui/OrvelaPos.h"
#include "ui/Velikost.h"

namespace ui_test {
namespace {

using orvela::TPoint;
using platform::TOdpoved;

// A 6 x 4 maze as the application writes it.
const QByteArray MazeA = "6 4\r\n&.....\r\n......\r\n......\r\n.....#\r\n";

class DokumentTest : public MainWindowTest {
 protected:
  DokumentTest() {
    Main.F_OrvelaPos = &Pozice;
    EXPECT_TRUE(Dir.isValid());
    QDir(orvela::TObnova::Slozka()).removeRecursively();
  }
  ~DokumentTest() override { QDir(orvela::TObnova::Slozka()).removeRecursively(); }

  QString PathOf(const char* Name) const { return Dir.filePath(QString::fromLatin1(Name)); }
  void Write(const char* Name, const QByteArray& Bytes) const {
    QFile File(PathOf(Name));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly)) << Name;
    ASSERT_EQ(File.write(Bytes), Bytes.size());
  }
  static QByteArray ReadFile(const QString& Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
  }
  QByteArray Read(const char* Name) const { return ReadFile(PathOf(Name)); }
  void Open(const char* Name) {
    Dialogs.OpenAnswers.push_back(PathOf(Name));
    Main.MI_Open->trigger();
  }
  QByteArray Bytes() { return QByteArray::fromStdString(Maze().SaveToBytes()); }
  // The snapshot of the latest redraw holds the document's maze.
  ::testing::AssertionResult Shown() {
    orvela::TBludiste Kopie;
    static_cast<orvela::TBludisteData&>(Kopie) = Main.Pohled->Zobrazeni().Data;
    if (Kopie.SaveToBytes() == Maze().SaveToBytes()) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the view shows\n" << Kopie.SaveToBytes();
  }
  void ClickCell(TPoint Cell) {
    QTest::mouseClick(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, Centre(Cell));
  }
  // The position dialog of Command applied with X and Y.
  void Position(QAction* Command, const char* X, const char* Y) {
    ASSERT_TRUE(testing_support::RunModal(
                    Pozice, [&] { Command->trigger(); },
                    [&] {
                      Pozice.E_X->setText(QString::fromLatin1(X));
                      Pozice.E_Y->setText(QString::fromLatin1(Y));
                      QTest::mouseClick(Pozice.B_Save, Qt::LeftButton);
                    })
                    .ActionRan);
  }
  void Generate() {
    orvela::TF_Generovani& D = *Main.F_Generovani;
    ASSERT_FALSE(testing_support::RunModal(
                     D, [&] { Main.MI_Generate->trigger(); },
                     [&] {
                       D.E_X->setText(QStringLiteral("9"));
                       D.E_Y->setText(QStringLiteral("7"));
                       D.E_Seed->setText(QStringLiteral("7"));
                       QTest::mouseClick(D.B_Generovat, Qt::LeftButton);
                     })
                     .ForcedClose);
  }
  void Resize(const char* W, const char* H) {
    orvela::TF_Velikost& D = *Main.F_Velikost;
    ASSERT_FALSE(testing_support::RunModal(
                     D, [&] { Main.PM_Velikost->trigger(); },
                     [&] {
                       D.E_Sirka->setValue(QString::fromLatin1(W).toInt());
                       D.E_Vyska->setValue(QString::fromLatin1(H).toInt());
                       QTest::mouseClick(D.B_Save, Qt::LeftButton);
                     })
                     .ForcedClose);
  }

  orvela::TF_OrvelaPos Pozice{Main.Dokument, Main.Pohled->Zobrazeni().Data, &Main};
  QTemporaryDir Dir;
};

// --- a failed "Otevrit" ---

struct TFailedOpen {
  const char* Name;
  QByteArray Contents;
  int Code;  // the open error box's code; 0: the model's own error box
};

void PrintTo(const TFailedOpen& C, std::ostream* Out) {
  *Out << C.Name;
}

// The first 300 bytes of the tool's executable: no maze, though its reader stops at code 0.
// The first bytes of a program: what they read as depends on the build, so both a fixed head
// that reads as a header of two sizes 0 and the real program's first 300 bytes are tried.
QByteArray BinaryHead() {
  static constexpr char Bytes[] =
      "\x7f"
      "ELF\x02\x01\x01\x03\x00 \x00\x00\x00\x03\x00>\x00\x01\r\n"
      "\x00\x00@?\x01\x00\x00\x00\xb0\x98\xde\r\n";
  return QByteArray(Bytes, sizeof Bytes - 1);
}

QByteArray Binary() {
  QFile File(QStringLiteral(ORVELA_CLI));
  EXPECT_TRUE(File.open(QIODevice::ReadOnly));
  return File.read(300);
}

class DokumentFailedOpen : public DokumentTest,
                           public ::testing::WithParamInterface<TFailedOpen> {};

// With a.txt open, edited (one step to undo) and its path's first step shown, a file that fails
// to load changes nothing: name, bytes, undo steps, the view; "Ulozit" then writes a.txt's maze
// to a.txt, and undo still undoes a.txt's own step.
TEST_P(DokumentFailedOpen, LeavesTheOpenDocumentAsItWas) {
  const TFailedOpen& C = GetParam();
  Write("a.txt", MazeA);
  Open("a.txt");
  ClickCell({2, 1});
  Click(Main.B_FindCesta);
  Click(Main.B_Vpred);
  ASSERT_EQ(Main.AktualniKrok(), 0);
  Write("b.txt", C.Contents);
  const QByteArray Edited = Bytes();
  const QImage View = Back();
  const int Presented = Presents();
  const int Steps = Main.Dokument.Kroky.count();
  const int Index = Main.Dokument.Kroky.index();
  ASSERT_EQ(Steps, 1);

  Dialogs.QuestionAnswers.push_back(TOdpoved::Ne);
  Open("b.txt");
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  if (C.Code != 0) {
    EXPECT_EQ(Dialogs.Boxes[0].Text,
              QStringLiteral("Chyba pri otvirani soubor - chyba ") + QString::number(C.Code));
    EXPECT_EQ(Dialogs.Boxes[0].Caption, QStringLiteral("Chyba"));
  }
  EXPECT_EQ(Dialogs.Boxes[0].Flags, platform::MB_ICONERROR);
  EXPECT_EQ(Main.Dokument.FileName, PathOf("a.txt"));
  EXPECT_EQ(Bytes(), Edited);
  EXPECT_EQ(Main.Dokument.Kroky.count(), Steps);
  EXPECT_EQ(Main.Dokument.Kroky.index(), Index);
  EXPECT_EQ(Presents(), Presented);
  EXPECT_EQ(Back(), View);
  EXPECT_EQ(Main.AktualniKrok(), 0);
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("a.txt[*] \u2014 Orvela"));
  EXPECT_TRUE(Main.isWindowModified());

  // "Vykreslit" shows a.txt's maze alone; "Ulozit" writes it to a.txt without a question.
  Click(Main.B_Paint);
  EXPECT_TRUE(Shown());
  QTest::keyClick(&Main, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(Dialogs.SaveProposed.empty());
  EXPECT_EQ(Read("a.txt"), Edited);
  EXPECT_EQ(Read("b.txt"), C.Contents);
  EXPECT_EQ(Main.windowTitle(), QStringLiteral("a.txt[*] \u2014 Orvela"));
  EXPECT_FALSE(Main.isWindowModified());
  Main.PM_Undo->trigger();
  EXPECT_EQ(Bytes(), MazeA);
}

INSTANTIATE_TEST_SUITE_P(Files, DokumentFailedOpen,
                         ::testing::Values(TFailedOpen{"TooWide", "81 2\r\n..\r\n..\r\n", 3},
                                           TFailedOpen{"NoHeight", "5\r\n.....\r\n", 0},
                                           TFailedOpen{"OneRowOfThree", "3 3\r\n&.#\r\n", 2},
                                           TFailedOpen{"NoRows", "2 2\r\n", 2},
                                           TFailedOpen{"BinaryHead", BinaryHead(), 2},
                                           TFailedOpen{"Binary", Binary(), 0},
                                           TFailedOpen{"ZeroSize", "0 0\r\n", 2}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A file that does not exist becomes the name, so that "Ulozit" creates it; the maze and its
// steps stay.
TEST_F(DokumentTest, OtevritOfAMissingFileTakesItsNameAndKeepsTheMaze) {
  Write("a.txt", MazeA);
  Open("a.txt");
  ClickCell({2, 1});
  const QByteArray Edited = Bytes();
  Dialogs.QuestionAnswers.push_back(TOdpoved::Ne);
  Open("missing.txt");
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Chyba pri otvirani soubor - chyba 1"));
  EXPECT_EQ(Main.Dokument.FileName, PathOf("missing.txt"));
  EXPECT_EQ(Main.Dokument.Kroky.count(), 1);
  Main.MI_Save->trigger();
  EXPECT_EQ(Read("missing.txt"), Edited);
  EXPECT_EQ(Read("a.txt"), MazeA);
}

// --- the unsaved state ---

// One action of a sequence and whether work is unsaved after it.
struct TKrokDeje {
  const char* Akce;
  bool Neulozeno;
};

struct TDej {
  const char* Name;
  std::vector<TKrokDeje> Kroky;
};

void PrintTo(const TDej& D, std::ostream* Out) {
  *Out << D.Name;
}

class DokumentUnsaved : public DokumentTest, public ::testing::WithParamInterface<TDej> {
 protected:
  // "Ne" to the question about unsaved work, when it comes.
  void AnswerNe() {
    if (Main.Dokument.Neulozeno()) {
      Dialogs.QuestionAnswers.push_back(TOdpoved::Ne);
    }
  }
  void Do(const std::string& Akce) {
    if (Akce == "wall") {
      Main.PM_DrawZed->trigger();
      ClickCell({2, 1});
    } else if (Akce == "wall again") {
      Main.PM_DrawZed->trigger();
      ClickCell({3, 2});
    } else if (Akce == "free") {
      Main.PM_DrawVolno->trigger();
      ClickCell({2, 1});
    } else if (Akce == "television tool") {
      Main.PM_PlaceTelevizor->trigger();
      ClickCell({4, 0});
    } else if (Akce == "heroine dialog") {
      Position(Main.PM_OrvelaChange, "1", "1");
    } else if (Akce == "television dialog") {
      Position(Main.PM_TChange, "5", "0");
    } else if (Akce == "dialog to the same cell") {
      Position(Main.PM_OrvelaChange, "0", "0");
    } else if (Akce == "novy") {
      AnswerNe();
      Position(Main.MI_New, "5", "5");
    } else if (Akce == "generate") {
      AnswerNe();
      Generate();
    } else if (Akce == "resize") {
      Resize("7", "5");
    } else if (Akce == "undo") {
      Main.PM_Undo->trigger();
    } else if (Akce == "redo") {
      Main.PM_Redo->trigger();
    } else if (Akce == "history to the start") {
      Main.Dokument.Kroky.setIndex(0);
    } else if (Akce == "save") {
      Dialogs.SaveAnswers.push_back(PathOf("a.txt"));
      Main.MI_Save->trigger();
    } else {
      FAIL() << "no action " << Akce;
    }
  }
};

// From a.txt just opened, each sequence's actions one after another; after each the window's
// state, its title and the question on closing agree with the table.
TEST_P(DokumentUnsaved, AfterEachChangeUndoAndRedo) {
  Write("a.txt", MazeA);
  Open("a.txt");
  ASSERT_FALSE(Main.Dokument.Neulozeno());
  for (const TKrokDeje& K : GetParam().Kroky) {
    SCOPED_TRACE(K.Akce);
    Do(K.Akce);
    ASSERT_TRUE(Dialogs.Boxes.empty()) << Dialogs.Boxes.front().Text.toStdString();
    EXPECT_EQ(Main.Dokument.Neulozeno(), K.Neulozeno);
    // Without a file the title is "Orvela", a star when unsaved; with one it names the file and
    // shows the unsaved state through its placeholder.
    if (Main.Dokument.FileName.isEmpty() || !Main.Dokument.Pojmenovany) {
      EXPECT_EQ(Main.windowTitle(),
                K.Neulozeno ? QStringLiteral("Orvela*") : QStringLiteral("Orvela"));
    } else {
      EXPECT_EQ(Main.windowTitle(),
                QFileInfo(Main.Dokument.FileName).fileName() + QStringLiteral("[*] \u2014 Orvela"));
      EXPECT_EQ(Main.isWindowModified(), K.Neulozeno);
    }
    EXPECT_TRUE(Shown()) << "the view follows";
    // The question on closing comes exactly when work is unsaved (Storno keeps the window).
    const std::size_t Questions = Dialogs.Questions.size();
    Dialogs.QuestionAnswers.push_back(TOdpoved::Storno);
    EXPECT_EQ(Main.ConfirmZmeny(), !K.Neulozeno);
    EXPECT_EQ(Dialogs.Questions.size() - Questions, K.Neulozeno ? 1u : 0u);
    Dialogs.QuestionAnswers.clear();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DokumentUnsaved,
    ::testing::Values(
        TDej{"Tool", {{"wall", true}, {"undo", false}, {"redo", true}, {"free", true}}},
        TDej{"ToolBackToTheSavedContent", {{"wall", true}, {"free", true}, {"undo", true}}},
        TDej{"FigureTool", {{"television tool", true}, {"undo", false}, {"redo", true}}},
        TDej{"PositionDialog",
             {{"heroine dialog", true}, {"undo", false}, {"redo", true}, {"undo", false}}},
        TDej{"TelevisionDialog", {{"television dialog", true}, {"undo", false}}},
        TDej{"DialogChangingNothing", {{"dialog to the same cell", false}}},
        TDej{"Save",
             {{"wall", true},
              {"save", false},
              {"undo", true},
              {"redo", false},
              {"wall again", true}}},
        TDej{"Novy", {{"wall", true}, {"novy", false}, {"wall", true}, {"undo", false}}},
        TDej{"Generated", {{"generate", true}, {"wall", true}, {"undo", true}, {"save", false}}},
        TDej{"Resize", {{"resize", true}, {"undo", false}, {"redo", true}}},
        TDej{"History", {{"wall", true}, {"wall again", true}, {"history to the start", false}}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Beyond the undo limit the saved state can no longer be reached by undo: unsaved for good.
TEST_F(DokumentTest, BeyondTheUndoLimitTheSavedStateIsGone) {
  Write("a.txt", MazeA);
  Open("a.txt");
  for (int I = 0; I <= orvela::TDokument::PocetKroku; ++I) {
    Main.Dokument.Proved(QStringLiteral("Kreslit zed"), [I](orvela::TBludiste& B) {
      return B.SetBunka({1, 1}, I % 2 == 0 ? u'X' : u'.');
    });
  }
  EXPECT_EQ(Main.Dokument.Kroky.count(), orvela::TDokument::PocetKroku);
  while (Main.Dokument.Kroky.canUndo()) {
    Main.PM_Undo->trigger();
  }
  EXPECT_TRUE(Main.Dokument.Neulozeno());
}

// --- recovery ---

// The recovery copy follows a change within two seconds, for an edit and for a generated maze.
TEST_F(DokumentTest, RecoveryCopyIsWrittenSoonAfterEachChange) {
  Write("a.txt", MazeA);
  Open("a.txt");
  const QString Soubor = Main.Obnova->Soubor();
  ASSERT_FALSE(QFile::exists(Soubor));
  Position(Main.PM_OrvelaChange, "1", "1");
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Soubor), 2000);
  EXPECT_EQ(ReadFile(Soubor), Bytes());

  // While the user goes on editing the copy keeps up.
  for (int I = 0; I < 12; ++I) {
    ClickCell({2 + I % 3, 2});
    QTest::qWait(100);
  }
  QTRY_COMPARE_WITH_TIMEOUT(ReadFile(Soubor), Bytes(), 2000);

  Dialogs.QuestionAnswers.push_back(TOdpoved::Ne);
  Generate();
  ASSERT_EQ(Maze().Sirka, 9);
  EXPECT_TRUE(Shown());
  QTRY_COMPARE_WITH_TIMEOUT(ReadFile(Soubor), Bytes(), 2000);
}

// The copy is not written at once for every edit: a burst of edits is written once it settles.
TEST_F(DokumentTest, RecoveryCopyIsNotWrittenAtEveryEdit) {
  Write("a.txt", MazeA);
  Open("a.txt");
  const QString Soubor = Main.Obnova->Soubor();
  ClickCell({2, 1});
  EXPECT_FALSE(QFile::exists(Soubor)) << "written later, not within the edit";
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Soubor), 2000);
  const QByteArray First = ReadFile(Soubor);
  ClickCell({3, 1});
  EXPECT_EQ(ReadFile(Soubor), First) << "the next edit waits its second";
  QTRY_COMPARE_WITH_TIMEOUT(ReadFile(Soubor), Bytes(), 2000);
}

}  // namespace
}  // namespace ui_test
