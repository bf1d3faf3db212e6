/*
 * Builds the resize dialog in code: two spin boxes for width and height, a three-by-three grid of
 * anchor radio buttons, and the two buttons. ShowVelikost fills it, runs it modally and reads it
 * back. The texts come from RetranslateUi, at construction and on each change of language.
 */
#include "ui/Velikost.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace orvela {

TF_Velikost::TF_Velikost(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("F_Velikost"));
  setFont(QFont(QStringLiteral("Tahoma"), 8));

  auto* Rozmery = new QGridLayout;
  // Each number field is limited to 1 to MaxRozmer and is its label's buddy, so the label's
  // mnemonic moves the focus to it.
  const auto Cislo = [this, Rozmery](const char* Jmeno, QLabel*& Label, int Radek) {
    auto* Pole = new QSpinBox(this);
    Pole->setObjectName(QString::fromLatin1(Jmeno));
    Pole->setRange(1, MaxRozmer);
    Label = new QLabel(this);
    Label->setBuddy(Pole);
    Rozmery->addWidget(Label, Radek, 0);
    Rozmery->addWidget(Pole, Radek, 1);
    return Pole;
  };
  E_Sirka = Cislo("E_Sirka", L_Sirka, 0);
  E_Vyska = Cislo("E_Vyska", L_Vyska, 1);

  auto* Kotvy = GB_Kotvy = new QGroupBox(this);
  auto* Mrizka = new QGridLayout(Kotvy);
  for (int I = 0; I < 9; ++I) {
    RB_Kotva[I] = new QRadioButton(Kotvy);
    RB_Kotva[I]->setObjectName(QStringLiteral("RB_Kotva%1").arg(I));
    Mrizka->addWidget(RB_Kotva[I], I / 3, I % 3);
  }

  B_Save = new QPushButton(this);
  B_Save->setObjectName(QStringLiteral("B_Save"));
  B_Storno = new QPushButton(this);
  B_Storno->setObjectName(QStringLiteral("B_Storno"));
  // Pouzit is the default button, so Enter accepts the dialog.
  B_Save->setDefault(true);
  connect(B_Save, &QPushButton::clicked, this, &QDialog::accept);
  connect(B_Storno, &QPushButton::clicked, this, &QDialog::reject);

  auto* Tlacitka = new QHBoxLayout;
  Tlacitka->addStretch();
  Tlacitka->addWidget(B_Storno);
  Tlacitka->addWidget(B_Save);
  auto* Vse = new QVBoxLayout(this);
  Vse->addLayout(Rozmery);
  Vse->addWidget(Kotvy);
  Vse->addLayout(Tlacitka);
  RetranslateUi();
}

void TF_Velikost::RetranslateUi() {
  setWindowTitle(tr("Zmenit velikost bludiste"));
  L_Sirka->setText(tr("Sirka:"));
  L_Vyska->setText(tr("Vyska:"));
  GB_Kotvy->setTitle(tr("Ukotveni"));
  B_Save->setText(tr("Pouzit"));
  B_Storno->setText(tr("Storno"));
}

void TF_Velikost::changeEvent(QEvent* Event) {
  QDialog::changeEvent(Event);
  if (Event->type() == QEvent::LanguageChange) {
    RetranslateUi();
  }
}

bool TF_Velikost::ShowVelikost(TPoint& Velikost, TKotva& Kotva) {
  E_Sirka->setValue(Velikost.X);
  E_Vyska->setValue(Velikost.Y);
  // The anchor goes back to top left on every showing; the radio buttons of one group box exclude
  // each other, so exactly one stays checked.
  RB_Kotva[0]->setChecked(true);
  E_Sirka->setFocus();
  // The width's text is selected, so typing replaces it.
  E_Sirka->selectAll();
  if (exec() != QDialog::Accepted) {
    return false;
  }
  Velikost = {E_Sirka->value(), E_Vyska->value()};
  // The checked button's index becomes the TKotva, which relies on the enum following the buttons'
  // order.
  for (int I = 0; I < 9; ++I) {
    if (RB_Kotva[I]->isChecked()) {
      Kotva = static_cast<TKotva>(I);
    }
  }
  return true;
}

}  // namespace orvela
