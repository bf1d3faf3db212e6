// GoogleTest entry for the Qt tests: one QApplication on the offscreen platform for the whole
// run, so the real windows can be created, shown and driven with events. The offscreen screen is
// 1920 x 1200 unless ORVELA_TEST_SCREEN gives another size ("1366x768"), so that a window of
// any size the tests need fits it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QTemporaryDir Slozka;
  const char* Platforma = std::getenv("QT_QPA_PLATFORM");
  if (Platforma == nullptr || std::string(Platforma) == "offscreen") {
    const char* Velikost = std::getenv("ORVELA_TEST_SCREEN");
    int Sirka = 1920;
    int Vyska = 1200;
    if (Velikost != nullptr) {
      const QList<QByteArray> Casti = QByteArray(Velikost).split('x');
      if (Casti.size() == 2) {
        Sirka = Casti[0].toInt();
        Vyska = Casti[1].toInt();
      }
    }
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
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
