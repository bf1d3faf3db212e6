/*
 * Fits a result's text into a label no wider than a given number of pixels by trying its forms
 * from TvaryVysledku, longest first, and cutting the last one with "..." when none fits. The whole
 * text is kept in a dynamic property of the label, so CelyVysledek returns it rather than the
 * shortened text once ShowVysledek has run on that label. ShowBunku wraps a cell label at the
 * width instead.
 */
#include "ui/Vysledek.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QVariant>
#include <algorithm>

namespace orvela {

namespace {

// The label's property holding the whole text of its result.
constexpr char VlastnostCelyText[] = "CelyVysledek";

bool JeCislo(const QString& Text) {
  const QString Cislice = Text.startsWith(QLatin1Char('-')) ? Text.mid(1) : Text;
  return !Cislice.isEmpty() &&
         std::all_of(Cislice.begin(), Cislice.end(), [](QChar Z) { return Z.isDigit(); });
}

}  // namespace

// "Kroku mimo zvedy: 331" gives Dvojtecka 16 and Mezera 5, so the forms are the whole text and
// "Kroku: 331". "331" is a number, so the description alone is not added.
QStringList TvaryVysledku(const QString& Text) {
  QStringList Tvary{Text};
  const qsizetype Dvojtecka = Text.indexOf(QStringLiteral(": "));
  // With no ": ", or one at the very start, the whole text is the only form.
  if (Dvojtecka <= 0) {
    return Tvary;
  }
  const QString Popis = Text.left(Dvojtecka);
  const QString Hodnota = Text.mid(Dvojtecka + 2);
  const qsizetype Mezera = Popis.indexOf(QLatin1Char(' '));
  if (Mezera > 0) {
    Tvary.append(Popis.left(Mezera) + QStringLiteral(": ") + Hodnota);
  }
  if (!JeCislo(Hodnota)) {
    Tvary.append(Popis);
  }
  return Tvary;
}

void ShowVysledek(QLabel& Label, const QString& Text, int Sirka, QLabel* Stav) {
  Label.setProperty(VlastnostCelyText, Text);
  const QStringList Tvary = TvaryVysledku(Text);
  QString Zobrazeny;
  for (const QString& Tvar : Tvary) {
    Label.setText(Tvar);
    if (Label.sizeHint().width() <= Sirka) {
      Zobrazeny = Tvar;
      break;
    }
  }
  // After the loop, the label holds the last form, so its size hint less that form's text width is
  // the label's own margin.
  if (Zobrazeny.isNull()) {
    // Nothing fits whole: the shortest form cut to the width, the rest in the tooltip.
    const int Okraj =
        Label.sizeHint().width() - Label.fontMetrics().horizontalAdvance(Tvary.back());
    Zobrazeny = Label.fontMetrics().elidedText(Tvary.back(), Qt::ElideRight,
                                               std::max(0, Sirka - std::max(0, Okraj)));
    Label.setText(Zobrazeny);
  }
  // The tooltip is empty when the whole text is shown.
  Label.setToolTip(Zobrazeny == Text ? QString() : Text);
  Label.adjustSize();
  if (Stav != nullptr) {
    Stav->setText(Text);
  }
}

QString CelyVysledek(const QLabel& Label) {
  const QVariant Cely = Label.property(VlastnostCelyText);
  // Falls back to the shown text for a label that ShowVysledek never filled.
  return Cely.isValid() ? Cely.toString() : Label.text();
}

void ShowBunku(QLabel& Label, const QString& Text, int Sirka) {
  Label.setText(Text);
  Label.setWordWrap(false);
  // Empty text never wraps, even when Sirka is smaller than the empty label.
  if (Label.sizeHint().width() <= Sirka || Text.isEmpty()) {
    Label.adjustSize();
    return;
  }
  Label.setWordWrap(true);
  Label.resize(Sirka, Label.heightForWidth(Sirka));
}

}  // namespace orvela
