/*
 * Gives the window's controls accessible names and descriptions and sends spoken announcements.
 * Fixed texts come from the Jmena table, matched by window and control object name.
 * PojmenujOvladace applies them to the main window at construction, to each new top-level child
 * once it is polished, and again after a language change. The DaneJmeno and DanyPopis properties
 * record what the table set, so a later pass replaces only those texts. Every announcement goes
 * through Oznam as a value-change event on the maze view. Announcements come from cursor keys,
 * timeline steps, game steps, the end of a game and changes in the result label.
 */
#include "ui/Pristupnost.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QChildEvent>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>
#include <string_view>

#include "maze/Hra.h"
#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/DXDraw.h"
#include "render/CasoveOsy.h"
#include "ui/Hra.h"
#include "ui/Main.h"
#include "ui/Vysledek.h"

namespace orvela {

namespace {

QString Souradnice(TPoint P) {
  return QStringLiteral("%1, %2").arg(P.X).arg(P.Y);
}

// "1 zved", "3 zvedove", "5 zvedu", "zadny zved".
QString PocetZvedu(std::int32_t N) {
  if (N == 0) {
    return TPristupnost::tr("zadny zved");
  }
  if (N == 1) {
    return TPristupnost::tr("1 zved");
  }
  // Counts 2 to 4 use one plural form and larger counts another, so 3 gives "3 zvedove" and 7
  // gives "7 zvedu".
  return N <= 4 ? TPristupnost::tr("%1 zvedove").arg(N) : TPristupnost::tr("%1 zvedu").arg(N);
}

// The controls whose name Qt cannot derive or derives badly (no text, no label as their buddy,
// the group's title): the window's or dialog's object name, the control's, its name (none where
// Qt's is good) and its description.
// The properties that keep the name and the description given from the table, so that a change of
// language replaces them and never a name set elsewhere.
constexpr const char* DaneJmeno = "orvela_dane_jmeno";
constexpr const char* DanyPopis = "orvela_dany_popis";

struct TJmeno {
  std::string_view Okno;
  std::string_view Ovladac;
  const char* Jmeno;
  const char* Popis;
};
// A null Jmeno keeps the name Qt derives, and a null Popis sets no description.
constexpr TJmeno Jmena[] = {
    {"F_Main", "DXD_Main", QT_TRANSLATE_NOOP("orvela::TPristupnost", "Bludiste"),
     QT_TRANSLATE_NOOP("orvela::TPristupnost",
                       "Sipky posouvaji kurzor po bunkach, mezernik nebo Enter pouzije nastroj")},
    {"F_Main", "TB_Krok", QT_TRANSLATE_NOOP("orvela::TPristupnost", "Krok"),
     QT_TRANSLATE_NOOP("orvela::TPristupnost", "Krok casove osy, -1 cely vysledek")},
    {"F_OrvelaPos", "E_X", QT_TRANSLATE_NOOP("orvela::TPristupnost", "X"),
     QT_TRANSLATE_NOOP("orvela::TPristupnost", "Sloupec bunky, od 0")},
    {"F_OrvelaPos", "E_Y", QT_TRANSLATE_NOOP("orvela::TPristupnost", "Y"),
     QT_TRANSLATE_NOOP("orvela::TPristupnost", "Radek bunky, od 0")},
    {"F_Velikost", "RB_Kotva0", QT_TRANSLATE_NOOP("orvela::TPristupnost", "Vlevo nahore"),
     QT_TRANSLATE_NOOP("orvela::TPristupnost", "Puvodni obsah zustane vlevo nahore")},
    {"F_Velikost", "RB_Kotva1", QT_TRANSLATE_NOOP("orvela::TPristupnost", "Nahore"),
     QT_TRANSLATE_NOOP("orvela::TPristupnost", "Puvodni obsah zustane nahore uprostred")},
    {"F_Velikost", "RB_Kotva2", QT_TRANSLATE_NOOP("orvela::TPristupnost", "Vpravo nahore"),
     QT_TRANSLATE_NOOP("orvela::TPristupnost", "Puvodni obsah zustane vpravo nahore")},
    {"F_Velikost", "RB_Kotva3", QT_TRANSLATE_NOOP("orvela::TPristupnost", "Vlevo"),
     QT_TRANSLATE_NOOP("orvela::TPristupnost", "Puvodni obsah zustane vlevo uprostred")},
    {"F_Velikost", "RB_Kotva4", QT_TRANSLATE_NOOP("orvela::TPristupnost", "Uprostred"),
     QT_TRANSLATE_NOOP("orvela::TPristupnost", "Puvodni obsah zustane uprostred")},
    {"F_Velikost", "RB_Kotva5", QT_TRANSLATE_NOOP("orvela::TPristupnost", "Vpravo"),
     QT_TRANSLATE_NOOP("orvela::TPristupnost", "Puvodni obsah zustane vpravo uprostred")},
    {"F_Velikost", "RB_Kotva6", QT_TRANSLATE_NOOP("orvela::TPristupnost", "Vlevo dole"),
     QT_TRANSLATE_NOOP("orvela::TPristupnost", "Puvodni obsah zustane vlevo dole")},
    {"F_Velikost", "RB_Kotva7", QT_TRANSLATE_NOOP("orvela::TPristupnost", "Dole"),
     QT_TRANSLATE_NOOP("orvela::TPristupnost", "Puvodni obsah zustane dole uprostred")},
    {"F_Velikost", "RB_Kotva8", QT_TRANSLATE_NOOP("orvela::TPristupnost", "Vpravo dole"),
     QT_TRANSLATE_NOOP("orvela::TPristupnost", "Puvodni obsah zustane vpravo dole")},
    {"F_Main", "qt_toolbar_ext_button", QT_TRANSLATE_NOOP("orvela::TPristupnost", "Dalsi nastroje"),
     QT_TRANSLATE_NOOP("orvela::TPristupnost", "Nastroje, ktere se do listy nevesly")},
    {"F_Zved", "E_Trasa", nullptr,
     QT_TRANSLATE_NOOP("orvela::TPristupnost", "Tahy zveda: < > ^ v, kazdy jeden krok")},
    {"F_Document", "M_Document", QT_TRANSLATE_NOOP("orvela::TPristupnost", "Dokumentace"), nullptr},
    {"F_Prirucka", "M_Prirucka", QT_TRANSLATE_NOOP("orvela::TPristupnost", "Prirucka"), nullptr},
    {"F_Historie", "LV_Historie", QT_TRANSLATE_NOOP("orvela::TPristupnost", "Historie"),
     QT_TRANSLATE_NOOP("orvela::TPristupnost", "Kroky, ktere lze vratit")},
};

// A control the user works with: a button, an edit, a list and the like, or the view.
bool JeOvladac(const QWidget* W) {
  // Labels and containers are not controls here, so they keep Qt's own accessibility texts.
  return qobject_cast<const QAbstractButton*>(W) != nullptr ||
         qobject_cast<const QAbstractSlider*>(W) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(W) != nullptr ||
         qobject_cast<const QLineEdit*>(W) != nullptr ||
         qobject_cast<const QComboBox*>(W) != nullptr ||
         qobject_cast<const QTextEdit*>(W) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(W) != nullptr ||
         qobject_cast<const QAbstractItemView*>(W) != nullptr ||
         qobject_cast<const platform::TDXDraw*>(W) != nullptr;
}

QString OdvozeneJmeno(QWidget* W) {
  QAccessibleInterface* Rozhrani = QAccessible::queryAccessibleInterface(W);
  // Without an accessible interface the derived name is empty.
  return Rozhrani != nullptr ? Rozhrani->text(QAccessible::Name) : QString();
}

void Pojmenuj(QWidget* W) {
  // A combo box's list (its popup) is named as the combo box is.
  if (auto* Combo = qobject_cast<QComboBox*>(W);
      Combo != nullptr &&
      (Combo->view()->accessibleName().isEmpty() ||
       Combo->view()->accessibleName() == Combo->view()->property(DaneJmeno).toString())) {
    // The popup list is renamed only when it has no name or still has the one set here before, and
    // the new name is stored in the same property.
    Combo->view()->setAccessibleName(OdvozeneJmeno(Combo));
    Combo->view()->setProperty(DaneJmeno, Combo->view()->accessibleName());
  }
  const QWidget* Okno = W->window();
  // The first row that matches both object names applies, and the method returns, so at most one
  // row touches a control.
  for (const TJmeno& J : Jmena) {
    if (W->objectName() == QLatin1String(J.Ovladac.data(), J.Ovladac.size()) &&
        Okno->objectName() == QLatin1String(J.Okno.data(), J.Okno.size())) {
      // A text set here before is set again in the language of the moment; another stays.
      if (J.Jmeno != nullptr && (W->accessibleName().isEmpty() ||
                                 W->accessibleName() == W->property(DaneJmeno).toString())) {
        W->setAccessibleName(TPristupnost::tr(J.Jmeno));
        W->setProperty(DaneJmeno, W->accessibleName());
      }
      if (J.Popis != nullptr && (W->accessibleDescription().isEmpty() ||
                                 W->accessibleDescription() == W->property(DanyPopis).toString())) {
        W->setAccessibleDescription(TPristupnost::tr(J.Popis));
        W->setProperty(DanyPopis, W->accessibleDescription());
      }
      return;
    }
  }
}

}  // namespace

QString PopisObsahu(const TBludisteData& D, TPoint P) {
  QStringList Figury;
  // Figures come before the terrain. Several figures on one cell are joined, so Orvela and the
  // second zved give "Orvela, zved 2".
  if (D.OrvelaX == P.X && D.OrvelaY == P.Y) {
    Figury << QStringLiteral("Orvela");
  }
  if (D.TelevizorX == P.X && D.TelevizorY == P.Y) {
    Figury << TPristupnost::tr("televizor");
  }
  // The loop is bounded by both PocetZvedu and MaxZvedu, so a larger count never reads past the
  // array.
  for (std::int32_t I = 0; I < D.PocetZvedu && I < MaxZvedu; ++I) {
    if (D.Zvedove[I].Pos == P) {
      Figury << TPristupnost::tr("zved %1").arg(I + 1);
    }
  }
  if (!Figury.isEmpty()) {
    return Figury.join(QStringLiteral(", "));
  }
  // The bounds are checked before Pole is indexed, as [X][Y], against MaxRozmer.
  if (P.X < 0 || P.Y < 0 || P.X >= MaxRozmer || P.Y >= MaxRozmer) {
    return TPristupnost::tr("mimo bludiste");
  }
  switch (D.Pole[P.X][P.Y]) {
    case u'.':
      return TPristupnost::tr("volno");
    case u'X':
      return TPristupnost::tr("zed");
    case 0:
      return TPristupnost::tr("prazdne");
    default:
      return TPristupnost::tr("prekazka");
  }
}

QString OznameniBunky(const TBludisteData& D, TPoint P) {
  // Example: cell 3, 4 holding a wall gives "3, 4: zed".
  return Souradnice(P) + QStringLiteral(": ") + PopisObsahu(D, P);
}

QString PopisBludiste(const TBludisteData& D) {
  // The two-string arg fills %3 and %4 in one call. Example: "Bludiste 20 x 15, Orvela na 1, 1,
  // televizor na 18, 13, 2 zvedove".
  return TPristupnost::tr("Bludiste %1 x %2, Orvela na %3, televizor na %4, %5")
      .arg(D.Sirka)
      .arg(D.Vyska)
      .arg(Souradnice({D.OrvelaX, D.OrvelaY}), Souradnice({D.TelevizorX, D.TelevizorY}),
           PocetZvedu(D.PocetZvedu));
}

void PojmenujOvladace(QWidget* Koren) {
  // findChildren searches every level below the root, and the root is prepended so it is checked
  // too.
  QList<QWidget*> Ovladace = Koren->findChildren<QWidget*>();
  Ovladace.prepend(Koren);
  for (QWidget* W : Ovladace) {
    if (JeOvladac(W)) {
      Pojmenuj(W);
    }
  }
}

TPristupnost::TPristupnost(TF_Main& Okno) : QObject(&Okno), Okno_(Okno) {
  platform::TDXDraw* Plocha = Okno_.DXD_Main;
  Plocha->setAccessibleName(tr("Bludiste"));
  PojmenujOvladace(&Okno_);
  UpdatePopis();
  // The result text is taken now, so a text that was already on the label is not announced by the
  // first command.
  Vysledek_ = CelyVysledek(*Okno_.L_DelkaCesty);
  Okno_.installEventFilter(this);

  connect(&Okno_.Dokument, &TDokument::Zmeneno, this, [this](unsigned Co) {
    // Only changes that include the Obsah bit rebuild the description.
    if ((Co & TDokument::Obsah) != 0) {
      UpdatePopis();
    }
  });
  // Connected after the window's own handler: the cursor has moved, or its tool was used.
  connect(Plocha, &platform::TDXDraw::KeyPressed, this, [this](QKeyEvent* Event, bool& Prijato) {
    const int Key = Event->key();
    const bool Kurzorem = Key == Qt::Key_Left || Key == Qt::Key_Right || Key == Qt::Key_Up ||
                          Key == Qt::Key_Down || Key == Qt::Key_Space || Key == Qt::Key_Return ||
                          Key == Qt::Key_Enter;
    // Something is announced only when the window's handler accepted the key, the key is one of
    // the cursor keys, the cursor is active and a maze exists.
    if (Prijato && Kurzorem && Okno_.Nastroje->KurzorAktivni &&
        Okno_.Dokument.Bludiste != nullptr) {
      Oznam(OznameniBunky(*Okno_.Dokument.Bludiste, Okno_.Nastroje->Kurzor));
    }
  });
  connect(&Okno_.RizeniKroku, &TRizeniKroku::KrokZmenen, this, &TPristupnost::OznamKrok);
  connect(Okno_.RizeniHry, &TRizeniHry::BehZmenen, this, [this] {
    // Resetting on each run change makes the first step of a new game be announced, even when it
    // matches the last one seen.
    KrokHry_ = -1;
    BunkaHry_ = {-1, -1};
  });
  connect(Okno_.RizeniHry, &TRizeniHry::KrokZobrazen, this, &TPristupnost::OznamKrokHry);
  connect(Okno_.RizeniHry, &TRizeniHry::KonecHry, this, &TPristupnost::Oznam);
  // The results are shown on the result label by the commands: each command's action and each
  // button, after the window's own handlers.
  for (QAction* Akce : Okno_.findChildren<QAction*>()) {
    connect(Akce, &QAction::triggered, this, &TPristupnost::OznamVysledek);
  }
  for (QAbstractButton* Tlacitko : Okno_.findChildren<QAbstractButton*>()) {
    connect(Tlacitko, &QAbstractButton::clicked, this, &TPristupnost::OznamVysledek);
  }
}

bool TPristupnost::eventFilter(QObject* Watched, QEvent* Event) {
  // A change of language names the window's controls and those of its dialogs again.
  if (Watched == &Okno_ && Event->type() == QEvent::LanguageChange) {
    platform::RunCommand([this] {
      Okno_.DXD_Main->setAccessibleName(tr("Bludiste"));
      PojmenujOvladace(&Okno_);
      UpdatePopis();
    });
  }
  // New top-level children of the window are named once they are polished.
  if (Watched == &Okno_ && Event->type() == QEvent::ChildPolished) {
    if (auto* Dite = qobject_cast<QWidget*>(static_cast<QChildEvent*>(Event)->child());
        Dite != nullptr && Dite->isWindow()) {
      platform::RunCommand([Dite] { PojmenujOvladace(Dite); });
    }
  }
  // Events are never filtered out; the base result is returned.
  return QObject::eventFilter(Watched, Event);
}

void TPristupnost::Oznam(const QString& Text) {
  // Posledni_ keeps the text of the latest announcement.
  Posledni_ = Text;
  QAccessibleValueChangeEvent Udalost(Okno_.DXD_Main, Text);
  QAccessible::updateAccessibility(&Udalost);
}

void TPristupnost::UpdatePopis() {
  if (Okno_.Dokument.Bludiste != nullptr) {
    Okno_.DXD_Main->setAccessibleDescription(PopisBludiste(*Okno_.Dokument.Bludiste));
  }
}

void TPristupnost::OznamKrok(std::int32_t Krok) {
  const TCasovaOsa* Osa = Okno_.RizeniKroku.Osa();
  // Only real steps are announced, and none while a game runs or without a maze.
  if (Krok < 0 || Osa == nullptr || Okno_.RizeniHry->Bezi() || Okno_.Dokument.Bludiste == nullptr) {
    return;
  }
  const TBludisteData& Data = *Okno_.Dokument.Bludiste;
  const QString Co = tr("Krok %1: ").arg(Krok);
  std::optional<TPoint> Ona;
  // Each of the three path timelines gives Orvela's position, but only while the step is inside
  // that path's length.
  if (const auto* Cesty = dynamic_cast<const TOsaCesty*>(Osa);
      Cesty != nullptr && Krok < Cesty->Cesta().Delka) {
    Ona = Cesty->Cesta().Body[Krok];
  } else if (const auto* Bezpecne = dynamic_cast<const TOsaBezpecne*>(Osa);
             Bezpecne != nullptr &&
             Krok < static_cast<std::int32_t>(Bezpecne->Cesta().Body.size())) {
    Ona = Bezpecne->Cesta().Body[static_cast<std::size_t>(Krok)];
  } else if (const auto* Prekazek = dynamic_cast<const TOsaPrekazek*>(Osa);
             Prekazek != nullptr && Krok < Prekazek->Prekazky().Delka) {
    Ona = Prekazek->Prekazky().Body[Krok];
  }
  if (Ona) {
    Oznam(Co + tr("Orvela na %1").arg(Souradnice(*Ona)));
    return;
  }
  // The other timelines (the patrols, the spread, the reach): the cells the step shows.
  QStringList Bunky;
  for (const TBarevnaBunka& B : Osa->BunkyKroku(Data, Krok)) {
    Bunky << Souradnice(B.Bunka);
  }
  // Example: two cells give "Krok 5: 1, 2; 3, 4", and no cells give "nic".
  Oznam(Co + (Bunky.isEmpty() ? tr("nic") : Bunky.join(QStringLiteral("; "))));
}

void TPristupnost::OznamKrokHry() {
  const THra* Hra = Okno_.RizeniHry->Hra();
  // The same step on the same cell is not announced again.
  if (Hra == nullptr || (Hra->Krok() == KrokHry_ && Hra->Bunka() == BunkaHry_)) {
    return;
  }
  KrokHry_ = Hra->Krok();
  BunkaHry_ = Hra->Bunka();
  Oznam(tr("Krok %1: Orvela na %2").arg(KrokHry_).arg(Souradnice(BunkaHry_)));
}

void TPristupnost::OznamVysledek() {
  const QString Text = CelyVysledek(*Okno_.L_DelkaCesty);
  // Only a change in the label's text is announced.
  if (Text != Vysledek_) {
    Vysledek_ = Text;
    Oznam(Text);
  }
}

}  // namespace orvela
