// Qt's own message box and file dialogs behind the dialogs seam, answered while they run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "platform/widgets/Dialogs.h"
#include "tests/platform/QtPrinters.h"

namespace {

using platform::Dialogs;

// While alive, polls for the application's modal widget and hands the first one to Answer.
// The answer runs as an event of its own, so a modal that it opens in turn (a question the
// dialog asks) is still seen. Any other modal, or the answered one still open once the answer
// has run, is a failure and is closed, so a dialog that does not behave cannot hang the test.
class TModalAnswerer {
 public:
  // The timer starts polling Tick every 10 ms as soon as the answerer exists. It stops when the
  // answerer goes out of scope, so each answerer covers only the dialog call made while it is
  // alive.
  explicit TModalAnswerer(std::function<void(QWidget*)> Answer) : Answer_(std::move(Answer)) {
    QObject::connect(&Timer_, &QTimer::timeout, [this] { Tick(); });
    Timer_.start(10);
  }
  // This becomes true as soon as a modal was seen, even before the queued answer has run.
  bool Answered() const { return Answered_; }

 private:
  void Tick() {
    QWidget* Modal = QApplication::activeModalWidget();
    // Two cases return quietly: no modal at all, between or before dialogs, and the answered modal
    // while its answer is still pending. Once AnswerDone_ is set, that same widget still being
    // modal falls through to the failure below.
    if (Modal == nullptr || (Answered_ && !AnswerDone_ && Modal == AnsweredWidget_)) {
      return;
    }
    if (Answered_) {
      ADD_FAILURE() << "an unexpected modal " << Modal->metaObject()->className();
      // A dialog is ended with done(Rejected) so its exec loop returns. Any other modal widget is
      // closed instead.
      if (auto* Dialog = qobject_cast<QDialog*>(Modal)) {
        Dialog->done(QDialog::Rejected);
      } else {
        Modal->close();
      }
      return;
    }
    // Answered_ is set before the answer is queued. That way, ticks arriving before the queued
    // call runs do not queue a second answer for the same modal.
    Answered_ = true;
    AnsweredWidget_ = Modal;
    // The answer is queued on Timer_ as its context object. If the answerer is destroyed first,
    // the pending call goes with it.
    QMetaObject::invokeMethod(
        &Timer_,
        [this] {
          // The QPointer is null if the modal was destroyed before the queued answer ran. In that
          // case the answer is skipped, but the answer still counts as done.
          if (AnsweredWidget_ != nullptr) {
            Answer_(AnsweredWidget_);
          }
          // This is set even when an ASSERT inside Answer_ returned early from it. A dialog left
          // open by that early return is then closed as a failure on a later tick, instead of
          // hanging.
          AnswerDone_ = true;
        },
        Qt::QueuedConnection);
  }

  std::function<void(QWidget*)> Answer_;
  QTimer Timer_;
  bool Answered_ = false;
  bool AnswerDone_ = false;
  // The QPointer turns null when the answered widget is destroyed. Comparing it in Tick therefore
  // never matches a deleted widget.
  QPointer<QWidget> AnsweredWidget_;
};

struct TBoxCase {
  const char* Name;
  // These flags are passed as they stand to Dialogs().MessageBox.
  unsigned Flags;
  // The icon the resulting box must show.
  QMessageBox::Icon Icon;
};

void PrintTo(const TBoxCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class QtMessageBox : public testing::TestWithParam<TBoxCase> {};

TEST_P(QtMessageBox, IsModalWithTextCaptionIconAndOneOkButton) {
  const TBoxCase& Case = GetParam();
  QWidget Owner;
  TModalAnswerer Answerer([&](QWidget* Modal) {
    auto* Box = qobject_cast<QMessageBox*>(Modal);
    ASSERT_NE(Box, nullptr) << Modal->metaObject()->className();
    EXPECT_TRUE(Box->isModal());
    EXPECT_EQ(Box->text(), "Cesta nenalezena!");
    EXPECT_EQ(Box->windowTitle(), "Varovani");
    EXPECT_EQ(Box->icon(), Case.Icon);
    EXPECT_EQ(Box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(Box->buttons().size(), 1);
    // The box must be parented to the widget that was passed in.
    EXPECT_EQ(Box->parentWidget(), &Owner);
    Box->button(QMessageBox::Ok)->click();
  });
  // MessageBox blocks in the box's own event loop. The answerer's timer runs inside that loop and
  // clicks Ok, which lets this call return.
  Dialogs().MessageBox(&Owner, "Cesta nenalezena!", "Varovani", Case.Flags);
  // Without this check, a MessageBox that returned without showing anything would pass.
  EXPECT_TRUE(Answerer.Answered());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, QtMessageBox,
    testing::Values(TBoxCase{"Error", platform::MB_ICONERROR, QMessageBox::Critical},
                    TBoxCase{"Warning", platform::MB_ICONWARNING, QMessageBox::Warning},
                    TBoxCase{"Plain", platform::MB_OK, QMessageBox::NoIcon},
                    TBoxCase{"OtherIconFlag", 0x40, QMessageBox::NoIcon},
                    TBoxCase{"ErrorWithAButtonFlag", platform::MB_ICONERROR | 0x01,
                             QMessageBox::Critical}),
    [](const testing::TestParamInfo<TBoxCase>& Info) { return std::string(Info.param.Name); });

// A file name that looks like markup is shown character for character.
TEST(QtMessageBoxText, MarkupInTheTextIsShownAsItStands) {
  // The text holds a quote, a bold tag, an entity and a line-break tag. Rich text would render
  // each of them differently from the plain characters.
  const QString Text = QStringLiteral("Soubor \"<b>x.txt\" nelze otevrit: &amp; <br>");
  QWidget Owner;
  TModalAnswerer Answerer([&](QWidget* Modal) {
    auto* Box = qobject_cast<QMessageBox*>(Modal);
    ASSERT_NE(Box, nullptr) << Modal->metaObject()->className();
    EXPECT_EQ(Box->textFormat(), Qt::PlainText);
    const auto Labels = Box->findChildren<QLabel*>();
    // The check searches every label because the label that holds the text is internal to the
    // QMessageBox. The one showing it must show it as plain text.
    const bool Shown = std::any_of(Labels.begin(), Labels.end(), [&](const QLabel* L) {
      return L->text() == Text && L->textFormat() == Qt::PlainText;
    });
    EXPECT_TRUE(Shown);
    Box->button(QMessageBox::Ok)->click();
  });
  Dialogs().MessageBox(&Owner, Text, "Chyba", platform::MB_ICONERROR);
  EXPECT_TRUE(Answerer.Answered());
}

class QtFileDialog : public testing::Test {
 protected:
  // QTemporaryDir removes its directory when the fixture is destroyed, so every test starts with
  // an empty directory.
  void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
  QString PathOf(const char* Name) const { return QDir(Dir.path()).filePath(Name); }
  QTemporaryDir Dir;
};

TEST_F(QtFileDialog, OpenAcceptsAFileThatDoesNotExist) {
  const QString Missing = PathOf("chybi.txt");
  TModalAnswerer Answerer([&](QWidget* Modal) {
    auto* Dialog = qobject_cast<QFileDialog*>(Modal);
    ASSERT_NE(Dialog, nullptr) << Modal->metaObject()->className();
    EXPECT_EQ(Dialog->acceptMode(), QFileDialog::AcceptOpen);
    // In AnyFile mode, accepting a name that does not exist is not refused.
    EXPECT_EQ(Dialog->fileMode(), QFileDialog::AnyFile);
    EXPECT_EQ(Dialog->selectedFiles(), QStringList{Missing});
    EXPECT_TRUE(Dialog->defaultSuffix().isEmpty());
    // The cast gives access to QDialog's public accept. Because accept is virtual, the call still
    // runs QFileDialog's own accept.
    static_cast<QDialog*>(Dialog)->accept();  // QFileDialog checks the name here
  });
  EXPECT_EQ(Dialogs().OpenFileName(nullptr, Missing, QString()), Missing);
  EXPECT_TRUE(Answerer.Answered());
}

TEST_F(QtFileDialog, SaveOverwritesWithoutAQuestion) {
  const QString Existing = PathOf("stary.txt");
  {
    // The file is written first so that the saved name already exists, which is the case an
    // overwrite question would be about.
    QFile File(Existing);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("1 1\r\n.\r\n");
  }
  TModalAnswerer Answerer([&](QWidget* Modal) {
    auto* Dialog = qobject_cast<QFileDialog*>(Modal);
    ASSERT_NE(Dialog, nullptr) << Modal->metaObject()->className();
    EXPECT_EQ(Dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(Dialog->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(Dialog->selectedFiles(), QStringList{Existing});
    EXPECT_TRUE(Dialog->defaultSuffix().isEmpty());
    static_cast<QDialog*>(Dialog)
        ->accept();  // an overwrite question would show up as a second modal
  });
  EXPECT_EQ(Dialogs().SaveFileName(nullptr, Existing, QString()), Existing);
  EXPECT_TRUE(Answerer.Answered());
}

// Options given to the save dialog show inside it, under its file list, with what the user set
// in them; after it they are their owner's again, hidden, on its answer and on a cancel alike.
TEST_F(QtFileDialog, SaveShowsTheOptionsInsideAndGivesThemBack) {
  QWidget Vlastnik;
  // The checkbox starts hidden under its owner. Each dialog below must move it in, show it, and
  // hand it back.
  auto* Moznosti = new QCheckBox(QStringLiteral("Jen bludiste"), &Vlastnik);
  Moznosti->hide();
  const QString Jmeno = PathOf("obraz.png");
  for (const bool Prijmout : {true, false}) {
    SCOPED_TRACE(Prijmout);
    TModalAnswerer Answerer([&](QWidget* Modal) {
      auto* Dialog = qobject_cast<QFileDialog*>(Modal);
      ASSERT_NE(Dialog, nullptr) << Modal->metaObject()->className();
      EXPECT_TRUE(Dialog->isAncestorOf(Moznosti));
      EXPECT_TRUE(Moznosti->isVisible());
      EXPECT_TRUE(Dialog->testOption(QFileDialog::DontConfirmOverwrite));
      // Each dialog clicks the box once. Two dialogs toggle it twice, which leaves it unchecked at
      // the end.
      Moznosti->click();
      if (Prijmout) {
        static_cast<QDialog*>(Dialog)->accept();
      } else {
        Dialog->reject();
      }
    });
    // The result is empty on cancel and holds the name on accept. Either way, the options must
    // come back afterwards.
    const std::optional<QString> Vysledek =
        Dialogs().SaveFileNameWith(nullptr, Jmeno, QString(), *Moznosti);
    EXPECT_TRUE(Answerer.Answered());
    EXPECT_EQ(Vysledek, Prijmout ? std::optional<QString>(Jmeno) : std::nullopt);
    // After both accept and cancel, the options are parented to Vlastnik again and hidden from it.
    EXPECT_EQ(Moznosti->parentWidget(), &Vlastnik);
    EXPECT_FALSE(Moznosti->isVisibleTo(&Vlastnik));
  }
  EXPECT_FALSE(Moznosti->isChecked()) << "clicked once in each dialog";
}

// A filter of several types offers each, the first one chosen; an empty one offers every file.
TEST_F(QtFileDialog, BothDialogsOfferTheFiltersGivenTheFirstChosen) {
  // Filters are separated by ";;". Each one must be offered as its own entry, in the given order.
  const QString Filter = QStringLiteral("Bludiste (*.bludiste *.txt);;Vsechny soubory (*)");
  const QStringList Offered = {QStringLiteral("Bludiste (*.bludiste *.txt)"),
                               QStringLiteral("Vsechny soubory (*)")};
  struct TCase {
    const char* Name;
    std::function<std::optional<QString>(const QString&, const QString&)> Show;
  };
  const TCase Cases[] = {
      {"Open",
       [](const QString& P, const QString& F) { return Dialogs().OpenFileName(nullptr, P, F); }},
      {"Save",
       [](const QString& P, const QString& F) { return Dialogs().SaveFileName(nullptr, P, F); }},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    for (const bool Filtered : {true, false}) {
      TModalAnswerer Answerer([&](QWidget* Modal) {
        auto* Dialog = qobject_cast<QFileDialog*>(Modal);
        ASSERT_NE(Dialog, nullptr) << Modal->metaObject()->className();
        if (Filtered) {
          EXPECT_EQ(Dialog->nameFilters(), Offered);
          EXPECT_EQ(Dialog->selectedNameFilter(), Offered.front());
        } else {
          // With an empty filter there is a single entry offering all files, and no trace of the
          // filter used in the other run.
          EXPECT_EQ(Dialog->nameFilters().size(), 1);
          EXPECT_FALSE(Dialog->nameFilters().join(QString()).contains(QStringLiteral("*.txt")));
        }
        Dialog->reject();
      });
      // Rejecting the dialog gives nullopt for both Open and Save.
      EXPECT_EQ(Case.Show(PathOf("m.bludiste"), Filtered ? Filter : QString()), std::nullopt);
      EXPECT_TRUE(Answerer.Answered());
    }
  }
}

// A name saved without an extension takes the extension of the type chosen in the list; the type
// of every file leaves the name as it was typed.
TEST_F(QtFileDialog, SaveWithoutAnExtensionTakesTheChosenTypes) {
  const QString Filter =
      QStringLiteral("Obrazek PNG (*.png);;Obrazek SVG (*.svg);;Vsechny soubory (*)");
  struct TCase {
    const char* Name;
    const char* Type;
    const char* Answer;
  };
  // Each case is a typed name, the chosen type, and the expected result. Only the all-files type
  // keeps a bare name, and a name that already has an extension keeps it.
  const TCase Cases[] = {{"obraz", "Obrazek SVG (*.svg)", "obraz.svg"},
                         {"obraz", "Obrazek PNG (*.png)", "obraz.png"},
                         {"obraz", "Vsechny soubory (*)", "obraz"},
                         {"obraz.pdf", "Vsechny soubory (*)", "obraz.pdf"}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(std::string(Case.Name) + " as " + Case.Type);
    TModalAnswerer Answerer([&](QWidget* Modal) {
      auto* Dialog = qobject_cast<QFileDialog*>(Modal);
      ASSERT_NE(Dialog, nullptr) << Modal->metaObject()->className();
      // The type is selected before the name, so the suffix of the chosen type is the one in force
      // when the dialog is accepted.
      Dialog->selectNameFilter(QString::fromLatin1(Case.Type));
      Dialog->selectFile(PathOf(Case.Name));
      static_cast<QDialog*>(Dialog)->accept();
    });
    EXPECT_EQ(Dialogs().SaveFileName(nullptr, PathOf(Case.Name), Filter), PathOf(Case.Answer));
    EXPECT_TRUE(Answerer.Answered());
  }
}

TEST_F(QtFileDialog, CancelAnswersNothing) {
  struct TCase {
    const char* Name;
    std::function<std::optional<QString>(const QString&)> Show;
  };
  const TCase Cases[] = {
      {"Open", [](const QString& P) { return Dialogs().OpenFileName(nullptr, P, QString()); }},
      {"Save", [](const QString& P) { return Dialogs().SaveFileName(nullptr, P, QString()); }},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // The answer captures nothing from the case. It only requires a file dialog and rejects it.
    TModalAnswerer Answerer([](QWidget* Modal) {
      auto* Dialog = qobject_cast<QFileDialog*>(Modal);
      ASSERT_NE(Dialog, nullptr) << Modal->metaObject()->className();
      Dialog->reject();
    });
    EXPECT_EQ(Case.Show(PathOf("zruseno.txt")), std::nullopt);
    EXPECT_TRUE(Answerer.Answered());
  }
}

}  // namespace
