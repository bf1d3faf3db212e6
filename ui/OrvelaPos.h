// The modal dialog that takes the heroine's or the television's new cell, or the size of a
// new maze.
#pragma once

#include <QDialog>
#include <cstdint>

#include "maze/Blud.h"
#include "ui/Dokument.h"

class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;

namespace orvela {

class TF_OrvelaPos : public QDialog {
  Q_OBJECT
 public:
  // Dokument is the main window's document and Snimek the window's snapshot of the last redraw:
  // the dialog proposes from the snapshot and applies to the document's maze through the
  // guarded accessor. Both must outlive the dialog.
  // Parent, the main window, owns the dialog, which stays a window of its own.
  TF_OrvelaPos(TDokument& Dokument, const TBludisteData& Snimek, QWidget* Parent = nullptr);

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* E_X = nullptr;
  QLineEdit* E_Y = nullptr;
  QPushButton* B_Save = nullptr;
  QPushButton* B_Storno = nullptr;
  // 0 heroine, 1 television, 2 size of a new maze
  std::uint8_t Rezim = 0;

  // Fills both edits for the mode and shows the dialog modally; returns once it has closed.
  void ShowPozice(std::uint8_t NewRezim);

  // The key filter of both edits: backspace, tab and the digits pass, any other character
  // becomes the null character, which the edit ignores.
  static char16_t E_XKeyPress(char16_t Key);
  void B_SaveClick();
  void B_StornoClick();

 protected:
  // A change of language sets the texts again (RetranslateUi).
  void changeEvent(QEvent* Event) override;

 private:
  // The dialog's texts in the language of the moment.
  void RetranslateUi();
  // Applies E_XKeyPress to the characters a key press or a composition (dead keys, an input
  // method) types into E_X or E_Y: one refused character drops the whole press or composition.
  // A press that types no character (navigation, Delete, shortcuts) reaches the edit untouched.
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  // Enter and Esc press no button and do not close the dialog.
  void keyPressEvent(QKeyEvent* Event) override;
  // Puts the dialog's centre on the centre of its screen.
  void CenterOnScreen();

  TDokument& Dokument_;
  const TBludisteData& Snimek_;
};

}  // namespace orvela
