#include "platform/widgets/CommandGuard.h"

#include <QCoreApplication>
#include <QString>

#include "platform/widgets/Dialogs.h"

namespace platform {

namespace {

// The box itself must not let anything escape towards the event loop.
void ShowError(const QString& Text) noexcept {
  try {
    ApplicationMessageBox(Text, QCoreApplication::applicationName(), MB_ICONERROR);
  } catch (...) {
  }
}

}  // namespace

void ShowException(const std::exception& E) noexcept {
  try {
    ShowError(QString::fromLocal8Bit(E.what()));
  } catch (...) {
  }
}

void ShowUnknownException() noexcept {
  ShowError(QCoreApplication::translate("platform::CommandGuard", "Neznama chyba"));
}

}  // namespace platform
