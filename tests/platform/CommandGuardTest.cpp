// The command edge: what a command throws becomes one error box and the command stops there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/Dialogs.h"
#include "tests/platform/QtPrinters.h"
#include "tests/support/RecordingDialogs.h"

namespace {

using platform::MB_ICONERROR;
using platform::RunCommand;
using testing_support::TRecordingDialogs;

struct TThrowCase {
  const char* Name;
  std::function<void()> Throw;  // nothing: the command ends normally
  QString Text;                 // the box's text when something was thrown
};

void PrintTo(const TThrowCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class RunCommandCase : public testing::TestWithParam<TThrowCase> {};

// Started is set before the throw and Finished after it, so Finished staying false proves that
// nothing after the throw ran. In the case without a throw the command must run to its end and no
// box may appear.
TEST_P(RunCommandCase, ShowsWhatEscapesAsOneErrorBoxAndStopsTheCommand) {
  const TThrowCase& Case = GetParam();
  // Constructing the recorder makes it the dialogs in use until it is destroyed, as the Dialogs
  // test below checks, so every box RunCommand shows lands in Boxes.
  TRecordingDialogs Recorder;
  bool Started = false;
  bool Finished = false;
  RunCommand([&] {
    Started = true;
    if (Case.Throw) {
      Case.Throw();
    }
    Finished = true;
  });
  EXPECT_TRUE(Started);
  if (!Case.Throw) {
    EXPECT_TRUE(Finished);
    EXPECT_TRUE(Recorder.Boxes.empty());
    return;
  }
  EXPECT_FALSE(Finished);
  // ASSERT rather than EXPECT, so Boxes[0] is never read from an empty vector.
  ASSERT_EQ(Recorder.Boxes.size(), 1u);
  EXPECT_EQ(Recorder.Boxes[0].Text, Case.Text);
  EXPECT_EQ(Recorder.Boxes[0].Caption, QCoreApplication::applicationName());
  EXPECT_EQ(Recorder.Boxes[0].Flags, MB_ICONERROR);
}

// The name generator turns each Name into the case's suffix, so a failure reads as
// RunCommandCase.ShowsWhatEscapes…/RuntimeError. Names must be unique identifiers. A thrown int
// has no message of its own, so a fixed text is expected. In EightBitMessage the expected text is
// the same bytes read as UTF-8.
INSTANTIATE_TEST_SUITE_P(
    CommandGuard, RunCommandCase,
    testing::Values(
        TThrowCase{"NothingThrown", nullptr, {}},
        TThrowCase{"RuntimeError", [] { throw std::runtime_error("Soubor nelze vytvorit: /x/y"); },
                   "Soubor nelze vytvorit: /x/y"},
        TThrowCase{"DerivedStandardError", [] { throw std::out_of_range("mimo rozsah"); },
                   "mimo rozsah"},
        TThrowCase{"EightBitMessage",
                   [] { throw std::runtime_error("Chyba p\xC5\x99i \xC4\x8Dten\xC3\xAD"); },
                   QString::fromUtf8("Chyba p\xC5\x99i \xC4\x8Dten\xC3\xAD")},
        TThrowCase{"NoStandardException", [] { throw 42; }, "Neznama chyba"}),
    [](const testing::TestParamInfo<TThrowCase>& Info) { return std::string(Info.param.Name); });

// A throw leaves nothing behind that stops the next command. Boxes come in the order of the
// throws, and the command between them runs once and adds no box.
TEST(CommandGuard, TheNextCommandRunsNormallyAfterAThrow) {
  TRecordingDialogs Recorder;
  RunCommand([] { throw std::runtime_error("prvni"); });
  int Runs = 0;
  RunCommand([&] { ++Runs; });
  RunCommand([] { throw std::runtime_error("druhy"); });
  EXPECT_EQ(Runs, 1);
  ASSERT_EQ(Recorder.Boxes.size(), 2u);
  EXPECT_EQ(Recorder.Boxes[0].Text, "prvni");
  EXPECT_EQ(Recorder.Boxes[1].Text, "druhy");
}

// Records the owner each box was given.
class TOwnerRecorder : public platform::TDialogs {
 public:
  // Registering in the constructor and clearing in the destructor ties the replacement to this
  // object's scope, so it must live as long as any box it should record.
  TOwnerRecorder() { platform::SetDialogs(this); }
  ~TOwnerRecorder() override { platform::SetDialogs(nullptr); }
  void MessageBox(QWidget* Owner, const QString& Text, const QString&, unsigned) override {
    Owners.push_back(Owner);
    Texts.push_back(Text);
  }
  // Every answer declines: Storno, false, or an empty name. Whatever asks still gets a definite
  // answer, and the owner it passed is recorded.
  platform::TOdpoved Question(QWidget* Owner, const QString&, const QString&) override {
    Owners.push_back(Owner);
    return platform::TOdpoved::Storno;
  }
  bool YesNoQuestion(QWidget* Owner, const QString&, const QString&) override {
    Owners.push_back(Owner);
    return false;
  }
  std::optional<QString> OpenFileName(QWidget*, const QString&, const QString&) override {
    return {};
  }
  std::optional<QString> SaveFileName(QWidget*, const QString&, const QString&) override {
    return {};
  }
  std::vector<QWidget*> Owners;
  std::vector<QString> Texts;
};

// The window must really be active before the throw. qWaitForWindowActive waits for the window
// system, and the next assert confirms Qt agrees, so a wrong owner can only come from the box
// itself.
TEST(ApplicationMessageBox, IsOwnedByTheActiveWindow) {
  TOwnerRecorder Recorder;
  QWidget Window;
  Window.show();
  Window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
  ASSERT_EQ(QApplication::activeWindow(), &Window);
  RunCommand([] { throw std::runtime_error("nad oknem"); });
  ASSERT_EQ(Recorder.Owners.size(), 1u);
  EXPECT_EQ(Recorder.Owners[0], &Window);
  EXPECT_EQ(Recorder.Texts[0], "nad oknem");
}

TEST(Dialogs, AReplacementIsInUseUntilItIsRemoved) {
  platform::TDialogs* Before = &platform::Dialogs();
  // The dialogs in use at the start must not be a recorder. Otherwise the restore check on the
  // scope's end would prove nothing.
  EXPECT_EQ(dynamic_cast<TRecordingDialogs*>(Before), nullptr);
  {
    TRecordingDialogs Recorder;
    EXPECT_EQ(&platform::Dialogs(), &Recorder);
    // Text, caption and flags must arrive unchanged at the dialogs in use.
    platform::ApplicationMessageBox("text", "titulek", platform::MB_ICONWARNING);
    ASSERT_EQ(Recorder.Boxes.size(), 1u);
    EXPECT_EQ(Recorder.Boxes[0].Text, "text");
    EXPECT_EQ(Recorder.Boxes[0].Caption, "titulek");
    EXPECT_EQ(Recorder.Boxes[0].Flags, platform::MB_ICONWARNING);
  }
  EXPECT_EQ(&platform::Dialogs(), Before);
}

}  // namespace
