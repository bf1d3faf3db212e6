// A file dialog component: it remembers the name last chosen in it and offers it again.
#pragma once

#include <QString>

class QWidget;

namespace platform {

class TFileDialog {
 public:
  enum class TKind { Open, Save };
  explicit TFileDialog(TKind Kind) : Kind_(Kind) {}

  // Shows the dialog modally over Owner, offering FileName. On a choice FileName becomes the
  // chosen name (with DefaultSuffix added when it has no extension) and the result is true;
  // on cancel nothing changes and the result is false.
  bool Execute(QWidget* Owner);

  QString FileName;  // empty until the first choice
  // The files the dialog offers ("Obrazek PNG (*.png)", or several separated by ";;"), and the
  // extension ("png") a save dialog gives to a chosen name that has none; both empty for any
  // file as it is named.
  QString Filter;
  QString DefaultSuffix;
  // Options shown under the dialog's file list (not owned; null for none); they stay the
  // owner's, with what the user set in them, after the dialog closes.
  QWidget* Moznosti = nullptr;

 private:
  TKind Kind_;
};

}  // namespace platform
