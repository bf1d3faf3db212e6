// The manual: "Napoveda" > "Prirucka" (F1) shows the README's user sections, rendered with their
// pictures, in a window of its own.
#include <QAction>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include "tests/ui/MainFixture.h"
#include "ui/Prirucka.h"

namespace ui_test {
namespace {

QString SourceReadme() {
  QFile File(QStringLiteral(ORVELA_README));
  return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
}

// The "## " headings of a Markdown text, outside its code fences.
QStringList Headings(const QString& Markdown) {
  QStringList Found;
  bool InCode = false;
  for (const QString& Line : Markdown.split(QLatin1Char('\n'))) {
    InCode ^= Line.startsWith(QStringLiteral("```"));
    if (!InCode && Line.startsWith(QStringLiteral("## "))) {
      Found << Line.mid(3).trimmed();
    }
  }
  return Found;
}

class PriruckaTest : public MainWindowTest {
 protected:
  orvela::TF_Prirucka* Window() {
    return Main.findChild<orvela::TF_Prirucka*>(QString(), Qt::FindDirectChildrenOnly);
  }
  QMenu* Napoveda() { return Main.MM_Main->actions().back()->menu(); }
};

TEST_F(PriruckaTest, NapovedaIsTheLastMenuWithPriruckaOnF1) {
  const QList<QAction*> Bar = Main.MM_Main->actions();
  ASSERT_NE(Napoveda(), nullptr);
  EXPECT_EQ(Bar.back()->text(), QStringLiteral("Napoveda"));
  EXPECT_EQ(Napoveda()->objectName(), QStringLiteral("MM_Napoveda"));
  ASSERT_EQ(Napoveda()->actions().size(), 1);
  const QAction* Prirucka = Napoveda()->actions().front();
  EXPECT_EQ(Prirucka->objectName(), QStringLiteral("MI_Prirucka"));
  EXPECT_EQ(Prirucka->text(), QStringLiteral("Prirucka"));
  EXPECT_EQ(Prirucka->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::Key_F1)});
  for (const QAction* A : Main.findChildren<QAction*>()) {
    if (A != Prirucka) {
      EXPECT_FALSE(A->shortcuts().contains(QKeySequence(Qt::Key_F1)))
          << A->objectName().toStdString();
    }
  }
  // The menu bar keeps one row at the window's start-up size.
  EXPECT_EQ(Main.MM_Main->actionGeometry(Bar.back()).top(),
            Main.MM_Main->actionGeometry(Bar.front()).top());
  EXPECT_EQ(Window(), nullptr) << "the manual is made when first shown";
}

TEST_F(PriruckaTest, F1ShowsTheUserSectionsRenderedWithTheirPictures) {
  QTest::keyClick(Main.DXD_Main, Qt::Key_F1);
  orvela::TF_Prirucka* F = Window();
  ASSERT_NE(F, nullptr);
  EXPECT_TRUE(F->isVisible());
  EXPECT_TRUE(F->isWindow());
  EXPECT_FALSE(F->isModal());
  EXPECT_EQ(F->windowTitle(), QStringLiteral("Prirucka"));

  const QString Readme = SourceReadme();
  ASSERT_FALSE(Readme.isEmpty());
  const QTextDocument& Text = *F->M_Prirucka->document();
  QStringList Shown;  // the rendered second-level headings, in order
  QStringList Pictures;
  for (QTextBlock B = Text.begin(); B.isValid(); B = B.next()) {
    if (B.blockFormat().headingLevel() == 2) {
      Shown << B.text();
    }
    for (auto It = B.begin(); !It.atEnd(); ++It) {
      if (It.fragment().charFormat().isImageFormat()) {
        Pictures << It.fragment().charFormat().toImageFormat().name();
      }
    }
  }
  QStringList Expected = Headings(Readme);
  for (const QString& Developers : orvela::VyvojarskeCasti()) {
    EXPECT_TRUE(Expected.contains(Developers)) << "the README has " << Developers.toStdString();
    Expected.removeAll(Developers);
  }
  ASSERT_GE(Expected.size(), 5);
  EXPECT_EQ(Shown, Expected);
  EXPECT_TRUE(Text.toPlainText().startsWith(QStringLiteral("Orvela\n")));
  EXPECT_FALSE(Text.toPlainText().contains(QStringLiteral("]("))) << "no Markdown left unrendered";

  // Every picture of those sections, read from the program's own resources.
  const QString UserText = orvela::UzivatelskeCasti(Readme);
  EXPECT_EQ(Pictures.size(), UserText.count(QStringLiteral("![")));
  EXPECT_GE(Pictures.size(), 5);
  for (const QString& Name : Pictures) {
    const QVariant Data = F->M_Prirucka->loadResource(QTextDocument::ImageResource, QUrl(Name));
    EXPECT_FALSE(QImage::fromData(Data.toByteArray()).isNull()) << Name.toStdString();
  }
}

TEST_F(PriruckaTest, OneWindowShownAgainAfterClosingAndTheMainWindowStaysUsable) {
  QAction* Prirucka = Napoveda()->actions().front();
  Prirucka->trigger();
  orvela::TF_Prirucka* F = Window();
  ASSERT_NE(F, nullptr);
  F->close();
  EXPECT_FALSE(F->isVisible());
  QTest::keyClick(&Main, Qt::Key_F1);
  EXPECT_EQ(Window(), F);
  EXPECT_TRUE(F->isVisible());
  Prirucka->trigger();
  EXPECT_EQ(Main.findChildren<orvela::TF_Prirucka*>().size(), 1);
  EXPECT_TRUE(F->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // The main window's commands still run with the manual shown.
  MakeCorridor();
  Click(Main.B_FindCesta);
  EXPECT_EQ(Main.L_DelkaCesty->text(), QStringLiteral("Delka cesty: 7"));
}

TEST(Prirucka, UserSectionsLeaveOutTheDevelopersSectionsWholeAndKeepCodeFences) {
  const struct {
    const char* Name;
    const char* Readme;
    const char* Manual;
  } Cases[] = {
      {"OnlyUserSections", "# T\nIntro\n## Using it\nText\n", "# T\nIntro\n## Using it\nText\n"},
      {"DeveloperSectionsWithTheirSubsections",
       "# T\n## On a fresh Debian machine\nrun\n### More\nx\n## Using it\nText\n## Installing\n"
       "cmake\n## Layout\n| a |\n",
       "# T\n## Using it\nText\n"},
      {"AHeadingInsideACodeFenceIsCode",
       "## Using it\n```\n## Installing\n```\nkept\n## Installing\n```\n## Using it\n```\ngone\n"
       "## Editing\nE",
       "## Using it\n```\n## Installing\n```\nkept\n## Editing\nE"},
      {"OnlyAWholeHeadingNameCounts", "## Installing it yourself\nkept\n## Layouts\nkept too",
       "## Installing it yourself\nkept\n## Layouts\nkept too"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(orvela::UzivatelskeCasti(QString::fromUtf8(C.Readme)), QString::fromUtf8(C.Manual));
  }
}

}  // namespace
}  // namespace ui_test
