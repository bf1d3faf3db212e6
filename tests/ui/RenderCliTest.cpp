// The picture orvela-cli render writes, pixel for pixel the main window's surface after the same
// commands: "Otevrit" of the file, then "Nalezt cestu" (or "Cesta mimo zvedy", or "Nejmene
// prekazek k odstraneni"), then "Vpred" up to the step; cropped to the maze and scaled as asked.
// ORVELA_CLI is the executable, ORVELA_EXAMPLES the folder of the example mazes.
#include <QAction>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "tests/ui/MainFixture.h"

namespace ui_test {
namespace {

enum class TRezim { Otevreno, Cesta, Krok };
// The search before the steps: the find-path command, the way past the scouts, the fewest
// obstacles, the path search's spread, the reach in time.
enum class THledani { Cesta, Bezpecne, Prekazky, Sireni, Dosah };

struct TObraz {
  std::string Nazev;
  const char* Soubor;
  TRezim Rezim;
  int Krok;  // for TRezim::Krok, 0-based
  int Kod;   // orvela-cli's exit status
  THledani Hledani = THledani::Cesta;
  int Meritko = 1;
  bool Orez = false;
};

void PrintTo(const TObraz& P, std::ostream* Out) {
  *Out << P.Nazev;
}

// Each example with no option, --path and a few steps: the first, some inside the path or the
// patrols and the last.
std::vector<TObraz> Pripady() {
  struct TSoubor {
    const char* Nazev;
    const char* Soubor;
    std::vector<int> Kroky;
    int KodCesty;
  };
  const TSoubor Soubory[] = {
      {"small", "small.txt", {0, 1, 12, 25}, 0},        // no scouts, a path of 26 cells
      {"scouts", "scouts.txt", {0, 1, 4, 7}, 0},        // three scouts, steps 0..7
      {"labyrinth", "labyrinth.txt", {0, 80, 160}, 0},  // a path of 161 cells
      {"no_path", "no_path.txt", {}, 1},
  };
  std::vector<TObraz> P;
  for (const TSoubor& S : Soubory) {
    P.push_back({std::string(S.Nazev) + "_opened", S.Soubor, TRezim::Otevreno, 0, 0});
    P.push_back({std::string(S.Nazev) + "_path", S.Soubor, TRezim::Cesta, 0, S.KodCesty});
    for (const int K : S.Kroky) {
      P.push_back(
          {std::string(S.Nazev) + "_step" + std::to_string(K), S.Soubor, TRezim::Krok, K, 0});
    }
  }
  // The other two timelines, whole and stepped, and pictures cropped and scaled.
  P.push_back({"scouts_safe", "scouts.txt", TRezim::Cesta, 0, 0, THledani::Bezpecne});
  for (const int K : {0, 8, 21}) {
    P.push_back({"scouts_safe_step" + std::to_string(K), "scouts.txt", TRezim::Krok, K, 0,
                 THledani::Bezpecne});
  }
  P.push_back({"no_path_obstacles", "no_path.txt", TRezim::Cesta, 0, 0, THledani::Prekazky});
  for (const int K : {0, 6, 10}) {
    P.push_back({"no_path_obstacles_step" + std::to_string(K), "no_path.txt", TRezim::Krok, K, 0,
                 THledani::Prekazky});
  }
  P.push_back({"small_spread", "small.txt", TRezim::Cesta, 0, 0, THledani::Sireni});
  for (const int K : {0, 12, 25}) {
    P.push_back({"small_spread_step" + std::to_string(K), "small.txt", TRezim::Krok, K, 0,
                 THledani::Sireni});
  }
  P.push_back({"no_path_spread", "no_path.txt", TRezim::Cesta, 0, 1, THledani::Sireni});
  P.push_back({"scouts_reach", "scouts.txt", TRezim::Cesta, 0, 0, THledani::Dosah});
  for (const int K : {0, 8, 21}) {
    P.push_back({"scouts_reach_step" + std::to_string(K), "scouts.txt", TRezim::Krok, K, 0,
                 THledani::Dosah});
  }
  P.push_back({"small_path_crop", "small.txt", TRezim::Cesta, 0, 0, THledani::Cesta, 1, true});
  P.push_back(
      {"scouts_step3_scale3_crop", "scouts.txt", TRezim::Krok, 3, 0, THledani::Cesta, 3, true});
  P.push_back({"small_opened_scale2", "small.txt", TRezim::Otevreno, 0, 0, THledani::Cesta, 2});
  return P;
}

class RenderCliTest : public MainWindowTest, public ::testing::WithParamInterface<TObraz> {};

TEST_P(RenderCliTest, PictureIsTheWindowsSurface) {
  const TObraz& P = GetParam();
  const QString Maze = QStringLiteral(ORVELA_EXAMPLES "/") + QString::fromLatin1(P.Soubor);
  QTemporaryDir Slozka;
  ASSERT_TRUE(Slozka.isValid());
  const QString Png = Slozka.filePath(QStringLiteral("obraz.png"));

  QStringList Argumenty{QStringLiteral("render"), Maze, QStringLiteral("-o"), Png};
  if (P.Hledani == THledani::Bezpecne) {
    Argumenty << QStringLiteral("--safe");
  } else if (P.Hledani == THledani::Prekazky) {
    Argumenty << QStringLiteral("--obstacles");
  } else if (P.Hledani == THledani::Sireni) {
    Argumenty << QStringLiteral("--spread");
  } else if (P.Hledani == THledani::Dosah) {
    Argumenty << QStringLiteral("--reach");
  } else if (P.Rezim == TRezim::Cesta) {
    Argumenty << QStringLiteral("--path");
  }
  if (P.Rezim == TRezim::Krok) {
    Argumenty << QStringLiteral("--step") << QString::number(P.Krok);
  }
  if (P.Meritko != 1) {
    Argumenty << QStringLiteral("--scale") << QString::number(P.Meritko);
  }
  if (P.Orez) {
    Argumenty << QStringLiteral("--crop");
  }
  QProcess Cli;
  Cli.start(QStringLiteral(ORVELA_CLI), Argumenty);
  ASSERT_TRUE(Cli.waitForFinished(60000)) << Cli.errorString().toStdString();
  ASSERT_EQ(Cli.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(Cli.exitCode(), P.Kod) << Cli.readAllStandardError().toStdString();
  const QImage Obraz = QImage(Png, "PNG").convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(Obraz.isNull());

  auto Model = std::make_unique<orvela::TBludiste>();
  ASSERT_EQ(Model->LoadFromFile(Maze.toStdString()), 0);
  Dialogs.OpenAnswers.push_back(Maze);
  Main.MI_Open->trigger();
  ASSERT_EQ(Main.Dokument.Bludiste->Sirka, Model->Sirka);
  ASSERT_EQ(Main.Dokument.Bludiste->Vyska, Model->Vyska);
  if (P.Rezim != TRezim::Otevreno) {
    switch (P.Hledani) {
      case THledani::Cesta:
        Main.MI_FindCesta->trigger();
        break;
      case THledani::Bezpecne:
        Main.MI_FindBezpecnaCesta->trigger();
        break;
      case THledani::Prekazky:
        Main.MI_FindPrekazky->trigger();
        break;
      case THledani::Sireni:
        Main.MI_FindSireni->trigger();
        break;
      case THledani::Dosah:
        Main.MI_FindDosah->trigger();
        break;
    }
  }
  if (P.Rezim == TRezim::Krok) {
    for (int i = 0; i <= P.Krok; ++i) {
      Main.B_Vpred->click();
    }
  }
  EXPECT_EQ(Dialogs.Boxes.size(), P.Kod == 0 ? 0u : 1u) << "the window warns of no path only";
  QImage Okno = platform::WrapImage(std::as_const(Main.DXD_Main->Surface().Image())).copy();
  if (P.Orez) {
    Okno = Okno.copy(0, 0, 10 * Model->Sirka + 1, 10 * Model->Vyska + 1);
  }
  if (P.Meritko != 1) {
    Okno = Okno.scaled(Okno.size() * P.Meritko, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }

  ASSERT_EQ(Obraz.size(), Okno.size());
  int Ruznych = 0;
  std::string Prvni;
  for (int Y = 0; Y < Okno.height(); ++Y) {
    const QRgb* A = reinterpret_cast<const QRgb*>(Obraz.constScanLine(Y));
    const QRgb* B = reinterpret_cast<const QRgb*>(Okno.constScanLine(Y));
    for (int X = 0; X < Okno.width(); ++X) {
      if ((A[X] & 0xFFFFFF) != (B[X] & 0xFFFFFF)) {
        if (Ruznych++ == 0) {
          Prvni = "(" + std::to_string(X) + ", " + std::to_string(Y) + ")";
        }
      }
    }
  }
  EXPECT_EQ(Ruznych, 0) << "pixels differ, the first at " << Prvni;
}

INSTANTIATE_TEST_SUITE_P(Examples, RenderCliTest, ::testing::ValuesIn(Pripady()),
                         [](const auto& Info) { return Info.param.Nazev; });

}  // namespace
}  // namespace ui_test
