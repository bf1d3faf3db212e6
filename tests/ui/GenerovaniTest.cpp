// The dialog of "Generovat bludiste...": its fields, the maze of a given seed, algorithm and
// braid, a fresh seed shown, levels with scouts to a least delay, and the refusals.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "maze/Generator.h"
#include "maze/Uroven.h"
#include "tests/support/ModalRun.h"
#include "tests/ui/MainFixture.h"
#include "ui/Generovani.h"

namespace ui_test {
namespace {

class GenerovaniTest : public MainWindowTest {
 protected:
  orvela::TF_Generovani& Dialog() { return *Main.F_Generovani; }

  // The dialog filled by Vyplnit, then "Generovat" clicked; Dalsi runs in the dialog after it.
  testing_support::TModalRun Generate(const std::function<void()>& Vyplnit,
                                      const std::function<void()>& Dalsi = {}) {
    return testing_support::RunModal(
        Dialog(), [&] { Main.MI_Generate->trigger(); },
        [&] {
          Vyplnit();
          QTest::mouseClick(Dialog().B_Generovat, Qt::LeftButton);
          if (Dalsi) {
            Dalsi();
          }
        });
  }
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
  for (const auto& P : Pripady) {
    SCOPED_TRACE(P.Algoritmus);
    Dialogs.QuestionAnswers.push_back(platform::TOdpoved::Ne);  // the previous one is unsaved
    ASSERT_FALSE(
        Generate([&] { Fill("21", "15", P.Algoritmus, P.Braid, 0, 0, "12345"); }).ForcedClose);
    auto Model = std::make_unique<orvela::TBludiste>();
    ASSERT_EQ(orvela::GenerateBludiste(*Model, {21, 15}, 12345, P.Model, P.Braid), 0);
    EXPECT_TRUE(orvela::StejnyObsah(*Model, *Main.Dokument.Bludiste));
    EXPECT_EQ(Main.Pohled->Zobrazeni().Data.Sirka, 21) << "redrawn";
    EXPECT_EQ(Main.Pohled->Zobrazeni().Data.TelevizorX, Model->TelevizorX);
    EXPECT_EQ(Main.Pohled->Zobrazeni().Data.TelevizorY, Model->TelevizorY);
    EXPECT_EQ(Main.L_DelkaCesty->text(), QStringLiteral("Seed: 12345"));
    EXPECT_EQ(Main.windowTitle(), QStringLiteral("Orvela*")) << "unsaved from the start";
  }
  EXPECT_TRUE(Dialogs.Boxes.empty());
}

TEST_F(GenerovaniTest, EmptySeedDrawsAFreshOneAndShowsIt) {
  ASSERT_FALSE(Generate([&] { Fill("15", "15", 0, 0, 0, 0, ""); }).ForcedClose);
  const QString Popis = Main.L_DelkaCesty->text();
  ASSERT_TRUE(Popis.startsWith(QStringLiteral("Seed: "))) << Popis.toStdString();
  bool Ok = false;
  const std::uint64_t Seed = Popis.mid(6).toULongLong(&Ok);
  ASSERT_TRUE(Ok) << Popis.toStdString();
  EXPECT_EQ(Seed, Main.F_Generovani->Semeno());
  auto Model = std::make_unique<orvela::TBludiste>();
  ASSERT_EQ(orvela::GenerateBludiste(*Model, {15, 15}, Seed), 0);
  EXPECT_TRUE(orvela::StejnyObsah(*Model, *Main.Dokument.Bludiste)) << "the seed shown is its";
  EXPECT_TRUE(Dialog().E_Seed->text().isEmpty());
}

TEST_F(GenerovaniTest, ScoutsMakeALevelWithTheLeastDelay) {
  ASSERT_FALSE(Generate([&] { Fill("15", "15", 1, 20, 4, 3, "77"); }).ForcedClose);
  EXPECT_TRUE(Dialogs.Boxes.empty());
  orvela::TBludiste& B = *Main.Dokument.Bludiste;
  EXPECT_EQ(B.PocetZvedu, 4);
  const orvela::TFiguryUrovne F = orvela::MeasureUroven(B);
  EXPECT_GE(F.Zdrzeni, 3);
  auto Model = std::make_unique<orvela::TBludiste>();
  orvela::TZadaniUrovne Z;
  Z.Zvedu = 4;
  Z.Algoritmus = orvela::TAlgoritmus::Backtracker;
  Z.Braid = 20;
  Z.MinZdrzeni = 3;
  ASSERT_EQ(orvela::GenerateUroven(*Model, {15, 15}, 77, Z).Vysledek, 0);
  EXPECT_TRUE(orvela::StejnyObsah(*Model, B)) << "the level `level` makes";
  EXPECT_EQ(Main.L_DelkaCesty->text(), QStringLiteral("Seed: 77"));
}

TEST_F(GenerovaniTest, RefusalsKeepTheDialogOpenAndTheMaze) {
  MakeCorridor();
  const auto Pred = std::make_unique<orvela::TBludisteData>(*Main.Dokument.Bludiste);
  struct TOdmitnuti {
    const char* X;
    const char* Y;
    int Zvedu;
    const char* Text;
  };
  const TOdmitnuti Pripady[] = {
      {"0", "5", 0, "Neplatne rozmery!"},
      {"5", "81", 0, "Neplatne rozmery!"},
      {"", "5", 0, "Neplatne rozmery!"},
      // A 1 x 1 maze has no cell for a scout.
      {"1", "1", 3, "Tolik zvedu se do bludiste nevejde!"},
  };
  for (const TOdmitnuti& P : Pripady) {
    SCOPED_TRACE(P.Text);
    Dialogs.Boxes.clear();
    bool Otevreny = false;
    const testing_support::TModalRun Run =
        Generate([&] { Fill(P.X, P.Y, 0, 0, P.Zvedu, 0, "5"); },
                 [&] {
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

}  // namespace
}  // namespace ui_test
