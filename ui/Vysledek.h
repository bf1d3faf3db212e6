// The result label under the menu: a result's text as it fits before "Nalezt cestu", the whole
// of it in the label's tooltip and in the status line, and the cell label beside "Vykreslit".
#pragma once

#include <QString>

class QLabel;

namespace orvela {

// The forms of a result's text from the whole one to the shortest, the first that fits is
// shown: the whole "Popis: hodnota", then the first word of the description with the value
// ("Kroku: 331"), then the description alone when the value is words rather than a number.
QStringList TvaryVysledku(const QString& Text);

// Shows Text in Label in the first of its forms whose width is at most Sirka pixels (the last
// form cut with "..." when none is), keeping the label's top-left corner. The tooltip holds
// the whole text when a shorter form is shown, and Stav (may be null) always holds it.
void ShowVysledek(QLabel& Label, const QString& Text, int Sirka, QLabel* Stav);
// The whole text of the result shown in Label.
QString CelyVysledek(const QLabel& Label);

// Shows Text in the cell label, keeping its top-left corner: on one line when it fits in Sirka
// pixels, else broken at its spaces onto the lines it needs, Sirka pixels wide.
void ShowBunku(QLabel& Label, const QString& Text, int Sirka);

}  // namespace orvela
