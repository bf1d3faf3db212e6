#include "platform/widgets/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace platform {

namespace {

QMessageBox::Icon IconOf(unsigned Flags) {
  switch (Flags & 0xF0u) {
    case MB_ICONERROR:
      return QMessageBox::Critical;
    case MB_ICONWARNING:
      return QMessageBox::Warning;
    default:
      return QMessageBox::NoIcon;
  }
}

std::optional<QString> RunFileDialog(QFileDialog& Dialog, const QString& Proposed) {
  Dialog.setFileMode(QFileDialog::AnyFile);
  if (!Proposed.isEmpty()) {
    Dialog.selectFile(Proposed);
  }
  if (Dialog.exec() != QDialog::Accepted) {
    return std::nullopt;
  }
  const QStringList Chosen = Dialog.selectedFiles();
  if (Chosen.isEmpty()) {
    return std::nullopt;
  }
  return Chosen.front();
}

// Qt's own message box and file dialogs.
class TQtDialogs final : public TDialogs {
 public:
  void MessageBox(QWidget* Owner, const QString& Text, const QString& Caption,
                  unsigned Flags) override {
    QMessageBox Box(IconOf(Flags), Caption, Text, QMessageBox::Ok, Owner);
    // Texts carry file names and system messages, which are never markup.
    Box.setTextFormat(Qt::PlainText);
    Box.setWindowModality(Qt::ApplicationModal);
    Box.exec();
  }

  std::optional<QString> OpenFileName(QWidget* Owner, const QString& Proposed) override {
    QFileDialog Dialog(Owner);
    Dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return RunFileDialog(Dialog, Proposed);
  }

  std::optional<QString> SaveFileName(QWidget* Owner, const QString& Proposed) override {
    QFileDialog Dialog(Owner);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return RunFileDialog(Dialog, Proposed);
  }
};

TQtDialogs& QtDialogs() {
  static TQtDialogs Instance;
  return Instance;
}

TDialogs* Installed = nullptr;

}  // namespace

TDialogs& Dialogs() {
  return Installed != nullptr ? *Installed : QtDialogs();
}

void SetDialogs(TDialogs* Replacement) {
  Installed = Replacement;
}

void ApplicationMessageBox(const QString& Text, const QString& Caption, unsigned Flags) {
  Dialogs().MessageBox(QApplication::activeWindow(), Text, Caption, Flags);
}

}  // namespace platform
