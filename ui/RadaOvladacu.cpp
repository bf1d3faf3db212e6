/*
 * Hides the buttons of the row that no longer fit the client area's width and offers them through
 * a "»" tool button whose menu is rebuilt from them each time it opens. Rozmistit records in
 * Skryte_ which buttons it hid, and NaplnMenu reads that record, so the menu follows the latest
 * layout. Buttons keep their start-up places; only their visibility changes.
 */
#include "ui/RadaOvladacu.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <utility>

namespace orvela {

namespace {

// The margin right of the row's last control, and the gap before "»".
constexpr int Okraj = 8;
constexpr int Mezera = 4;

}  // namespace

TRadaOvladacu::TRadaOvladacu(QWidget& Client, std::vector<QPushButton*> Tlacitka)
    : QObject(&Client), Tlacitka_(std::move(Tlacitka)), Skryte_(Tlacitka_.size(), false) {
  B_Dalsi = new QToolButton(&Client);
  B_Dalsi->setObjectName(QStringLiteral("B_Dalsi"));
  B_Dalsi->setText(QStringLiteral("\u00BB"));
  RetranslateUi();
  B_Dalsi->setPopupMode(QToolButton::InstantPopup);
  // Reached by the mouse, as "Prehrat" is; the keys of "Zobrazeni" run the same commands.
  B_Dalsi->setFocusPolicy(Qt::NoFocus);
  PM_Dalsi = new QMenu(B_Dalsi);
  PM_Dalsi->setObjectName(QStringLiteral("PM_Dalsi"));
  B_Dalsi->setMenu(PM_Dalsi);
  connect(PM_Dalsi, &QMenu::aboutToShow, this, &TRadaOvladacu::NaplnMenu);
  B_Dalsi->hide();
}

void TRadaOvladacu::RetranslateUi() {
  B_Dalsi->setToolTip(tr("Dalsi ovladace"));
  B_Dalsi->setAccessibleName(tr("Dalsi ovladace"));
}

void TRadaOvladacu::Rozmistit(int Sirka) {
  if (Tlacitka_.empty()) {
    return;
  }
  const int Vyska = Tlacitka_.front()->height();
  const int Top = Tlacitka_.front()->y();
  // "»" is square: as wide as the buttons are tall.
  const int SirkaDalsi = Vyska;
  // Every button shows when the last one fits; else those that fit before "»".
  const bool Vse = Tlacitka_.back()->geometry().right() + 1 + Okraj <= Sirka;
  // For Sirka 500, buttons 24 high and the last button ending at 495: 495 + 1 + 8 = 504 > 500, so
  // not all fit; Hranice = 500 - 8 - 24 - 4 = 464, and each button whose right edge + 1 passes 464
  // is hidden.
  const int Hranice = Sirka - Okraj - SirkaDalsi - Mezera;
  bool Nejake = false;
  for (std::size_t I = 0; I < Tlacitka_.size(); ++I) {
    QPushButton* T = Tlacitka_[I];
    const bool Skryt = !Vse && T->geometry().right() + 1 > Hranice;
    Skryte_[I] = Skryt;
    Nejake = Nejake || Skryt;
    T->setVisible(!Skryt);
  }
  B_Dalsi->setGeometry(Sirka - Okraj - SirkaDalsi, Top, SirkaDalsi, Vyska);
  B_Dalsi->setVisible(Nejake);
  B_Dalsi->raise();
}

void TRadaOvladacu::NaplnMenu() {
  PM_Dalsi->clear();
  for (std::size_t I = 0; I < Tlacitka_.size(); ++I) {
    if (!Skryte_[I]) {
      continue;
    }
    QPushButton* T = Tlacitka_[I];
    QAction* Akce = PM_Dalsi->addAction(T->text());
    Akce->setObjectName(QStringLiteral("MI_Dalsi_") + T->objectName());
    Akce->setEnabled(T->isEnabled());
    // An item clicks the hidden button itself, so the command runs through that button's own
    // connections.
    connect(Akce, &QAction::triggered, T, &QPushButton::click);
  }
}

}  // namespace orvela
