/*
 * Dialog that takes a scout's route: at most MaxTrasa of the characters '<', '>', '^' and 'v'.
 * Both the edit's maximum length and a regular-expression validator enforce this, and arrow keys
 * are turned into those characters by the event filter. ShowZved and EditZved run the dialog
 * modally and hand back the edit's text only when it is accepted. Texts come from RetranslateUi,
 * which runs at construction and again on each language change.
 */
#include "ui/Zved.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "maze/Blud.h"

namespace orvela {

TF_Zved::TF_Zved(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("F_Zved"));
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  setFixedSize(246, 97);

  // Label1 and both buttons must exist before RetranslateUi at the end of the constructor, which
  // sets their texts.
  auto* Label = Label1 = new QLabel(this);
  Label->setObjectName(QStringLiteral("Label1"));
  Label->setGeometry(8, 8, 100, 13);

  E_Trasa = new QLineEdit(this);
  E_Trasa->setObjectName(QStringLiteral("E_Trasa"));
  E_Trasa->setGeometry(120, 8, 121, 21);
  E_Trasa->setMaxLength(MaxTrasa);
  // Typed, pasted and composed text alike: only the four moves.
  E_Trasa->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[<>^v]{0,%1}").arg(MaxTrasa)), E_Trasa));
  // Without the filter, arrow keys would move the cursor instead of typing moves.
  E_Trasa->installEventFilter(this);
  Label->setBuddy(E_Trasa);

  B_Save = new QPushButton(this);
  B_Save->setObjectName(QStringLiteral("B_Save"));
  B_Save->setGeometry(166, 67, 75, 25);
  B_Storno = new QPushButton(this);
  B_Storno->setObjectName(QStringLiteral("B_Storno"));
  B_Storno->setGeometry(85, 67, 75, 25);
  // Enter in the edit accepts the dialog.
  B_Save->setDefault(true);

  connect(B_Save, &QPushButton::clicked, this, &QDialog::accept);
  connect(B_Storno, &QPushButton::clicked, this, &QDialog::reject);
  RetranslateUi();
}

void TF_Zved::RetranslateUi() {
  setWindowTitle(tr("Pridat zveda"));
  Label1->setText(tr("Tahy:"));
  B_Save->setText(tr("Pouzit"));
  B_Storno->setText(tr("Storno"));
}

void TF_Zved::changeEvent(QEvent* Event) {
  QDialog::changeEvent(Event);
  if (Event->type() == QEvent::LanguageChange) {
    RetranslateUi();
  }
}

bool TF_Zved::ShowZved(QString& Trasa) {
  // Cleared so that a route typed earlier does not carry over.
  E_Trasa->clear();
  E_Trasa->setFocus();
  if (exec() != QDialog::Accepted) {
    return false;
  }
  Trasa = E_Trasa->text();
  return true;
}

bool TF_Zved::EditZved(QString& Trasa) {
  // EditZved's title lasts only for this run; the old one is put back after exec.
  const QString Titulek = windowTitle();
  setWindowTitle(tr("Upravit hlidku"));
  E_Trasa->setText(Trasa);
  E_Trasa->setFocus();
  const bool Pouzito = exec() == QDialog::Accepted;
  setWindowTitle(Titulek);
  if (Pouzito) {
    Trasa = E_Trasa->text();
  }
  return Pouzito;
}

bool TF_Zved::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == E_Trasa && Event->type() == QEvent::KeyPress) {
    const auto& Key = static_cast<const QKeyEvent&>(*Event);
    const char* Tah = nullptr;
    switch (Key.key()) {
      case Qt::Key_Left:
        Tah = "<";
        break;
      case Qt::Key_Right:
        Tah = ">";
        break;
      case Qt::Key_Up:
        Tah = "^";
        break;
      case Qt::Key_Down:
        Tah = "v";
        break;
      default:
        break;
    }
    if (Tah != nullptr) {
      // At MaxTrasa characters the arrow is consumed without inserting anything. Returning true
      // stops the edit from ever seeing arrow keys.
      if (E_Trasa->text().size() < MaxTrasa) {
        E_Trasa->insert(QString::fromLatin1(Tah));
      }
      return true;
    }
  }
  // Every other key and event reaches the edit as usual.
  return QDialog::eventFilter(Watched, Event);
}

}  // namespace orvela
