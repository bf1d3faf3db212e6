/*
 * Implements the dialog seam with Qt's own widgets. A private TQtDialogs object, built on first
 * use, serves every request unless SetDialogs has installed a replacement, and Dialogs() makes
 * that choice again on each call. The Application* helpers route through whichever dialogs are in
 * use and give them the active window as owner. The open and save dialogs share RunFileDialog,
 * which picks the returned name and, when saving, may add an extension taken from the chosen
 * filter.
 */
#include "platform/widgets/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>

namespace platform {

namespace {

// Only the icon bits (Flags & 0xF0) decide the icon, so other bits are ignored: 0x31 masks to 0x30
// and gives a warning, while MB_OK's zero gives no icon.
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

// AnyFile lets the user choose a name that does not exist yet, even in the open dialog. The result
// is empty when the dialog is cancelled or returns no file; otherwise it is the first selected
// file.
std::optional<QString> RunFileDialog(QFileDialog& Dialog, const QString& Proposed,
                                     const QString& Filter) {
  Dialog.setFileMode(QFileDialog::AnyFile);
  if (!Filter.isEmpty()) {
    Dialog.setNameFilter(Filter);
  }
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
  // A name saved without an extension takes the one of the files chosen in the list, when they
  // have one ("Obrazek SVG (*.svg)"); otherwise the caller's default extension applies.
  const QRegularExpressionMatch Pripona =
      QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(Dialog.selectedNameFilter());
  // This applies only when saving. Saving "plan" under "Obrazek SVG (*.svg)" gives "plan.svg", and
  // "plan.png" stays as typed. A filter of "(*)" has no "*.word", so the name stays as typed.
  if (Dialog.acceptMode() == QFileDialog::AcceptSave && Pripona.hasMatch() &&
      QFileInfo(Chosen.front()).suffix().isEmpty()) {
    return Chosen.front() + QLatin1Char('.') + Pripona.captured(1);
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

  TOdpoved Question(QWidget* Owner, const QString& Text, const QString& Caption) override {
    QMessageBox Box(QMessageBox::Question, Caption, Text, QMessageBox::NoButton, Owner);
    Box.setTextFormat(Qt::PlainText);
    Box.setWindowModality(Qt::ApplicationModal);
    QPushButton* Ano = Box.addButton(QCoreApplication::translate("platform::Dialogs", "Ano"),
                                     QMessageBox::YesRole);
    QPushButton* Ne =
        Box.addButton(QCoreApplication::translate("platform::Dialogs", "Ne"), QMessageBox::NoRole);
    QPushButton* Storno = Box.addButton(QCoreApplication::translate("platform::Dialogs", "Storno"),
                                        QMessageBox::RejectRole);
    Box.setDefaultButton(Ano);
    Box.setEscapeButton(Storno);
    Box.exec();
    if (Box.clickedButton() == Ano) {
      return TOdpoved::Ano;
    }
    // Any outcome other than a click on Ano or Ne answers Storno, and Storno is also the escape
    // button.
    return Box.clickedButton() == Ne ? TOdpoved::Ne : TOdpoved::Storno;
  }

  bool YesNoQuestion(QWidget* Owner, const QString& Text, const QString& Caption) override {
    QMessageBox Box(QMessageBox::Question, Caption, Text, QMessageBox::NoButton, Owner);
    Box.setTextFormat(Qt::PlainText);
    Box.setWindowModality(Qt::ApplicationModal);
    QPushButton* Ano = Box.addButton(QCoreApplication::translate("platform::Dialogs", "Ano"),
                                     QMessageBox::YesRole);
    QPushButton* Ne =
        Box.addButton(QCoreApplication::translate("platform::Dialogs", "Ne"), QMessageBox::NoRole);
    Box.setDefaultButton(Ano);
    Box.setEscapeButton(Ne);
    Box.exec();
    // Ne is the escape button, so any outcome but a click on Ano gives false.
    return Box.clickedButton() == Ano;
  }

  std::optional<QString> OpenFileName(QWidget* Owner, const QString& Proposed,
                                      const QString& Filter) override {
    QFileDialog Dialog(Owner);
    Dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return RunFileDialog(Dialog, Proposed, Filter);
  }

  std::optional<QString> SaveFileName(QWidget* Owner, const QString& Proposed,
                                      const QString& Filter) override {
    QFileDialog Dialog(Owner);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return RunFileDialog(Dialog, Proposed, Filter);
  }

  std::optional<QString> SaveFileNameWith(QWidget* Owner, const QString& Proposed,
                                          const QString& Filter, QWidget& Moznosti) override {
    QFileDialog Dialog(Owner);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The options need the dialog's own widgets rather than the desktop's.
    Dialog.setOption(QFileDialog::DontUseNativeDialog);
    // addWidget reparents Moznosti into the dialog, which is destroyed on return and would delete
    // its children. Restoring the remembered parent before then keeps the caller's widget alive.
    QWidget* Rodic = Moznosti.parentWidget();
    if (auto* Mrizka = qobject_cast<QGridLayout*>(Dialog.layout())) {
      Mrizka->addWidget(&Moznosti, Mrizka->rowCount(), 0, 1, Mrizka->columnCount());
    }
    Moznosti.show();
    std::optional<QString> Jmeno = RunFileDialog(Dialog, Proposed, Filter);
    Moznosti.hide();
    Moznosti.setParent(Rodic);
    return Jmeno;
  }
};

// This is a function-local static: it is built on the first call and lives until the program
// exits.
TQtDialogs& QtDialogs() {
  static TQtDialogs Instance;
  return Instance;
}

// The pointer is null until SetDialogs installs a replacement. It is not owned here, and the
// caller must keep the object alive while it is installed.
TDialogs* Installed = nullptr;

}  // namespace

TDialogs& Dialogs() {
  return Installed != nullptr ? *Installed : QtDialogs();
}

void SetDialogs(TDialogs* Replacement) {
  Installed = Replacement;
}

// activeWindow() may be null when no window of the application is active, and the box then has no
// owner.
TOdpoved ApplicationQuestion(const QString& Text, const QString& Caption) {
  return Dialogs().Question(QApplication::activeWindow(), Text, Caption);
}

bool ApplicationYesNo(const QString& Text, const QString& Caption) {
  return Dialogs().YesNoQuestion(QApplication::activeWindow(), Text, Caption);
}

void ApplicationMessageBox(const QString& Text, const QString& Caption, unsigned Flags) {
  Dialogs().MessageBox(QApplication::activeWindow(), Text, Caption, Flags);
}

}  // namespace platform
