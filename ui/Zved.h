// The modal dialog that takes a new scout's moves: up to 8 of '<', '>', '^' and 'v'.
#pragma once

#include <QDialog>
#include <QString>

class QEvent;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;

namespace orvela {

class TF_Zved : public QDialog {
  Q_OBJECT
 public:
  // Parent, the main window, owns the dialog, which is a window of its own.
  explicit TF_Zved(QWidget* Parent = nullptr);

  QLineEdit* E_Trasa = nullptr;
  QPushButton* B_Save = nullptr;
  QPushButton* B_Storno = nullptr;

  // Shows the dialog modally with an empty edit; the moves when closed with "Pouzit", nothing
  // when cancelled.
  bool ShowZved(QString& Trasa);
  // "Upravit hlidku": the same dialog, titled so, with Trasa in the edit; Trasa becomes the
  // moves when closed with "Pouzit".
  bool EditZved(QString& Trasa);

 protected:
  // A change of language sets the texts again (RetranslateUi).
  void changeEvent(QEvent* Event) override;

 private:
  // The dialog's texts in the language of the moment.
  void RetranslateUi();
  QLabel* Label1 = nullptr;
  // The arrow keys type the move of their direction.
  bool eventFilter(QObject* Watched, QEvent* Event) override;
};

}  // namespace orvela
