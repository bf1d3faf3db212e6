// Drives a modal showing from inside its own event loop, so a test can act on a dialog that
// blocks the call that showed it.
#pragma once

#include <functional>

class QDialog;

namespace testing_support {

struct TModalRun {
  bool ActionRan = false;        // the action ran inside the modal loop
  bool VisibleAtAction = false;  // Dialog was shown when the action began
  bool ForcedClose = false;      // the fail-safe had to reject Dialog, which the action left open
};

// Calls Show, which must show Dialog modally and return once it has closed. As soon as the
// modal loop runs, Action runs once inside it. If Dialog is still open FailSafeMs after that,
// it is rejected, so a failing test never hangs. Nothing is left pending after the return: an
// action that never got its loop is dropped.
TModalRun RunModal(QDialog& Dialog, const std::function<void()>& Show,
                   const std::function<void()>& Action, int FailSafeMs = 3000);

}  // namespace testing_support
