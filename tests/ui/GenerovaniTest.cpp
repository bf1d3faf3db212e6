// The dialog of "Generovat bludiste...": its fields, the maze of a given seed, algorithm and
// braid, a fresh seed shown, levels with scouts to a least delay, and the refusals; a level's
// search off the user-interface thread with its progress and Storno, and scouts drawn into the
// open maze as one step.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "maze/Generator.h"
#include "maze/Uroven.h"
#include "tests/support/ModalRun.h"
#include "tests/ui/MainFixture.h"
#include "ui/Generovani.h"
#include "ui/Vysledek.h"

namespace ui_test {
namespace {

// Each test drives the one generation dialog the window owns: Generate opens it modally from
// MI_Generate, fills it and clicks "Generovat". Every test asserts that ForcedClose is false, so
// the dialog has to close by its own buttons before RunModal gives up.
class GenerovaniTest : public MainWindowTest {
 protected:
  // The same dialog object serves every case of a loop, so a checkbox left checked in one pass is
  // still checked in the next unless a test resets it.
  orvela::TF_Generovani& Dialog() { return *Main.F_Generovani; }

  // The dialog filled by Vyplnit, then "Generovat" clicked; Dalsi runs in the dialog after it.
  testing_support::TModalRun Generate(const std::function<void()>& Vyplnit,
                                      const std::function<void()>& Dalsi = {}) {
    // The lambdas capture Vyplnit and Dalsi by reference; that is sound because RunModal returns
    // before Generate does. The second lambda runs while the dialog is modal.
    return testing_support::RunModal(
        Dialog(), [&] { Main.MI_Generate->trigger(); },
        [&] {
          // The fields are filled before the click so that "Generovat" reads this case's values
          // and not the previous case's.
          Vyplnit();
          QTest::mouseClick(Dialog().B_Generovat, Qt::LeftButton);
          // Dalsi runs inside the modal run after the click. When the click is refused the dialog
          // is still open, and Dalsi is where a test records that and closes it with Storno.
          if (Dalsi) {
            Dalsi();
          }
        });
  }
  // Every field is set on each call, so no value from an earlier case survives. X, Y and Seed are
  // text, so a test can pass "" or an out-of-range size. Algoritmus is the combo index, 0 to 4 in
  // the order checked below.
  void Fill(const char* X, const char* Y, int Algoritmus, int Braid, int Zvedu, int Zdrzeni,
            const char* Seed) {
    Dialog().E_X->setText(QString::fromLatin1(X));
    Dialog().E_Y->setText(QString::fromLatin1(Y));
    Dialog().CB_Algoritmus->setCurrentIndex(Algoritmus);
    Dialog().SE_Braid->setValue(Braid);
    Dialog().SE_Zvedu->setValue(Zvedu);
    Dialog().SE_MinZdrzeni->setValue(Zdrzeni);
    Dialog().E_Seed->setText(QString::fromLatin1(Seed));
  }
};

TEST_F(GenerovaniTest, DialogOffersTheSizeAlgorithmBraidScoutsAndSeed) {
  EXPECT_EQ(Dialog().windowTitle(), QStringLiteral("Generovat bludiste"));
  std::vector<std::string> Nazvy;
  for (int I = 0; I < Dialog().CB_Algoritmus->count(); ++I) {
    Nazvy.push_back(Dialog().CB_Algoritmus->itemText(I).toStdString());
  }
  // The index order matters: Fill's Algoritmus argument and the Pripady tables rely on 0 = wilson
  // up to 4 = division.
  EXPECT_EQ(Nazvy,
            (std::vector<std::string>{"wilson", "backtracker", "prim", "kruskal", "division"}));
  EXPECT_EQ(Dialog().CB_Algoritmus->currentIndex(), 0) << "wilson by default";
  EXPECT_EQ(Dialog().SE_Braid->minimum(), 0);
  EXPECT_EQ(Dialog().SE_Braid->maximum(), 100);
  EXPECT_EQ(Dialog().SE_Zvedu->minimum(), 0);
  EXPECT_EQ(Dialog().SE_Zvedu->maximum(), 64);
  EXPECT_TRUE(Dialog().E_Seed->text().isEmpty()) << "a fresh seed by default";
}

TEST_F(GenerovaniTest, SeedAlgorithmAndBraidGiveTheirMaze) {
  // Each algorithm, with and without braiding, gives the model's maze for the seed.
  const struct {
    int Algoritmus;
    orvela::TAlgoritmus Model;
    int Braid;
  } Pripady[] = {{0, orvela::TAlgoritmus::Wilson, 0},
                 {1, orvela::TAlgoritmus::Backtracker, 30},
                 {2, orvela::TAlgoritmus::Prim, 100},
                 {3, orvela::TAlgoritmus::Kruskal, 0},
                 {4, orvela::TAlgoritmus::Division, 50}};
  // Each case pairs a combo index with the model's enum and a braid from 0 to 100, covering both
  // ends of the braid range.
  for (const auto& P : Pripady) {
    SCOPED_TRACE(P.Algoritmus);
    Dialogs.QuestionAnswers.push_back(platform::TOdpoved::Ne);  // the previous one is unsaved
    ASSERT_FALSE(
        Generate([&] { Fill("21", "15", P.Algoritmus, P.Braid, 0, 0, "12345"); }).ForcedClose);
    auto Model = std::make_unique<orvela::TBludiste>();
    // The model is built with the same size, seed, algorithm and braid. A return of 0 is the
    // success the test requires before comparing contents.
    ASSERT_EQ(orvela::GenerateBludiste(*Model, {21, 15}, 12345, P.Model, P.Braid), 0);
    EXPECT_TRUE(orvela::StejnyObsah(*Model, *Main.Dokument.Bludiste));
    EXPECT_EQ(Main.Pohled->Zobrazeni().Data.Sirka, 21) << "redrawn";
    EXPECT_EQ(Main.Pohled->Zobrazeni().Data.TelevizorX, Model->TelevizorX);
    EXPECT_EQ(Main.Pohled->Zobrazeni().Data.TelevizorY, Model->TelevizorY);
    EXPECT_EQ(Main.L_DelkaCesty->text(), QStringLiteral("Seed: 12345"));
    // The asterisk marks the document unsaved even though the user never edited the generated
    // maze.
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("Orvela*")) << "unsaved from the start";
  }
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(GenerovaniTest, EmptySeedDrawsAFreshOneAndShowsIt) {
  ASSERT_FALSE(Generate([&] { Fill("15", "15", 0, 0, 0, 0, ""); }).ForcedClose);
  const QString Popis = orvela::CelyVysledek(*Main.L_DelkaCesty);
  ASSERT_TRUE(Popis.startsWith(QStringLiteral("Seed: "))) << Popis.toStdString();
  bool Ok = false;
  // mid(6) skips the six characters of "Seed: ". Ok stays false if anything else follows the
  // number, which would fail the next assert.
  const std::uint64_t Seed = Popis.mid(6).toULongLong(&Ok);
  ASSERT_TRUE(Ok) << Popis.toStdString();
  // The label's number must be the seed the dialog reports through Semeno(), not merely some
  // number.
  EXPECT_EQ(Seed, Main.F_Generovani->Semeno());
  auto Model = std::make_unique<orvela::TBludiste>();
  // The call passes no algorithm or braid, so the test relies on the model's defaults giving the
  // same maze as combo index 0 with braid 0.
  ASSERT_EQ(orvela::GenerateBludiste(*Model, {15, 15}, Seed), 0);
  EXPECT_TRUE(orvela::StejnyObsah(*Model, *Main.Dokument.Bludiste)) << "the seed shown is its";
  // The drawn seed goes only to the label; the field stays empty, as it was typed.
  EXPECT_TRUE(Dialog().E_Seed->text().isEmpty());
}

TEST_F(GenerovaniTest, ScoutsMakeALevelWithTheLeastDelay) {
  // 15 x 15, backtracker (index 1), braid 20, 4 scouts, least delay 3, seed 77. The model below is
  // given exactly these values.
  ASSERT_FALSE(Generate([&] { Fill("15", "15", 1, 20, 4, 3, "77"); }).ForcedClose);
  EXPECT_TRUE(Dialogs.Boxes.empty());
  orvela::TBludiste& B = *Main.Dokument.Bludiste;
  EXPECT_EQ(B.PocetZvedu, 4);
  const orvela::TFiguryUrovne F = orvela::MeasureUroven(B);
  // The measured delay only has to reach the requested minimum of 3; it may exceed it.
  EXPECT_GE(F.Zdrzeni, 3);
  auto Model = std::make_unique<orvela::TBludiste>();
  orvela::TZadaniUrovne Z;
  Z.Zvedu = 4;
  Z.Algoritmus = orvela::TAlgoritmus::Backtracker;
  Z.Braid = 20;
  Z.MinZdrzeni = 3;
  // Z.Pokusu is left at the model's default here, unlike the later tests, which set it to the
  // dialog's candidate count.
  ASSERT_EQ(orvela::GenerateUroven(*Model, {15, 15}, 77, Z).Vysledek, 0);
  EXPECT_TRUE(orvela::StejnyObsah(*Model, B)) << "the level `level` makes";
  EXPECT_EQ(Main.L_DelkaCesty->text(), QStringLiteral("Seed: 77"));
}

TEST_F(GenerovaniTest, RefusalsKeepTheDialogOpenAndTheMaze) {
  MakeCorridor();
  // A copy of the corridor maze taken before any refusal; every case compares the document against
  // it.
  const auto Pred = std::make_unique<orvela::TBludisteData>(*Main.Dokument.Bludiste);
  struct TOdmitnuti {
    const char* X;
    const char* Y;
    int Zvedu;
    const char* Text;
  };
  // The first three cases cover a zero width, a height of 81 (one more than the 80 that later
  // cases accept) and a width left empty.
  const TOdmitnuti Pripady[] = {
      {"0", "5", 0, "Neplatne rozmery!"},
      {"5", "81", 0, "Neplatne rozmery!"},
      {"", "5", 0, "Neplatne rozmery!"},
      // A 1 x 1 maze has no cell for a scout.
      {"1", "1", 3, "Tolik zvedu se do bludiste nevejde!"},
  };
  for (const TOdmitnuti& P : Pripady) {
    SCOPED_TRACE(P.Text);
    // Cleared on each pass, so the size check of 1 counts only this case's message.
    Dialogs.Boxes.clear();
    bool Otevreny = false;
    const testing_support::TModalRun Run =
        Generate([&] { Fill(P.X, P.Y, 0, 0, P.Zvedu, 0, "5"); },
                 [&] {
                   // Read after the refused click: the dialog must still be visible. Storno then
                   // closes it so the modal run ends normally.
                   Otevreny = Dialog().isVisible();
                   QTest::mouseClick(Dialog().B_Storno, Qt::LeftButton);
                 });
    EXPECT_FALSE(Run.ForcedClose);
    EXPECT_TRUE(Otevreny);
    ASSERT_EQ(Dialogs.Boxes.size(), 1u);
    EXPECT_EQ(Dialogs.Boxes[0].Text, QString::fromLatin1(P.Text));
    EXPECT_TRUE(orvela::StejnyObsah(*Pred, *Main.Dokument.Bludiste));
  }
}

// The candidates drawn so far, as the progress says them; -1 when it says something else.
int PokusuVPrubehu(const orvela::TF_Generovani& D) {
  // Anchored at both ends, so only the exact progress text matches. For example, "Generuji... 37
  // pokusu" gives 37, and any other text gives -1.
  const QRegularExpressionMatch M =
      QRegularExpression(QStringLiteral("^Generuji\\.\\.\\. (\\d+) pokusu$"))
          .match(D.L_Prubeh->text());
  return M.hasMatch() ? M.captured(1).toInt() : -1;
}

// A level no candidate can meet, 80 x 80 with 64 scouts, takes seconds: the progress comes up
// over the dialog and counts while the window runs its events; Storno stops the search at
// once and leaves the document and the dialog as they were.
TEST_F(GenerovaniTest, LongSearchShowsItsProgressAndStornoStopsIt) {
  MakeCorridor();
  // The maze, the undo count and the unsaved flag are saved before the search, so a stopped search
  // can be shown to have changed none of them.
  const auto Pred = std::make_unique<orvela::TBludisteData>(Maze());
  const int Kroku = Main.Dokument.Kroky.count();
  const bool Neulozeno = Main.Dokument.Neulozeno();
  // Each field starts at the opposite of what the test expects (GenerujePo starts true), so a
  // callback that never ran fails its check instead of passing by default.
  struct {
    bool Zobrazen = false;
    bool Modalni = false;
    int Prvni = -1;
    int Druhy = -1;
    int Tiku = 0;
    bool GenerujePred = false;
    bool GenerujePo = true;
    bool DialogOtevreny = false;
  } Videno;
  const testing_support::TModalRun Run = testing_support::RunModal(
      Dialog(), [&] { Main.MI_Generate->trigger(); },
      [&] {
        // The least delay is set to MaxBodu, which the test's own comment says no candidate meets.
        // The search therefore runs until it is stopped.
        Fill("80", "80", 0, 0, 64, orvela::MaxBodu, "1");
        // The window's own timers keep firing while the search runs.
        QTimer Tik;
        // The tick count shows the user-interface thread kept running its event loop while the
        // search was under way; the test requires more than 10 ticks of 10 ms.
        QObject::connect(&Tik, &QTimer::timeout, [&] { ++Videno.Tiku; });
        Tik.start(10);
        // The zero-time single shot is queued now and runs from the event processing inside the
        // click below. By then the search has started, so it can watch the progress and then click
        // Zastavit.
        QTimer::singleShot(0, &Dialog(), [&] {
          Videno.Zobrazen = QTest::qWaitFor([&] { return Dialog().F_Prubeh->isVisible(); }, 10000);
          Videno.Modalni = Dialog().F_Prubeh->isModal();
          Videno.Prvni = PokusuVPrubehu(Dialog());
          // The AND keeps a failure of the first wait: Zobrazen is true only if the progress
          // showed and its count then rose within 10 seconds.
          Videno.Zobrazen =
              QTest::qWaitFor([&] { return PokusuVPrubehu(Dialog()) > Videno.Prvni; }, 10000) &&
              Videno.Zobrazen;
          Videno.Druhy = PokusuVPrubehu(Dialog());
          // Sampled just before Zastavit is clicked, while the search is known to be running.
          Videno.GenerujePred = Dialog().Generuje();
          QTest::mouseClick(Dialog().B_Zastavit, Qt::LeftButton);
        });
        // The click does not return until the search has stopped. The queued callback above is
        // what stops it.
        QTest::mouseClick(Dialog().B_Generovat, Qt::LeftButton);
        // The click returns once the search stopped.
        Videno.GenerujePo = Dialog().Generuje();
        Videno.DialogOtevreny = Dialog().isVisible();
        // A stopped search leaves the dialog open, so Storno is needed to end the modal run.
        QTest::mouseClick(Dialog().B_Storno, Qt::LeftButton);
      },
      30000);
  EXPECT_FALSE(Run.ForcedClose);
  EXPECT_TRUE(Videno.Zobrazen);
  EXPECT_TRUE(Videno.Modalni);
  EXPECT_EQ(Dialog().F_Prubeh->windowTitle(), QStringLiteral("Generovat bludiste"));
  EXPECT_EQ(Dialog().B_Zastavit->text(), QStringLiteral("Storno"));
  // The progress bar's range is the dialog's candidate count. Druhy below that count proves the
  // stop came before the last candidate.
  EXPECT_EQ(Dialog().PB_Prubeh->maximum(), orvela::TF_Generovani::Pokusu);
  EXPECT_GE(Videno.Prvni, 0) << Dialog().L_Prubeh->text().toStdString();
  EXPECT_GT(Videno.Druhy, Videno.Prvni) << "the count goes up while the search runs";
  EXPECT_LT(Videno.Druhy, orvela::TF_Generovani::Pokusu) << "stopped before the last candidate";
  EXPECT_GT(Videno.Tiku, 10) << "the user-interface thread ran its timers";
  EXPECT_TRUE(Videno.GenerujePred);
  EXPECT_FALSE(Videno.GenerujePo);
  EXPECT_TRUE(Videno.DialogOtevreny) << "stopped, the dialog stays open";
  EXPECT_FALSE(Dialog().F_Prubeh->isVisible());
  EXPECT_TRUE(Dialogs.Boxes.empty()) << "no warning of a search that was stopped";
  // Stopping restores nothing because nothing was written: the maze, the undo stack and the
  // unsaved flag match the values taken before.
  EXPECT_TRUE(orvela::StejnyObsah(*Pred, Maze()));
  EXPECT_EQ(Main.Dokument.Kroky.count(), Kroku);
  EXPECT_EQ(Main.Dokument.Neulozeno(), Neulozeno);
}

// Levels that take one or many candidates are the model's for their seed, as before the
// search left the user-interface thread; a level no candidate meets is said so and changes
// nothing.
TEST_F(GenerovaniTest, FinishedSearchGivesTheModelsLevelForTheSeed) {
  // The three cases vary size, algorithm, braid, scout count and delay. The last seed is the
  // largest unsigned 64-bit value, so its parsing is covered as well.
  const struct {
    const char* X;
    const char* Y;
    int Algoritmus;
    orvela::TAlgoritmus Model;
    int Braid;
    int Zvedu;
    int Zdrzeni;
    const char* Seed;
  } Pripady[] = {
      {"21", "15", 0, orvela::TAlgoritmus::Wilson, 0, 3, 0, "5"},
      {"25", "25", 1, orvela::TAlgoritmus::Backtracker, 40, 6, 6, "123"},
      {"31", "9", 4, orvela::TAlgoritmus::Division, 100, 8, 4, "18446744073709551615"},
  };
  std::int32_t NejvicPokusu = 0;
  for (const auto& P : Pripady) {
    SCOPED_TRACE(P.Seed);
    Dialogs.QuestionAnswers.push_back(platform::TOdpoved::Ne);  // the previous one is unsaved
    ASSERT_FALSE(Generate([&] {
                   Fill(P.X, P.Y, P.Algoritmus, P.Braid, P.Zvedu, P.Zdrzeni, P.Seed);
                 }).ForcedClose);
    // gtest evaluates the streamed message only on failure, so Boxes[0] is read only when Boxes is
    // not empty.
    ASSERT_TRUE(Dialogs.Boxes.empty()) << Dialogs.Boxes[0].Text.toStdString();
    orvela::TZadaniUrovne Z;
    Z.Zvedu = P.Zvedu;
    Z.Algoritmus = P.Model;
    Z.Braid = P.Braid;
    Z.MinZdrzeni = P.Zdrzeni;
    // The model searches the same number of candidates as the dialog, so both stop at the same
    // candidate for a given seed.
    Z.Pokusu = orvela::TF_Generovani::Pokusu;
    auto Model = std::make_unique<orvela::TBludiste>();
    // The size and seed are parsed from the same strings the dialog was given.
    const orvela::TUroven U = orvela::GenerateUroven(
        *Model, {QString::fromLatin1(P.X).toInt(), QString::fromLatin1(P.Y).toInt()},
        QString::fromLatin1(P.Seed).toULongLong(), Z);
    ASSERT_EQ(U.Vysledek, 0);
    NejvicPokusu = std::max(NejvicPokusu, U.Pokusu);
    EXPECT_TRUE(orvela::StejnyObsah(*Model, Maze()));
    // A generated level replaces the document with an empty undo stack, unlike the scouts-only
    // mode below, which adds one step.
    EXPECT_EQ(Main.Dokument.Kroky.count(), 0);
    EXPECT_TRUE(Main.Dokument.Neulozeno()) << "unsaved from the start";
    EXPECT_EQ(orvela::CelyVysledek(*Main.L_DelkaCesty),
              QStringLiteral("Seed: ") + QString::fromLatin1(P.Seed));
  }
  EXPECT_GT(NejvicPokusu, 1) << "a level drawn after candidates that missed";

  // A 5 x 5 level never delays by 6400 steps: the search draws every candidate and warns.
  const auto Pred = std::make_unique<orvela::TBludisteData>(Maze());
  Dialogs.QuestionAnswers.push_back(platform::TOdpoved::Ne);
  bool Otevreny = false;
  // A 5 x 5 maze with one scout and the MaxBodu delay: every candidate misses, a warning appears,
  // and Dalsi closes the still-open dialog.
  ASSERT_FALSE(Generate([&] { Fill("5", "5", 0, 0, 1, orvela::MaxBodu, "9"); },
                        [&] {
                          Otevreny = Dialog().isVisible();
                          QTest::mouseClick(Dialog().B_Storno, Qt::LeftButton);
                        })
                   .ForcedClose);
  EXPECT_TRUE(Otevreny);
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Zadna uroven nesplnila nejmensi zdrzeni!"));
  EXPECT_TRUE(orvela::StejnyObsah(*Pred, Maze()));
}

// "Jen zvedy do tohoto bludiste" keeps the open maze's walls, cells and figures and draws only
// new scouts, after its own with "Ponechat jeho zvedy": the scouts `level --into` draws, as one
// step that undo takes back to the saved maze and redo brings again.
TEST_F(GenerovaniTest, ScoutsIntoThisMazeAreOneStep) {
  // The starting level has 2 scouts, seed 4 and the model's default algorithm, at 21 x 15.
  auto Puvodni = std::make_unique<orvela::TBludiste>();
  orvela::TZadaniUrovne Z0;
  Z0.Zvedu = 2;
  ASSERT_EQ(orvela::GenerateUroven(*Puvodni, {21, 15}, 4, Z0).Vysledek, 0);
  ASSERT_EQ(Puvodni->PocetZvedu, 2);
  for (const bool Ponechat : {false, true}) {
    SCOPED_TRACE(Ponechat ? "keeping its scouts" : "new scouts only");
    // Nahrad with an empty name loads the level as a saved document, so the later undo can be
    // shown to return exactly to the saved state.
    Main.Dokument.Nahrad(*Puvodni, QString());
    ASSERT_FALSE(Main.Dokument.Neulozeno());
    bool Vypnuto = false;
    ASSERT_FALSE(Generate([&] {
                   // Size 80 x 80, algorithm 2 and braid 50 are set but then disabled. Only 3
                   // scouts, delay 2 and seed 11 reach the result, and the size stays 21 x 15.
                   Fill("80", "80", 2, 50, 3, 2, "11");
                   Dialog().CHB_JenZvedy->setChecked(true);
                   // Read after CHB_JenZvedy is checked: the maze-making fields turn off, while
                   // "Ponechat jeho zvedy" turns on.
                   Vypnuto = !Dialog().E_X->isEnabled() && !Dialog().E_Y->isEnabled() &&
                             !Dialog().CB_Algoritmus->isEnabled() &&
                             !Dialog().SE_Braid->isEnabled() &&
                             Dialog().CHB_PonechatZvedy->isEnabled();
                   Dialog().CHB_PonechatZvedy->setChecked(Ponechat);
                 }).ForcedClose);
    EXPECT_TRUE(Vypnuto) << "the fields that make a maze are not used";
    ASSERT_TRUE(Dialogs.Boxes.empty()) << Dialogs.Boxes[0].Text.toStdString();

    auto Model = std::make_unique<orvela::TBludiste>(*Puvodni);
    orvela::TZadaniUrovne Z;
    Z.Zvedu = 3;
    Z.MinZdrzeni = 2;
    Z.Pokusu = orvela::TF_Generovani::Pokusu;
    // With Ponechat the 2 existing scouts are kept and 3 are added, giving 5; without it the 3 new
    // scouts replace them.
    ASSERT_EQ(orvela::GenerateZvedy(*Model, 11, Z, Ponechat).Vysledek, 0);
    EXPECT_TRUE(orvela::StejnyObsah(*Model, Maze())) << "the scouts level --into draws";
    EXPECT_EQ(Maze().PocetZvedu, Ponechat ? 5 : 3);
    EXPECT_EQ(Maze().Sirka, 21);
    EXPECT_EQ(Maze().Vyska, 15);
    // The whole MaxRozmer by MaxRozmer cell array is compared, not just the 21 x 15 corner, so no
    // cell outside the maze may change either.
    const char16_t* Bunky = &Puvodni->Pole[0][0];
    EXPECT_TRUE(
        std::equal(Bunky, Bunky + orvela::MaxRozmer * orvela::MaxRozmer, &Maze().Pole[0][0]))
        << "the walls and cells stay";
    EXPECT_EQ(Maze().OrvelaX, Puvodni->OrvelaX);
    EXPECT_EQ(Maze().OrvelaY, Puvodni->OrvelaY);
    EXPECT_EQ(Maze().TelevizorX, Puvodni->TelevizorX);
    EXPECT_EQ(Maze().TelevizorY, Puvodni->TelevizorY);
    if (Ponechat) {
      // The kept scouts come first, in their original order, with the same position and the same
      // route, element by element.
      for (int I = 0; I < 2; ++I) {
        EXPECT_EQ(Maze().Zvedove[I].Pos, Puvodni->Zvedove[I].Pos);
        ASSERT_EQ(Maze().Zvedove[I].DelkaTrasy, Puvodni->Zvedove[I].DelkaTrasy);
        EXPECT_TRUE(std::equal(Puvodni->Zvedove[I].Trasa,
                               Puvodni->Zvedove[I].Trasa + Puvodni->Zvedove[I].DelkaTrasy,
                               Maze().Zvedove[I].Trasa))
            << "its own scouts first, as they were";
      }
    }
    EXPECT_GE(orvela::MeasureUroven(Maze()).Zdrzeni, 2);
    // Drawing scouts into the maze is a single undoable step named "Generovat zvedy".
    ASSERT_EQ(Main.Dokument.Kroky.count(), 1) << "one step";
    EXPECT_EQ(Main.Dokument.Kroky.undoText(), QStringLiteral("Generovat zvedy"));
    EXPECT_TRUE(Main.Dokument.Neulozeno());
    EXPECT_EQ(Main.L_DelkaCesty->text(), QStringLiteral("Seed: 11"));

    // Undo restores the saved level and clears the unsaved flag; redo brings the model's scouts
    // back.
    Main.PM_Undo->trigger();
    EXPECT_TRUE(orvela::StejnyObsah(*Puvodni, Maze()));
    EXPECT_FALSE(Main.Dokument.Neulozeno()) << "undone to the saved maze";
    Main.PM_Redo->trigger();
    EXPECT_TRUE(orvela::StejnyObsah(*Model, Maze()));
    // Unchecked so the dialog leaves this pass in its default mode.
    Dialog().CHB_JenZvedy->setChecked(false);
  }

  // Without a maze open there is none to draw scouts into.
  Main.Dokument.Nahrad(orvela::TBludiste{}, QString());
  Dialogs.Boxes.clear();
  ASSERT_FALSE(Generate(
                   [&] {
                     Fill("80", "80", 0, 0, 3, 0, "1");
                     Dialog().CHB_JenZvedy->setChecked(true);
                   },
                   [&] { QTest::mouseClick(Dialog().B_Storno, Qt::LeftButton); })
                   .ForcedClose);
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Neplatne rozmery!"));
  EXPECT_EQ(Maze().Sirka, 0);
  EXPECT_EQ(Maze().PocetZvedu, 0);

  // More scouts than a maze takes beside its own: refused, the maze as it was.
  Main.Dokument.Nahrad(*Puvodni, QString());
  Dialogs.Boxes.clear();
  ASSERT_FALSE(Generate(
                   [&] {
                     // 63 new scouts plus the 2 kept make 65, one more than the dialog's scout
                     // limit of 64, so the request is refused.
                     Fill("80", "80", 0, 0, 63, 0, "1");
                     Dialog().CHB_JenZvedy->setChecked(true);
                     Dialog().CHB_PonechatZvedy->setChecked(true);
                   },
                   [&] { QTest::mouseClick(Dialog().B_Storno, Qt::LeftButton); })
                   .ForcedClose);
  ASSERT_EQ(Dialogs.Boxes.size(), 1u);
  EXPECT_EQ(Dialogs.Boxes[0].Text, QStringLiteral("Tolik zvedu se do bludiste nevejde!"));
  EXPECT_TRUE(orvela::StejnyObsah(*Puvodni, Maze()));
  // The refused request left no step on the undo stack.
  EXPECT_EQ(Main.Dokument.Kroky.count(), 0);
}

}  // namespace
}  // namespace ui_test
