// The manual: "Napoveda" > "Prirucka" (F1) shows the README's user sections, rendered with their
// pictures, in a window of its own; in Czech their translation, docs/prirucka.cs.md, which keeps
// the README's structure, and the window follows a language switch at once.
#include <QAction>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <map>
#include <vector>

#include "tests/ui/MainFixture.h"
#include "ui/Jazyk.h"
#include "ui/Prirucka.h"

namespace ui_test {
namespace {

// Reads the file as UTF-8 and gives an empty string if it cannot be opened, so a missing source
// shows up in the tests' ASSERT_FALSE(...isEmpty()) checks, not as a silent mismatch.
QString SourceText(const char* Path) {
  QFile File(QString::fromUtf8(Path));
  return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
}
QString SourceReadme() {
  return SourceText(ORVELA_README);
}
QString SourceCzech() {
  return SourceText(ORVELA_PRIRUCKA_CS);
}

// The "## " headings of a Markdown text, outside its code fences.
QStringList Headings(const QString& Markdown) {
  QStringList Found;
  bool InCode = false;
  for (const QString& Line : Markdown.split(QLatin1Char('\n'))) {
    // The toggle runs on the fence line itself, so lines between an opening and a closing fence
    // are skipped. For "```", "## x", "```" the state is in, in, out, and "## x" is not collected.
    InCode ^= Line.startsWith(QStringLiteral("```"));
    if (!InCode && Line.startsWith(QStringLiteral("## "))) {
      // Only second-level headings are collected: "### B" fails startsWith("## ") because its
      // third character is '#'. mid(3) drops the marker, and trimmed() drops trailing spaces and a
      // stray '\r'.
      Found << Line.mid(3).trimmed();
    }
  }
  return Found;
}

// What a translation of a Markdown text keeps as it is: the number of its headings of each level,
// its pictures' file names in order, its code blocks and the number of rows of each table, all
// outside the code fences but the blocks themselves.
struct TOsnova {
  // Keyed by heading level (the number of '#'), valued by how many headings have that level; the
  // map's order makes the comparison independent of where headings sit.
  std::map<int, int> Nadpisu;
  QStringList Obrazky;
  QStringList Kod;
  std::vector<int> RadkuTabulek;
  bool operator==(const TOsnova&) const = default;
};

TOsnova Osnova(const QString& Markdown) {
  static const QRegularExpression Nadpis(QStringLiteral("^(#{1,6}) "));
  static const QRegularExpression Obrazek(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]*)\\)"));
  TOsnova O;
  bool InCode = false;
  bool InTable = false;
  for (const QString& Line : Markdown.split(QLatin1Char('\n'))) {
    // Each opening fence starts a new Kod entry, and both fence lines are appended to it. So
    // "```\n$ run\n## code\n```" becomes one entry holding all four lines, and the "## code"
    // inside is never counted as a heading.
    if (Line.startsWith(QStringLiteral("```"))) {
      if (!InCode) {
        O.Kod << QString();
      }
      InCode = !InCode;
    }
    if (InCode || Line.startsWith(QStringLiteral("```"))) {
      O.Kod.back() += Line + QLatin1Char('\n');
      continue;
    }
    // The pattern needs a space after the hashes, so "#tag" is not a heading. The first capture's
    // length is the level: "### B" counts towards level 3.
    if (const auto M = Nadpis.match(Line); M.hasMatch()) {
      ++O.Nadpisu[static_cast<int>(M.capturedLength(1))];
    }
    for (auto It = Obrazek.globalMatch(Line); It.hasNext();) {
      // section('/', -1) keeps only the file name, so "docs/a.png" and "a.png" compare equal. That
      // is why OnlyTheProseTranslated below still matches.
      O.Obrazky << It.next().captured(1).section(QLatin1Char('/'), -1);
    }
    // A table is a run of consecutive lines starting with '|'. A row after a non-row line opens a
    // new count, so "| x |", "| --- |", "| 1 |" gives one entry of 3.
    const bool Row = Line.startsWith(QLatin1Char('|'));
    if (Row && !InTable) {
      O.RadkuTabulek.push_back(0);
    }
    if (Row) {
      ++O.RadkuTabulek.back();
    }
    InTable = Row;
  }
  return O;
}

// The manual as the window renders it: its headings with their levels, its pictures' names and
// its plain text.
struct TZobrazeno {
  QStringList Nadpisy;  // "2 Text" for a second-level heading "Text"
  // Second-level heading texts without the level prefix, comparable with Headings() of the
  // Markdown source.
  QStringList Nadpisy2;
  QStringList Obrazky;
  QString Text;
};

TZobrazeno Zobrazeno(const QTextBrowser& Prohlizec) {
  TZobrazeno Z;
  const QTextDocument& Dokument = *Prohlizec.document();
  for (QTextBlock B = Dokument.begin(); B.isValid(); B = B.next()) {
    // headingLevel() is nonzero only for blocks marked as headings, which is how the rendered
    // Markdown headings are told from ordinary paragraphs.
    if (const int Uroven = B.blockFormat().headingLevel(); Uroven > 0) {
      Z.Nadpisy << QStringLiteral("%1 %2").arg(Uroven).arg(B.text());
      if (Uroven == 2) {
        Z.Nadpisy2 << B.text();
      }
    }
    for (auto It = B.begin(); !It.atEnd(); ++It) {
      if (It.fragment().charFormat().isImageFormat()) {
        // An image fragment's name is what the browser passes to loadResource, which lets the test
        // fetch each picture by it.
        Z.Obrazky << It.fragment().charFormat().toImageFormat().name();
      }
    }
  }
  // The plain text is searched for leftover Markdown such as "](" and for language-specific
  // phrases.
  Z.Text = Dokument.toPlainText();
  return Z;
}

// The headings of a Markdown text outside its code fences as TZobrazeno::Nadpisy names them.
QStringList NadpisyMarkdownu(const QString& Markdown) {
  // Same fence handling as Headings, but for every level and formatted like TZobrazeno::Nadpisy:
  // "### B" becomes "3 B".
  static const QRegularExpression Nadpis(QStringLiteral("^(#{1,6}) (.*)$"));
  QStringList Found;
  bool InCode = false;
  for (const QString& Line : Markdown.split(QLatin1Char('\n'))) {
    InCode ^= Line.startsWith(QStringLiteral("```"));
    if (const auto M = Nadpis.match(Line); !InCode && M.hasMatch()) {
      Found << QStringLiteral("%1 %2").arg(M.capturedLength(1)).arg(M.captured(2).trimmed());
    }
  }
  return Found;
}

// The language as it was before the test, and no remembered choice, whatever the test switched.
class TJazykZpet {
 public:
  // Removing the stored choice at both ends keeps one test's language switch out of the next
  // test's start-up.
  TJazykZpet() { QSettings().remove(QStringLiteral("jazyk")); }
  ~TJazykZpet() {
    orvela::OdeberPreklady();
    QSettings().remove(QStringLiteral("jazyk"));
  }
  // Not copyable, so the removal in the destructor runs once per fixture.
  TJazykZpet(const TJazykZpet&) = delete;
  TJazykZpet& operator=(const TJazykZpet&) = delete;
};

class PriruckaTest : public MainWindowTest {
 protected:
  TJazykZpet Zpet;
  orvela::TF_Prirucka* Window() {
    // Only a manual parented directly to Main counts. It is null until the manual is first shown,
    // which the F1 test checks at its end.
    return Main.findChild<orvela::TF_Prirucka*>(QString(), Qt::FindDirectChildrenOnly);
  }
  // Takes the last menu-bar action as the help menu. menu() is null if that action has no menu,
  // which the first test asserts against.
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
  // F1 must belong to the manual's action alone; a second owner would make the shortcut ambiguous.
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

// F1 in each language: the manual of that language, rendered whole with its pictures, with a
// heading and a text that only it has.
struct TJazykPrirucky {
  const char* Kod;
  const char* Titulek;
  // Produces the Markdown this language's manual must render, to be compared with what the window
  // shows.
  QString (*Zdroj)();
  const char* NadpisJen;  // a heading that only this language's manual has
  const char* TextJen;    // and a text
};

QString UserSectionsOfTheReadme() {
  return orvela::UzivatelskeCasti(SourceReadme());
}

// One row per language; the instantiation below names each test after Kod, e.g. ".../cs".
const TJazykPrirucky JazykyPrirucky[] = {
    {"cs", "Prirucka", &SourceCzech, "Prikazova radka", "\"Zmenit pozici televizoru\""},
    {"en", "Manual", &UserSectionsOfTheReadme, "Command line", "moves Orvela or the television"},
};

class PriruckaJazykTest : public PriruckaTest,
                          public ::testing::WithParamInterface<TJazykPrirucky> {};

TEST_P(PriruckaJazykTest, F1ShowsTheManualOfTheLanguageRenderedWithItsPictures) {
  const TJazykPrirucky& J = GetParam();
  // The only switch made is to English. If the language still differs afterwards, the ASSERT stops
  // the test rather than compare the wrong manual.
  if (orvela::Jazyk() != QString::fromLatin1(J.Kod)) {
    Main.MI_English->trigger();
  }
  ASSERT_EQ(orvela::Jazyk(), QString::fromLatin1(J.Kod));
  // F1 is sent to the maze view, so the shortcut must reach the action from inside the view.
  QTest::keyClick(Main.DXD_Main, Qt::Key_F1);
  orvela::TF_Prirucka* F = Window();
  ASSERT_NE(F, nullptr);
  EXPECT_TRUE(F->isVisible());
  EXPECT_TRUE(F->isWindow());
  EXPECT_FALSE(F->isModal());
  EXPECT_EQ(F->windowTitle(), QString::fromLatin1(J.Titulek));

  const QString Zdroj = J.Zdroj();
  ASSERT_FALSE(Zdroj.isEmpty());
  const TZobrazeno Z = Zobrazeno(*F->M_Prirucka);
  // All headings, with their levels and in order, must match the source; the second check repeats
  // this for level 2 against Headings.
  EXPECT_EQ(Z.Nadpisy, NadpisyMarkdownu(Zdroj));
  EXPECT_EQ(Z.Nadpisy2, Headings(Zdroj));
  EXPECT_GE(Z.Nadpisy2.size(), 5);
  EXPECT_TRUE(Z.Text.startsWith(QStringLiteral("Orvela\n")));
  EXPECT_FALSE(Z.Text.contains(QStringLiteral("]("))) << "no Markdown left unrendered";
  EXPECT_TRUE(Z.Nadpisy2.contains(QString::fromUtf8(J.NadpisJen)));
  EXPECT_TRUE(Z.Text.contains(QString::fromUtf8(J.TextJen)));
  // Each other language's own heading and text must be absent, so a manual is never a mix of two
  // languages.
  for (const TJazykPrirucky& Jiny : JazykyPrirucky) {
    if (QString::fromLatin1(Jiny.Kod) != QString::fromLatin1(J.Kod)) {
      EXPECT_FALSE(Z.Nadpisy2.contains(QString::fromUtf8(Jiny.NadpisJen))) << Jiny.Kod;
      EXPECT_FALSE(Z.Text.contains(QString::fromUtf8(Jiny.TextJen))) << Jiny.Kod;
    }
  }

  // Every picture of the manual, read from the program's own resources.
  EXPECT_EQ(Z.Obrazky.size(), Zdroj.count(QStringLiteral("![")));
  // Each "![" in the source must render as exactly one image, and at least five are required so
  // that passing on an empty source is ruled out.
  EXPECT_GE(Z.Obrazky.size(), 5);
  for (const QString& Name : Z.Obrazky) {
    // A null QImage means the name did not resolve to image data in the program's resources.
    const QVariant Data = F->M_Prirucka->loadResource(QTextDocument::ImageResource, QUrl(Name));
    EXPECT_FALSE(QImage::fromData(Data.toByteArray()).isNull()) << Name.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Jazyky, PriruckaJazykTest, ::testing::ValuesIn(JazykyPrirucky),
                         [](const auto& Info) { return std::string(Info.param.Kod); });

TEST_F(PriruckaTest, TheOpenManualSwitchesLanguageAtOnceFromItsTop) {
  QTest::keyClick(Main.DXD_Main, Qt::Key_F1);
  orvela::TF_Prirucka* F = Window();
  ASSERT_NE(F, nullptr);
  // The two heading lists must differ, otherwise the switches below would prove nothing.
  const QStringList Cesky = NadpisyMarkdownu(SourceCzech());
  const QStringList Anglicky = NadpisyMarkdownu(UserSectionsOfTheReadme());
  ASSERT_NE(Cesky, Anglicky);
  EXPECT_EQ(Zobrazeno(*F->M_Prirucka).Nadpisy, Cesky);
  QScrollBar* Posuvnik = F->M_Prirucka->verticalScrollBar();
  // The manual is scrolled to its middle so that a later jump back to the top is observable.
  ASSERT_GT(Posuvnik->maximum(), 0);
  Posuvnik->setValue(Posuvnik->maximum() / 2);
  const int Misto = Posuvnik->value();
  ASSERT_GT(Misto, 0);

  // Czech chosen again changes nothing: the manual stays where it was read.
  Main.MI_Cestina->trigger();
  // Choosing the language already shown must neither reload nor scroll the manual.
  EXPECT_EQ(Posuvnik->value(), Misto);

  const struct {
    QAction* Volba;
    const QStringList& Nadpisy;
    const char* Titulek;
  } Kroky[] = {
      {Main.MI_English, Anglicky, "Manual"},
      {Main.MI_Cestina, Cesky, "Prirucka"},
      {Main.MI_English, Anglicky, "Manual"},
  };
  // Each step switches to a language different from the one before. The scroll is reset to Misto
  // first, so every step must itself return the view to 0.
  for (const auto& K : Kroky) {
    SCOPED_TRACE(K.Titulek);
    Posuvnik->setValue(Misto);
    K.Volba->trigger();
    // The same window object is kept across switches; only its title and content change.
    EXPECT_EQ(Window(), F);
    EXPECT_TRUE(F->isVisible());
    EXPECT_EQ(F->windowTitle(), QString::fromLatin1(K.Titulek));
    const TZobrazeno Z = Zobrazeno(*F->M_Prirucka);
    EXPECT_EQ(Z.Nadpisy, K.Nadpisy);
    // Both manuals carry the same ten pictures, as the structure test requires.
    EXPECT_EQ(Z.Obrazky.size(), 10);
    EXPECT_EQ(Posuvnik->value(), 0);
  }
}

TEST_F(PriruckaTest, OneWindowShownAgainAfterClosingAndTheMainWindowStaysUsable) {
  QAction* Prirucka = Napoveda()->actions().front();
  Prirucka->trigger();
  orvela::TF_Prirucka* F = Window();
  ASSERT_NE(F, nullptr);
  // Closing only hides the window. F1 from the main window shows the same object again, and a
  // second trigger creates no second one.
  F->close();
  EXPECT_FALSE(F->isVisible());
  QTest::keyClick(&Main, Qt::Key_F1);
  EXPECT_EQ(Window(), F);
  EXPECT_TRUE(F->isVisible());
  Prirucka->trigger();
  EXPECT_EQ(Main.findChildren<orvela::TF_Prirucka*>().size(), 1);
  EXPECT_TRUE(F->isVisible());
  // No modal widget is active, so the main window's own controls keep working below.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // The main window's commands still run with the manual shown.
  MakeCorridor();
  Click(Main.B_FindCesta);
  EXPECT_EQ(Main.L_DelkaCesty->text(), QStringLiteral("Delka cesty: 7"));
}

// Developer sections are dropped whole, with their "###" subsections, up to the next "## ". In the
// second case "On a fresh Debian machine", "Installing" and "Layout" go, leaving "# T\n## Using
// it\nText\n". A heading inside a fence is code, and only an exact name matches: "Installing it
// yourself" stays.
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

TEST(Prirucka, TheUserSectionsOfTheReadmeAreAllItsSectionsButTheDevelopers) {
  const QString Readme = SourceReadme();
  ASSERT_FALSE(Readme.isEmpty());
  QStringList Expected = Headings(Readme);
  // Each listed developer section must exist in the README, so a stale name in VyvojarskeCasti
  // fails here rather than dropping nothing.
  for (const QString& Developers : orvela::VyvojarskeCasti()) {
    EXPECT_TRUE(Expected.contains(Developers)) << "the README has " << Developers.toStdString();
    Expected.removeAll(Developers);
  }
  ASSERT_GE(Expected.size(), 5);
  EXPECT_EQ(Headings(orvela::UzivatelskeCasti(Readme)), Expected);
}

TEST(Prirucka, EachLanguageReadsItsOwnManualFromTheProgramElseTheReadme) {
  const QString Czech = SourceCzech();
  const QString English = orvela::UzivatelskeCasti(SourceReadme());
  ASSERT_FALSE(Czech.isEmpty());
  ASSERT_FALSE(English.isEmpty());
  const struct {
    const char* Kod;
    const QString& Manual;
  } Cases[] = {{"cs", Czech}, {"en", English}, {"de", English}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Kod);
    EXPECT_EQ(orvela::PriruckaVJazyce(QString::fromLatin1(C.Kod)), C.Manual);
  }
}

TEST(Prirucka, TheCzechManualKeepsTheStructureOfTheReadmesUserSections) {
  const TOsnova Readme = Osnova(orvela::UzivatelskeCasti(SourceReadme()));
  const TOsnova Czech = Osnova(SourceCzech());
  // Empty structures would compare equal, so the README must first prove it has enough headings,
  // pictures, code blocks and tables.
  ASSERT_GE(Readme.Nadpisu.at(2), 5);
  ASSERT_GE(Readme.Obrazky.size(), 5);
  ASSERT_GE(Readme.Kod.size(), 5);
  ASSERT_GE(Readme.RadkuTabulek.size(), 2u);
  EXPECT_EQ(Czech.Nadpisu, Readme.Nadpisu);
  EXPECT_EQ(Czech.Obrazky, Readme.Obrazky);
  EXPECT_EQ(Czech.Kod, Readme.Kod);
  EXPECT_EQ(Czech.RadkuTabulek, Readme.RadkuTabulek);
  // Czech without diacritics, as the window's own Czech texts.
  static const QString Diakritika = QStringLiteral(
      "\u00e1\u010d\u010f\u00e9\u011b\u00ed\u0148\u00f3\u0159\u0161\u0165\u00fa\u016f\u00fd"
      "\u017e");
  // Each character is lowercased before the lookup, so capital letters with diacritics are caught
  // too.
  for (const QChar Znak : SourceCzech()) {
    EXPECT_FALSE(Diakritika.contains(Znak.toLower())) << QString(Znak).toStdString();
  }
}

TEST(Prirucka, TheStructureSeesEveryDriftButTheProse) {
  // Its structure is levels {1:1, 2:1, 3:1}, pictures ["a.png"], one code block, and one table of
  // 3 rows. The "## code" inside the fence is not a heading.
  const QString Puvodni = QStringLiteral(
      "# T\nText ![a](docs/a.png)\n## A\n| x |\n| --- |\n| 1 |\n```\n$ run\n## code\n```\n### B\n");
  const struct {
    const char* Name;
    const char* Kopie;
    bool Stejna;
  } Cases[] = {
      {"OnlyTheProseTranslated",
       "# T\nTekst ![b](a.png)\n## Ah\n| y |\n| --- |\n| 2 |\n```\n$ run\n## code\n```\n### C\n",
       true},
      {"AHeadingLeftOut",
       "# T\nText ![a](a.png)\n| x |\n| --- |\n| 1 |\n```\n$ run\n## code\n```\n### B\n", false},
      {"AHeadingOfAnotherLevel",
       "# T\nText ![a](a.png)\n### A\n| x |\n| --- |\n| 1 |\n```\n$ run\n## code\n```\n### B\n",
       false},
      {"AnotherPicture",
       "# T\nText ![a](b.png)\n## A\n| x |\n| --- |\n| 1 |\n```\n$ run\n## code\n```\n### B\n",
       false},
      {"APictureLeftOut",
       "# T\nText\n## A\n| x |\n| --- |\n| 1 |\n```\n$ run\n## code\n```\n### B\n", false},
      {"TheCodeChanged",
       "# T\nText ![a](a.png)\n## A\n| x |\n| --- |\n| 1 |\n```\n$ ran\n## code\n```\n### B\n",
       false},
      {"ATableRowAdded",
       "# T\nText ![a](a.png)\n## A\n| x |\n| --- |\n| 1 |\n| 2 |\n```\n$ run\n## code\n```\n### "
       "B\n",
       false},
  };
  // In the heading-level case, "## A" becoming "### A" turns the levels into {1:1, 3:2}, so the
  // comparison fails as expected. Prose, alt text and cell text may all change without any effect.
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(Osnova(QString::fromUtf8(C.Kopie)) == Osnova(Puvodni), C.Stejna);
  }
}

}  // namespace
}  // namespace ui_test
