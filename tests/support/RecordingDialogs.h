// A stand-in for the application's message boxes and file dialogs: it records every box
// and answers every file dialog from a queue the test fills. While one is alive it is the
// dialogs in use.
#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "platform/widgets/Dialogs.h"

namespace testing_support {

struct TRecordedBox {
  QString Text;
  QString Caption;
  unsigned Flags = 0;
};

class TRecordingDialogs : public platform::TDialogs {
 public:
  TRecordingDialogs();
  ~TRecordingDialogs() override;
  TRecordingDialogs(const TRecordingDialogs&) = delete;
  TRecordingDialogs& operator=(const TRecordingDialogs&) = delete;

  void MessageBox(QWidget* Owner, const QString& Text, const QString& Caption,
                  unsigned Flags) override;
  std::optional<QString> OpenFileName(QWidget* Owner, const QString& Proposed) override;
  std::optional<QString> SaveFileName(QWidget* Owner, const QString& Proposed) override;

  std::vector<TRecordedBox> Boxes;
  // Answers for the next file dialogs, in order; nothing in an entry means "cancelled". An
  // empty queue answers "cancelled".
  std::deque<std::optional<QString>> OpenAnswers;
  std::deque<std::optional<QString>> SaveAnswers;
  // The name each file dialog offered, in order.
  std::vector<QString> OpenProposed;
  std::vector<QString> SaveProposed;
};

}  // namespace testing_support
