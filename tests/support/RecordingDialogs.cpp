#include "tests/support/RecordingDialogs.h"

namespace testing_support {

TRecordingDialogs::TRecordingDialogs() { platform::SetDialogs(this); }

TRecordingDialogs::~TRecordingDialogs() { platform::SetDialogs(nullptr); }

void TRecordingDialogs::MessageBox(QWidget* /*Owner*/, const QString& Text,
                                   const QString& Caption, unsigned Flags) {
  Boxes.push_back({Text, Caption, Flags});
}

namespace {
std::optional<QString> Next(std::deque<std::optional<QString>>& Answers) {
  if (Answers.empty()) {
    return std::nullopt;
  }
  auto Answer = Answers.front();
  Answers.pop_front();
  return Answer;
}
}  // namespace

std::optional<QString> TRecordingDialogs::OpenFileName(QWidget* /*Owner*/,
                                                       const QString& Proposed) {
  OpenProposed.push_back(Proposed);
  return Next(OpenAnswers);
}

std::optional<QString> TRecordingDialogs::SaveFileName(QWidget* /*Owner*/,
                                                       const QString& Proposed) {
  SaveProposed.push_back(Proposed);
  return Next(SaveAnswers);
}

}  // namespace testing_support
