// The position and size dialog on its own, over a maze and a snapshot of the test's making.
// The snapshot is taken before the model moves on, so the tests tell apart what the dialog
// reads from the snapshot and what it asks of the model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/ModalRun.h"
#include "tests/support/RecordingDialogs.h"
#include "ui/OrvelaPos.h"

namespace orvela {
namespace {

using testing_support::RunModal;
using testing_support::TModalRun;

// What the dialog may change in the model.
struct TFigures {
  // The heroine's cell.
  TPoint Orvela;
  // The television's cell.
  TPoint Televizor;
  // The maze size: width in X, height in Y.
  TPoint Size;
  // The defaulted comparison compares all three points, so EXPECT_EQ catches any change to any of
  // them.
  friend bool operator==(const TFigures&, const TFigures&) = default;
};

TFigures FiguresOf(const TBludiste& B) {
  return {{B.OrvelaX, B.OrvelaY}, {B.TelevizorX, B.TelevizorY}, {B.Sirka, B.Vyska}};
}

// GoogleTest finds this overload by argument lookup and uses it to print a TFigures in failure
// messages.
void PrintTo(const TFigures& F, std::ostream* Out) {
  *Out << "Orvela (" << F.Orvela.X << ", " << F.Orvela.Y << ") Televizor (" << F.Televizor.X << ", "
       << F.Televizor.Y << ") size " << F.Size.X << " x " << F.Size.Y;
}

// Used as a member initialiser, so Model is bound to the maze that Create made, after Dokument is
// constructed and before Snapshot and Dialog.
TBludiste& Created(TDokument& Dokument) {
  Dokument.Create();
  return *Dokument.Bludiste;
}

class OrvelaPosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keeps a closing dialog from ending the application's event loop that later showings need.
    QApplication::setQuitOnLastWindowClosed(false);
    // A 20 x 20 maze with a wall at (4, 4) and a scout starting at (12, 12); the snapshot has
    // the heroine at (2, 3) and the television at (7, 9), the model has moved them on to (5, 5)
    // and (1, 1) since.
    ASSERT_EQ(Model.NewBludiste({20, 20}), 0);
    // The wall is written straight into the grid, bypassing any setter.
    Model.Pole[4][4] = u'X';
    ASSERT_EQ(Model.AddZved({12, 12}, u">"), 0);
    ASSERT_EQ(Model.SetOrvela({2, 3}), 0);
    ASSERT_EQ(Model.SetTelevizor({7, 9}), 0);
    // Snapshot is taken here, before the figures move, which is what lets the tests tell snapshot
    // reads from model reads.
    Model.GetData(Snapshot);
    ASSERT_EQ(Model.SetOrvela({5, 5}), 0);
    ASSERT_EQ(Model.SetTelevizor({1, 1}), 0);
  }
  // Hides the dialog for tests that show it outside a modal run, such as the typing cases.
  void TearDown() override { Dialog.hide(); }

  // Shows the dialog in Mode and runs Action inside its modal loop.
  TModalRun Show(std::uint8_t Mode, const std::function<void()>& Action) {
    // Mode 0 edits the heroine, 1 the television and 2 the maze size, as the fill cases show.
    return RunModal(
        Dialog, [&] { Dialog.ShowPozice(Mode); }, Action);
  }

  // The tests read the warnings the dialog shows from Boxes.Boxes.
  testing_support::TRecordingDialogs Boxes;
  TDokument Dokument;
  TBludiste& Model = Created(Dokument);
  TBludisteData Snapshot;
  // Declared last, so the document and the snapshot it is given already exist when it is built.
  TF_OrvelaPos Dialog{Dokument, Snapshot};
};

// Equal size, minimum and maximum mean the test expects a dialog that cannot be resized.
TEST_F(OrvelaPosTest, DesignedForm) {
  EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Zmenit pozici"));
  // Masking with WindowType_Mask compares only the window type and leaves the hint flags out.
  EXPECT_TRUE((Dialog.windowFlags() & Qt::WindowType_Mask) == Qt::Tool);
  EXPECT_TRUE(Dialog.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(Dialog.size(), QSize(246, 97));
  EXPECT_EQ(Dialog.minimumSize(), QSize(246, 97));
  EXPECT_EQ(Dialog.maximumSize(), QSize(246, 97));
  EXPECT_EQ(Dialog.font().family(), QStringLiteral("Tahoma"));
  EXPECT_EQ(Dialog.font().pointSize(), 8);

  struct TControl {
    QWidget* Widget;
    const char* Name;
    QRect Geometry;
    QString Text;
  };
  // Each entry gives the widget's object name, its geometry within the dialog and, for labels and
  // buttons, its caption.
  const TControl Controls[] = {
      {Dialog.Label1, "Label1", QRect(8, 8, 10, 13), QStringLiteral("X:")},
      {Dialog.Label2, "Label2", QRect(8, 40, 10, 13), QStringLiteral("Y:")},
      {Dialog.E_X, "E_X", QRect(120, 8, 121, 21), QString()},
      {Dialog.E_Y, "E_Y", QRect(120, 40, 121, 21), QString()},
      {Dialog.B_Save, "B_Save", QRect(166, 67, 75, 25), QStringLiteral("Pouzit")},
      {Dialog.B_Storno, "B_Storno", QRect(85, 67, 75, 25), QStringLiteral("Storno")},
  };
  for (const TControl& C : Controls) {
    SCOPED_TRACE(C.Name);
    ASSERT_NE(C.Widget, nullptr);
    EXPECT_EQ(C.Widget->objectName(), QString::fromLatin1(C.Name));
    EXPECT_EQ(C.Widget->parentWidget(), &Dialog);
    EXPECT_EQ(C.Widget->geometry(), C.Geometry);
    if (auto* Label = qobject_cast<QLabel*>(C.Widget)) {
      EXPECT_EQ(Label->text(), C.Text);
    }
    if (auto* Button = qobject_cast<QPushButton*>(C.Widget)) {
      EXPECT_EQ(Button->text(), C.Text);
      // Neither button is default or auto-default, so Enter in the dialog presses no button, which
      // EnterAndEscPressNothing relies on.
      EXPECT_FALSE(Button->isDefault());
      EXPECT_FALSE(Button->autoDefault());
    }
  }

  // The keyboard's tab order, read off the focus chain from E_X.
  std::vector<QWidget*> Order;
  // Widgets without tab focus, such as the labels, are skipped; the limit of 10 stops the walk if
  // the chain never returns to E_X.
  QWidget* W = Dialog.E_X;
  do {
    if (W->focusPolicy() & Qt::TabFocus) {
      Order.push_back(W);
    }
    W = W->nextInFocusChain();
  } while (W != Dialog.E_X && Order.size() < 10);
  const std::vector<QWidget*> Expected = {Dialog.E_X, Dialog.E_Y, Dialog.B_Save, Dialog.B_Storno};
  EXPECT_EQ(Order, Expected);
}

TEST_F(OrvelaPosTest, CentredOnTheScreenAtEachShowing) {
  const QPoint ScreenCentre = QGuiApplication::primaryScreen()->geometry().center();
  // The dialog is moved away before each showing, so centring must happen at every showing, not
  // only the first.
  for (const QPoint Away : {QPoint(0, 0), QPoint(300, 20)}) {
    SCOPED_TRACE(testing::Message() << "moved to " << Away.x() << ", " << Away.y());
    Dialog.move(Away);
    QPoint Centre;
    const TModalRun Run = Show(0, [&] {
      Centre = Dialog.frameGeometry().center();
      QTest::mouseClick(Dialog.B_Storno, Qt::LeftButton);
    });
    ASSERT_TRUE(Run.ActionRan);
    EXPECT_FALSE(Run.ForcedClose);
    // One pixel of tolerance allows for rounding the centre of an odd-sized frame.
    EXPECT_LE((Centre - ScreenCentre).manhattanLength(), 1);
  }
}

struct TFillCase {
  const char* Name;
  std::uint8_t Mode;
  const char* X;
  const char* Y;
};

void PrintTo(const TFillCase& C, std::ostream* Out) {
  *Out << C.Name;
}

class OrvelaPosFill : public OrvelaPosTest, public ::testing::WithParamInterface<TFillCase> {};

// Each showing fills the edits anew, whatever the showing before left in them.
TEST_P(OrvelaPosFill, EditsComeFromTheSnapshotOrTwenty) {
  const TFillCase& C = GetParam();
  // The first showing types "99" and sets "abc" before Storno, so the second showing only reads
  // the expected texts if the edits are filled again.
  for (int Showing = 0; Showing < 2; ++Showing) {
    SCOPED_TRACE(testing::Message() << "showing " << Showing);
    QString X, Y;
    const TModalRun Run = Show(C.Mode, [&] {
      X = Dialog.E_X->text();
      Y = Dialog.E_Y->text();
      // keyClicks goes through the key filter, so "99" is typed; setText bypasses it and leaves
      // "abc" in the edit.
      QTest::keyClicks(Dialog.E_X, "99");
      Dialog.E_Y->setText(QStringLiteral("abc"));
      QTest::mouseClick(Dialog.B_Storno, Qt::LeftButton);
    });
    ASSERT_TRUE(Run.ActionRan);
    EXPECT_TRUE(Run.VisibleAtAction);
    EXPECT_FALSE(Run.ForcedClose);
    EXPECT_EQ(Dialog.Rezim, C.Mode);
    EXPECT_EQ(X, QString::fromLatin1(C.X));
    EXPECT_EQ(Y, QString::fromLatin1(C.Y));
  }
}

// Modes 0 and 1 show the snapshot's (2, 3) and (7, 9), not the model's (5, 5) and (1, 1); mode 2
// shows 20 and 20.
INSTANTIATE_TEST_SUITE_P(Modes, OrvelaPosFill,
                         ::testing::Values(TFillCase{"Orvela", 0, "2", "3"},
                                           TFillCase{"Televizor", 1, "7", "9"},
                                           TFillCase{"Size", 2, "20", "20"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(OrvelaPosTest, NegativeAndZeroSnapshotValuesAreWrittenPlainly) {
  Snapshot.OrvelaX = -3;
  Snapshot.OrvelaY = 0;
  // Written as an expression because the literal 2147483648 does not fit an int; the text must
  // come out as the full minimum value.
  Snapshot.TelevizorX = -2147483647 - 1;
  Snapshot.TelevizorY = 1000;
  const struct {
    std::uint8_t Mode;
    const char* X;
    const char* Y;
  } Cases[] = {{0, "-3", "0"}, {1, "-2147483648", "1000"}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(C.Mode));
    QString X, Y;
    Show(C.Mode, [&] {
      X = Dialog.E_X->text();
      Y = Dialog.E_Y->text();
      // reject closes the modal loop without applying anything.
      Dialog.reject();
    });
    EXPECT_EQ(X, QString::fromLatin1(C.X));
    EXPECT_EQ(Y, QString::fromLatin1(C.Y));
  }
}

struct TSaveCase {
  const char* Name;
  std::uint8_t Mode;
  // With an empty entry the snapshot's coordinate is used: "" and "6" in mode 0 give (2, 6); "$A"
  // and " 0x4" read as hex give (10, 4); letters or a value beyond int32 also fall back to the
  // snapshot.
  const char* X;  // the edits' texts, set as pasted text would be (not filtered)
  const char* Y;
  bool Accepted;
  // In mode 2 the bounds are 1 to 80 per side; empty entries there take the snapshot television's
  // (7, 9) as the size.
  TPoint Expected;  // the moved figure or the new size when accepted
};

void PrintTo(const TSaveCase& C, std::ostream* Out) {
  *Out << C.Name << " (mode " << int(C.Mode) << ", \"" << C.X << "\", \"" << C.Y << "\")";
}

class OrvelaPosSave : public OrvelaPosTest, public ::testing::WithParamInterface<TSaveCase> {};

// The state is read right after the click, still inside the modal loop, and Storno closes the
// dialog only when Pouzit left it open.
TEST_P(OrvelaPosSave, PouzitAppliesOrWarnsAndStaysOpen) {
  const TSaveCase& C = GetParam();
  const TFigures Before = FiguresOf(Model);
  bool OpenAfterPouzit = false;
  QString XAfter, YAfter;
  std::size_t BoxesAfterPouzit = 0;
  const TModalRun Run = Show(C.Mode, [&] {
    Dialog.E_X->setText(QString::fromLatin1(C.X));
    Dialog.E_Y->setText(QString::fromLatin1(C.Y));
    QTest::mouseClick(Dialog.B_Save, Qt::LeftButton);
    OpenAfterPouzit = Dialog.isVisible();
    XAfter = Dialog.E_X->text();
    YAfter = Dialog.E_Y->text();
    // The box count is taken inside the loop to prove the warning was shown while the dialog was
    // still open.
    BoxesAfterPouzit = Boxes.Boxes.size();
    if (OpenAfterPouzit) {
      QTest::mouseClick(Dialog.B_Storno, Qt::LeftButton);
    }
  });
  ASSERT_TRUE(Run.ActionRan);
  EXPECT_FALSE(Run.ForcedClose);

  TFigures Want = Before;
  // Builds the expected figures from the state before the click, changing only what the mode
  // allows; for example SizeMade 5 x 4 gives heroine (0, 0), television (4, 3).
  if (C.Accepted) {
    if (C.Mode == 0) {
      Want.Orvela = C.Expected;
    } else if (C.Mode == 1) {
      Want.Televizor = C.Expected;
    } else {
      // A new maze: heroine top-left, television bottom-right.
      Want = {{0, 0}, {C.Expected.X - 1, C.Expected.Y - 1}, C.Expected};
    }
  }
  EXPECT_EQ(FiguresOf(Model), Want);
  EXPECT_EQ(OpenAfterPouzit, !C.Accepted);
  // A refused entry followed by Storno leaves the result Rejected, the same as never pressing
  // Pouzit.
  EXPECT_EQ(Dialog.result(), C.Accepted ? QDialog::Accepted : QDialog::Rejected);
  if (C.Accepted) {
    EXPECT_TRUE(Boxes.Boxes.empty());
    return;
  }
  // Refused: one warning, shown while the dialog was open, the entries as typed.
  EXPECT_EQ(XAfter, QString::fromLatin1(C.X));
  EXPECT_EQ(YAfter, QString::fromLatin1(C.Y));
  ASSERT_EQ(BoxesAfterPouzit, 1u);
  ASSERT_EQ(Boxes.Boxes.size(), 1u);
  EXPECT_EQ(Boxes.Boxes[0].Text, C.Mode == 2 ? QStringLiteral("Neplatne rozmery!")
                                             : QStringLiteral("Sem nelze objekt umistit!"));
  EXPECT_EQ(Boxes.Boxes[0].Caption, QStringLiteral("Varovani"));
  EXPECT_EQ(Boxes.Boxes[0].Flags, platform::MB_ICONWARNING);
}

// Snapshot: heroine (2, 3), television (7, 9); model: heroine (5, 5), television (1, 1), wall
// at (4, 4), a scout's start at (12, 12), 20 x 20. A figure on a scout's start could not be
// saved and read back, so it is refused.
INSTANTIATE_TEST_SUITE_P(
    Entries, OrvelaPosSave,
    ::testing::Values(TSaveCase{"OrvelaMoves", 0, "8", "6", true, {8, 6}},
                      TSaveCase{"OrvelaEmptyColumnKeepsSnapshotColumn", 0, "", "6", true, {2, 6}},
                      TSaveCase{"OrvelaEmptyRowKeepsSnapshotRow", 0, "8", "", true, {8, 3}},
                      TSaveCase{"OrvelaLettersGiveDefault", 0, "abc", "1a", true, {2, 3}},
                      TSaveCase{"OrvelaHexAndBlanks", 0, "$A", " 0x4", true, {10, 4}},
                      TSaveCase{
                          "OrvelaBeyondInt32GivesDefault", 0, "2147483648", "6", true, {2, 6}},
                      TSaveCase{"OrvelaOntoTelevizorCell", 0, "1", "1", true, {1, 1}},
                      TSaveCase{"OrvelaOntoWall", 0, "4", "4", false, {}},
                      TSaveCase{"OrvelaOntoAScoutsStart", 0, "12", "12", false, {}},
                      TSaveCase{"TelevizorOntoAScoutsStart", 1, "12", "12", false, {}},
                      TSaveCase{"OrvelaOutsideRight", 0, "20", "0", false, {}},
                      TSaveCase{"OrvelaNegative", 0, "-1", "0", false, {}},
                      TSaveCase{"TelevizorMoves", 1, "8", "6", true, {8, 6}},
                      TSaveCase{"TelevizorEmptyKeepsSnapshot", 1, "", "", true, {7, 9}},
                      TSaveCase{"TelevizorOntoOrvelaCell", 1, "5", "5", true, {5, 5}},
                      TSaveCase{"TelevizorOntoWall", 1, "4", "4", false, {}},
                      TSaveCase{"TelevizorBelow", 1, "0", "20", false, {}},
                      TSaveCase{"SizeMade", 2, "5", "4", true, {5, 4}},
                      TSaveCase{"SizeEmptyTakesSnapshotTelevizor", 2, "", "", true, {7, 9}},
                      TSaveCase{"SizeSignsAndHex", 2, "+12", "0x10", true, {12, 16}},
                      TSaveCase{"SizeWidest", 2, "80", "20", true, {80, 20}},
                      TSaveCase{"SizeTallest", 2, "20", "80", true, {20, 80}},
                      TSaveCase{"SizeSmallest", 2, "1", "1", true, {1, 1}},
                      TSaveCase{"SizeTooWide", 2, "81", "20", false, {}},
                      TSaveCase{"SizeTooTall", 2, "20", "81", false, {}},
                      TSaveCase{"SizeZeroWidth", 2, "0", "20", false, {}},
                      TSaveCase{"SizeZeroHeight", 2, "20", "0", false, {}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Three ways of closing the dialog, each in all three modes, must leave the model as it was and
// the result Rejected.
TEST_F(OrvelaPosTest, StornoAfterRefusalAndTheCloseBoxChangeNothing) {
  const TFigures Before = FiguresOf(Model);
  const struct {
    const char* Name;
    std::function<void()> Close;
  } Ways[] = {
      {"Storno", [&] { QTest::mouseClick(Dialog.B_Storno, Qt::LeftButton); }},
      {"StornoAfterRefusal",
       [&] {
         // (81, 4) lies outside the 20 x 20 maze and is wider than the size limit of 80, so Pouzit
         // refuses it in every mode before Storno.
         Dialog.E_X->setText(QStringLiteral("81"));
         Dialog.E_Y->setText(QStringLiteral("4"));
         QTest::mouseClick(Dialog.B_Save, Qt::LeftButton);
         QTest::mouseClick(Dialog.B_Storno, Qt::LeftButton);
       }},
      {"CloseBox", [&] { Dialog.close(); }},
  };
  for (const auto& Way : Ways) {
    for (std::uint8_t Mode = 0; Mode < 3; ++Mode) {
      SCOPED_TRACE(testing::Message() << Way.Name << " in mode " << int(Mode));
      const TModalRun Run = Show(Mode, [&] {
        Dialog.E_X->setText(QStringLiteral("8"));
        Dialog.E_Y->setText(QStringLiteral("6"));
        Way.Close();
      });
      ASSERT_TRUE(Run.ActionRan);
      EXPECT_FALSE(Run.ForcedClose);
      EXPECT_FALSE(Dialog.isVisible());
      EXPECT_EQ(Dialog.result(), QDialog::Rejected);
      EXPECT_EQ(FiguresOf(Model), Before);
    }
  }
}

TEST_F(OrvelaPosTest, EnterAndEscPressNothing) {
  const TFigures Before = FiguresOf(Model);
  bool StillOpen = false;
  QString X, Y;
  const TModalRun Run = Show(0, [&] {
    Dialog.E_X->setText(QStringLiteral("8"));
    Dialog.E_Y->setText(QStringLiteral("6"));
    // Return, Enter and Escape go to each edit, each button and the dialog itself; none may
    // accept, reject or clear the entries.
    for (QWidget* Target : std::initializer_list<QWidget*>{Dialog.E_X, Dialog.E_Y, Dialog.B_Save,
                                                           Dialog.B_Storno, &Dialog}) {
      for (const Qt::Key Key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(Target, Key);
      }
    }
    StillOpen = Dialog.isVisible();
    X = Dialog.E_X->text();
    Y = Dialog.E_Y->text();
    QTest::mouseClick(Dialog.B_Storno, Qt::LeftButton);
  });
  ASSERT_TRUE(Run.ActionRan);
  EXPECT_FALSE(Run.ForcedClose);
  EXPECT_TRUE(StillOpen);
  EXPECT_EQ(X, QStringLiteral("8"));
  EXPECT_EQ(Y, QStringLiteral("6"));
  EXPECT_EQ(FiguresOf(Model), Before);
  EXPECT_TRUE(Boxes.Boxes.empty());
}

// Tab passes the key filter and walks the designed tab order; the text stays as it was.
TEST_F(OrvelaPosTest, TabWalksTheControlsInOrder) {
  std::vector<QWidget*> Visited;
  bool Modal = false;
  const TModalRun Run = Show(0, [&] {
    // Confirms that the dialog is the active modal widget while the keys are sent.
    Modal = QApplication::activeModalWidget() == &Dialog;
    Dialog.E_X->setFocus();
    // Four presses of Tab from E_X should go round to E_X, so five widgets are recorded.
    for (int I = 0; I < 4; ++I) {
      QWidget* Focused = Dialog.focusWidget();
      Visited.push_back(Focused);
      QTest::keyClick(Focused, Qt::Key_Tab);
    }
    Visited.push_back(Dialog.focusWidget());
    Dialog.reject();
  });
  ASSERT_TRUE(Run.ActionRan);
  EXPECT_TRUE(Modal);
  const std::vector<QWidget*> Expected = {Dialog.E_X, Dialog.E_Y, Dialog.B_Save, Dialog.B_Storno,
                                          Dialog.E_X};
  EXPECT_EQ(Visited, Expected);
  // The entries keep the snapshot heroine's "2" and "3", so Tab moved focus without typing
  // anything.
  EXPECT_EQ(Dialog.E_X->text(), QStringLiteral("2"));
  EXPECT_EQ(Dialog.E_Y->text(), QStringLiteral("3"));
}

// The static filter returns 0 for a refused key and the key itself for a passed one; among all
// 16-bit codes only backspace, tab and the ten digits pass.
TEST(OrvelaPosKeyFilter, OnlyBackspaceTabAndDigitsPass) {
  std::u16string Passed;
  // The counter is char32_t so that it can reach 0xFFFF and stop; a char16_t counter would wrap to
  // 0 and the loop would never end.
  for (char32_t Code = 0; Code <= 0xFFFF; ++Code) {
    const auto Key = static_cast<char16_t>(Code);
    const char16_t Result = TF_OrvelaPos::E_XKeyPress(Key);
    if (Result != 0) {
      EXPECT_EQ(Result, Key) << "code " << int(Code);
      Passed.push_back(Result);
    }
  }
  EXPECT_EQ(Passed, u"\b\t0123456789");
}

struct TTypingCase {
  const char* Name;
  // Each case starts from "12" with the cursor at the end.
  std::function<void(QLineEdit*)> Type;  // the keys, on an edit holding "12", cursor at its end
  const char* Expected;
};

void Click(QLineEdit* E, Qt::Key Key, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
  QTest::keyClick(E, Key, Mods);
}

// Commits Text to the edit as an input method does.
void Compose(QLineEdit* E, const QString& Text) {
  // A pending preedit text is sent first, then a commit event carrying Text, the order in which a
  // dead key and its letter arrive.
  QInputMethodEvent Preedit(QStringLiteral("\u00b4"), {});
  QCoreApplication::sendEvent(E, &Preedit);
  QInputMethodEvent Commit;
  Commit.setCommitString(Text);
  QCoreApplication::sendEvent(E, &Commit);
}

void PrintTo(const TTypingCase& C, std::ostream* Out) {
  *Out << C.Name;
}

class OrvelaPosTyping : public OrvelaPosTest, public ::testing::WithParamInterface<TTypingCase> {};

TEST_P(OrvelaPosTyping, TypedCharactersAreFilteredEditingKeysWork) {
  const TTypingCase& C = GetParam();
  // The dialog is shown without a modal loop, so the keys can be sent directly; TearDown hides it.
  Dialog.show();
  for (QLineEdit* Edit : {Dialog.E_X, Dialog.E_Y}) {
    SCOPED_TRACE(Edit->objectName().toStdString());
    // The clipboard is reset on each pass because CopyThenPaste leaves "12" in it, which would
    // otherwise change what the second edit pastes.
    QGuiApplication::clipboard()->setText(QStringLiteral("a-b 7"));
    Edit->setText(QStringLiteral("12"));
    Edit->setFocus();
    C.Type(Edit);
    EXPECT_EQ(Edit->text(), QString::fromLatin1(C.Expected));
  }
}

// Typed characters are filtered, while paste and the editing keys are not; composed text is taken
// only when all of it is digits ("34" goes in, "3a" is dropped as a whole).
INSTANTIATE_TEST_SUITE_P(
    Keys, OrvelaPosTyping,
    ::testing::Values(
        TTypingCase{"Digits", [](QLineEdit* E) { QTest::keyClicks(E, "3409"); }, "123409"},
        TTypingCase{"Minus", [](QLineEdit* E) { QTest::keyClicks(E, "-"); }, "12"},
        TTypingCase{"Plus", [](QLineEdit* E) { QTest::keyClicks(E, "+"); }, "12"},
        TTypingCase{"Letters", [](QLineEdit* E) { QTest::keyClicks(E, "aZx$"); }, "12"},
        TTypingCase{"Space", [](QLineEdit* E) { QTest::keyClicks(E, " "); }, "12"},
        TTypingCase{"Mixed", [](QLineEdit* E) { QTest::keyClicks(E, "3a-4 +5."); }, "12345"},
        TTypingCase{"Backspace", [](QLineEdit* E) { Click(E, Qt::Key_Backspace); }, "1"},
        TTypingCase{"LeftThenBackspace",
                    [](QLineEdit* E) {
                      Click(E, Qt::Key_Left);
                      Click(E, Qt::Key_Backspace);
                    },
                    "2"},
        TTypingCase{"HomeThenDigit",
                    [](QLineEdit* E) {
                      Click(E, Qt::Key_Home);
                      QTest::keyClicks(E, "9");
                    },
                    "912"},
        TTypingCase{"HomeThenDelete",
                    [](QLineEdit* E) {
                      Click(E, Qt::Key_Home);
                      Click(E, Qt::Key_Delete);
                    },
                    "2"},
        // As the X11 keyboard reports them: Delete and Ctrl+V carry control codes as text.
        TTypingCase{"DeleteWithItsControlCode",
                    [](QLineEdit* E) {
                      Click(E, Qt::Key_Home);
                      // The Delete key arrives with a text of 0x7f, a code the filter refuses, yet
                      // it must still delete, so the key must count as an editing key and not be
                      // filtered by its text.
                      QTest::sendKeyEvent(QTest::Click, E, Qt::Key_Delete, QString(QChar(0x7f)),
                                          Qt::NoModifier);
                    },
                    "2"},
        TTypingCase{"PasteWithItsControlCode",
                    [](QLineEdit* E) {
                      // Ctrl+V carries the control code 0x16 as its text and must still paste the
                      // unfiltered "a-b 7".
                      QTest::sendKeyEvent(QTest::Click, E, Qt::Key_V, QString(QChar(0x16)),
                                          Qt::ControlModifier);
                    },
                    "12a-b 7"},
        TTypingCase{"HomeEndThenDigit",
                    [](QLineEdit* E) {
                      Click(E, Qt::Key_Home);
                      Click(E, Qt::Key_End);
                      QTest::keyClicks(E, "7");
                    },
                    "127"},
        TTypingCase{"ShiftHomeSelectsThenDigit",
                    [](QLineEdit* E) {
                      Click(E, Qt::Key_Home, Qt::ShiftModifier);
                      QTest::keyClicks(E, "7");
                    },
                    "7"},
        TTypingCase{"SelectAllThenLetterKeepsText",
                    [](QLineEdit* E) {
                      Click(E, Qt::Key_A, Qt::ControlModifier);
                      QTest::keyClicks(E, "q");
                    },
                    "12"},
        TTypingCase{"SelectAllThenDigit",
                    [](QLineEdit* E) {
                      Click(E, Qt::Key_A, Qt::ControlModifier);
                      QTest::keyClicks(E, "5");
                    },
                    "5"},
        TTypingCase{"Undo",
                    [](QLineEdit* E) {
                      QTest::keyClicks(E, "3");
                      Click(E, Qt::Key_Z, Qt::ControlModifier);
                    },
                    "12"},
        TTypingCase{"CopyThenPaste",
                    [](QLineEdit* E) {
                      Click(E, Qt::Key_A, Qt::ControlModifier);
                      Click(E, Qt::Key_C, Qt::ControlModifier);
                      Click(E, Qt::Key_End);
                      Click(E, Qt::Key_V, Qt::ControlModifier);
                    },
                    "1212"},
        TTypingCase{"PasteIsNotFiltered",
                    [](QLineEdit* E) { Click(E, Qt::Key_V, Qt::ControlModifier); }, "12a-b 7"},
        // Composed text: a dead key and a letter, or an input method's commit, arrive as one
        // input method event.
        TTypingCase{"ComposedLetter", [](QLineEdit* E) { Compose(E, QStringLiteral("\u00e1")); },
                    "12"},
        TTypingCase{"ComposedDigits", [](QLineEdit* E) { Compose(E, QStringLiteral("34")); },
                    "1234"},
        TTypingCase{"ComposedDigitAndLetter",
                    [](QLineEdit* E) { Compose(E, QStringLiteral("3a")); }, "12"},
        // Ctrl with Alt is AltGr on some keyboards: the edit types the text.
        TTypingCase{"CtrlAltLetter",
                    [](QLineEdit* E) {
                      // Ctrl+Alt with a letter or with "@" types nothing, while Ctrl+Alt+4 types
                      // the digit, so the filter also applies to text typed with these modifiers.
                      Click(E, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
                      QTest::sendKeyEvent(QTest::Click, E, Qt::Key_At, QStringLiteral("@"),
                                          Qt::ControlModifier | Qt::AltModifier);
                    },
                    "12"},
        TTypingCase{
            "CtrlAltDigit",
            [](QLineEdit* E) { Click(E, Qt::Key_4, Qt::ControlModifier | Qt::AltModifier); },
            "124"},
        TTypingCase{"EnterAndEsc",
                    [](QLineEdit* E) {
                      Click(E, Qt::Key_Return);
                      Click(E, Qt::Key_Enter);
                      Click(E, Qt::Key_Escape);
                    },
                    "12"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace orvela
