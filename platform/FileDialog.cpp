/*
 * Runs an open or save dialog starting from FileName and stores the choice there; a cancelled
 * dialog leaves FileName as it was and returns false.
 */
#include "platform/FileDialog.h"

#include <optional>

#include "platform/Dialogs.h"

namespace platform {

bool TFileDialog::Execute(QWidget* Owner) {
  const std::optional<QString> Chosen = Kind_ == TKind::Open
                                            ? Dialogs().OpenFileName(Owner, FileName)
                                            : Dialogs().SaveFileName(Owner, FileName);
  if (!Chosen) {
    return false;
  }
  FileName = *Chosen;
  return true;
}

}  // namespace platform
