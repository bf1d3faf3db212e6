#include "platform/widgets/FileDialog.h"

#include <optional>

#include "platform/widgets/Dialogs.h"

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
