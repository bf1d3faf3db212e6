#include "ui/MoznostiExportu.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace orvela {

TMoznostiExportu::TMoznostiExportu(int MaxMeritko, bool STrasami, QWidget* Parent)
    : QWidget(Parent) {
  auto* Rada = new QHBoxLayout(this);
  Rada->setContentsMargins(0, 0, 0, 0);
  CB_JenBludiste = new QCheckBox(tr("Jen bludiste"), this);
  CB_JenBludiste->setObjectName(QStringLiteral("CB_JenBludiste"));
  SE_Meritko = new QSpinBox(this);
  SE_Meritko->setObjectName(QStringLiteral("SE_Meritko"));
  SE_Meritko->setRange(1, MaxMeritko);
  SE_Meritko->setValue(1);
  SE_Meritko->setSuffix(QStringLiteral(" \u00D7"));
  auto* Popis = new QLabel(tr("Meritko:"), this);
  Popis->setObjectName(QStringLiteral("L_Meritko"));
  Popis->setBuddy(SE_Meritko);
  SE_Meritko->setAccessibleName(tr("Meritko"));
  Rada->addWidget(CB_JenBludiste);
  Rada->addSpacing(12);
  Rada->addWidget(Popis);
  Rada->addWidget(SE_Meritko);
  if (STrasami) {
    CB_VcetneTras = new QCheckBox(tr("Vcetne tras"), this);
    CB_VcetneTras->setObjectName(QStringLiteral("CB_VcetneTras"));
    Rada->addSpacing(12);
    Rada->addWidget(CB_VcetneTras);
  }
  Rada->addStretch();
  hide();
}

TSnimky TMoznostiExportu::Snimky(bool Stopa) const {
  TSnimky S;
  S.Meritko = SE_Meritko->value();
  S.Orez = CB_JenBludiste->isChecked();
  S.Stopa = Stopa;
  S.Trasy = CB_VcetneTras != nullptr && CB_VcetneTras->isChecked();
  return S;
}

}  // namespace orvela
