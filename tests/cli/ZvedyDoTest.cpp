// The real orvela-cli executable drawing scouts into a maze of one's own: level --into keeps the
// file's walls, figures and lines after the rows (and its scouts with --keep-scouts), meets the
// targets and writes the same bytes for a seed on any number of threads.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "maze/Blud.h"
#include "tests/cli/CliSpust.h"

namespace {

namespace fs = std::filesystem;
using cli_test::PrectiSoubor;
using cli_test::Spust;
using cli_test::TBeh;
using cli_test::TSlozka;
using nlohmann::json;
using orvela::TBludiste;
using orvela::TPoint;

// A braided 25 x 25 maze of generate with the heroine and the television moved off their usual
// cells, two scouts of its own (one patrols, one stands) and a title after the rows, written
// into Slozka.
std::string VlastniBludiste(const TSlozka& Slozka) {
  const fs::path Zaklad = Slozka / "zaklad.txt";
  const TBeh Beh =
      Spust({"generate", "25", "25", "--seed", "8", "--braid", "60", "-o", Zaklad.string()});
  EXPECT_EQ(Beh.Kod, 0) << Beh.Err;
  auto B = std::make_unique<TBludiste>();
  EXPECT_EQ(B->LoadFromFile(Zaklad), 0);
  EXPECT_EQ(B->SetOrvela({2, 22}), 0);
  EXPECT_EQ(B->SetTelevizor({22, 2}), 0);
  EXPECT_EQ(B->Pole[4][4], u'.');
  EXPECT_EQ(B->Pole[20][20], u'.');
  B->AddZved({4, 4}, u"<");
  B->AddZved({20, 20}, u"");
  B->Dodatek = "Nazev: Vlastni\r\n";
  const fs::path Soubor = Slozka / "vlastni.txt";
  B->SaveToFile(Soubor);
  return Soubor.string();
}

struct TPripadDo {
  const char* Nazev;
  std::vector<std::string> Volby;
  bool Ponechat;
  int Novych;
  int MinKroku;
  int MinZdrzeni;
  int Pokusu;  // the tries the search takes for seed 21
};

class CliLevelInto : public ::testing::TestWithParam<TPripadDo> {};

TEST_P(CliLevelInto, KeepsTheMazeMeetsTheTargetsAndIsTheSameOnEveryThreadCount) {
  const TPripadDo& P = GetParam();
  TSlozka Slozka;
  const std::string Vlastni = VlastniBludiste(Slozka);
  const auto Beh = [&](const std::string& Jmeno, const char* Vlaken) {
    std::vector<std::string> Argumenty{"level",  "--into", Vlastni, "--seed",
                                       "21",     "--json", "-o",    (Slozka / Jmeno).string(),
                                       "--jobs", Vlaken};
    Argumenty.insert(Argumenty.end(), P.Volby.begin(), P.Volby.end());
    return Spust(Argumenty);
  };
  const TBeh Jedno = Beh("u1.txt", "1");
  ASSERT_EQ(Jedno.Kod, 0) << Jedno.Err;
  EXPECT_EQ(Jedno.Err, "");
  const json J = json::parse(Jedno.Out);
  EXPECT_EQ(J.at("seed"), 21);
  EXPECT_EQ(J.at("tries"), P.Pokusu);

  auto Puvodni = std::make_unique<TBludiste>();
  auto Nova = std::make_unique<TBludiste>();
  ASSERT_EQ(Puvodni->LoadFromFile(Vlastni), 0);
  ASSERT_EQ(Nova->LoadFromFile(Slozka / "u1.txt"), 0);
  // Walls, cells, figures and the lines after the rows as they were.
  ASSERT_EQ(Nova->Sirka, Puvodni->Sirka);
  ASSERT_EQ(Nova->Vyska, Puvodni->Vyska);
  for (int x = 0; x < Nova->Sirka; ++x) {
    for (int y = 0; y < Nova->Vyska; ++y) {
      EXPECT_EQ(Nova->Pole[x][y], Puvodni->Pole[x][y]) << x << "," << y;
    }
  }
  EXPECT_EQ((TPoint{Nova->OrvelaX, Nova->OrvelaY}), (TPoint{2, 22}));
  EXPECT_EQ((TPoint{Nova->TelevizorX, Nova->TelevizorY}), (TPoint{22, 2}));
  EXPECT_EQ(Nova->Dodatek, "Nazev: Vlastni\r\n");
  // The file's scouts when kept (the file lists scouts by their start cells, row by row, so
  // their order in the table is not the file's to keep), then the new ones, each on a free
  // cell of its own.
  const int Ponechanych = P.Ponechat ? Puvodni->PocetZvedu : 0;
  ASSERT_EQ(Nova->PocetZvedu, Ponechanych + P.Novych);
  std::vector<bool> Ponechany(static_cast<std::size_t>(Nova->PocetZvedu), false);
  for (int i = 0; i < Ponechanych; ++i) {
    const orvela::TZved& Z = Puvodni->Zvedove[i];
    int Nalezen = -1;
    for (int j = 0; j < Nova->PocetZvedu; ++j) {
      Nalezen = Nova->Zvedove[j].Pos == Z.Pos ? j : Nalezen;
    }
    ASSERT_GE(Nalezen, 0) << i;
    Ponechany[static_cast<std::size_t>(Nalezen)] = true;
    const orvela::TZved& N = Nova->Zvedove[Nalezen];
    ASSERT_EQ(N.DelkaTrasy, Z.DelkaTrasy) << i;
    for (int k = 0; k < Z.DelkaTrasy; ++k) {
      EXPECT_EQ(N.Trasa[k], Z.Trasa[k]) << i << " " << k;
    }
  }
  for (int i = 0; i < Nova->PocetZvedu; ++i) {
    const orvela::TZved& Z = Nova->Zvedove[i];
    for (int j = 0; j < i; ++j) {
      EXPECT_FALSE(Z.Pos == Nova->Zvedove[j].Pos) << i << " " << j;
    }
    if (Ponechany[static_cast<std::size_t>(i)]) {
      continue;
    }
    EXPECT_EQ(Nova->Pole[Z.Pos.X][Z.Pos.Y], u'.') << i;
    EXPECT_FALSE(Z.Pos == (TPoint{2, 22})) << i;
    EXPECT_FALSE(Z.Pos == (TPoint{22, 2})) << i;
    EXPECT_GE(Z.DelkaTrasy, 1) << i;
    EXPECT_LE(Z.DelkaTrasy, 8) << i;
    for (int k = 0; k < Z.DelkaTrasy; ++k) {
      EXPECT_EQ(Nova->Pole[Z.Trasa[k].X][Z.Trasa[k].Y], u'.') << i << " " << k;
    }
  }
  // The targets, measured again on the written file, and the figures printed.
  const int Kroku = Nova->FindBezpecnaCesta().Kroku;
  const int Zdrzeni = Kroku - (Nova->FindCesta().Delka - 1);
  EXPECT_EQ(J.at("steps"), Kroku);
  EXPECT_EQ(J.at("delay"), Zdrzeni);
  EXPECT_GE(Kroku, P.MinKroku);
  EXPECT_GE(Zdrzeni, P.MinZdrzeni);

  // The same bytes and figures on 4 threads, and without --jobs.
  const std::string Bajty = PrectiSoubor(Slozka / "u1.txt");
  const TBeh Ctyri = Beh("u4.txt", "4");
  EXPECT_EQ(Ctyri.Kod, 0) << Ctyri.Err;
  EXPECT_EQ(Ctyri.Out, Jedno.Out);
  EXPECT_EQ(PrectiSoubor(Slozka / "u4.txt"), Bajty);
  std::vector<std::string> Vychozi{"level", "--into", Vlastni, "--seed", "21"};
  Vychozi.insert(Vychozi.end(), P.Volby.begin(), P.Volby.end());
  EXPECT_EQ(Spust(Vychozi).Out, Bajty);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliLevelInto,
    ::testing::Values(
        TPripadDo{"NewScoutsOnly", {"--scouts", "6", "--min-steps", "50"}, false, 6, 50, 0, 4},
        TPripadDo{"KeptScoutsFirst",
                  {"--scouts", "5", "--keep-scouts", "--min-delay", "3"},
                  true,
                  5,
                  0,
                  3,
                  4},
        // The winner comes 42 tries later, after many candidates measured at once on 4 threads.
        TPripadDo{"MetLate",
                  {"--scouts", "24", "--min-delay", "24", "--tries", "400"},
                  false,
                  24,
                  0,
                  24,
                  42},
        TPripadDo{"NoScoutsRemovesTheFilesOnes", {}, false, 0, 0, 0, 1}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

// The search that meets nothing writes nothing, the same on any number of threads.
TEST(CliLevelIntoOutcome, NoCandidateMeetsTheTargets) {
  TSlozka Slozka;
  const std::string Vlastni = VlastniBludiste(Slozka);
  for (const char* Vlaken : {"1", "3"}) {
    const fs::path Vystup = Slozka / "u.txt";
    const TBeh Beh =
        Spust({"level", "--into", Vlastni, "--scouts", "2", "--min-delay", "100000", "--tries",
               "30", "--seed", "1", "--jobs", Vlaken, "-o", Vystup.string()});
    EXPECT_EQ(Beh.Kod, 1) << Vlaken;
    EXPECT_EQ(Beh.Out, "");
    EXPECT_NE(Beh.Err.find("Zadny z 30 pokusu"), std::string::npos) << Beh.Err;
    EXPECT_FALSE(fs::exists(Vystup));
  }
}

struct TChybaDo {
  const char* Nazev;
  std::vector<std::string> Argumenty;  // "VLASTNI" stands for the own maze's file
  std::string Zprava;
};

class CliLevelIntoWrongUsage : public ::testing::TestWithParam<TChybaDo> {};

TEST_P(CliLevelIntoWrongUsage, SaidInCzechWithExit2) {
  TSlozka Slozka;
  const std::string Vlastni = VlastniBludiste(Slozka);
  std::vector<std::string> Argumenty = GetParam().Argumenty;
  for (std::string& A : Argumenty) {
    A = A == "VLASTNI" ? Vlastni : A == "NIC" ? (Slozka / "nic.txt").string() : A;
  }
  const TBeh Beh = Spust(Argumenty);
  EXPECT_EQ(Beh.Kod, 2);
  EXPECT_EQ(Beh.Out, "");
  EXPECT_NE(Beh.Err.find(GetParam().Zprava), std::string::npos) << Beh.Err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliLevelIntoWrongUsage,
    ::testing::Values(
        TChybaDo{"SizeWithInto", {"level", "9", "9", "--into", "VLASTNI"}, "nelze pouzit spolu"},
        TChybaDo{"AlgorithmWithInto",
                 {"level", "--into", "VLASTNI", "--algorithm", "prim"},
                 "--algorithm a --into nelze pouzit spolu"},
        TChybaDo{"KeepWithoutInto",
                 {"level", "9", "9", "--scouts", "1", "--keep-scouts"},
                 "volba --keep-scouts potrebuje volbu --into"},
        TChybaDo{"HeightMissing", {"level", "9", "--scouts", "1"}, "chybi povinny argument VYSKA"},
        TChybaDo{"UnreadableFile", {"level", "--into", "NIC", "--scouts", "1"}, "neexistuje"},
        TChybaDo{"TooManyWithTheKeptOnes",
                 {"level", "--into", "VLASTNI", "--keep-scouts", "--scouts", "63"},
                 "pridat nejvys 62"},
        TChybaDo{"JsonToStandardOutput",
                 {"level", "--into", "VLASTNI", "--json"},
                 "vystupni soubor (-o)"}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

}  // namespace
