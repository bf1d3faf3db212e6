/*
 * Keeps the application's language in file-scope state: the two installed translators and the
 * current code. ZvolenyJazyk picks the start-up code from the arguments, then the environment,
 * then the settings. NastavJazyk swaps the translators and flushes the queued LanguageChange
 * events, so every window has retranslated before it returns. VlozMenuJazyka builds the checkable
 * menu whose actions first save and then apply a choice. Czech is the texts' own language, so "cs"
 * loads no application translator, only Qt's.
 */
#include "ui/Jazyk.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QTranslator>
#include <algorithm>

namespace orvela {

namespace {

// The settings key under which UlozJazyk stores the code and ZvolenyJazyk reads it back.
const QString KlicJazyka = QStringLiteral("jazyk");
const QString VolbaJazyka = QStringLiteral("--lang");

// The translators installed now; owned by the application.
QPointer<QTranslator> PrekladAplikace;
QPointer<QTranslator> PrekladQt;
// Stays "cs" until NastavJazyk accepts a known code; OdeberPreklady sets it back to "cs".
QString Aktualni = QStringLiteral("cs");

bool Zna(const QString& Kod) {
  return Jazyky().contains(Kod);
}

void Odeber(QPointer<QTranslator>& Preklad) {
  // The translators are children of the application. QPointer becomes null if one is deleted
  // elsewhere, so nothing is deleted twice.
  if (Preklad != nullptr) {
    QCoreApplication::removeTranslator(Preklad);
    delete Preklad;
  }
}

}  // namespace

QStringList Jazyky() {
  return {QStringLiteral("cs"), QStringLiteral("en")};
}

QString ZvolenyJazyk(const QStringList& Argumenty) {
  // Index 0 is the program's name. The first known value wins, and an unknown one is passed over.
  // Example: {"orvela", "--lang", "de", "--lang=en"} gives "de" at index 1, which is unknown, so
  // the search goes on and "--lang=en" at index 3 yields "en".
  for (qsizetype I = 1; I < Argumenty.size(); ++I) {
    QString Hodnota;
    if (Argumenty[I] == VolbaJazyka && I + 1 < Argumenty.size()) {
      Hodnota = Argumenty[I + 1];
    } else if (Argumenty[I].startsWith(VolbaJazyka + QLatin1Char('='))) {
      Hodnota = Argumenty[I].mid(VolbaJazyka.size() + 1);
    }
    if (Zna(Hodnota)) {
      return Hodnota;
    }
  }
  const QString Prostredi = qEnvironmentVariable("ORVELA_LANG");
  if (Zna(Prostredi)) {
    return Prostredi;
  }
  const QString Ulozeny = QSettings().value(KlicJazyka).toString();
  return Zna(Ulozeny) ? Ulozeny : QStringLiteral("cs");
}

QStringList BezVolbyJazyka(QStringList Argumenty) {
  for (qsizetype I = 1; I < Argumenty.size();) {
    if (Argumenty[I] == VolbaJazyka) {
      // Removes the option and its value, or just the option when it is the last argument.
      // Example: {"orvela", "--lang"} loses one item.
      Argumenty.remove(I, std::min<qsizetype>(2, Argumenty.size() - I));
    } else if (Argumenty[I].startsWith(VolbaJazyka + QLatin1Char('='))) {
      Argumenty.remove(I);
    } else {
      // The index moves on only when nothing was removed, because a removal shifts the next
      // argument into place I.
      ++I;
    }
  }
  return Argumenty;
}

bool NastavJazyk(const QString& Kod) {
  if (!Zna(Kod)) {
    return false;
  }
  QCoreApplication* Aplikace = QCoreApplication::instance();
  // Both old translators go before any loading. A failed load therefore leaves the Czech texts in
  // place rather than the previous language's.
  Odeber(PrekladAplikace);
  Odeber(PrekladQt);
  // The product's texts are Czech in the code; another language has its translation built in.
  if (Kod != QStringLiteral("cs")) {
    auto* Preklad = new QTranslator(Aplikace);
    if (Preklad->load(QStringLiteral(":/i18n/orvela_%1.qm").arg(Kod))) {
      QCoreApplication::installTranslator(Preklad);
      PrekladAplikace = Preklad;
    } else {
      delete Preklad;
    }
  }
  // Qt's own dialogs in the same language, when Qt's translation is installed.
  auto* Qt = new QTranslator(Aplikace);
  if (Qt->load(QStringLiteral("qtbase_") + Kod,
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(Qt);
    PrekladQt = Qt;
  } else {
    delete Qt;
  }
  Aktualni = Kod;
  // Changing the translators posts the windows their LanguageChange; they take it now, and with
  // nothing changed (Czech before and after) they are told all the same.
  if (PrekladAplikace == nullptr && PrekladQt == nullptr) {
    QEvent Zmena(QEvent::LanguageChange);
    QCoreApplication::sendEvent(Aplikace, &Zmena);
  }
  // Delivers the LanguageChange events queued by the translator changes now instead of at the next
  // event loop pass. This is what makes the windows retranslate before the function returns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  return true;
}

void OdeberPreklady() {
  // Only when a translator was actually removed is there a queued LanguageChange to deliver.
  const bool Byly = PrekladAplikace != nullptr || PrekladQt != nullptr;
  Odeber(PrekladAplikace);
  Odeber(PrekladQt);
  Aktualni = QStringLiteral("cs");
  if (Byly) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }
}

QString Jazyk() {
  return Aktualni;
}

void UlozJazyk(const QString& Kod) {
  QSettings().setValue(KlicJazyka, Kod);
}

TMenuJazyka VlozMenuJazyka(QMenu& Menu, QObject& Vlastnik) {
  TMenuJazyka Vysledek;
  // The window's text, in the window's context.
  Vysledek.Menu = Menu.addMenu(QCoreApplication::translate("orvela::TF_Main", "Jazyk"));
  Vysledek.Menu->setObjectName(QStringLiteral("MM_Jazyk"));
  Vysledek.Skupina = new QActionGroup(&Vlastnik);
  Vysledek.Skupina->setObjectName(QStringLiteral("AG_Jazyk"));
  // Each language in its own language, whatever the language of the moment.
  const struct {
    // A pointer to the TMenuJazyka member that receives this language's action (used at the end of
    // the loop).
    QAction* TMenuJazyka::*Akce;
    const char* Jmeno;
    QString Popis;
    QString Kod;
  } Nabidka[] = {
      {&TMenuJazyka::Cestina, "MI_Cestina", QStringLiteral("Cestina"), QStringLiteral("cs")},
      {&TMenuJazyka::English, "MI_English", QStringLiteral("English"), QStringLiteral("en")},
  };
  for (const auto& J : Nabidka) {
    QAction* Akce = Vysledek.Menu->addAction(J.Popis);
    Akce->setObjectName(QString::fromLatin1(J.Jmeno));
    Akce->setCheckable(true);
    // Each action's check follows the language set at the time the menu is built.
    Akce->setChecked(Jazyk() == J.Kod);
    Vysledek.Skupina->addAction(Akce);
    // The code is captured by value. It is saved first, then applied; the connection lives as long
    // as Vlastnik.
    QObject::connect(Akce, &QAction::triggered, &Vlastnik, [Kod = J.Kod] {
      UlozJazyk(Kod);
      NastavJazyk(Kod);
    });
    Vysledek.*J.Akce = Akce;
  }
  return Vysledek;
}

}  // namespace orvela
