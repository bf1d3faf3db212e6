/*
 * Keeps the main window's geometry, zoom level and shown tool bars in QSettings under the "okno/"
 * keys, and computes where a window fits on a screen. UlozOkno writes what ObnovOkno reads back;
 * tool bars are matched by object name, so unnamed ones are skipped.
 */
#include "ui/PametOkna.h"

#include <QByteArray>
#include <QMainWindow>
#include <QSettings>
#include <QString>
#include <QToolBar>
#include <algorithm>
#include <iterator>

#include "ui/Pohled.h"

namespace orvela {

namespace {

const QString KlicGeometrie = QStringLiteral("okno/geometrie");
const QString KlicZvetseni = QStringLiteral("okno/zvetseni");
const QString KlicListy = QStringLiteral("okno/listy/");

// The least shift of [Od, Od + Delka) that brings it within [Min, Max); Min when it is longer.
int Posun(int Od, int Delka, int Min, int Max) {
  // Example: Od 900, Delka 200, Min 0, Max 1000 gives Konec 800 and a shift of -100; with Delka
  // 1200 Konec is -200, raised to Min, so the shift of -900 puts the start on Min.
  const int Konec = std::min(Od, Max - Delka);
  return std::max(Konec, Min) - Od;
}

}  // namespace

QRect UmisteniOkna(const QRect& Volno, const QMargins& Ramecek, const QRect& Okno) {
  // At least 1 by 1, even when the frame alone is larger than the free area.
  const QSize Nejvic(std::max(1, Volno.width() - Ramecek.left() - Ramecek.right()),
                     std::max(1, Volno.height() - Ramecek.top() - Ramecek.bottom()));
  QRect Misto(Okno.topLeft(), Okno.size().boundedTo(Nejvic));
  const QRect S = Misto.marginsAdded(Ramecek);
  Misto.translate(Posun(S.left(), S.width(), Volno.left(), Volno.left() + Volno.width()),
                  Posun(S.top(), S.height(), Volno.top(), Volno.top() + Volno.height()));
  return Misto;
}

void UlozOkno(const QMainWindow& Okno, const TPohled& Pohled) {
  QSettings Nastaveni;
  Nastaveni.setValue(KlicGeometrie, Okno.saveGeometry());
  Nastaveni.setValue(KlicZvetseni, Pohled.Zoom());
  for (const QToolBar* Lista : Okno.findChildren<QToolBar*>()) {
    if (!Lista->objectName().isEmpty()) {
      Nastaveni.setValue(KlicListy + Lista->objectName(), !Lista->isHidden());
    }
  }
}

void ObnovOkno(QMainWindow& Okno, TPohled& Pohled) {
  const QSettings Nastaveni;
  const QByteArray Geometrie = Nastaveni.value(KlicGeometrie).toByteArray();
  if (!Geometrie.isEmpty()) {
    Okno.restoreGeometry(Geometrie);
  }
  bool Cislo = false;
  const int Procent = Nastaveni.value(KlicZvetseni).toInt(&Cislo);
  // Only a whole number within the first and last zoom levels is applied; anything else keeps the
  // view's zoom.
  if (Cislo && Procent >= UrovneZvetseni[0] && Procent <= std::end(UrovneZvetseni)[-1]) {
    Pohled.SetZoom(Procent);
  }
  for (QToolBar* Lista : Okno.findChildren<QToolBar*>()) {
    // A stored false or a missing key leaves the bar alone: restoring shows bars but never hides
    // them.
    if (!Lista->objectName().isEmpty() &&
        Nastaveni.value(KlicListy + Lista->objectName(), false).toBool()) {
      Lista->show();
    }
  }
}

}  // namespace orvela
