// Smoke tests of the file and edit commands through the menu, with the file dialogs answered
// by the recorder, and of the error box for an exception that escapes a command.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/ui/MainFixture.h"
#include "ui/Startup.h"

namespace ui_test {
namespace {

class MainCommandsTest : public MainWindowTest {
 protected:
  QString Write(const char* Name, const std::string& Bytes) {
    const QString Path = Folder.filePath(QString::fromLatin1(Name));
    std::ofstream(QFile::encodeName(Path).toStdString(), std::ios::binary) << Bytes;
    return Path;
  }
  static std::string Read(const QString& Path) {
    std::ifstream In(QFile::encodeName(Path).toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
  }
  void Open(const QString& Path) {
    Dialogs.OpenAnswers.push_back(Path);
    Main.MI_Open->trigger();
  }

  QTemporaryDir Folder;
};

const std::string Example = "4 3\r\n&.X.\r\n.@>v.#\r\nX...\r\n";

TEST_F(MainCommandsTest, OpenLoadsAndRedraws) {
  ASSERT_TRUE(Folder.isValid());
  const QString Path = Write("example.txt", Example);
  Main.Dokument.AktualniKrok = 3;
  Open(Path);
  EXPECT_TRUE(Dialogs.Boxes.empty());
  ASSERT_EQ(Dialogs.OpenProposed.size(), 1u);
  EXPECT_TRUE(Dialogs.OpenProposed[0].isEmpty());
  EXPECT_EQ(Main.Dokument.FileName, Path);
  EXPECT_EQ(Main.Dokument.AktualniKrok, -1);
  EXPECT_EQ(Main.L_AktualniKrok->text(), "-1");
  EXPECT_EQ(Main.Dokument.Data.Sirka, 4);
  EXPECT_EQ(Main.Dokument.Data.PocetZvedu, 1);
  EXPECT_TRUE(ViewShows({}, {}));
  EXPECT_EQ(CellColour({2, 0}), RedPx);
  EXPECT_TRUE(GlyphAt(ZvedGlyph, 10, 10, PlainGrid(4, 3)));
  EXPECT_TRUE(GlyphAt(TelevizorGlyph, 31, 11, PlainGrid(4, 3)));
  EXPECT_TRUE(ReleasedAndPresented());
  // The dialog offers the name chosen last time.
  Main.MI_Open->trigger();
  ASSERT_EQ(Dialogs.OpenProposed.size(), 2u);
  EXPECT_EQ(Dialogs.OpenProposed[1], Path);
}

struct TOpenFailure {
  const char* Name;
  const char* File;  // nullptr: a file that does not exist
  const char* Text;
};

TEST_F(MainCommandsTest, OpenFailuresLeaveTheViewAlone) {
  const TOpenFailure Cases[] = {
      {"missing.txt", nullptr, "Chyba pri otvirani soubor - chyba 1"},
      {"short.txt", "4 3\r\n&.X.\r\n", "Chyba pri otvirani soubor - chyba 2"},
  };
  MakeCorridor();
  Click(Main.B_FindCesta);
  Click(Main.B_Vpred);
  for (const TOpenFailure& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const QString Path = Case.File == nullptr ? Folder.filePath(QString::fromLatin1(Case.Name))
                                              : Write(Case.Name, Case.File);
    Dialogs.Boxes.clear();
    const QImage Before = Back();
    const int Presented = Presents();
    Open(Path);
    ASSERT_EQ(Dialogs.Boxes.size(), 1u);
    EXPECT_EQ(Dialogs.Boxes[0].Text, Case.Text);
    EXPECT_EQ(Dialogs.Boxes[0].Caption, "Chyba");
    EXPECT_EQ(Dialogs.Boxes[0].Flags, platform::MB_ICONERROR);
    EXPECT_EQ(Main.Dokument.FileName, Path);
    EXPECT_EQ(Presents(), Presented);
    EXPECT_EQ(Back(), Before);
    EXPECT_EQ(Main.Dokument.AktualniKrok, 0);
    EXPECT_EQ(Main.Dokument.Data.Sirka, 5) << "the snapshot stays that of the last redraw";
  }
}

TEST_F(MainCommandsTest, CancelledOpenChangesNothing) {
  Main.Dokument.FileName = "kept.txt";
  Dialogs.OpenAnswers.push_back(std::nullopt);
  Main.MI_Open->trigger();
  EXPECT_EQ(Dialogs.OpenProposed.size(), 1u);
  EXPECT_EQ(Main.Dokument.FileName, "kept.txt");
  EXPECT_EQ(Presents(), 0);
}

TEST_F(MainCommandsTest, SaveBeforeAnyFileAsksForANameAndWritesTheMaze) {
  MakeMaze({"&.#"});
  Dialogs.SaveAnswers.push_back(std::nullopt);
  Main.MI_Save->trigger();
  EXPECT_EQ(Dialogs.SaveProposed.size(), 1u);
  EXPECT_TRUE(Main.Dokument.FileName.isEmpty());

  const QString Path = Folder.filePath("saved.txt");
  Dialogs.SaveAnswers.push_back(Path);
  Main.MI_Save->trigger();
  EXPECT_EQ(Main.Dokument.FileName, Path);
  EXPECT_EQ(Read(Path), "3 1\r\n&.#\r\n");

  // Later saves write to the same name without asking, over the old content.
  Main.Dokument.Bludiste->Pole[1][0] = u'X';
  Main.MI_Save->trigger();
  EXPECT_EQ(Dialogs.SaveProposed.size(), 2u);
  EXPECT_EQ(Read(Path), "3 1\r\n&X#\r\n");
  EXPECT_EQ(Presents(), 0) << "saving draws nothing";
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(MainCommandsTest, SaveAsAlwaysAsksAndOffersTheLastName) {
  MakeMaze({"&#"});
  const QString First = Folder.filePath("first.txt");
  const QString Second = Write("second.txt", "old content");
  Dialogs.SaveAnswers = {First, Second};
  Main.MI_SaveAs->trigger();
  Main.MI_SaveAs->trigger();
  ASSERT_EQ(Dialogs.SaveProposed.size(), 2u);
  EXPECT_EQ(Dialogs.SaveProposed[1], First);
  EXPECT_EQ(Main.Dokument.FileName, Second);
  EXPECT_EQ(Read(First), "2 1\r\n&#\r\n");
  EXPECT_EQ(Read(Second), "2 1\r\n&#\r\n");
}

TEST_F(MainCommandsTest, EditCommandsWithoutTheDialogStillRedraw) {
  MakeCorridor();
  Click(Main.B_Paint);
  Click(Main.B_FindCesta);
  for (QAction* Command : {Main.MI_New, Main.PM_OrvelaChange, Main.PM_TChange}) {
    SCOPED_TRACE(Command->objectName().toStdString());
    Click(Main.B_Vpred);
    ASSERT_EQ(Main.Dokument.AktualniKrok, 0);
    const int Presented = Presents();
    Command->trigger();
    EXPECT_EQ(Presents(), Presented + 1);
    EXPECT_EQ(Main.Dokument.AktualniKrok, -1);
    EXPECT_EQ(Main.L_AktualniKrok->text(), "-1");
    EXPECT_TRUE(ViewShows({}, {}));
    EXPECT_EQ(Main.L_DelkaCesty->text(), "Delka cesty: 7");
    EXPECT_EQ(Main.Dokument.Cesta.Delka, 7);
  }
}

struct TErrorCase {
  const char* Name;
  bool Opening;
};

TEST_F(MainCommandsTest, ModelErrorsBecomeErrorBoxesAndTheWindowGoesOn) {
  const TErrorCase Cases[] = {{"header without a height", true},
                              {"save into a missing folder", false}};
  for (const TErrorCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Dialogs.Boxes.clear();
    const int Presented = Presents();
    QString Path;
    if (Case.Opening) {
      Path = Write("header.txt", "7\r\n");
      Open(Path);
    } else {
      Path = Folder.filePath("no/such/folder/maze.txt");
      Dialogs.SaveAnswers.push_back(Path);
      Main.MI_SaveAs->trigger();
    }
    ASSERT_EQ(Dialogs.Boxes.size(), 1u);
    EXPECT_EQ(Dialogs.Boxes[0].Flags, platform::MB_ICONERROR);
    EXPECT_EQ(Dialogs.Boxes[0].Caption, QCoreApplication::applicationName());
    EXPECT_FALSE(Dialogs.Boxes[0].Text.isEmpty());
    EXPECT_EQ(Main.Dokument.FileName, Path);
    EXPECT_EQ(Presents(), Presented);
  }
  // The next command works as ever.
  MakeMaze({"&.#"});
  Click(Main.B_Paint);
  EXPECT_EQ(Main.Dokument.Data.Sirka, 3);
  EXPECT_TRUE(ReleasedAndPresented());
}

TEST_F(MainCommandsTest, EndClosesTheWindowAndFreesTheMaze) {
  ASSERT_TRUE(Main.isVisible());
  Main.MI_End->trigger();
  EXPECT_FALSE(Main.isVisible());
  EXPECT_EQ(Main.Dokument.Bludiste, nullptr);
  // A command that still reaches the closed window ends in an error box.
  Click(Main.B_Paint);
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Flags, platform::MB_ICONERROR);
}

TEST(MainFormsTest, DialogsAndDocumentationThroughTheMenu) {
  testing_support::TRecordingDialogs Dialogs;
  orvela::TForms Forms = orvela::CreateForms();
  orvela::TF_Main& Main = *Forms.F_Main;
  orvela::TF_OrvelaPos* Dialog = Forms.F_OrvelaPos.get();
  Main.show();

  // "Novy" with the size 3 x 2 applied in the dialog.
  QTimer::singleShot(0, Dialog, [Dialog] {
    Dialog->E_X->setText("3");
    Dialog->E_Y->setText("2");
    Dialog->B_Save->click();
    if (Dialog->isVisible()) {
      Dialog->reject();
    }
  });
  Main.MI_New->trigger();
  EXPECT_FALSE(Dialog->isVisible());
  EXPECT_EQ(Main.Dokument.Bludiste->Sirka, 3);
  EXPECT_EQ(Main.Dokument.Data.Sirka, 3) << "the command redraws after the dialog";
  EXPECT_EQ(Main.Dokument.Data.Vyska, 2);
  EXPECT_EQ(Main.DXD_Main->Surface().Image().pixel(30, 0) & 0xFFFFFF, BlackPx);

  // "Zmenit pozici Orvela" left with "Storno" still redraws.
  Main.Dokument.AktualniKrok = 1;
  const int Presented = Main.DXD_Main->Presents();
  QTimer::singleShot(0, Dialog, [Dialog] {
    Dialog->B_Storno->click();
    if (Dialog->isVisible()) {
      Dialog->reject();
    }
  });
  Main.PM_OrvelaChange->trigger();
  EXPECT_EQ(Main.Dokument.AktualniKrok, -1);
  EXPECT_EQ(Main.DXD_Main->Presents(), Presented + 1);

  Main.Dokumentace1->trigger();
  EXPECT_TRUE(Forms.F_Document->isVisible());
  Main.Dokumentace1->trigger();
  EXPECT_TRUE(Forms.F_Document->isVisible());
  EXPECT_TRUE(Dialogs.Boxes.empty());
  Main.close();
  EXPECT_EQ(Main.Dokument.Bludiste, nullptr);
}

}  // namespace
}  // namespace ui_test
