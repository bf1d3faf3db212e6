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
  // chosen name and the result is true; on cancel nothing changes and the result is false.
  bool Execute(QWidget* Owner);

  QString FileName;  // empty until the first choice

 private:
  TKind Kind_;
};

}  // namespace platform
