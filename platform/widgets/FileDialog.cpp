/*
 * Shows an open dialog, or a save dialog with or without the Moznosti options widget, and keeps
 * the chosen name.
 */
#include "platform/widgets/FileDialog.h"

#include <QFileInfo>
#include <optional>

#include "platform/widgets/Dialogs.h"

namespace platform {

bool TFileDialog::Execute(QWidget* Owner) {
  const std::optional<QString> Chosen =
      Kind_ == TKind::Open  ? Dialogs().OpenFileName(Owner, FileName, Filter)
      : Moznosti != nullptr ? Dialogs().SaveFileNameWith(Owner, FileName, Filter, *Moznosti)
                            : Dialogs().SaveFileName(Owner, FileName, Filter);
  if (!Chosen) {
    return false;
  }
  FileName = *Chosen;
  // With DefaultSuffix "png", "plan" becomes "plan.png", while "plan.bmp" keeps its extension.
  if (!DefaultSuffix.isEmpty() && QFileInfo(FileName).suffix().isEmpty()) {
    FileName += QLatin1Char('.') + DefaultSuffix;
  }
  return true;
}

}  // namespace platform
