// The modal dialog of "Zmenit velikost bludiste...": the new width and height (1 to 80) and the
// anchor of the old content, one of nine.
#pragma once

#include <QDialog>

#include "maze/Blud.h"
#include "maze/Upravy.h"

class QEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace orvela {

class TF_Velikost : public QDialog {
  Q_OBJECT
 public:
  // Parent, the main window, owns the dialog, which is a window of its own.
  explicit TF_Velikost(QWidget* Parent = nullptr);

  QSpinBox* E_Sirka = nullptr;
  QSpinBox* E_Vyska = nullptr;
  // The anchors in TKotva's order: the top row left to right, then the middle row, the bottom.
  QRadioButton* RB_Kotva[9] = {};
  QPushButton* B_Save = nullptr;
  QPushButton* B_Storno = nullptr;

  // Shows the dialog modally with Velikost proposed and the top left anchor; true with the
  // size and the anchor chosen when closed with "Pouzit".
  bool ShowVelikost(TPoint& Velikost, TKotva& Kotva);

 protected:
  // A change of language sets the texts again (RetranslateUi).
  void changeEvent(QEvent* Event) override;

 private:
  // The dialog's texts in the language of the moment.
  void RetranslateUi();
  QLabel* L_Sirka = nullptr;
  QLabel* L_Vyska = nullptr;
  QGroupBox* GB_Kotvy = nullptr;
};

}  // namespace orvela
