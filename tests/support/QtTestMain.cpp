// GoogleTest entry for the Qt tests: one QApplication on the offscreen platform for the whole
// run, so the real windows can be created, shown and driven with events. The offscreen screen is
// 1920 x 1200, so that a window of any size the tests need fits it, unless the program is built
// with another ORVELA_TEST_SCREEN_DEFAULT or ORVELA_TEST_SCREEN gives another size ("1366x768").
// Built with ORVELA_TEST_SCALE_FACTOR ("2"), the program runs with QT_SCALE_FACTOR set to it: a
// screen of that many device pixels a widget pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "tests/support/OffscreenObrazovka.h"

#ifndef ORVELA_TEST_SCREEN_DEFAULT
#define ORVELA_TEST_SCREEN_DEFAULT "1920x1200"
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QTemporaryDir Slozka;
  const char* Velikost = std::getenv("ORVELA_TEST_SCREEN");
  orvela::test::UseOffscreenScreen(Slozka.path(),
                                   Velikost != nullptr ? Velikost : ORVELA_TEST_SCREEN_DEFAULT);
#ifdef ORVELA_TEST_SCALE_FACTOR
  setenv("QT_SCALE_FACTOR", ORVELA_TEST_SCALE_FACTOR, 1);
#endif
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("orvela-test"));
  QCoreApplication::setApplicationName(QStringLiteral("orvela-test"));
  return RUN_ALL_TESTS();
}
