// The dialog of "Generovat bludiste...": the size, the algorithm, the braid percentage, the
// number of scouts with the least delay they must force, and the seed; it replaces the
// document's maze by the generated maze or level.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

#include "maze/Blud.h"
#include "ui/Dokument.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace orvela {

// A seed from the clock and the system's random source together.
std::uint64_t NoveSemeno();

class TF_Generovani : public QDialog {
  Q_OBJECT
 public:
  // Dokument is the main window's document, which must outlive the dialog; Parent owns it.
  explicit TF_Generovani(TDokument& Dokument, QWidget* Parent = nullptr);

  QLineEdit* E_X = nullptr;            // width, 1..80
  QLineEdit* E_Y = nullptr;            // height, 1..80
  QComboBox* CB_Algoritmus = nullptr;  // wilson, backtracker, prim, kruskal, division
  QSpinBox* SE_Braid = nullptr;        // 0..100 % of the dead ends opened
  QSpinBox* SE_Zvedu = nullptr;        // 0..64 scouts
  QSpinBox* SE_MinZdrzeni = nullptr;   // the least delay of a level with scouts
  QLineEdit* E_Seed = nullptr;         // empty: a fresh seed
  QPushButton* B_Generovat = nullptr;
  QPushButton* B_Storno = nullptr;

  // Shows the dialog modally; true when it generated (the document's maze replaced, its steps
  // begun again), false when cancelled.
  bool ShowGenerovani();
  // The seed of the latest generation.
  std::uint64_t Semeno() const { return Semeno_; }

  // Generates as the dialog's fields say; warns and stays open on a size outside 1..80, a seed
  // that is not a number, or scouts that do not fit or no level that meets the least delay in
  // 1000 candidates (the maze is then left as it was).
  void B_GenerovatClick();

 private:
  TDokument& Dokument_;
  std::uint64_t Semeno_ = 0;
};

}  // namespace orvela
