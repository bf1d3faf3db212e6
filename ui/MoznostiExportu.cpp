/*
 * Builds one row of export options (a crop check box, a labelled scale spin box and, when asked, a
 * routes check box) and turns their state into a TSnimky on demand. The widget starts hidden.
 * RetranslateUi sets every text and runs again on each language change. Snimky reads the controls
 * at the moment it is called, so nothing is cached between calls.
 */
#include "ui/MoznostiExportu.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace orvela {

TMoznostiExportu::TMoznostiExportu(int MaxMeritko, bool STrasami, QWidget* Parent)
    : QWidget(Parent) {
  auto* Rada = new QHBoxLayout(this);
  Rada->setContentsMargins(0, 0, 0, 0);
  CB_JenBludiste = new QCheckBox(this);
  CB_JenBludiste->setObjectName(QStringLiteral("CB_JenBludiste"));
  SE_Meritko = new QSpinBox(this);
  SE_Meritko->setObjectName(QStringLiteral("SE_Meritko"));
  // The scale can never go below 1 or above MaxMeritko, and it starts at 1.
  SE_Meritko->setRange(1, MaxMeritko);
  SE_Meritko->setValue(1);
  SE_Meritko->setSuffix(QStringLiteral(" \u00D7"));
  L_Meritko = new QLabel(this);
  L_Meritko->setObjectName(QStringLiteral("L_Meritko"));
  L_Meritko->setBuddy(SE_Meritko);
  // At this point CB_VcetneTras is still null, so RetranslateUi skips it; it is called again below
  // once that box exists.
  RetranslateUi();
  Rada->addWidget(CB_JenBludiste);
  Rada->addSpacing(12);
  Rada->addWidget(L_Meritko);
  Rada->addWidget(SE_Meritko);
  if (STrasami) {
    CB_VcetneTras = new QCheckBox(this);
    CB_VcetneTras->setObjectName(QStringLiteral("CB_VcetneTras"));
    Rada->addSpacing(12);
    Rada->addWidget(CB_VcetneTras);
    RetranslateUi();
  }
  Rada->addStretch();
  // The row starts hidden; when it is shown is left to whoever owns it.
  hide();
}

void TMoznostiExportu::RetranslateUi() {
  CB_JenBludiste->setText(tr("Jen bludiste"));
  L_Meritko->setText(tr("Meritko:"));
  SE_Meritko->setAccessibleName(tr("Meritko"));
  if (CB_VcetneTras != nullptr) {
    CB_VcetneTras->setText(tr("Vcetne tras"));
  }
}

void TMoznostiExportu::changeEvent(QEvent* Event) {
  QWidget::changeEvent(Event);
  if (Event->type() == QEvent::LanguageChange) {
    RetranslateUi();
  }
}

TSnimky TMoznostiExportu::Snimky(bool Stopa) const {
  TSnimky S;
  S.Meritko = SE_Meritko->value();
  S.Orez = CB_JenBludiste->isChecked();
  S.Stopa = Stopa;
  // Without STrasami the box was never made, so Trasy is always false.
  S.Trasy = CB_VcetneTras != nullptr && CB_VcetneTras->isChecked();
  return S;
}

}  // namespace orvela
