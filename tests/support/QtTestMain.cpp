// GoogleTest entry for the Qt tests: one QApplication on the offscreen platform for the whole
// run, so the real windows can be created, shown and driven with events. The offscreen screen is
// 1920 x 1200, so that a window of any size the tests need fits it, unless the program is built
// with another ORVELA_TEST_SCREEN_DEFAULT or ORVELA_TEST_SCREEN gives another size ("1366x768").
// Built with ORVELA_TEST_SCALE_FACTOR ("2"), the program runs with QT_SCALE_FACTOR set to it: a
// screen of that many device pixels a widget pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#ifndef ORVELA_TEST_SCREEN_DEFAULT
#define ORVELA_TEST_SCREEN_DEFAULT "1920x1200"
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QTemporaryDir Slozka;
  const char* Platforma = std::getenv("QT_QPA_PLATFORM");
  if (Platforma == nullptr || std::string(Platforma) == "offscreen") {
    const char* Velikost = std::getenv("ORVELA_TEST_SCREEN");
    const QList<QByteArray> Casti =
        QByteArray(Velikost != nullptr ? Velikost : ORVELA_TEST_SCREEN_DEFAULT).split('x');
    const int Sirka = Casti.size() == 2 ? Casti[0].toInt() : 1920;
    const int Vyska = Casti.size() == 2 ? Casti[1].toInt() : 1200;
    const QString Jmeno = Slozka.filePath(QStringLiteral("screen.json"));
    QFile Konfigurace(Jmeno);
    if (Konfigurace.open(QIODevice::WriteOnly)) {
      Konfigurace.write(QStringLiteral("{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, "
                                       "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                                       "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                            .arg(Sirka)
                            .arg(Vyska)
                            .toUtf8());
      Konfigurace.close();
    }
    const std::string Offscreen =
        "offscreen:configfile=" + QDir::toNativeSeparators(Jmeno).toStdString();
    setenv("QT_QPA_PLATFORM", Offscreen.c_str(), 1);
  }
  // Settings, recovery files and other data go to folders of this run's own, never the user's,
  // nor those of another test program running at the same time.
  const QByteArray Nastaveni = QDir(Slozka.path()).filePath(QStringLiteral("config")).toLocal8Bit();
  const QByteArray Data = QDir(Slozka.path()).filePath(QStringLiteral("data")).toLocal8Bit();
  setenv("XDG_CONFIG_HOME", Nastaveni.constData(), 1);
  setenv("XDG_DATA_HOME", Data.constData(), 1);
#ifdef ORVELA_TEST_SCALE_FACTOR
  setenv("QT_SCALE_FACTOR", ORVELA_TEST_SCALE_FACTOR, 1);
#endif
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("orvela-test"));
  QCoreApplication::setApplicationName(QStringLiteral("orvela-test"));
  return RUN_ALL_TESTS();
}
