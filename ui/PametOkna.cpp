#include "ui/PametOkna.h"

#include <QByteArray>
#include <QMainWindow>
#include <QSettings>
#include <QString>
#include <iterator>

#include "ui/Pohled.h"

namespace orvela {

namespace {

const QString KlicGeometrie = QStringLiteral("okno/geometrie");
const QString KlicZvetseni = QStringLiteral("okno/zvetseni");

}  // namespace

void UlozOkno(const QMainWindow& Okno, const TPohled& Pohled) {
  QSettings Nastaveni;
  Nastaveni.setValue(KlicGeometrie, Okno.saveGeometry());
  Nastaveni.setValue(KlicZvetseni, Pohled.Zoom());
}

void ObnovOkno(QMainWindow& Okno, TPohled& Pohled) {
  const QSettings Nastaveni;
  const QByteArray Geometrie = Nastaveni.value(KlicGeometrie).toByteArray();
  if (!Geometrie.isEmpty()) {
    Okno.restoreGeometry(Geometrie);
  }
  bool Cislo = false;
  const int Procent = Nastaveni.value(KlicZvetseni).toInt(&Cislo);
  if (Cislo && Procent >= UrovneZvetseni[0] && Procent <= std::end(UrovneZvetseni)[-1]) {
    Pohled.SetZoom(Procent);
  }
}

}  // namespace orvela
