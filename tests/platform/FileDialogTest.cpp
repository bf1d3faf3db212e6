// The file dialog component: it routes to the dialog of its kind, offers the name last chosen
// in it, and a cancel changes nothing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/widgets/FileDialog.h"
#include "tests/platform/QtPrinters.h"
#include "tests/support/RecordingDialogs.h"

namespace {

using platform::TFileDialog;
using testing_support::TRecordingDialogs;

struct TKindCase {
  const char* Name;
  TFileDialog::TKind Kind;
};

void PrintTo(const TKindCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

// Own() picks the recorder's queues for the Open kind or the Save kind. The same test bodies then
// check either kind, and they also check that the other kind's records stay empty.
class FileDialogKind : public testing::TestWithParam<TKindCase> {
 protected:
  // The answers and offers of this kind's dialog, and of the other kind's.
  std::deque<std::optional<QString>>& Answers() {
    // This returns a reference, so assigning a list fills the queue of answers the dialog gets in
    // turn. std::nullopt stands for a cancel.
    return Own() ? Recorder.OpenAnswers : Recorder.SaveAnswers;
  }
  const std::vector<QString>& Offered() const {
    return Own() ? Recorder.OpenProposed : Recorder.SaveProposed;
  }
  const std::vector<QString>& OfferedByTheOther() const {
    return Own() ? Recorder.SaveProposed : Recorder.OpenProposed;
  }
  bool Own() const { return GetParam().Kind == TFileDialog::TKind::Open; }

  TRecordingDialogs Recorder;
};

// Traced: the first call offers "" and takes the path. The cancel returns false and keeps that
// path. The third call offers it again and takes the bare name, so the offers are "", the path,
// the path.
TEST_P(FileDialogKind, RemembersTheLastChoiceAndKeepsItOnCancel) {
  TFileDialog Dialog(GetParam().Kind);
  Answers() = {QString("/data/prvni.txt"), std::nullopt, QString("druhy.txt")};

  EXPECT_TRUE(Dialog.Execute(nullptr));
  EXPECT_EQ(Dialog.FileName, "/data/prvni.txt");

  EXPECT_FALSE(Dialog.Execute(nullptr));
  EXPECT_EQ(Dialog.FileName, "/data/prvni.txt");

  EXPECT_TRUE(Dialog.Execute(nullptr));
  EXPECT_EQ(Dialog.FileName, "druhy.txt");

  EXPECT_EQ(Offered(), (std::vector<QString>{"", "/data/prvni.txt", "/data/prvni.txt"}));
  EXPECT_TRUE(OfferedByTheOther().empty());
}

// The dialog is shown exactly once, and its refusal leaves FileName empty rather than set to
// anything.
TEST_P(FileDialogKind, CancelTheFirstTimeLeavesTheNameEmpty) {
  TFileDialog Dialog(GetParam().Kind);
  EXPECT_FALSE(Dialog.Execute(nullptr));
  EXPECT_TRUE(Dialog.FileName.isEmpty());
  EXPECT_EQ(Offered().size(), 1u);
}

// FileName is public, and whatever stands in it is what Execute offers.
TEST_P(FileDialogKind, OffersANameSetFromOutside) {
  TFileDialog Dialog(GetParam().Kind);
  Dialog.FileName = "nastaveny.txt";
  Dialog.Execute(nullptr);
  EXPECT_EQ(Offered(), std::vector<QString>{"nastaveny.txt"});
}

INSTANTIATE_TEST_SUITE_P(FileDialog, FileDialogKind,
                         testing::Values(TKindCase{"Open", TFileDialog::TKind::Open},
                                         TKindCase{"Save", TFileDialog::TKind::Save}),
                         [](const testing::TestParamInfo<TKindCase>& Info) {
                           return std::string(Info.param.Name);
                         });

// Two dialogs, one of each kind, keep separate names. Save's second call offers its own last
// choice "ulozeny.txt", not Open's, and the cancel that follows keeps that name.
TEST(FileDialog, OpenAndSaveDialogsRememberTheirOwnNames) {
  TRecordingDialogs Recorder;
  TFileDialog Open(TFileDialog::TKind::Open);
  TFileDialog Save(TFileDialog::TKind::Save);
  Recorder.OpenAnswers = {QString("otevreny.txt")};
  Recorder.SaveAnswers = {QString("ulozeny.txt"), std::nullopt};
  Open.Execute(nullptr);
  Save.Execute(nullptr);
  Save.Execute(nullptr);
  EXPECT_EQ(Recorder.SaveProposed, (std::vector<QString>{"", "ulozeny.txt"}));
  EXPECT_EQ(Open.FileName, "otevreny.txt");
  EXPECT_EQ(Save.FileName, "ulozeny.txt");
}

}  // namespace
