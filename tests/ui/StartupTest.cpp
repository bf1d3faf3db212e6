// The window as it stands right after creation: its state, layout, menu and black surface,
// and the start-up of all three forms.
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "tests/ui/MainFixture.h"
#include "ui/Startup.h"

namespace ui_test {
namespace {

using StartupTest = MainWindowTest;

// Before any command the document has no file name and a 0 by 0 maze, the step is -1, and the view
// holds no data and a path of length 0.
TEST_F(StartupTest, StateAndLabelsBeforeAnyCommand) {
  EXPECT_TRUE(Main.Dokument.FileName.isEmpty());
  EXPECT_EQ(Main.AktualniKrok(), -1);
  ASSERT_NE(Main.Dokument.Bludiste, nullptr);
  EXPECT_EQ(Main.Dokument.Bludiste->Sirka, 0);
  EXPECT_EQ(Main.Dokument.Bludiste->Vyska, 0);
  EXPECT_EQ(Main.Pohled->Zobrazeni().Data.Sirka, 0);
  EXPECT_EQ(Main.Pohled->Zobrazeni().Data.PocetZvedu, 0);
  EXPECT_EQ(Main.Pohled->Zobrazeni().Cesta.Delka, 0);
  // The length label shows its own object name as text until a search writes a length into it.
  EXPECT_EQ(Main.L_DelkaCesty->text(), "L_DelkaCesty");
  EXPECT_EQ(Main.Label1->text(), "Aktualni krok:");
  EXPECT_EQ(Main.L_AktualniKrok->text(), "-1");
  // No message box may have been raised while the window was created.
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

// Back() is the surface's 820 x 820 back buffer; nothing may have been presented from it yet.
TEST_F(StartupTest, DrawingAreaIsBlackUntilTheFirstRedraw) {
  const QImage& Image = Back();
  ASSERT_EQ(Image.size(), QSize(820, 820));
  int NotBlack = 0;
  for (int Y = 0; Y < 820; ++Y) {
    for (int X = 0; X < 820; ++X) {
      // Masking with 0xFFFFFF drops the alpha byte, so only the RGB part of each pixel is compared
      // with BlackPx.
      NotBlack += (Image.pixel(X, Y) & 0xFFFFFF) != BlackPx ? 1 : 0;
    }
  }
  EXPECT_EQ(NotBlack, 0);
  EXPECT_EQ(Presents(), 0);
}

TEST_F(StartupTest, WindowFrame) {
  EXPECT_EQ(Main.windowTitle(), "Orvela");
  EXPECT_EQ(Main.pos(), QPoint(0, 0));
  ASSERT_NE(Main.centralWidget(), nullptr);
  EXPECT_EQ(Main.centralWidget()->size(), QSize(840, 887));
  // geometry().bottom() is the last row the menu bar covers, so the central widget must start on
  // the very next row with no gap.
  EXPECT_EQ(Main.centralWidget()->geometry().top(), Main.menuBar()->geometry().bottom() + 1);
  // A minimum height below 887 and a maximum height above it mean the window can be made both
  // smaller and larger than its start-up size.
  EXPECT_LT(Main.centralWidget()->minimumSize().height(), 887) << "the window can be resized";
  EXPECT_GT(Main.maximumSize().height(), 887) << "the window can be resized";
  EXPECT_EQ(Main.font().family(), "Tahoma");
  EXPECT_EQ(Main.font().pointSize(), 8);
  // The window background uses the same colour as the buttons.
  EXPECT_EQ(Main.palette().color(QPalette::Window), Main.palette().color(QPalette::Button));
}

// One expected child control: its object name, its geometry, its text and the integer held in its
// "Tag" property.
struct TControlCase {
  const char* Name;
  QRect Geometry;
  const char* Text;
  int Tag;
};

// Each button is looked up by object name, so renaming a button breaks this test even if the
// member pointer still works.
TEST_F(StartupTest, ButtonsAndSurfaceSitAtTheirPlaces) {
  const TControlCase Cases[] = {
      {"B_FindCesta", QRect(128, 8, 99, 25), "Nalezt cestu", 0},
      {"B_Vzad", QRect(407, 8, 75, 25), "Vzad", -1},
      {"B_Vpred", QRect(496, 8, 75, 25), "Vpred", 1},
      {"B_Paint", QRect(688, 8, 75, 25), "Vykreslit", 0},
  };
  for (const TControlCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    auto* Button = Main.findChild<QPushButton*>(Case.Name);
    ASSERT_NE(Button, nullptr);
    EXPECT_EQ(Button->parentWidget(), Main.centralWidget());
    EXPECT_EQ(Button->geometry(), Case.Geometry);
    EXPECT_EQ(Button->text(), Case.Text);
    // A button with no "Tag" property yields an invalid QVariant whose toInt() is 0, so the rows
    // with Tag 0 also pass when the property is unset.
    EXPECT_EQ(Button->property("Tag").toInt(), Case.Tag);
  }
  // The surface found by name must be the very object held in DXD_Main, not another child with the
  // same name.
  auto* Surface = Main.findChild<platform::TDXDraw*>("DXD_Main");
  ASSERT_EQ(Surface, Main.DXD_Main);
  EXPECT_EQ(Surface->parentWidget(), Main.centralWidget());
  EXPECT_EQ(Surface->geometry(), QRect(8, 56, 820, 820));
}

// Only the top-left corner of each Geometry is checked here; the width and height in the table are
// not compared.
TEST_F(StartupTest, LabelsSitAtTheirPlacesAndFitTheirText) {
  const TControlCase Cases[] = {
      {"L_DelkaCesty", QRect(8, 8, 65, 13), "L_DelkaCesty", 0},
      {"Label1", QRect(264, 8, 65, 13), "Aktualni krok:", 0},
      {"L_AktualniKrok", QRect(344, 8, 10, 13), "-1", 0},
  };
  for (const TControlCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    auto* Label = Main.findChild<QLabel*>(Case.Name);
    ASSERT_NE(Label, nullptr);
    EXPECT_EQ(Label->parentWidget(), Main.centralWidget());
    EXPECT_EQ(Label->pos(), Case.Geometry.topLeft());
    EXPECT_EQ(Label->text(), Case.Text);
    // A size equal to sizeHint means the label was sized to fit its current text.
    EXPECT_EQ(Label->size(), Label->sizeHint());
  }
}

// After a search on the three-cell maze "&.#", the label reads a length of 3; it must widen to fit
// the longer text while its top-left corner stays at (8, 8).
TEST_F(StartupTest, LengthLabelGrowsWithItsText) {
  MakeMaze({"&.#"});
  const int Before = Main.L_DelkaCesty->width();
  Click(Main.B_FindCesta);
  ASSERT_EQ(Main.L_DelkaCesty->text(), "Delka cesty: 3");
  EXPECT_GT(Main.L_DelkaCesty->width(), Before);
  EXPECT_EQ(Main.L_DelkaCesty->size(), Main.L_DelkaCesty->sizeHint());
  EXPECT_EQ(Main.L_DelkaCesty->pos(), QPoint(8, 8));
}

// The next widget that the Tab key reaches from From.
QWidget* NextTabStop(QWidget* From) {
  // Walks the focus chain and skips widgets without Qt::TabFocus; if none is found after a full
  // loop, it returns From itself.
  QWidget* W = From->nextInFocusChain();
  while (W != From && !(W->focusPolicy() & Qt::TabFocus)) {
    W = W->nextInFocusChain();
  }
  return W;
}

// Starting from the surface, five Tab stops pass through the four buttons and come back to the
// surface, so the Tab order is a closed cycle of exactly these five widgets.
TEST_F(StartupTest, TabOrderRunsFromTheSurfaceThroughTheButtons) {
  const QWidget* Expected[] = {Main.B_Vpred, Main.B_Vzad, Main.B_Paint, Main.B_FindCesta,
                               Main.DXD_Main};
  ASSERT_TRUE(Main.DXD_Main->focusPolicy() & Qt::TabFocus);
  QWidget* At = Main.DXD_Main;
  for (const QWidget* Next : Expected) {
    QWidget* Reached = NextTabStop(At);
    // The message names both widgets, so a failure shows where the order went wrong.
    EXPECT_EQ(Reached, Next) << "after " << At->objectName().toStdString() << " comes "
                             << Reached->objectName().toStdString();
    // Each step starts from the widget actually reached, so one wrong stop is reported once and
    // the walk then follows the real order.
    At = Reached;
  }
}

// One expected menu entry, matched by object name, caption and shortcut.
struct TMenuItem {
  const char* Name;
  const char* Caption;      // nullptr for a separator
  QKeySequence Shortcut{};  // the item's one shortcut, none when empty
};

::testing::AssertionResult MenuHolds(const QList<QAction*>& Actions,
                                     const std::vector<TMenuItem>& Items) {
  // The counts are compared first, so the loop below never indexes past the end of Actions.
  if (Actions.size() != static_cast<qsizetype>(Items.size())) {
    return ::testing::AssertionFailure() << Actions.size() << " items, not " << Items.size();
  }
  for (size_t I = 0; I < Items.size(); ++I) {
    const QAction* Action = Actions[static_cast<qsizetype>(I)];
    const TMenuItem& Item = Items[I];
    if (Action->objectName() != Item.Name) {
      return ::testing::AssertionFailure()
             << "item " << I << " is " << Action->objectName().toStdString() << ", not "
             << Item.Name;
    }
    // With a null Caption the action must be a separator; otherwise it must not be a separator and
    // its text must equal the Caption exactly.
    if (Item.Caption == nullptr ? !Action->isSeparator()
                                : (Action->isSeparator() || Action->text() != Item.Caption)) {
      return ::testing::AssertionFailure()
             << Item.Name << " reads '" << Action->text().toStdString() << "'";
    }
    // The shortcut list must be exactly the one given, or empty; an '&' anywhere in the text also
    // fails, because it would mark a mnemonic.
    if (Action->shortcuts() !=
            (Item.Shortcut.isEmpty() ? QList<QKeySequence>{} : QList{Item.Shortcut}) ||
        Action->text().contains('&')) {
      return ::testing::AssertionFailure()
             << Item.Name << " has the shortcut '" << Action->shortcut().toString().toStdString()
             << "' or a mnemonic";
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_F(StartupTest, MenuBarIsBuiltWhole) {
  // The member MM_Main must be the window's own menu bar, not a separate bar.
  ASSERT_EQ(Main.MM_Main, Main.menuBar());
  EXPECT_EQ(Main.MM_Main->objectName(), "MM_Main");
  ASSERT_NE(Main.Soubor1, nullptr);
  ASSERT_NE(Main.PM_Editace, nullptr);
  EXPECT_EQ(Main.Soubor1->menuAction()->text(), "Soubor");
  EXPECT_EQ(Main.PM_Editace->menuAction()->text(), "Editace");
  EXPECT_EQ(Main.Soubor1->objectName(), "Soubor1");
  EXPECT_EQ(Main.PM_Editace->objectName(), "PM_Editace");

  const QList<QAction*> Bar = Main.MM_Main->actions();
  // Only the first four entries on the bar are checked here.
  ASSERT_EQ(Bar.size(), 7);  // "Analyza", "Zobrazeni" and "Napoveda" come last (see their tests)
  EXPECT_EQ(Bar[0], Main.Soubor1->menuAction());
  EXPECT_EQ(Bar[1], Main.MI_FindCesta);
  EXPECT_EQ(Bar[2], Main.PM_Editace->menuAction());
  EXPECT_EQ(Bar[3], Main.Dokumentace1);
  // The path search and the documentation are plain actions placed directly on the bar, and they
  // open no submenu.
  EXPECT_TRUE(MenuHolds({Bar[1], Bar[3]}, {{"MI_FindCesta", "Nalezt cestu k televizi"},
                                           {"Dokumentace1", "Dokumentace"}}));
  EXPECT_EQ(Main.MI_FindCesta->menu(), nullptr);
  EXPECT_EQ(Main.Dokumentace1->menu(), nullptr);

  EXPECT_TRUE(
      MenuHolds(Main.Soubor1->actions(),
                {{"MI_New", "Novy", QKeySequence(Qt::CTRL | Qt::Key_N)},
                 {"MI_Generate", "Generovat bludiste..."},
                 {"N1", nullptr},
                 {"MI_Open", "Otevrit", QKeySequence(Qt::CTRL | Qt::Key_O)},
                 {"MI_Save", "Ulozit", QKeySequence(Qt::CTRL | Qt::Key_S)},
                 {"MI_SaveAs", "Ulozit jako...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                 {"MI_Export", "Exportovat obrazek..."},
                 {"MI_ExportAnimace", "Exportovat animaci..."},
                 {"MI_PosledniSoubory", "Posledni soubory"},
                 {"N2", nullptr},
                 {"MI_End", "Konec", QKeySequence(Qt::CTRL | Qt::Key_Q)},
                 {"N_Tisk", nullptr},
                 {"MI_Tisk", "Tisk...", QKeySequence(Qt::CTRL | Qt::Key_P)}}));
  // The editing tools come after the two position items (see the editing tests).
  EXPECT_TRUE(MenuHolds(
      Main.PM_Editace->actions().mid(0, 2),
      {{"PM_OrvelaChange", "Zmenit pozici Orvela"}, {"PM_TChange", "Zmenit pozici televizoru"}}));
  // Each named member pointer must be the child action with that object name, so lookup by name
  // and the member always agree.
  const std::pair<const char*, QAction*> Members[] = {
      {"MI_New", Main.MI_New},         {"N1", Main.N1},
      {"MI_Open", Main.MI_Open},       {"MI_Save", Main.MI_Save},
      {"MI_SaveAs", Main.MI_SaveAs},   {"N2", Main.N2},
      {"MI_End", Main.MI_End},         {"PM_OrvelaChange", Main.PM_OrvelaChange},
      {"PM_TChange", Main.PM_TChange},
  };
  for (const auto& [Name, Member] : Members) {
    EXPECT_EQ(Main.findChild<QAction*>(Name), Member) << Name;
  }
}

// Runs without the window fixture: CreateForms builds all three forms itself, while a recording
// dialog object lives for the whole test.
TEST(StartupFormsTest, CreatesAllThreeFormsLinkedAndHidden) {
  testing_support::TRecordingDialogs Dialogs;
  orvela::TForms Forms = orvela::CreateForms();
  ASSERT_NE(Forms.F_Main, nullptr);
  ASSERT_NE(Forms.F_OrvelaPos, nullptr);
  ASSERT_NE(Forms.F_Document, nullptr);
  // The main form holds plain pointers to the other two forms, while the TForms result owns them;
  // .get() compares the same objects.
  EXPECT_EQ(Forms.F_Main->F_OrvelaPos, Forms.F_OrvelaPos.get());
  EXPECT_EQ(Forms.F_Main->F_Document, Forms.F_Document.get());
  EXPECT_FALSE(Forms.F_Main->isVisible());
  EXPECT_FALSE(Forms.F_OrvelaPos->isVisible());
  EXPECT_FALSE(Forms.F_Document->isVisible());
  // Owned by the main window, yet windows of their own.
  EXPECT_EQ(Forms.F_OrvelaPos->parent(), Forms.F_Main.get());
  EXPECT_EQ(Forms.F_Document->parent(), Forms.F_Main.get());
  EXPECT_TRUE(Forms.F_OrvelaPos->isWindow());
  EXPECT_TRUE(Forms.F_Document->isWindow());
  ASSERT_NE(Forms.F_Main->Dokument.Bludiste, nullptr);
  // The main form made by CreateForms starts in the same state as one made directly: it has a maze
  // and its step is -1.
  EXPECT_EQ(Forms.F_Main->AktualniKrok(), -1);
}

}  // namespace
}  // namespace ui_test
