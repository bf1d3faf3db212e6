// The documentation window: a fixed list of the application's features in a read-only memo.
#pragma once

#include <QWidget>

class QEvent;
class QPlainTextEdit;

namespace orvela {

class TF_Document : public QWidget {
  Q_OBJECT
 public:
  explicit TF_Document(QWidget* Parent = nullptr);

  QPlainTextEdit* M_Document = nullptr;

  // Shows the window without making it modal, or brings it to the front when it is shown.
  void ShowDocument();

 protected:
  // A change of language shows the text in the new language.
  void changeEvent(QEvent* Event) override;
};

}  // namespace orvela
