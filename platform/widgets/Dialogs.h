// The seam through which the application shows its modal boxes and file dialogs. The
// application uses Qt's message box and file dialogs; tests install a recorder that answers
// them instead.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace platform {

// Message box flags, in the values the application's message boxes were designed with.
inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONWARNING = 0x30;

// The answers of a question box.
enum class TOdpoved { Ano, Ne, Storno };

class TDialogs {
 public:
  virtual ~TDialogs() = default;
  // A modal box with Text under Caption, the icon Flags names and an OK button, owned by Owner
  // (may be null). Returns when the user has closed it.
  virtual void MessageBox(QWidget* Owner, const QString& Text, const QString& Caption,
                          unsigned Flags) = 0;
  // A modal question box with Text under Caption, a question icon and the buttons "Ano", "Ne"
  // and "Storno", owned by Owner (may be null). Closing the box otherwise answers Storno.
  virtual TOdpoved Question(QWidget* Owner, const QString& Text, const QString& Caption) = 0;
  // A modal question box with the buttons "Ano" and "Ne" alone; true for "Ano". Closing the box
  // otherwise answers "Ne".
  virtual bool YesNoQuestion(QWidget* Owner, const QString& Text, const QString& Caption) = 0;
  // A modal open dialog that accepts the name of a file that does not exist, offering Proposed
  // and, unless Filter is empty, the files that Filter names (one or more filters separated by
  // ";;", the first one chosen: "Bludiste (*.bludiste *.txt);;Vsechny soubory (*)"); the chosen
  // name, or nothing when the user cancelled.
  virtual std::optional<QString> OpenFileName(QWidget* Owner, const QString& Proposed,
                                              const QString& Filter) = 0;
  // A modal save dialog that does not ask before overwriting, offering Proposed and, unless
  // Filter is empty, the files that Filter names, as the open dialog does ("Obrazek PNG
  // (*.png)"); the chosen name, or nothing when the user cancelled.
  virtual std::optional<QString> SaveFileName(QWidget* Owner, const QString& Proposed,
                                              const QString& Filter) = 0;
  // The save dialog with Moznosti (not owned) shown under its file list while it is open; they
  // return to their parent after it. Unless overridden, the save dialog without them.
  virtual std::optional<QString> SaveFileNameWith(QWidget* Owner, const QString& Proposed,
                                                  const QString& Filter, QWidget& Moznosti) {
    (void)Moznosti;
    return SaveFileName(Owner, Proposed, Filter);
  }
};

// The dialogs in use: Qt's own unless a test installed others.
TDialogs& Dialogs();
// Installs Replacement (not owned; it must outlive its use); null restores Qt's dialogs.
void SetDialogs(TDialogs* Replacement);

// The application's question box: modal, owned by the active window.
TOdpoved ApplicationQuestion(const QString& Text, const QString& Caption);
// The application's question box with "Ano" and "Ne" alone; true for "Ano".
bool ApplicationYesNo(const QString& Text, const QString& Caption);

// The application's message box: modal, owned by the active window.
void ApplicationMessageBox(const QString& Text, const QString& Caption, unsigned Flags);

}  // namespace platform
