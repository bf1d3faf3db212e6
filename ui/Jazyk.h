// The language of the window's texts: Czech, the texts' own, or English. Chosen on the command
// line (--lang en|cs), by the environment (ORVELA_LANG) or in "Zobrazeni" > "Jazyk", which the
// settings remember; switched at once for every open window and dialog, Qt's own dialogs too.
#pragma once

#include <QString>
#include <QStringList>

class QAction;
class QActionGroup;
class QMenu;
class QObject;

namespace orvela {

// The languages, as codes: "cs" (the default) and "en".
QStringList Jazyky();

// The language chosen at start-up: the value of "--lang X" or "--lang=X" in Argumenty, else the
// environment's ORVELA_LANG, else the settings' "jazyk", else "cs". A value that names no
// language is passed over.
QString ZvolenyJazyk(const QStringList& Argumenty);

// Argumenty without "--lang X" and "--lang=X", so that the first other argument stays the file.
QStringList BezVolbyJazyka(QStringList Argumenty);

// Makes Kod the language of the application: its translator and Qt's replace the previous ones,
// and every window has retranslated itself when this returns. False, with nothing changed, for a
// code that names no language. Needs a QCoreApplication.
bool NastavJazyk(const QString& Kod);

// Removes the translators NastavJazyk installed: the texts in Czech, their own, and Qt's in
// English, as before any language was set; every window has retranslated itself on return.
void OdeberPreklady();

// The language set last ("cs" before any).
QString Jazyk();

// The settings remember Kod for the next start.
void UlozJazyk(const QString& Kod);

// "Jazyk" in Menu: each language named in its own language, the language of the moment checked;
// choosing one remembers it and switches to it. The group is Vlastnik's child, and the actions'
// connections last as long as Vlastnik.
struct TMenuJazyka {
  QMenu* Menu = nullptr;
  QActionGroup* Skupina = nullptr;
  QAction* Cestina = nullptr;
  QAction* English = nullptr;
};
TMenuJazyka VlozMenuJazyka(QMenu& Menu, QObject& Vlastnik);

}  // namespace orvela
