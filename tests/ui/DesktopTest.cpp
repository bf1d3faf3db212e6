// Opening files the desktop way and keeping work safe: the recent files, a file dropped on the
// window or named from outside, the recovery file and its offer at start-up, the export dialog's
// type and extension, and Qt's own texts in Czech.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUrl>
#include <memory>

#include "tests/ui/MainFixture.h"
#include "ui/Obnova.h"
#include "ui/Startup.h"

namespace ui_test {
namespace {

// A 3 x 2 maze in the text form the tests open: a header of the two sizes, then one line per row,
// each line ending in CR LF. The tests check that its width reads back as 3.
const QByteArray MazeBytes = "3 2\r\n&..\r\n..#\r\n";

// Each test starts from cleared settings and an empty recovery folder. It writes its files into
// its own temporary directory.
class DesktopTest : public MainWindowTest {
 protected:
  // Settings and the recovery folder live outside the test. Clearing them here keeps a
  // recent-files list or recovery file left by an earlier test or run from showing up in this one.
  DesktopTest() {
    QSettings().clear();
    QDir(orvela::TObnova::Slozka()).removeRecursively();
    EXPECT_TRUE(Dir.isValid());
    emit Main.MM_PosledniSoubory->aboutToShow();  // the list as the cleared settings hold it
  }
  // The same state is cleared again on the way out, so later tests in the process start empty too.
  ~DesktopTest() override {
    QSettings().clear();
    QDir(orvela::TObnova::Slozka()).removeRecursively();
  }

  // Returns the full path even when the open fails; the failure is reported, and the caller's
  // later checks then fail on the missing content.
  QString Write(const char* Name, const QByteArray& Bytes) {
    const QString Path = Dir.filePath(QString::fromLatin1(Name));
    QFile File(Path);
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Bytes);
    return Path;
  }
  // A file that cannot be opened reads as an empty array, the same as an empty file.
  QByteArray Read(const QString& Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
  }
  // The menu's entry texts in menu order. The tests compare them with absolute paths.
  QStringList Recent() {
    QStringList Names;
    for (const QAction* A : Main.MM_PosledniSoubory->actions()) {
      Names << A->text();
    }
    return Names;
  }
  // A wall painted with the mouse on the free cell (X, 0): unsaved work.
  void PaintWall(int X = 1) {
    QTest::mouseClick(Main.DXD_Main, Qt::LeftButton, Qt::NoModifier, QPoint(10 * X + 5, 5));
    // Stops the test if the click left nothing unsaved, since every caller relies on unsaved work
    // existing afterwards.
    ASSERT_TRUE(Main.Dokument.Neulozeno());
  }

  // Each test's paths are made under this directory, which is removed with its files when the
  // fixture ends.
  QTemporaryDir Dir;
};

TEST_F(DesktopTest, RecentFilesListTheLastEightNewestFirstAndDisableMissingOnes) {
  EXPECT_FALSE(Main.MM_PosledniSoubory->isEnabled()) << "nothing opened yet";
  QStringList Expected;
  for (int I = 0; I < 10; ++I) {
    const QString Name = Write(QStringLiteral("m%1.txt").arg(I).toLatin1().constData(), MazeBytes);
    Main.OpenFromOutside(Name);
    // Prepending keeps Expected newest first. After the loop it runs m9 down to m0, and mid(0, 8)
    // keeps m9 to m2, so the two oldest fall off.
    Expected.prepend(QFileInfo(Name).absoluteFilePath());
  }
  Expected = Expected.mid(0, 8);
  EXPECT_TRUE(Main.MM_PosledniSoubory->isEnabled());
  EXPECT_EQ(Recent(), Expected);

  // Saving under a name puts it first; opening an older one again moves it up.
  Dialogs.SaveAnswers.push_back(Dir.filePath(QStringLiteral("ulozeny.txt")));
  // The queued SaveAnswers path answers the Save As dialog.
  Main.MI_SaveAs->trigger();
  EXPECT_EQ(Recent().front(), Dir.filePath(QStringLiteral("ulozeny.txt")));
  // Expected[3] is m6. Reopening it moves it to the front without a duplicate, and the list stays
  // at eight.
  Main.OpenFromOutside(Expected[3]);
  EXPECT_EQ(Recent().front(), Expected[3]);
  EXPECT_EQ(Recent().size(), 8);
  EXPECT_EQ(Recent().count(Expected[3]), 1);

  // A file that no longer exists is shown disabled; an existing one opens from the menu.
  ASSERT_TRUE(QFile::remove(Expected[4]));
  // Deleting Expected[4] (m5) changes nothing until the entries are rebuilt, so aboutToShow is
  // emitted by hand instead of opening a popup.
  emit Main.MM_PosledniSoubory->aboutToShow();
  for (const QAction* A : Main.MM_PosledniSoubory->actions()) {
    EXPECT_EQ(A->isEnabled(), QFileInfo::exists(A->text())) << A->text().toStdString();
  }
  // Entry 1 is ulozeny.txt. After the save and the reopen the list runs m6, ulozeny, m9, m8, m7,
  // m5, m4, m3.
  Main.MM_PosledniSoubory->actions().at(1)->trigger();
  EXPECT_EQ(Main.Dokument.FileName, Dir.filePath(QStringLiteral("ulozeny.txt")));
  // Kept in the settings for the next start.
  EXPECT_EQ(orvela::TPosledniSoubory().Seznam(), Recent());
}

TEST_F(DesktopTest, OpeningFromOutsideAsksAboutUnsavedWorkAndShowsErrorsAsOtevrit) {
  const QString A = Write("a.txt", MazeBytes);
  Main.OpenFromOutside(A);
  EXPECT_EQ(Main.Dokument.FileName, A);
  EXPECT_EQ(Main.Dokument.Bludiste->Sirka, 3);
  PaintWall();
  // Storno answers the question about the painted wall, so the open of b.txt must be abandoned.
  Dialogs.QuestionAnswers.push_back(platform::TOdpoved::Storno);
  Main.OpenFromOutside(Write("b.txt", "1 1\r\n&\r\n"));
  ASSERT_EQ(Dialogs.Questions.size(), 1u);
  EXPECT_EQ(Dialogs.Questions[0].Text, QStringLiteral("Ulozit zmeny v bludisti?"));
  EXPECT_EQ(Main.Dokument.FileName, A) << "Storno keeps the maze";

  // Ne discards the unsaved wall. The open then reaches the missing file and reports error code 1.
  Dialogs.QuestionAnswers.push_back(platform::TOdpoved::Ne);
  Main.OpenFromOutside(Dir.filePath(QStringLiteral("neni.txt")));
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Chyba pri otvirani soubor - chyba 1"));
  EXPECT_EQ(Dialogs.Boxes[0].Caption, QStringLiteral("Chyba"));
}

TEST_F(DesktopTest, ADroppedFileOpens) {
  EXPECT_TRUE(Main.acceptDrops());
  const QString A = Write("a.txt", MazeBytes);
  QMimeData Data;
  Data.setUrls({QUrl::fromLocalFile(A)});
  // The drag must be accepted on entry, or a real drop would never be delivered.
  QDragEnterEvent Enter(QPoint(100, 100), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&Main, &Enter);
  EXPECT_TRUE(Enter.isAccepted());
  QDropEvent Drop(QPointF(100, 100), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&Main, &Drop);
  EXPECT_EQ(Main.Dokument.FileName, A);
  EXPECT_EQ(Main.Dokument.Bludiste->Sirka, 3);
  EXPECT_EQ(Main.Pohled->Zobrazeni().Data.Sirka, 3) << "redrawn";

  // Text or a remote address is not taken.
  QMimeData Text;
  Text.setText(QStringLiteral("3 2"));
  QDragEnterEvent NoFile(QPoint(100, 100), Qt::CopyAction, &Text, Qt::LeftButton, Qt::NoModifier);
  // The flag is cleared before sending, so only the window's own handler could set it. The check
  // then shows that a plain-text drag is refused.
  NoFile.setAccepted(false);
  QCoreApplication::sendEvent(&Main, &NoFile);
  EXPECT_FALSE(NoFile.isAccepted());
}

TEST_F(DesktopTest, RecoveryFileKeepsUnsavedWorkAndGoesAfterASaveOrNe) {
  const QString A = Write("a.txt", MazeBytes);
  Main.OpenFromOutside(A);
  const QString Soubor = Main.Obnova->Soubor();
  // Zapis is called directly instead of waiting for any timer. With nothing unsaved it leaves no
  // file.
  Main.Obnova->Zapis();
  EXPECT_FALSE(QFile::exists(Soubor)) << "nothing unsaved, nothing kept";
  PaintWall();
  Main.Obnova->Zapis();
  ASSERT_TRUE(QFile::exists(Soubor));
  // The recovery file holds exactly the bytes the maze itself would save.
  EXPECT_EQ(Read(Soubor), QByteArray::fromStdString(Main.Dokument.Bludiste->SaveToBytes()));
  EXPECT_FALSE(orvela::TObnova::Najdi().has_value()) << "this window still holds it";

  Main.MI_Save->trigger();
  EXPECT_FALSE(QFile::exists(Soubor)) << "gone after a save";

  // Cell (2, 0) is used because (1, 0) already holds the saved wall; PaintWall asserts the click
  // leaves work unsaved.
  PaintWall(2);
  Main.Obnova->Zapis();
  ASSERT_TRUE(QFile::exists(Soubor));
  Dialogs.QuestionAnswers.push_back(platform::TOdpoved::Ne);
  // New asks about the unsaved work, and Ne discards it together with its recovery file.
  Main.MI_New->trigger();
  EXPECT_FALSE(QFile::exists(Soubor)) << "gone after Ne to the question";
}

TEST_F(DesktopTest, WorkLeftByAnotherInstanceIsOfferedBackAtStartUp) {
  const QString A = Write("a.txt", MazeBytes);
  QByteArray Left;
  {
    // The other instance: its work kept, and then it ends without cleaning up (its lock goes,
    // its files stay, as after a crash).
    orvela::TDokument Jiny;
    Jiny.Create();
    // Here a return of 0 means the file loaded.
    ASSERT_EQ(Jiny.Maze().LoadFromFile(A.toStdString()), 0);
    Jiny.FileName = A;
    Jiny.Pojmenovany = true;
    // Proved applies the edit to the maze as one named step, which leaves the other document
    // unsaved.
    Jiny.Proved(QStringLiteral("Kreslit zed"), [](orvela::TBludiste& B) {
      return B.SetBunka({1, 0}, u'X');
    });
    ASSERT_TRUE(Jiny.Neulozeno());
    orvela::TObnova Obnova(Jiny);
    Obnova.Zapis();
    Left = Read(Obnova.Soubor());
    ASSERT_FALSE(Left.isEmpty());
  }
  // Najdi finds the leftover copy together with the file it came from.
  const std::optional<orvela::TObnova::TNalez> Nalez = orvela::TObnova::Najdi();
  ASSERT_TRUE(Nalez.has_value());
  EXPECT_EQ(Nalez->FileName, A);

  // "Ne" removes it.
  Dialogs.QuestionAnswers.push_back(platform::TOdpoved::Ne);
  Main.ObnovitPraci();
  ASSERT_EQ(Dialogs.Questions.size(), 1u);
  EXPECT_EQ(Dialogs.Questions[0].Text, QStringLiteral("Obnovit neulozenou praci?"));
  EXPECT_EQ(Dialogs.Questions[0].Caption, QStringLiteral("Obnoveni"));
  EXPECT_EQ(Dialogs.Questions[0].Flags, 1u) << "Ano and Ne alone";
  EXPECT_FALSE(orvela::TObnova::Najdi().has_value());
  // Width 0: refusing recovery leaves the window's maze as it started.
  EXPECT_EQ(Main.Dokument.Bludiste->Sirka, 0);

  // "Ano" brings the work back as unsaved work with its file name.
  orvela::TObnova::TNalez Znovu = *Nalez;
  // Ne removed the leftover, so it is written again by hand. This is the maze copy plus a side
  // file ending in ".jmeno" holding "1", a newline and the file's path.
  QDir().mkpath(orvela::TObnova::Slozka());
  QFile Kopie(Znovu.Soubor);
  ASSERT_TRUE(Kopie.open(QIODevice::WriteOnly));
  Kopie.write(Left);
  Kopie.close();
  QFile Jmeno(Znovu.Soubor + QStringLiteral(".jmeno"));
  ASSERT_TRUE(Jmeno.open(QIODevice::WriteOnly));
  Jmeno.write("1\n" + A.toUtf8());
  Jmeno.close();
  Dialogs.QuestionAnswers.push_back(platform::TOdpoved::Ano);
  Main.ObnovitPraci();
  EXPECT_EQ(Main.Dokument.FileName, A);
  EXPECT_TRUE(Main.Dokument.Neulozeno());
  // The title is the file's name, the modified placeholder, an em dash and Orvela.
  EXPECT_EQ(Main.windowTitle(), QFileInfo(A).fileName() + QStringLiteral("[*] \u2014 Orvela"));
  EXPECT_TRUE(Main.isWindowModified());
  EXPECT_EQ(QByteArray::fromStdString(Main.Dokument.Bludiste->SaveToBytes()), Left);
  EXPECT_EQ(Main.Pohled->Zobrazeni().Data.Pole[1][0], u'X') << "redrawn";
  // Saved, it is the file's again.
  Main.MI_Save->trigger();
  EXPECT_EQ(Read(A), Left);
  EXPECT_FALSE(orvela::TObnova::Najdi().has_value());
}

TEST_F(DesktopTest, ExportDialogsOfferTheirTypeAndAddTheExtension) {
  MakeCorridor();
  Click(Main.B_FindCesta);
  // A name without an extension is saved as .png, the first type offered, and no file is left
  // under the bare name.
  Dialogs.SaveAnswers.push_back(Dir.filePath(QStringLiteral("obraz")));
  Main.MI_Export->trigger();
  ASSERT_EQ(Dialogs.SaveFilters.size(), 1u);
  EXPECT_EQ(Dialogs.SaveFilters[0],
            QStringLiteral("Obrazek PNG (*.png);;Obrazek SVG (*.svg);;Dokument PDF (*.pdf)"));
  EXPECT_TRUE(QFile::exists(Dir.filePath(QStringLiteral("obraz.png"))));
  EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("obraz"))));
  // A name that already has an extension is saved under it unchanged, even though that extension
  // matches no filter.
  Dialogs.SaveAnswers.push_back(Dir.filePath(QStringLiteral("jiny.obr")));
  Main.MI_Export->trigger();
  EXPECT_TRUE(QFile::exists(Dir.filePath(QStringLiteral("jiny.obr")))) << "an extension stays";

  // The animation dialog offers only GIF, and a bare name gets .gif.
  Dialogs.SaveAnswers.push_back(Dir.filePath(QStringLiteral("animace")));
  Main.MI_ExportAnimace->trigger();
  EXPECT_EQ(Dialogs.SaveFilters.back(), QStringLiteral("Animace GIF (*.gif)"));
  EXPECT_TRUE(QFile::exists(Dir.filePath(QStringLiteral("animace.gif"))));
}

// The maze's dialogs offer the maze files (both extensions) and every file; a name chosen without
// an extension is saved as a .bludiste file, any extension given stays, and both kinds open.
TEST_F(DesktopTest, MazeDialogsOfferMazeFilesAndSaveANewNameAsBludiste) {
  // Save, Save As and Open all offer this same filter string.
  const QString Filter = QStringLiteral("Bludiste (*.bludiste *.txt);;Vsechny soubory (*)");
  MakeCorridor();
  const QByteArray Maze = QByteArray::fromStdString(Main.Dokument.Maze().SaveToBytes());
  // Save asks for a name here. The bare "novy" becomes novy.bludiste, which also becomes the
  // document's file name.
  Dialogs.SaveAnswers.push_back(Dir.filePath(QStringLiteral("novy")));
  Main.MI_Save->trigger();
  ASSERT_EQ(Dialogs.SaveFilters.size(), 1u);
  EXPECT_EQ(Dialogs.SaveFilters[0], Filter);
  const QString Novy = Dir.filePath(QStringLiteral("novy.bludiste"));
  EXPECT_EQ(Main.Dokument.FileName, Novy);
  EXPECT_EQ(Read(Novy), Maze);
  EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("novy"))));

  Dialogs.SaveAnswers.push_back(Dir.filePath(QStringLiteral("stary.txt")));
  Main.MI_SaveAs->trigger();
  EXPECT_EQ(Dialogs.SaveFilters.back(), Filter);
  EXPECT_EQ(Read(Dir.filePath(QStringLiteral("stary.txt"))), Maze) << "a .txt name stays";
  EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("stary.txt.bludiste"))));

  const struct {
    const char* Name;
    QByteArray Bytes;
  } Files[] = {{"a.bludiste", MazeBytes}, {"b.txt", "2 1\r\n&#\r\n"}};
  for (const auto& F : Files) {
    SCOPED_TRACE(F.Name);
    const QString Path = Write(F.Name, F.Bytes);
    Dialogs.OpenAnswers.push_back(Path);
    Main.MI_Open->trigger();
    EXPECT_EQ(Dialogs.OpenFilters.back(), Filter);
    // Neither extension may raise an error box.
    EXPECT_TRUE(Dialogs.Boxes.empty());
    EXPECT_EQ(Main.Dokument.FileName, Path);
    EXPECT_EQ(QByteArray::fromStdString(Main.Dokument.Maze().SaveToBytes()), F.Bytes);
  }
}

TEST(QtTranslations, QtsOwnTextsAreCzechAndTheProductsStay) {
  const QString Before = QCoreApplication::translate("QFileDialog", "Look in:");
  // Before installation the untranslated source text comes back unchanged.
  ASSERT_EQ(Before, QStringLiteral("Look in:"));
  QTranslator* Preklad = orvela::InstallQtTranslations(*QCoreApplication::instance());
  ASSERT_NE(Preklad, nullptr) << "Qt's Czech translation is installed";
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), Before);
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "&Save"), QStringLiteral("&Save"));
  // The caller owns the returned translator. It is removed and deleted here so the Czech texts do
  // not leak into later tests in the same process.
  QCoreApplication::removeTranslator(Preklad);
  delete Preklad;
}

}  // namespace
}  // namespace ui_test
