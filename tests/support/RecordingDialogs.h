// A stand-in for the application's message boxes and file dialogs: it records every box
// and answers every file dialog from a queue the test fills. While one is alive it is the
// dialogs in use.
#pragma once

#include <QString>
#include <deque>
#include <functional>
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
  platform::TOdpoved Question(QWidget* Owner, const QString& Text, const QString& Caption) override;
  std::optional<QString> OpenFileName(QWidget* Owner, const QString& Proposed,
                                      const QString& Filter) override;
  bool YesNoQuestion(QWidget* Owner, const QString& Text, const QString& Caption) override;
  std::optional<QString> SaveFileName(QWidget* Owner, const QString& Proposed,
                                      const QString& Filter) override;
  // Records the options, shows them while OnMoznosti (when set) acts on them, then answers as
  // the save dialog does.
  std::optional<QString> SaveFileNameWith(QWidget* Owner, const QString& Proposed,
                                          const QString& Filter, QWidget& Moznosti) override;

  std::vector<TRecordedBox> Boxes;
  // Every question asked (Flags 0; 1 for a question of "Ano" and "Ne" alone), and the answers
  // for the next ones, in order; an empty queue answers Storno (for "Ano"/"Ne": "Ne").
  std::vector<TRecordedBox> Questions;
  std::deque<platform::TOdpoved> QuestionAnswers;
  // Answers for the next file dialogs, in order; nothing in an entry means "cancelled". An
  // empty queue answers "cancelled".
  std::deque<std::optional<QString>> OpenAnswers;
  std::deque<std::optional<QString>> SaveAnswers;
  // The name each file dialog offered, in order.
  std::vector<QString> OpenProposed;
  std::vector<QString> SaveProposed;
  // The filter each open and each save dialog offered, in order.
  std::vector<QString> OpenFilters;
  std::vector<QString> SaveFilters;
  // The options each save dialog offered under its file list (null for none), in order, and
  // what the user does with them while the dialog is open.
  std::vector<QWidget*> SaveMoznosti;
  std::function<void(QWidget&)> OnMoznosti;
};

}  // namespace testing_support
