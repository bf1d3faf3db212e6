/*
 * Records every dialog call in public vectors and answers from queues the test fills, registering
 * itself as the application's dialogs for its lifetime. Question and YesNoQuestion share one
 * answer queue and one record list, told apart by Flags 0 and 1; the open and save dialogs each
 * take answers from their own queue through Next.
 */
#include "tests/support/RecordingDialogs.h"

#include <QWidget>

namespace testing_support {

TRecordingDialogs::TRecordingDialogs() {
  platform::SetDialogs(this);
}

// Unregistering sets the dialogs to null and does not restore any earlier instance, so after the
// inner of two nested instances dies, none is registered.
TRecordingDialogs::~TRecordingDialogs() {
  platform::SetDialogs(nullptr);
}

void TRecordingDialogs::MessageBox(QWidget* /*Owner*/, const QString& Text, const QString& Caption,
                                   unsigned Flags) {
  Boxes.push_back({Text, Caption, Flags});
}

platform::TOdpoved TRecordingDialogs::Question(QWidget* /*Owner*/, const QString& Text,
                                               const QString& Caption) {
  Questions.push_back({Text, Caption, 0});
  if (QuestionAnswers.empty()) {
    return platform::TOdpoved::Storno;
  }
  const platform::TOdpoved Answer = QuestionAnswers.front();
  QuestionAnswers.pop_front();
  return Answer;
}

bool TRecordingDialogs::YesNoQuestion(QWidget* /*Owner*/, const QString& Text,
                                      const QString& Caption) {
  Questions.push_back({Text, Caption, 1});
  if (QuestionAnswers.empty()) {
    return false;
  }
  const platform::TOdpoved Answer = QuestionAnswers.front();
  QuestionAnswers.pop_front();
  // Any queued answer but Ano counts as no, Storno included.
  return Answer == platform::TOdpoved::Ano;
}

namespace {
// Takes the front answer; an empty queue answers "cancelled". The name is moved out as a plain
// QString so no optional is copied (GCC 12 at -O2 warns falsely on that copy).
std::optional<QString> Next(std::deque<std::optional<QString>>& Answers) {
  if (Answers.empty()) {
    return std::nullopt;
  }
  const bool Chosen = Answers.front().has_value();
  // With the queue {nullopt, "a.txt"}, the first call pops the empty entry and returns nullopt as
  // a cancel, and the second returns "a.txt".
  QString Name = Chosen ? std::move(*Answers.front()) : QString();
  Answers.pop_front();
  if (!Chosen) {
    return std::nullopt;
  }
  return Name;
}
}  // namespace

std::optional<QString> TRecordingDialogs::OpenFileName(QWidget* /*Owner*/, const QString& Proposed,
                                                       const QString& Filter) {
  OpenProposed.push_back(Proposed);
  OpenFilters.push_back(Filter);
  return Next(OpenAnswers);
}

std::optional<QString> TRecordingDialogs::SaveFileName(QWidget* /*Owner*/, const QString& Proposed,
                                                       const QString& Filter) {
  SaveProposed.push_back(Proposed);
  SaveFilters.push_back(Filter);
  SaveMoznosti.push_back(nullptr);
  return Next(SaveAnswers);
}

std::optional<QString> TRecordingDialogs::SaveFileNameWith(QWidget* Owner, const QString& Proposed,
                                                           const QString& Filter,
                                                           QWidget& Moznosti) {
  // The options are shown and acted on before the name is taken, as a user would set them while
  // the dialog is open.
  if (OnMoznosti) {
    Moznosti.show();
    OnMoznosti(Moznosti);
    Moznosti.hide();
  }
  // SaveFileName pushes a null entry into SaveMoznosti; the next line replaces that same last
  // entry, so this call records its options widget instead.
  const std::optional<QString> Jmeno = SaveFileName(Owner, Proposed, Filter);
  SaveMoznosti.back() = &Moznosti;
  return Jmeno;
}

}  // namespace testing_support
