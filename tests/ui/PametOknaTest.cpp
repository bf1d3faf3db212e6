// The window's size, position and zoom level kept in the settings from one start to the next;
// the first start, with nothing stored, opens the window as it always has.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include "tests/support/RecordingDialogs.h"
#include "ui/Main.h"

namespace ui_test {
namespace {

TEST(PametOkna, TheNextStartOpensAtTheSizeAndZoomOfTheLastClose) {
  QSettings().remove(QStringLiteral("okno"));
  testing_support::TRecordingDialogs Dialogs;
  QSize Prvni;
  QSize Vetsi;
  {
    orvela::TF_Main Main;
    Main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main));
    Prvni = Main.size();
    EXPECT_EQ(Main.DXD_Main->Zoom(), 100);
    Vetsi = Prvni + QSize(140, 60);
    Main.resize(Vetsi);
    Main.MI_ZoomIn->trigger();
    ASSERT_EQ(Main.DXD_Main->Zoom(), 150);
    Main.close();
    EXPECT_FALSE(Main.isVisible());
  }
  {
    orvela::TF_Main Main;
    Main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main));
    EXPECT_EQ(Main.size(), Vetsi);
    EXPECT_EQ(Main.DXD_Main->Zoom(), 150);
    Main.close();
  }
  // With nothing stored, the window opens as the first start did.
  QSettings().remove(QStringLiteral("okno"));
  {
    orvela::TF_Main Main;
    Main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main));
    EXPECT_EQ(Main.size(), Prvni);
    EXPECT_EQ(Main.DXD_Main->Zoom(), 100);
  }
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

}  // namespace
}  // namespace ui_test
