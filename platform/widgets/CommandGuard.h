// The edge between a user command and the event loop: an exception that escapes a command is
// shown in an error box and the application goes on. Qt must never see it cross its loop.
#pragma once

#include <exception>
#include <utility>

namespace platform {

// Shows E's message in the application's message box under the application's title
// (QCoreApplication::applicationName()) with the error icon.
void ShowException(const std::exception& E) noexcept;
// The same for an exception that is no std::exception.
void ShowUnknownException() noexcept;

// Runs Command; whatever it throws ends the command there and is shown as an error box.
template <class F>
void RunCommand(F&& Command) noexcept {
  try {
    std::forward<F>(Command)();
  } catch (const std::exception& E) {
    ShowException(E);
  } catch (...) {
    ShowUnknownException();
  }
}

}  // namespace platform
