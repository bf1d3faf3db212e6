// The offscreen platform with a screen of a chosen size and folders of the run's own for settings
// and data, for the programs that show the real window without a display: the tests and the
// benchmarks. Called before the QApplication is made.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <cstdlib>
#include <string>

namespace orvela::test {

// When QT_QPA_PLATFORM is unset or "offscreen": the offscreen platform with one screen of
// Velikost ("1366x768"; an unreadable size counts as 1920 x 1200) at a device pixel ratio of 1,
// its configuration written in Slozka. In every case XDG_CONFIG_HOME and XDG_DATA_HOME point into
// Slozka, so that no setting or file of the user's is read or written.
inline void UseOffscreenScreen(const QString& Slozka, const QByteArray& Velikost) {
  const char* Platforma = std::getenv("QT_QPA_PLATFORM");
  if (Platforma == nullptr || std::string(Platforma) == "offscreen") {
    const QList<QByteArray> Casti = Velikost.split('x');
    const int Sirka = Casti.size() == 2 && Casti[0].toInt() > 0 ? Casti[0].toInt() : 1920;
    const int Vyska = Casti.size() == 2 && Casti[1].toInt() > 0 ? Casti[1].toInt() : 1200;
    const QString Jmeno = QDir(Slozka).filePath(QStringLiteral("screen.json"));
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
  const QByteArray Nastaveni = QDir(Slozka).filePath(QStringLiteral("config")).toLocal8Bit();
  const QByteArray Data = QDir(Slozka).filePath(QStringLiteral("data")).toLocal8Bit();
  setenv("XDG_CONFIG_HOME", Nastaveni.constData(), 1);
  setenv("XDG_DATA_HOME", Data.constData(), 1);
}

}  // namespace orvela::test
