#include "ui/PosledniSoubory.h"

#include <QFileInfo>
#include <QSettings>

namespace orvela {

namespace {

const QString Klic = QStringLiteral("PosledniSoubory");

// One file under its absolute name, so that the same file opened from two folders is one entry.
QString Absolutne(const QString& Name) {
  return QFileInfo(Name).absoluteFilePath();
}

}  // namespace

QStringList TPosledniSoubory::Seznam() const {
  QStringList Seznam = QSettings().value(Klic).toStringList();
  Seznam.removeAll(QString());
  while (Seznam.size() > Nejvic) {
    Seznam.removeLast();
  }
  return Seznam;
}

void TPosledniSoubory::Pridej(const QString& Name) {
  const QString Soubor = Absolutne(Name);
  QStringList Nove = Seznam();
  Nove.removeAll(Soubor);
  Nove.prepend(Soubor);
  while (Nove.size() > Nejvic) {
    Nove.removeLast();
  }
  QSettings().setValue(Klic, Nove);
}

}  // namespace orvela
