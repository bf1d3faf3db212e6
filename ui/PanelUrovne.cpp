/*
 * Provides a dockable panel with the level's figures, the solution check and a danger colour
 * legend, plus the texts and window titles built from a document. A document change copies the
 * maze into a versioned snapshot; the figures are computed from it on a worker thread, only while
 * the panel is shown, one computation at a time. A result is shown only if no newer snapshot was
 * taken meanwhile; otherwise the latest one is computed next. The panel's side, visibility,
 * floating state and geometry are kept in QSettings and restored when it is built.
 */
#include "ui/PanelUrovne.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <utility>

#include "maze/Reseni.h"
#include "platform/widgets/QtObraz.h"
#include "render/MapaNebezpeci.h"
#include "ui/Dokument.h"

namespace orvela {

namespace {

const QString KlicZobrazen = QStringLiteral("PanelUrovne/Zobrazen");
const QString KlicStrana = QStringLiteral("PanelUrovne/Strana");
const QString KlicPlovouci = QStringLiteral("PanelUrovne/Plovouci");
const QString KlicGeometrie = QStringLiteral("PanelUrovne/Geometrie");

// A negative count means no path and reads as "zadna"; otherwise %n picks the plural form for the
// count.
QString Kroku(std::int32_t Kroku) {
  return Kroku >= 0 ? TPanelUrovne::tr("%n kroku", nullptr, Kroku) : TPanelUrovne::tr("zadna");
}

// One row of the figures: its caption, its value label's name and its text.
struct TRadek {
  const char* Popis;
  const char* Jmeno;
  QString (*Text)(const TUkazatele& U);
};

// Hodnoty_ is built from this table in order and Zobraz and RetranslateUi index it with Hodnoty_'s
// indices, so the two stay the same length and order. The captions are only marked here and
// translated in RetranslateUi under the TPanelUrovne context, which must match the one given.
const TRadek Radky[] = {
    {QT_TRANSLATE_NOOP("orvela::TPanelUrovne", "Bezpecna cesta:"), "L_ExistujeBezpecna",
     [](const TUkazatele& U) {
       return U.ExistujeBezpecna() ? TPanelUrovne::tr("ano") : TPanelUrovne::tr("ne");
     }},
    {QT_TRANSLATE_NOOP("orvela::TPanelUrovne", "Nejkratsi cesta:"), "L_KrokuCesty",
     [](const TUkazatele& U) { return Kroku(U.KrokuCesty()); }},
    {QT_TRANSLATE_NOOP("orvela::TPanelUrovne", "Cesta mimo zvedy:"), "L_KrokuMimoZvedy",
     [](const TUkazatele& U) { return Kroku(U.Kroku); }},
    {QT_TRANSLATE_NOOP("orvela::TPanelUrovne", "Zdrzeni:"), "L_Zdrzeni",
     [](const TUkazatele& U) { return TextUkazatele(U.Zdrzeni); }},
    {QT_TRANSLATE_NOOP("orvela::TPanelUrovne", "Cekani:"), "L_Cekani",
     [](const TUkazatele& U) { return TextUkazatele(U.Cekani); }},
    {QT_TRANSLATE_NOOP("orvela::TPanelUrovne", "Nejblize zvedu:"), "L_Nejblize",
     [](const TUkazatele& U) { return TextUkazatele(U.Nejblize); }},
    {QT_TRANSLATE_NOOP("orvela::TPanelUrovne", "Nejkratsich bezpecnych cest:"), "L_BezpecnychCest",
     [](const TUkazatele& U) { return TextBezpecnychCest(U.BezpecnychCest); }},
    {QT_TRANSLATE_NOOP("orvela::TPanelUrovne", "Perioda hlidek:"), "L_Perioda",
     [](const TUkazatele& U) { return TextUkazatele(U.Perioda); }},
    {QT_TRANSLATE_NOOP("orvela::TPanelUrovne", "Odboceni:"), "L_Odboceni",
     [](const TUkazatele& U) { return TextUkazatele(U.Odboceni); }},
    {QT_TRANSLATE_NOOP("orvela::TPanelUrovne", "Rozhodnuti:"), "L_Rozhodnuti",
     [](const TUkazatele& U) { return TextUkazatele(U.Rozhodnuti); }},
    {QT_TRANSLATE_NOOP("orvela::TPanelUrovne", "Slepe ulicky:"), "L_Slepych",
     [](const TUkazatele& U) { return TextUkazatele(U.Slepych); }},
    {QT_TRANSLATE_NOOP("orvela::TPanelUrovne", "Krizovatky:"), "L_Krizovatek",
     [](const TUkazatele& U) { return TextUkazatele(U.Krizovatek); }},
    {QT_TRANSLATE_NOOP("orvela::TPanelUrovne", "Smycky:"), "L_Smycek",
     [](const TUkazatele& U) { return TextUkazatele(U.Smycek); }},
    {QT_TRANSLATE_NOOP("orvela::TPanelUrovne", "Nejmene prekazek:"), "L_Prekazek",
     [](const TUkazatele& U) { return TextUkazatele(U.Prekazek); }},
};

QLabel* NewLabel(QWidget* Parent, const char* Jmeno, const QString& Text = QString()) {
  auto* Label = new QLabel(Text, Parent);
  Label->setObjectName(QString::fromLatin1(Jmeno));
  return Label;
}

// The danger colours from a cell a scout stands on at one step of the period to one it stands
// on at every step, as the danger map fills them.
QWidget* MakeLegenda(QWidget* Parent) {
  auto* Legenda = new QWidget(Parent);
  Legenda->setObjectName(QStringLiteral("W_Legenda"));
  auto* Svisle = new QVBoxLayout(Legenda);
  Svisle->setContentsMargins(0, 6, 0, 0);
  Svisle->addWidget(NewLabel(Legenda, "L_LegendaPopis"));
  // Nine swatches of 14 by 12 pixels, K from 1 to 9 passed to BarvaNebezpeci as K out of 9, make a
  // 126 by 12 strip.
  constexpr int Policek = 9;
  constexpr int Sirka = 14;
  constexpr int Vyska = 12;
  QPixmap Stupnice(Policek * Sirka, Vyska);
  QPainter Malir(&Stupnice);
  for (int K = 1; K <= Policek; ++K) {
    Malir.fillRect((K - 1) * Sirka, 0, Sirka, Vyska,
                   platform::QColorOf(BarvaNebezpeci(K, Policek)));
  }
  Malir.end();
  auto* Radek = new QHBoxLayout();
  Radek->addWidget(NewLabel(Legenda, "L_LegendaMalo"));
  QLabel* Barvy = NewLabel(Legenda, "L_LegendaBarvy");
  Barvy->setPixmap(Stupnice);
  Radek->addWidget(Barvy);
  Radek->addWidget(NewLabel(Legenda, "L_LegendaVzdy"));
  Radek->addStretch();
  Svisle->addLayout(Radek);
  // Hidden until ShowLegenda shows it; its three labels get their texts in RetranslateUi, found by
  // object name.
  Legenda->hide();
  return Legenda;
}

}  // namespace

QString TextReseni(const TKontrolaReseni& K) {
  const QString X = QString::number(K.Bunka.X);
  const QString Y = QString::number(K.Bunka.Y);
  switch (K.Selhani) {
    case TSelhaniReseni::Zadne:
      return TPanelUrovne::tr("Reseni plati: %1 kroku").arg(K.Krok);
    case TSelhaniReseni::Chybi:
      return TPanelUrovne::tr("Reseni chybi");
    case TSelhaniReseni::Chycena:
      return TPanelUrovne::tr("Reseni selze v kroku %1: chycena na %2,%3").arg(K.Krok).arg(X, Y);
    case TSelhaniReseni::Zed:
      return TPanelUrovne::tr("Reseni selze v kroku %1: tah do zdi na %2,%3").arg(K.Krok).arg(X, Y);
    case TSelhaniReseni::Prekazka:
      return TPanelUrovne::tr("Reseni selze v kroku %1: tah na prekazku na %2,%3")
          .arg(K.Krok)
          .arg(X, Y);
    case TSelhaniReseni::MimoBludiste:
      return TPanelUrovne::tr("Reseni selze v kroku %1: tah mimo bludiste na %2,%3")
          .arg(K.Krok)
          .arg(X, Y);
    case TSelhaniReseni::Znak:
      return TPanelUrovne::tr("Reseni selze v kroku %1: neplatny znak '%2'")
          .arg(K.Krok)
          .arg(QString::fromLatin1(&K.Znak, 1));
    case TSelhaniReseni::Nedokonceno:
      return TPanelUrovne::tr("Reseni selze v kroku %1: tahy skoncily na %2,%3 pred televizi")
          .arg(K.Krok)
          .arg(X, Y);
  }
  // Reached only for a value outside the listed failures.
  return {};
}

QString TextKratsi(const TKontrolaReseni& K) {
  return K.ExistujeKratsi() ? TPanelUrovne::tr("Existuje kratsi cesta: %1 kroku").arg(K.Nejmene)
                            : QString();
}

QString TextUkazatele(std::int32_t Hodnota) {
  return Hodnota >= 0 ? QString::number(Hodnota) : QStringLiteral("-");
}

QString TextBezpecnychCest(std::int32_t Pocet) {
  // Counts at or above the cap show as a fixed text instead of the number.
  return Pocet >= MaxBezpecnychCest ? QStringLiteral("\u2265 1 000 000") : QString::number(Pocet);
}

QString TitulekUrovne(const TDokument& Dokument) {
  if (Dokument.Bludiste == nullptr) {
    return {};
  }
  // Empty when there is no maze or the level has no name; otherwise " - file - level", or " -
  // level" when the document has no file name.
  const std::optional<std::u16string> Nazev = NazevUrovne(*Dokument.Bludiste);
  if (!Nazev) {
    return {};
  }
  QString Titulek;
  if (!Dokument.FileName.isEmpty()) {
    Titulek += QStringLiteral(" - ") + QFileInfo(Dokument.FileName).fileName();
  }
  return Titulek + QStringLiteral(" - ") + QString::fromStdU16String(*Nazev);
}

QString TitulekSouboru(const TDokument& Dokument) {
  const QString Pomlcka = QStringLiteral(" \u2014 ");
  // "[*]" is where Qt's window-modified mark appears.
  QString Titulek = QFileInfo(Dokument.FileName).fileName() + QStringLiteral("[*]");
  if (Dokument.Bludiste != nullptr) {
    if (const std::optional<std::u16string> Nazev = NazevUrovne(*Dokument.Bludiste)) {
      Titulek += Pomlcka + QString::fromStdU16String(*Nazev);
    }
  }
  return Titulek + Pomlcka + QStringLiteral("Orvela");
}

TPanelUrovne::TPanelUrovne(TDokument& Dokument, QMainWindow& Okno)
    : QDockWidget(&Okno),
      Dokument_(Dokument),
      Vypocet_([](const TSnimekUrovne& S) { return MeasurePrehled(S.Data, S.Reseni); }) {
  setObjectName(QStringLiteral("DW_Uroven"));
  auto* Obsah = new QWidget(this);
  Obsah->setObjectName(QStringLiteral("W_Uroven"));
  auto* Svisle = new QVBoxLayout(Obsah);
  L_Stav = NewLabel(Obsah, "L_Stav");
  Svisle->addWidget(L_Stav);
  auto* Figury = Figury_ = new QFormLayout();
  for (const TRadek& R : Radky) {
    QLabel* Hodnota = NewLabel(Obsah, R.Jmeno, QStringLiteral("-"));
    Hodnoty_.push_back(Hodnota);
    // The caption, set in RetranslateUi, names its value for a screen reader too.
    auto* Popis = new QLabel(Obsah);
    Popis->setBuddy(Hodnota);
    Figury->addRow(Popis, Hodnota);
  }
  Svisle->addLayout(Figury);
  L_Reseni = NewLabel(Obsah, "L_Reseni");
  L_Kratsi = NewLabel(Obsah, "L_Kratsi");
  L_Kratsi->hide();
  Svisle->addWidget(L_Reseni);
  Svisle->addWidget(L_Kratsi);
  W_Legenda = MakeLegenda(Obsah);
  Svisle->addWidget(W_Legenda);
  Svisle->addStretch();
  setWidget(Obsah);

  Akce_ = new QAction(this);
  Akce_->setObjectName(QStringLiteral("MI_PanelUrovne"));
  Akce_->setCheckable(true);
  RetranslateUi();
  connect(Akce_, &QAction::triggered, this, [this](bool Zobrazit) {
    setVisible(Zobrazit);
    UlozMisto();
  });
  // Keeps the menu action's check mark in step with the panel however it was shown or hidden.
  connect(this, &QDockWidget::visibilityChanged, this, [this] { Akce_->setChecked(!isHidden()); });
  connect(this, &QDockWidget::dockLocationChanged, this, [this] { UlozMisto(); });
  connect(this, &QDockWidget::topLevelChanged, this, [this] {
    Akce_->setChecked(!isHidden());
    UlozMisto();
  });
  connect(&Watcher_, &QFutureWatcher<TPrehledUrovne>::finished, this, &TPanelUrovne::Hotovo);
  connect(&Dokument_, &TDokument::Zmeneno, this, &TPanelUrovne::Zmeneno);

  ObnovMisto(Okno);
  // Set here because ObnovMisto blocks the signals that would otherwise have set it.
  Akce_->setChecked(!isHidden());
  if (Dokument_.Bludiste != nullptr) {
    Snimek();
  }
}

TPanelUrovne::~TPanelUrovne() {
  // Waits for a running computation so that it cannot finish into a destroyed watcher.
  Watcher_.waitForFinished();
}

void TPanelUrovne::ObnovMisto(QMainWindow& Okno) {
  const QSettings Nastaveni;
  // An unknown or corrupt stored side falls back to the right one.
  const int Strana = Nastaveni.value(KlicStrana, static_cast<int>(Qt::RightDockWidgetArea)).toInt();
  const bool Platna = Strana == Qt::LeftDockWidgetArea || Strana == Qt::RightDockWidgetArea ||
                      Strana == Qt::TopDockWidgetArea || Strana == Qt::BottomDockWidgetArea;
  const bool Zobrazen = Nastaveni.value(KlicZobrazen, false).toBool();
  const bool Plovouci = Nastaveni.value(KlicPlovouci, false).toBool();
  const QByteArray Geometrie = Nastaveni.value(KlicGeometrie).toByteArray();
  // Restoring the place must not store it again half restored, nor show a window meanwhile.
  const QSignalBlocker Ticho(this);
  Obnovuje_ = true;
  // Hidden before it is added, so docking does not show it when it is stored as hidden.
  hide();
  Okno.addDockWidget(Platna ? static_cast<Qt::DockWidgetArea>(Strana) : Qt::RightDockWidgetArea,
                     this);
  if (Plovouci) {
    setFloating(true);
    // The stored geometry is applied only to a floating panel; a docked one takes the main
    // window's layout.
    restoreGeometry(Geometrie);
  }
  setVisible(Zobrazen);
  Obnovuje_ = false;
}

void TPanelUrovne::UlozMisto() const {
  if (Obnovuje_) {
    return;
  }
  QSettings Nastaveni;
  Nastaveni.setValue(KlicZobrazen, !isHidden());
  // The side is stored only while the parent is a main window; dockWidgetArea takes a non-const
  // pointer.
  const auto* Okno = qobject_cast<const QMainWindow*>(parentWidget());
  if (Okno != nullptr) {
    Nastaveni.setValue(KlicStrana,
                       static_cast<int>(Okno->dockWidgetArea(const_cast<TPanelUrovne*>(this))));
  }
  Nastaveni.setValue(KlicPlovouci, isFloating());
  Nastaveni.setValue(KlicGeometrie, saveGeometry());
}

void TPanelUrovne::closeEvent(QCloseEvent* Event) {
  QDockWidget::closeEvent(Event);
  if (Event->isAccepted()) {
    // Hidden explicitly so isHidden is already true when UlozMisto stores visibility.
    hide();
    UlozMisto();
  }
}

void TPanelUrovne::moveEvent(QMoveEvent* Event) {
  QDockWidget::moveEvent(Event);
  // A docked or hidden panel stores nothing here; only a shown floating window has its own place.
  if (isFloating() && isVisible()) {
    UlozMisto();
  }
}

void TPanelUrovne::resizeEvent(QResizeEvent* Event) {
  QDockWidget::resizeEvent(Event);
  if (isFloating() && isVisible()) {
    UlozMisto();
  }
}

void TPanelUrovne::showEvent(QShowEvent* Event) {
  QDockWidget::showEvent(Event);
  // Starts the computation of a snapshot taken while the panel was hidden.
  Spust();
}

void TPanelUrovne::ShowLegenda(bool Zobrazit) {
  W_Legenda->setVisible(Zobrazit);
}

void TPanelUrovne::Zmeneno(unsigned Co) {
  // Only content or supplement changes are recomputed; other change bits leave the figures as they
  // are.
  if ((Co & (TDokument::Obsah | TDokument::Dodatek)) != 0 && Dokument_.Bludiste != nullptr) {
    Snimek();
  }
}

void TPanelUrovne::Snimek() {
  auto S = std::make_shared<TSnimekUrovne>();
  const TBludiste& B = *Dokument_.Bludiste;
  // A full copy of the maze; the solution is read on this thread, the figures later on the worker.
  S->Data = B;
  S->Reseni = ReseniUrovne(B);
  Snimek_ = std::move(S);
  // Each snapshot gets a new version, which Hotovo compares with the one computed.
  ++Verze_;
  // What is shown is now a change behind: marked until the new figures come.
  for (QLabel* Hodnota : Hodnoty_) {
    Hodnota->setEnabled(false);
  }
  L_Reseni->setEnabled(false);
  L_Kratsi->setEnabled(false);
  L_Stav->setText(tr("Pocitam..."));
  Spust();
}

void TPanelUrovne::Spust() {
  // Hidden, the panel computes nothing; it catches up when shown.
  if (isHidden() || Watcher_.isRunning() || Snimek_ == nullptr || Aktualni()) {
    return;
  }
  // Records which snapshot this task computes, for Hotovo's comparison.
  PocitanaVerze_ = Verze_;
  Watcher_.setFuture(QtConcurrent::run([S = Snimek_, V = Vypocet_] { return V(*S); }));
}

void TPanelUrovne::Hotovo() {
  // A canceled task or one without a result is retried; Spust returns at once when nothing is left
  // to compute.
  if (Watcher_.isCanceled() || Watcher_.future().resultCount() == 0) {
    Spust();
    return;
  }
  // A result of a snapshot that is no longer the latest is dropped.
  if (PocitanaVerze_ == Verze_) {
    Zobraz(Watcher_.result());
    ZobrazenaVerze_ = PocitanaVerze_;
    for (QLabel* Hodnota : Hodnoty_) {
      Hodnota->setEnabled(true);
    }
    L_Reseni->setEnabled(true);
    L_Kratsi->setEnabled(true);
    L_Stav->setText(tr("Aktualni"));
    emit Obnoveno();
    return;
  }
  Spust();
}

void TPanelUrovne::Zobraz(const TPrehledUrovne& P) {
  // Kept so that RetranslateUi can rebuild the texts in a new language without recomputing.
  Zobrazeno_ = P;
  for (std::size_t I = 0; I < Hodnoty_.size(); ++I) {
    Hodnoty_[I]->setText(Radky[I].Text(P.Ukazatele));
  }
  L_Reseni->setText(TextReseni(P.Reseni));
  const QString Kratsi = TextKratsi(P.Reseni);
  L_Kratsi->setText(Kratsi);
  // The shorter-path line takes space only when there is one.
  L_Kratsi->setVisible(!Kratsi.isEmpty());
}

void TPanelUrovne::RetranslateUi() {
  setWindowTitle(tr("Uroven"));
  Akce_->setText(tr("Panel urovne"));
  for (std::size_t I = 0; I < Hodnoty_.size(); ++I) {
    // Finds the caption that the constructor paired with this value through addRow.
    if (auto* Popis = qobject_cast<QLabel*>(Figury_->labelForField(Hodnoty_[I]))) {
      Popis->setText(tr(Radky[I].Popis));
    }
  }
  const struct {
    const char* Jmeno;
    QString Text;
  } Legenda[] = {
      {"L_LegendaPopis", tr("Nebezpecna mista: jak casto tam stoji zved")},
      {"L_LegendaMalo", tr("1 krok")},
      {"L_LegendaVzdy", tr("kazdy krok periody")},
  };
  for (const auto& L : Legenda) {
    if (auto* Label = W_Legenda->findChild<QLabel*>(QString::fromLatin1(L.Jmeno))) {
      Label->setText(L.Text);
    }
  }
  if (Zobrazeno_) {
    // A copy, since Zobraz assigns its argument to Zobrazeno_ and would otherwise be given a
    // reference into it.
    const TPrehledUrovne Prehled = *Zobrazeno_;
    Zobraz(Prehled);
  }
  if (Aktualni()) {
    L_Stav->setText(tr("Aktualni"));
  } else if (!L_Stav->text().isEmpty()) {
    L_Stav->setText(tr("Pocitam..."));
  }
}

void TPanelUrovne::changeEvent(QEvent* Event) {
  QDockWidget::changeEvent(Event);
  if (Event->type() == QEvent::LanguageChange) {
    RetranslateUi();
  }
}

}  // namespace orvela
