/*
 * Runs Action from a zero-delay single-shot timer that fires once Show's modal loop is running,
 * then arms a single-shot fail-safe that rejects Dialog if it is still visible. Both timers are
 * locals, so they stop when RunModal returns.
 */
#include "tests/support/ModalRun.h"

#include <QDialog>
#include <QTimer>

namespace testing_support {

TModalRun RunModal(QDialog& Dialog, const std::function<void()>& Show,
                   const std::function<void()>& Action, int FailSafeMs) {
  TModalRun Run;
  QTimer FailSafe;
  FailSafe.setSingleShot(true);
  FailSafe.setInterval(FailSafeMs);
  QObject::connect(&FailSafe, &QTimer::timeout, &Dialog, [&] {
    if (Dialog.isVisible()) {
      Run.ForcedClose = true;
      Dialog.reject();
    }
  });
  QTimer Act;
  Act.setSingleShot(true);
  Act.setInterval(0);
  QObject::connect(&Act, &QTimer::timeout, &Dialog, [&] {
    Run.ActionRan = true;
    Run.VisibleAtAction = Dialog.isVisible();
    Action();
    FailSafe.start();
  });
  Act.start();
  Show();
  return Run;
}

}  // namespace testing_support
