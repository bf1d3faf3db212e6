// The options under an export dialog's file list: "Jen bludiste" (the maze's drawn area alone)
// and the scale, each pixel a square of 1 to 8 pixels (1 to 2 for an animation), as orvela-cli
// render and animate take them with --crop and --scale; for a picture also "Vcetne tras", every
// scout's route over it, as render takes it with --routes.
#pragma once

#include <QWidget>

#include "render/Hledani.h"

class QCheckBox;
class QEvent;
class QLabel;
class QSpinBox;

namespace orvela {

class TMoznostiExportu : public QWidget {
  Q_OBJECT
 public:
  // The scale runs from 1 to MaxMeritko; with STrasami the options have "Vcetne tras" too.
  explicit TMoznostiExportu(int MaxMeritko, bool STrasami = false, QWidget* Parent = nullptr);

  // The frames as the options draw them, with the trail as Stopa says.
  TSnimky Snimky(bool Stopa) const;

  QCheckBox* CB_JenBludiste = nullptr;
  QLabel* L_Meritko = nullptr;
  QSpinBox* SE_Meritko = nullptr;
  QCheckBox* CB_VcetneTras = nullptr;  // null without STrasami

 protected:
  // The texts again in the language of the moment.
  void changeEvent(QEvent* Event) override;

 private:
  void RetranslateUi();
};

}  // namespace orvela
