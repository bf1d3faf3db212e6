// The dialog of "Generovat bludiste...": the size, the algorithm, the braid percentage, the
// number of scouts with the least delay they must force, and the seed; it replaces the
// document's maze by the generated maze or level, or with "Jen zvedy do tohoto bludiste" draws
// only new scouts into the open maze. A level's candidates are drawn off the user-interface
// thread, with the progress shown and "Storno" to stop them.
#pragma once

#include <QDialog>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

#include "maze/Blud.h"
#include "maze/Uroven.h"
#include "ui/Dokument.h"

class QCheckBox;
class QComboBox;
class QEvent;
class QEventLoop;
class QLabel;
class QLineEdit;
class QProgressBar;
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
  // "Jen zvedy do tohoto bludiste": the open maze's walls and figures stay, only SE_Zvedu new
  // scouts are drawn into it (GenerateZvedy); the size, algorithm and braid are
  // then not used. "Ponechat jeho zvedy": its scouts stay too, first (--keep-scouts).
  QCheckBox* CHB_JenZvedy = nullptr;
  QCheckBox* CHB_PonechatZvedy = nullptr;
  QPushButton* B_Generovat = nullptr;
  QPushButton* B_Storno = nullptr;

  // The progress of a level's search, shown over the dialog once it takes a quarter of a
  // second: "Generuji... N pokusu", the candidates drawn of Pokusu, and "Storno" (or Escape,
  // or closing it), which stops the search.
  QDialog* F_Prubeh = nullptr;
  QLabel* L_Prubeh = nullptr;
  QProgressBar* PB_Prubeh = nullptr;
  QPushButton* B_Zastavit = nullptr;

  // The candidates a level's search draws at most.
  static constexpr std::int32_t Pokusu = 1000;

  // Shows the dialog modally; true when it generated (the document's maze replaced, its steps
  // begun again, or the new scouts one step to undo), false when cancelled.
  bool ShowGenerovani();
  // The seed of the latest generation.
  std::uint64_t Semeno() const { return Semeno_; }
  // True while a level's candidates are drawn.
  bool Generuje() const { return Zastavit_ != nullptr; }

  // Generates as the dialog's fields say; warns and stays open on a size outside 1..80 (or no
  // open maze to draw scouts into), a seed that is not a number, or scouts that do not fit or
  // no level that meets the least delay in Pokusu candidates (the maze is then left as it
  // was). A level's candidates are drawn on a thread of their own while this call runs the
  // events, so the window keeps drawing; the call returns once the search ended. Stopped, it
  // leaves the maze as it was and the dialog open.
  void B_GenerovatClick();

  // Closing the dialog stops a search that runs.
  void done(int Vysledek) override;

 protected:
  // A change of language sets the texts again (RetranslateUi).
  void changeEvent(QEvent* Event) override;

 private:
  // The dialog's and its progress's texts in the language of the moment.
  void RetranslateUi();
  // Runs Kandidat(k) for k = 0, 1, ... on a thread of its own until one gives a Vysledek other
  // than 1 or Pokusu were drawn, showing the progress; the last candidate's outcome with
  // Pokusu the candidates drawn, or nullopt when stopped.
  std::optional<TUroven> Prohledej(const std::function<TUroven(std::int32_t)>& Kandidat);

  TDokument& Dokument_;
  std::uint64_t Semeno_ = 0;
  std::atomic<bool>* Zastavit_ = nullptr;  // the running search's stop, while one runs
  QEventLoop* Smycka_ = nullptr;           // the events run while it does
};

}  // namespace orvela
