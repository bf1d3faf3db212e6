// The documentation window: its fixed text, the read-only memo and its place in the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "ui/Podpora.h"

namespace orvela {
namespace {

// The ten lines the memo must hold, one text block per entry and in this order.
const char* const Lines[] = {
    "Aplikace podporuje:",
    "- nacist soubor",
    "- ulozit soubor",
    "- vytvorit novy soubor",
    "- editovat pozici Orvela a televizoru",
    "- vyhledat cestu v bludisti bez zvedu a bez prochazeni zdi",
    "- vypsat pocet kroku cesty",
    "- zobrazit celou cestu",
    "- zobrazit cestu interaktivne (tlacitka Vzad a Vpred)",
    "- zobrazit cestu zvedu interaktivne",
};

// Joins the lines with single newlines and no trailing one, which is the form toPlainText gives
// for ten blocks.
QString FullText() {
  QStringList All;
  for (const char* Line : Lines) {
    All << QString::fromLatin1(Line);
  }
  return All.join(QLatin1Char('\n'));
}

// Counts the top-level widgets that are TF_Document, so a test can tell whether ShowDocument made
// a second window instead of reusing the fixture's one.
int DocumentWindows() {
  int Count = 0;
  for (QWidget* W : QApplication::topLevelWidgets()) {
    Count += qobject_cast<TF_Document*>(W) != nullptr ? 1 : 0;
  }
  return Count;
}

class PodporaTest : public ::testing::Test {
 protected:
  // Keeps Qt from treating a closed last window as a reason to quit, since one test closes the
  // document window while no other window may be shown.
  void SetUp() override { QApplication::setQuitOnLastWindowClosed(false); }
  // Built anew for each test, so a size, minimized state or clipboard-driven change left by one
  // test never reaches another.
  TF_Document Doc;
};

TEST_F(PodporaTest, TheTenLinesExactly) {
  ASSERT_NE(Doc.M_Document, nullptr);
  EXPECT_EQ(Doc.M_Document->toPlainText(), FullText());
  const QTextDocument* Text = Doc.M_Document->document();
  ASSERT_EQ(Text->blockCount(), 10);
  for (int I = 0; I < 10; ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(Text->findBlockByNumber(I).text(), QString::fromLatin1(Lines[I]));
  }
}

TEST_F(PodporaTest, DesignedWindowAndMemo) {
  EXPECT_EQ(Doc.windowTitle(), QStringLiteral("F_Document"));
  EXPECT_TRUE(Doc.isWindow());
  EXPECT_FALSE(Doc.isVisible());
  EXPECT_FALSE(Doc.isModal());
  EXPECT_EQ(Doc.objectName(), QStringLiteral("F_Document"));
  EXPECT_EQ(Doc.M_Document->objectName(), QStringLiteral("M_Document"));
  EXPECT_EQ(Doc.font().family(), QStringLiteral("Tahoma"));
  EXPECT_EQ(Doc.font().pointSize(), 8);
  Doc.ShowDocument();
  EXPECT_EQ(Doc.geometry().size(), QSize(635, 300));
  EXPECT_EQ(Doc.frameGeometry().topLeft(), QPoint(0, 0));
  // A minimum below and a maximum above 635 means the width is not fixed, so the user can resize
  // the window.
  EXPECT_LT(Doc.minimumWidth(), 635);
  EXPECT_GT(Doc.maximumWidth(), 635);

  const QPlainTextEdit& Memo = *Doc.M_Document;
  // The memo sits 8 pixels in from each edge: 8 + 619 + 8 = 635 wide and 8 + 284 + 8 = 300 high.
  EXPECT_EQ(Memo.geometry(), QRect(8, 8, 619, 284));
  EXPECT_TRUE(Memo.isReadOnly());
  EXPECT_EQ(Memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(Memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(Memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_TRUE(Memo.focusPolicy() & Qt::TabFocus);
  EXPECT_TRUE(Memo.textInteractionFlags() & Qt::TextSelectableByMouse);
  EXPECT_TRUE(Memo.textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

TEST_F(PodporaTest, TypingChangesNothing) {
  Doc.ShowDocument();
  QPlainTextEdit* Memo = Doc.M_Document;
  // A known clipboard text means a paste that got through would leave this word in the memo.
  QGuiApplication::clipboard()->setText(QStringLiteral("vlozeno"));
  QTest::keyClicks(Memo, "abc 12");
  for (const Qt::Key Key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Tab}) {
    QTest::keyClick(Memo, Key);
  }
  // Select all, cut, paste and delete: the edits a read-only memo must refuse while it still
  // allows selection.
  QTest::keyClick(Memo, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Memo, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(Memo, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(Memo, Qt::Key_Delete);
  EXPECT_EQ(Memo->toPlainText(), FullText());
  // The document flag is checked as well as the text, since an edit followed by its inverse could
  // leave the text equal.
  EXPECT_FALSE(Memo->document()->isModified());
}

TEST_F(PodporaTest, TextCanBeSelectedAndCopied) {
  Doc.ShowDocument();
  QPlainTextEdit* Memo = Doc.M_Document;
  QClipboard* Clipboard = QGuiApplication::clipboard();

  // Clearing first means a clipboard text left over from an earlier step cannot make the
  // comparison pass.
  Clipboard->setText(QString());
  QTest::keyClick(Memo, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Memo, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard->text(), FullText());

  // A selection made with the keyboard: the first line.
  Clipboard->setText(QString());
  // Ctrl+Home puts the cursor at the start of the text, and Shift+End then selects to the end of
  // the first line.
  QTest::keyClick(Memo, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(Memo, Qt::Key_End, Qt::ShiftModifier);
  QTest::keyClick(Memo, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard->text(), QString::fromLatin1(Lines[0]));
}

TEST_F(PodporaTest, MemoKeepsItsPlaceWhenTheWindowIsResized) {
  Doc.ShowDocument();
  // The sizes include one smaller than the memo itself, 300 x 150, so the memo must neither
  // stretch nor shrink with the window.
  for (const QSize Size : {QSize(900, 600), QSize(300, 150), QSize(635, 300), QSize(1000, 200)}) {
    SCOPED_TRACE(testing::Message() << Size.width() << " x " << Size.height());
    Doc.resize(Size);
    // Lets the resize events be delivered before the geometry is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Doc.size(), Size);
    EXPECT_EQ(Doc.M_Document->geometry(), QRect(8, 8, 619, 284));
  }
}

TEST_F(PodporaTest, ShowingAgainKeepsOneWindowAndCloseOnlyHides) {
  // Counted before anything is shown, so an extra window made by either ShowDocument call would
  // raise the count.
  const int Before = DocumentWindows();
  QWidget Other;
  Other.show();
  // With another window active, the first ShowDocument has to activate the document and not only
  // show it.
  Other.activateWindow();
  Doc.ShowDocument();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Doc));
  // The document is pushed behind again, so the second call must bring an already visible window
  // back to the front.
  Other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Other));
  Doc.ShowDocument();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&Doc));
  EXPECT_TRUE(Doc.isVisible());
  EXPECT_EQ(DocumentWindows(), Before);

  // Closed by its close box, resized by the user before: hidden, kept, shown again as left.
  Doc.resize(700, 350);
  // Alive would turn null if closing deleted the window, which here is a fixture member.
  QPointer<TF_Document> Alive(&Doc);
  EXPECT_TRUE(Doc.close());
  QCoreApplication::processEvents();
  ASSERT_FALSE(Alive.isNull());
  EXPECT_FALSE(Doc.isVisible());
  Doc.ShowDocument();
  EXPECT_TRUE(Doc.isVisible());
  EXPECT_EQ(Doc.size(), QSize(700, 350));

  // Shown again from a minimized state, the window must come back restored.
  Doc.showMinimized();
  Doc.ShowDocument();
  EXPECT_FALSE(Doc.isMinimized());
  EXPECT_TRUE(Doc.isVisible());
}

}  // namespace
}  // namespace orvela
