// The window's language: chosen on the command line, by ORVELA_LANG or in "Zobrazeni" > "Jazyk"
// (remembered), switched at once in every open window and dialog, English complete with unique
// accelerators in each menu, and no text clipped in English at the start-up size.
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFormLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ModalRun.h"
#include "tests/ui/MainFixture.h"
#include "ui/Generovani.h"
#include "ui/Jazyk.h"
#include "ui/MoznostiExportu.h"
#include "ui/OrvelaPos.h"
#include "ui/PanelUrovne.h"
#include "ui/Podpora.h"
#include "ui/Pristupnost.h"
#include "ui/RadaOvladacu.h"
#include "ui/Startup.h"
#include "ui/Tisk.h"
#include "ui/Velikost.h"
#include "ui/Zved.h"

namespace ui_test {
namespace {

// The language, its setting and ORVELA_LANG as they were before the test, whatever it changed.
class TJazykZpet {
 public:
  // Each case starts and ends with no stored "jazyk" setting and no ORVELA_LANG, so a language
  // saved or exported by one test cannot choose the language of the next one.
  TJazykZpet() {
    QSettings().remove(QStringLiteral("jazyk"));
    qunsetenv("ORVELA_LANG");
  }
  ~TJazykZpet() {
    // The translations are removed first, then the two sources that would pick a language again at
    // the next start.
    orvela::OdeberPreklady();
    QSettings().remove(QStringLiteral("jazyk"));
    qunsetenv("ORVELA_LANG");
  }
  // The guard's work is done in its destructor, so a copy would repeat that cleanup; copying is
  // ruled out.
  TJazykZpet(const TJazykZpet&) = delete;
  TJazykZpet& operator=(const TJazykZpet&) = delete;
};

// A text as shown: without the accelerator's '&'.
QString BezAkceleratoru(QString Text) {
  // "&&" stands for a literal ampersand, so it is masked as \x01 before the single accelerator '&'
  // is removed, then put back: "Save && &Quit" becomes "Save \x01 &Quit", then "Save \x01 Quit",
  // then "Save & Quit".
  return Text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
      .remove(QLatin1Char('&'))
      .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

class JazykTest : public MainWindowTest {
 protected:
  // As a member, Zpet is constructed after the MainWindowTest base part and destroyed before it,
  // so its cleanup runs while the window still exists.
  TJazykZpet Zpet;

  // The texts that name the window's parts, in Czech and in English as shown.
  struct TText {
    // The name printed with a failing comparison, since the texts alone do not say which part
    // failed.
    const char* Co;
    // Reads the text from the window at the moment of the check, so the same table serves before
    // and after each switch of language.
    std::function<QString(orvela::TF_Main&)> Text;
    QString Cesky;
    QString Anglicky;
  };
  // One entry per kind of text: menu titles, a submenu, actions, a speed in an action group,
  // buttons, a label, dialog titles, a dock, export options, a tooltip and a file filter. The
  // expected texts are given without accelerators.
  static std::vector<TText> Texty() {
    using orvela::TF_Main;
    return {
        {"menu Soubor", [](TF_Main& M) { return M.Soubor1->title(); }, "Soubor", "File"},
        {"menu Editace", [](TF_Main& M) { return M.PM_Editace->title(); }, "Editace", "Edit"},
        {"menu Zobrazeni", [](TF_Main& M) { return M.MM_Zobrazeni->title(); }, "Zobrazeni", "View"},
        {"submenu Jazyk", [](TF_Main& M) { return M.MM_Jazyk->title(); }, "Jazyk", "Language"},
        {"MI_FindCesta", [](TF_Main& M) { return M.MI_FindCesta->text(); },
         "Nalezt cestu k televizi", "Find the way to the television"},
        {"MI_StepForward", [](TF_Main& M) { return M.MI_StepForward->text(); }, "Krok vpred",
         "Step forward"},
        {"MI_Play", [](TF_Main& M) { return M.MI_Play->text(); }, "Prehrat", "Play"},
        {"MI_Rychlost5", [](TF_Main& M) { return M.AG_Rychlost->actions().at(1)->text(); },
         "5 kroku za sekundu", "5 steps per second"},
        {"MI_Tisk", [](TF_Main& M) { return M.Tisk->MI_Tisk->text(); }, "Tisk...", "Print..."},
        {"MI_PanelUrovne", [](TF_Main& M) { return M.MI_PanelUrovne->text(); }, "Panel urovne",
         "Level panel"},
        {"B_FindCesta", [](TF_Main& M) { return M.B_FindCesta->text(); }, "Nalezt cestu",
         "Find path"},
        {"B_Vpred", [](TF_Main& M) { return M.B_Vpred->text(); }, "Vpred", "Forward"},
        {"B_Prehrat", [](TF_Main& M) { return M.B_Prehrat->text(); }, "Prehrat", "Play"},
        {"Label1", [](TF_Main& M) { return M.Label1->text(); }, "Aktualni krok:", "Current step:"},
        {"F_Velikost", [](TF_Main& M) { return M.F_Velikost->windowTitle(); },
         "Zmenit velikost bludiste", "Resize maze"},
        {"F_Zved's B_Storno", [](TF_Main& M) { return M.F_Zved->B_Storno->text(); }, "Storno",
         "Cancel"},
        {"DW_Uroven", [](TF_Main& M) { return M.PanelUrovne->windowTitle(); }, "Uroven", "Level"},
        {"the picture export's CB_JenBludiste",
         [](TF_Main& M) { return M.MoznostiObrazku->CB_JenBludiste->text(); }, "Jen bludiste",
         "Maze only"},
        {"the animation export's L_Meritko",
         [](TF_Main& M) { return M.MoznostiAnimace->L_Meritko->text(); }, "Meritko:", "Scale:"},
        {"B_Dalsi's tooltip", [](TF_Main& M) { return M.RadaOvladacu->Dalsi()->toolTip(); },
         "Dalsi ovladace", "More controls"},
        {"the open filter", [](TF_Main& M) { return M.OD_Open.Filter; },
         "Bludiste (*.bludiste *.txt);;Vsechny soubory (*)",
         "Mazes (*.bludiste *.txt);;All files (*)"},
    };
  }

  void ExpectTexty(bool Anglicky) {
    for (const TText& T : Texty()) {
      // Compared after BezAkceleratoru, so an English caption may carry an '&' that its Czech
      // counterpart lacks.
      EXPECT_EQ(BezAkceleratoru(T.Text(Main)), Anglicky ? T.Anglicky : T.Cesky) << T.Co;
    }
  }
};

TEST_F(JazykTest, SwitchesEveryTextOfTheWindowBothWaysAtOnce) {
  ExpectTexty(false);
  // NastavJazyk reports whether the code names a known language; a false result here would make
  // every later check meaningless.
  ASSERT_TRUE(orvela::NastavJazyk(QStringLiteral("en")));
  EXPECT_EQ(orvela::Jazyk(), "en");
  ExpectTexty(true);
  ASSERT_TRUE(orvela::NastavJazyk(QStringLiteral("cs")));
  ExpectTexty(false);
  // The Czech captions come back exactly, with no accelerator added.
  EXPECT_EQ(Main.Soubor1->title(), "Soubor");
  // Checked without BezAkceleratoru: the restored Czech caption must match to the character, with
  // no '&' left over from English.
  EXPECT_EQ(Main.MI_FindCesta->text(), "Nalezt cestu k televizi");
}

TEST_F(JazykTest, TheResultShownIsSaidAgainInTheNewLanguage) {
  // The path found in the corridor gives the length 7 that the label reports.
  MakeCorridor();
  Click(Main.B_FindCesta);
  EXPECT_EQ(Main.L_DelkaCesty->text(), "Delka cesty: 7");
  ASSERT_TRUE(orvela::NastavJazyk(QStringLiteral("en")));
  // The result label is rebuilt from the result, not only from its caption, so the number 7
  // survives the switch.
  EXPECT_EQ(Main.L_DelkaCesty->text(), "Path length: 7");
  // The label keeps its place and fits its new text.
  EXPECT_EQ(Main.L_DelkaCesty->pos(), QPoint(8, 8));
  // Equal to sizeHint means the label was resized for the longer English text instead of keeping
  // its Czech width.
  EXPECT_EQ(Main.L_DelkaCesty->size(), Main.L_DelkaCesty->sizeHint());
  ASSERT_TRUE(orvela::NastavJazyk(QStringLiteral("cs")));
  EXPECT_EQ(Main.L_DelkaCesty->text(), "Delka cesty: 7");
}

TEST_F(JazykTest, EveryRowOfTheCommandTableIsTranslated) {
  ASSERT_TRUE(orvela::NastavJazyk(QStringLiteral("en")));
  // Rows without an action or without a description have nothing to compare and are skipped.
  for (const orvela::TPrikaz& P : orvela::TF_Main::TabulkaPrikazu()) {
    if (P.Akce == nullptr || P.Popis == nullptr) {
      continue;
    }
    // Akce is a pointer to a member of TF_Main, applied here to this window.
    const QAction* Akce = Main.*P.Akce;
    // Popis holds the untranslated text in Latin-1; an English text equal to it means the row was
    // left untranslated.
    EXPECT_NE(BezAkceleratoru(Akce->text()), QString::fromLatin1(P.Popis)) << P.Jmeno;
    EXPECT_FALSE(Akce->text().isEmpty()) << P.Jmeno;
  }
}

TEST_F(JazykTest, EnglishMenusHaveOneAcceleratorEachUniquePerMenu) {
  ASSERT_TRUE(orvela::NastavJazyk(QStringLiteral("en")));
  // The menu bar is included so that the titles of the top-level menus, its actions, are checked
  // too.
  std::vector<QWidget*> Nabidky{Main.menuBar()};
  // findChildren finds nested submenus as well as the top-level menus.
  for (QMenu* Menu : Main.findChildren<QMenu*>()) {
    Nabidky.push_back(Menu);
  }
  // The languages and the speeds are named, not words of a menu: no accelerator of their own.
  const std::vector<const QMenu*> BezAkceleratoru{Main.MM_Jazyk, Main.MM_Rychlost};
  // Counts every accelerator seen, so the check cannot pass by finding few or no menus.
  int Akceleratoru = 0;
  for (QWidget* Nabidka : Nabidky) {
    if (std::find(BezAkceleratoru.begin(), BezAkceleratoru.end(), Nabidka) !=
        BezAkceleratoru.end()) {
      continue;
    }
    // Built again for each menu: the same letter may be used in two different menus, but not twice
    // in one.
    std::map<QKeySequence, QString> Pismena;
    for (QAction* Akce : Nabidka->actions()) {
      if (Akce->isSeparator() || Akce->text().isEmpty()) {
        continue;
      }
      // Gives Alt with the letter after the '&', or an empty sequence when the text has no
      // accelerator.
      const QKeySequence Pismeno = QKeySequence::mnemonic(Akce->text());
      EXPECT_FALSE(Pismeno.isEmpty()) << Akce->text().toStdString() << " has no accelerator";
      // A missing accelerator has already failed above; it is not counted and not put in the map.
      if (Pismeno.isEmpty()) {
        continue;
      }
      ++Akceleratoru;
      // emplace leaves an existing entry in place and returns false, with Kde pointing at the text
      // that holds the letter first.
      const auto [Kde, Nove] = Pismena.emplace(Pismeno, Akce->text());
      EXPECT_TRUE(Nove) << Akce->text().toStdString() << " and " << Kde->second.toStdString()
                        << " share " << Pismeno.toString().toStdString();
    }
  }
  // Ensures the loops actually covered the window's many menu items.
  EXPECT_GT(Akceleratoru, 60);
}

TEST_F(JazykTest, TheLanguageMenuSwitchesAndTheSettingRemembersIt) {
  EXPECT_TRUE(Main.MI_Cestina->isChecked());
  EXPECT_FALSE(Main.MI_English->isChecked());
  // Each language in its own language, in either language.
  EXPECT_EQ(Main.MI_Cestina->text(), "Cestina");
  EXPECT_EQ(Main.MI_English->text(), "English");
  // Added after the existing items of "Zobrazeni".
  EXPECT_EQ(Main.MM_Zobrazeni->actions().back(), Main.MM_Jazyk->menuAction());

  Main.MI_English->trigger();
  EXPECT_EQ(orvela::Jazyk(), "en");
  EXPECT_EQ(QSettings().value(QStringLiteral("jazyk")).toString(), "en");
  // With only the program name and ORVELA_LANG unset, the choice can come only from the setting
  // just saved.
  EXPECT_EQ(orvela::ZvolenyJazyk({QStringLiteral("orvela")}), "en");
  EXPECT_TRUE(Main.MI_English->isChecked());
  EXPECT_FALSE(Main.MI_Cestina->isChecked());
  EXPECT_EQ(Main.MI_English->text(), "English");
  EXPECT_EQ(Main.MI_Cestina->text(), "Cestina");
  EXPECT_EQ(BezAkceleratoru(Main.Soubor1->title()), "File");

  Main.MI_Cestina->trigger();
  EXPECT_EQ(orvela::Jazyk(), "cs");
  EXPECT_EQ(QSettings().value(QStringLiteral("jazyk")).toString(), "cs");
  EXPECT_EQ(orvela::ZvolenyJazyk({QStringLiteral("orvela")}), "cs");
  EXPECT_TRUE(Main.MI_Cestina->isChecked());
  EXPECT_EQ(Main.Soubor1->title(), "Soubor");
}

TEST_F(JazykTest, OpenWindowsAndAModalDialogFollowTheSwitch) {
  // The documentation window and the level's panel, shown.
  orvela::TF_Document Dokumentace(&Main);
  Main.F_Document = &Dokumentace;
  Main.Dokumentace1->trigger();
  Main.MI_PanelUrovne->trigger();
  ASSERT_TRUE(Main.F_Document->isVisible());
  ASSERT_TRUE(Main.PanelUrovne->isVisible());
  // A figure's caption: the form's label whose buddy the figure's value is.
  const auto Popis = [this](const char* Hodnota) {
    const auto* Pole = Main.PanelUrovne->findChild<QLabel*>(QString::fromLatin1(Hodnota));
    for (const QLabel* Label : Main.PanelUrovne->findChildren<QLabel*>()) {
      if (Pole != nullptr && Label->buddy() == Pole) {
        return Label->text();
      }
    }
    return QStringLiteral("(none)");
  };
  EXPECT_TRUE(Main.F_Document->M_Document->toPlainText().startsWith("Aplikace podporuje:"));
  EXPECT_EQ(Popis("L_ExistujeBezpecna"), "Bezpecna cesta:");

  // A modal dialog switched while it is shown.
  QString TitulekPred;
  QString TitulekPo;
  QString TlacitkoPo;
  orvela::TPoint Velikost{5, 5};
  orvela::TKotva Kotva{};
  // The first callable opens the dialog modally; the second runs while it is shown, switches the
  // language and rejects the dialog so that its modal loop returns.
  const testing_support::TModalRun Beh = testing_support::RunModal(
      *Main.F_Velikost, [&] { Main.F_Velikost->ShowVelikost(Velikost, Kotva); },
      [&] {
        TitulekPred = Main.F_Velikost->windowTitle();
        orvela::NastavJazyk(QStringLiteral("en"));
        TitulekPo = Main.F_Velikost->windowTitle();
        TlacitkoPo = Main.F_Velikost->B_Storno->text();
        Main.F_Velikost->reject();
      });
  // Without ActionRan the texts read inside would still be empty strings and the checks below
  // would test nothing.
  ASSERT_TRUE(Beh.ActionRan);
  // Confirms the switch happened while the dialog was on screen, not after it closed.
  EXPECT_TRUE(Beh.VisibleAtAction);
  EXPECT_EQ(TitulekPred, "Zmenit velikost bludiste");
  EXPECT_EQ(TitulekPo, "Resize maze");
  EXPECT_EQ(TlacitkoPo, "Cancel");
  EXPECT_TRUE(Main.F_Document->M_Document->toPlainText().startsWith("The application supports:"));
  EXPECT_EQ(Popis("L_ExistujeBezpecna"), "Safe way:");
}

TEST_F(JazykTest, AccessibleNamesAndTheCellsSaidFollowTheLanguage) {
  MakeCorridor();
  Main.Dokument.NovyObsah();  // the view describes the maze it is told of
  const orvela::TBludisteData& Data = *Main.Dokument.Bludiste;
  // Like TText, but each reading captures the window and the maze data by reference instead of
  // taking the window as an argument.
  const struct {
    const char* Co;
    std::function<QString()> Text;
    QString Cesky;
    QString Anglicky;
  } Texty[] = {
      {"the view's name", [&] { return Main.DXD_Main->accessibleName(); }, "Bludiste", "Maze"},
      {"the slider's name", [&] { return Main.TB_Krok->accessibleName(); }, "Krok", "Step"},
      {"the view's description", [&] { return Main.DXD_Main->accessibleDescription(); },
       "Bludiste 5 x 3, Orvela na 0, 0, televizor na 0, 2, zadny zved",
       "Maze 5 x 3, Orvela at 0, 0, television at 0, 2, no scouts"},
      {"a wall",
       [&] {
         // Describes the cell at x 3, y 0, a wall in the corridor; the text begins with those
         // coordinates.
         return orvela::OznameniBunky(Data, {3, 0});
       },
       "3, 0: zed", "3, 0: wall"},
      {"an obstacle",
       [&] {
         return orvela::OznameniBunky(Data, {4, 1});
       },
       "4, 1: prekazka", "4, 1: obstacle"},
      {"the television",
       [&] {
         return orvela::OznameniBunky(Data, {0, 2});
       },
       "0, 2: televizor", "0, 2: television"},
  };
  for (const auto& T : Texty) {
    EXPECT_EQ(T.Text(), T.Cesky) << T.Co;
  }
  ASSERT_TRUE(orvela::NastavJazyk(QStringLiteral("en")));
  for (const auto& T : Texty) {
    EXPECT_EQ(T.Text(), T.Anglicky) << T.Co;
  }
  ASSERT_TRUE(orvela::NastavJazyk(QStringLiteral("cs")));
  for (const auto& T : Texty) {
    EXPECT_EQ(T.Text(), T.Cesky) << T.Co;
  }
}

TEST_F(JazykTest, QtsOwnDialogsFollowTheLanguage) {
  ASSERT_TRUE(orvela::NastavJazyk(QStringLiteral("cs")));
  // A differing translation of Qt's own file dialog text proves that Qt's Czech catalogue was
  // loaded with the window's.
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:")
      << "Qt's Czech translation is installed";
  ASSERT_TRUE(orvela::NastavJazyk(QStringLiteral("en")));
  // In English no catalogue answers this context, so translate returns the source text.
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:");
  // A code that names no language changes nothing.
  EXPECT_FALSE(orvela::NastavJazyk(QStringLiteral("de")));
  EXPECT_EQ(orvela::Jazyk(), "en");
  EXPECT_EQ(BezAkceleratoru(Main.Soubor1->title()), "File");
}

TEST(ZvolenyJazykTest, CommandLineOverEnvironmentOverSettings) {
  // A plain TEST has no fixture, so the guard is a local here.
  TJazykZpet Zpet;
  struct TPripad {
    QStringList Argumenty;
    const char* Prostredi;  // ORVELA_LANG, null when unset
    const char* Nastaveni;  // the setting, null when none
    const char* Jazyk;
  };
  // The order is: --lang, then ORVELA_LANG, then the setting, then Czech. A value naming no
  // language falls through to the next source: in the last case the bare "--lang" has no value and
  // "xx" is no language, so the result is "cs".
  const TPripad Pripady[] = {
      {{"orvela"}, nullptr, nullptr, "cs"},
      {{"orvela"}, nullptr, "en", "en"},
      {{"orvela"}, "en", "cs", "en"},
      {{"orvela"}, "cs", "en", "cs"},
      {{"orvela", "--lang", "cs"}, "en", "en", "cs"},
      {{"orvela", "--lang", "en"}, nullptr, "cs", "en"},
      {{"orvela", "--lang=en"}, nullptr, nullptr, "en"},
      {{"orvela", "bludiste.txt", "--lang", "en"}, nullptr, nullptr, "en"},
      // A value that names no language is passed over.
      {{"orvela", "--lang", "fr"}, "en", nullptr, "en"},
      {{"orvela"}, "de", "en", "en"},
      {{"orvela", "--lang"}, nullptr, "xx", "cs"},
  };
  for (const TPripad& P : Pripady) {
    // Labels any failure with the case's arguments, environment and setting, since one loop runs
    // all the cases.
    SCOPED_TRACE(P.Argumenty.join(' ').toStdString() +
                 " ORVELA_LANG=" + (P.Prostredi != nullptr ? P.Prostredi : "-") +
                 " jazyk=" + (P.Nastaveni != nullptr ? P.Nastaveni : "-"));
    // Both sources are set or cleared in every case, so a value from the previous case cannot leak
    // into this one.
    if (P.Prostredi != nullptr) {
      qputenv("ORVELA_LANG", P.Prostredi);
    } else {
      qunsetenv("ORVELA_LANG");
    }
    if (P.Nastaveni != nullptr) {
      QSettings().setValue(QStringLiteral("jazyk"), QString::fromLatin1(P.Nastaveni));
    } else {
      QSettings().remove(QStringLiteral("jazyk"));
    }
    EXPECT_EQ(orvela::ZvolenyJazyk(P.Argumenty), QString::fromLatin1(P.Jazyk));
  }
}

TEST(ZvolenyJazykTest, TheLanguageOptionLeavesTheFileTheFirstArgument) {
  // The option and its value are removed in both forms and in any position, so the file, if given,
  // is left as the first argument; a bare "--lang" is removed alone.
  const struct {
    QStringList Argumenty;
    QStringList Zbyva;
  } Pripady[] = {
      {{"orvela", "--lang", "en", "a.txt"}, {"orvela", "a.txt"}},
      {{"orvela", "--lang=cs", "a.txt"}, {"orvela", "a.txt"}},
      {{"orvela", "a.txt", "--lang", "en"}, {"orvela", "a.txt"}},
      {{"orvela", "a.txt"}, {"orvela", "a.txt"}},
      {{"orvela", "--lang"}, {"orvela"}},
  };
  for (const auto& P : Pripady) {
    EXPECT_EQ(orvela::BezVolbyJazyka(P.Argumenty), P.Zbyva) << P.Argumenty.join(' ').toStdString();
  }
}

// The controls under Koren whose text is wider than their contents, as "name: text".
std::vector<std::string> Orezane(QWidget& Koren) {
  std::vector<std::string> Orezane;
  for (QWidget* W : Koren.findChildren<QWidget*>()) {
    // Hidden widgets are not drawn, and widgets in another top-level window, such as a dialog
    // owned by Koren, are measured with that window instead.
    if (!W->isVisibleTo(&Koren) || W->window() != &Koren) {
      continue;
    }
    QString Text;
    int Mista = 0;
    if (auto* Label = qobject_cast<QLabel*>(W)) {
      // A wrapped label breaks its text into lines instead of clipping it, so its width says
      // nothing.
      if (Label->wordWrap()) {
        continue;
      }
      Text = Label->text();
      // The contents rectangle still includes the label's margin on both sides, which the text
      // cannot use.
      Mista = Label->contentsRect().width() - 2 * Label->margin();
    } else if (auto* Tlacitko = qobject_cast<QPushButton*>(W)) {
      // The option is filled as the button paints itself, so the style returns the area actually
      // left for its text.
      QStyleOptionButton Volby;
      Volby.initFrom(Tlacitko);
      Volby.text = Tlacitko->text();
      Text = Tlacitko->text();
      Mista = Tlacitko->style()
                  ->subElementRect(QStyle::SE_PushButtonContents, &Volby, Tlacitko)
                  .width();
    } else if (auto* Volba = qobject_cast<QCheckBox*>(W)) {
      QStyleOptionButton Volby;
      Volby.initFrom(Volba);
      Volby.text = Volba->text();
      Text = Volba->text();
      // For a check box the contents area excludes the indicator, leaving the width the text has.
      Mista = Volba->style()->subElementRect(QStyle::SE_CheckBoxContents, &Volby, Volba).width();
    } else {
      continue;
    }
    // The '&' is not drawn, so it must not count in the width.
    Text = BezAkceleratoru(Text);
    // Controls with no text, such as icon buttons, cannot clip any.
    if (Text.isEmpty()) {
      continue;
    }
    // Measured in the widget's own font, which may differ from the window's.
    if (W->fontMetrics().horizontalAdvance(Text) > Mista) {
      Orezane.push_back(W->objectName().toStdString() + ": " + Text.toStdString());
    }
  }
  return Orezane;
}

// The clipped texts of the start-up window and of each of its dialogs shown at its own size.
std::vector<std::string> OrezaneOkna(orvela::TForms& Forms) {
  orvela::TF_Main& Main = *Forms.F_Main;
  Main.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&Main));
  std::vector<std::string> Vsechny;
  const std::vector<QWidget*> Okna{&Main,           Forms.F_OrvelaPos.get(), Forms.F_Document.get(),
                                   Main.F_Zved,     Main.F_Velikost,         Main.F_Generovani,
                                   Main.PanelUrovne};
  for (QWidget* Okno : Okna) {
    // Dialogs are shown only to be laid out and measured; those that were hidden are hidden again
    // afterwards.
    const bool Skryte = Okno->isHidden();
    Okno->show();
    // Lets the pending layout and resize events run before the widths are measured.
    QCoreApplication::processEvents();
    for (const std::string& O : Orezane(*Okno)) {
      Vsechny.push_back(Okno->objectName().toStdString() + " > " + O);
    }
    if (Skryte) {
      Okno->hide();
    }
  }
  return Vsechny;
}

TEST(JazykStartTest, EnglishWindowAndDialogsAtTheirStartUpSizeClipNoText) {
  TJazykZpet Zpet;
  testing_support::TRecordingDialogs Dialogs;
  // What the Czech windows clip with a text that is the same in English (the position dialog's
  // "X:" in its 10-pixel label) stays as it is; English adds nothing.
  std::vector<std::string> Cesky;
  {
    // The Czech forms are destroyed at the end of this block, before the English ones are created.
    orvela::TForms Forms = orvela::CreateForms();
    Cesky = OrezaneOkna(Forms);
  }
  // The English window starts as the Czech one did, without the panel shown by the first.
  QSettings().remove(QStringLiteral("PanelUrovne"));
  // Set before CreateForms, so the English forms are built in English rather than switched after
  // they are created.
  ASSERT_TRUE(orvela::NastavJazyk(QStringLiteral("en")));
  orvela::TForms Forms = orvela::CreateForms();
  orvela::TF_Main& Main = *Forms.F_Main;
  Main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main));
  EXPECT_EQ(BezAkceleratoru(Main.MI_FindCesta->text()), "Find the way to the television");
  EXPECT_EQ(Main.B_Vpred->text(), "Forward");
  // The view keeps its start-up size in English.
  EXPECT_EQ(Main.DXD_Main->size(), QSize(820, 820));
  // The step label and its number stay apart.
  EXPECT_LT(Main.Label1->geometry().right(), Main.L_AktualniKrok->x());
  std::vector<std::string> Anglicky = OrezaneOkna(Forms);
  // Drops entries identical to Czech ones, same window, widget and text, leaving only the clipping
  // that English adds.
  std::erase_if(Anglicky, [&Cesky](const std::string& O) {
    return std::find(Cesky.begin(), Cesky.end(), O) != Cesky.end();
  });
  // Compared with an empty list so that a failure prints every clipped text.
  EXPECT_EQ(Anglicky, std::vector<std::string>{});
}

TEST(JazykStartTest, AClippedTextIsFound) {
  // The check itself: a button too narrow for its text.
  QWidget Okno;
  auto* Tlacitko = new QPushButton(QStringLiteral("A text far too long for the button"), &Okno);
  Tlacitko->setObjectName(QStringLiteral("B_Uzke"));
  // Forty pixels cannot hold the button's text, so Orezane must report it.
  Tlacitko->setGeometry(0, 0, 40, 25);
  auto* Label = new QLabel(QStringLiteral("Fits"), &Okno);
  Label->setObjectName(QStringLiteral("L_Vejde"));
  Label->move(0, 30);
  // adjustSize fits the label to its text, so it must not be reported; exactly one entry is
  // expected.
  Label->adjustSize();
  Okno.show();
  EXPECT_EQ(Orezane(Okno), std::vector<std::string>{"B_Uzke: A text far too long for the button"});
}

}  // namespace
}  // namespace ui_test
