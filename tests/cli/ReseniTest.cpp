// The real orvela-cli executable with the level's stored solution (its "Reseni:" line after the
// rows): play without moves plays it, check --solutions checks a set of levels.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/cli/CliSpust.h"

namespace {

using cli_test::Spust;
using cli_test::TBeh;
using cli_test::TSlozka;
using nlohmann::json;

// A corridor of 7 cells above an open row: the heroine at (0, 0), the television at (6, 0), a
// scout at (3, 0) that steps down to (3, 1) and back, so it stands on (3, 0) at even steps.
// Straight along the top is the fewest safe way, 6 steps; waiting on (3, 0) at step 4 is caught.
constexpr const char* Bludiste = "7 2\r\n&..@v..#\r\n.......\r\n";

// The maze with Dodatek after its rows, written into Slozka as Jmeno.
std::string Uloz(const TSlozka& Slozka, const std::string& Jmeno, const std::string& Dodatek) {
  const std::string Soubor = (Slozka / Jmeno).string();
  std::ofstream(Soubor, std::ios::binary) << Bludiste << Dodatek;
  return Soubor;
}

// ---------------------------------------------------------------------------------------------
// play without moves

struct TPripadPlay {
  const char* Nazev;
  std::string Dodatek;
  std::vector<std::string> Volby;  // after the file: moves, --json
  int Kod;
  std::string Out;
  std::string Err;  // a part of standard error; empty: none at all
};

class CliPlayStored : public ::testing::TestWithParam<TPripadPlay> {};

TEST_P(CliPlayStored, PlaysTheStoredSolutionUnlessMovesAreGiven) {
  TSlozka Slozka;
  std::vector<std::string> Argumenty{"play", Uloz(Slozka, "u.txt", GetParam().Dodatek)};
  Argumenty.insert(Argumenty.end(), GetParam().Volby.begin(), GetParam().Volby.end());
  const TBeh Beh = Spust(Argumenty);
  EXPECT_EQ(Beh.Kod, GetParam().Kod);
  EXPECT_EQ(Beh.Out, GetParam().Out);
  if (GetParam().Err.empty()) {
    EXPECT_EQ(Beh.Err, "");
  } else {
    EXPECT_NE(Beh.Err.find(GetParam().Err), std::string::npos) << Beh.Err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliPlayStored,
    ::testing::Values(
        TPripadPlay{"Reaches", "Reseni: >>>>>>\r\n", {}, 0, "Dosazeno za 6 kroku\n", ""},
        TPripadPlay{"AmongOtherLines",
                    "Nazev: Chodba\r\nPoznamka\r\nReseni:  v>>>>>>^ \r\n",
                    {},
                    0,
                    "Dosazeno za 8 kroku\n",
                    ""},
        TPripadPlay{"Caught", "Reseni: >>>.\r\n", {}, 1, "Chycena v kroku 4 na 3,0\n", ""},
        TPripadPlay{"CaughtAsJson",
                    "Reseni: >>>.\n",
                    {"--json"},
                    1,
                    "{\"result\":\"caught\",\"steps\":4,\"cell\":[3,0]}\n",
                    ""},
        TPripadPlay{"Unfinished", "Reseni: >>", {}, 1, "Nedokonceno po 2 krocich\n", ""},
        // A stored character that is no move is an invalid move there, as check --solutions
        // takes it.
        TPripadPlay{"OtherCharacter", "Reseni: >x>\r\n", {}, 1, "Neplatny tah v kroku 2\n", ""},
        TPripadPlay{
            "GivenMovesWin", "Reseni: >>>.\r\n", {">>>>>>"}, 0, "Dosazeno za 6 kroku\n", ""},
        TPripadPlay{
            "EmptyMovesAreMoves", "Reseni: >>>>>>\r\n", {""}, 1, "Nedokonceno po 0 krocich\n", ""},
        TPripadPlay{"NoSolution", "", {}, 2, "", "nema ulozene reseni"},
        TPripadPlay{"OnlyATitle", "Nazev: Chodba\r\n", {}, 2, "", "nema ulozene reseni"},
        TPripadPlay{
            "KeyNotAtTheLineStart", " Reseni: >>>>>>\r\n", {}, 2, "", "nema ulozene reseni"}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

// ---------------------------------------------------------------------------------------------
// check --solutions

// The set of levels: one whose solution holds, one beaten by a shorter safe way, one broken
// (caught), one without a solution, one the reader refuses.
struct TSada {
  TSlozka Slozka;
  std::string Plati = Uloz(Slozka, "plati.txt", "Nazev: Chodba\r\nReseni: >>>>>>\r\n");
  std::string Kratsi = Uloz(Slozka, "kratsi.txt", "Reseni: v>>>>>>^\r\n");
  std::string Selze = Uloz(Slozka, "selze.txt", "Reseni: >>>.\r\n");
  std::string Bez = Uloz(Slozka, "bez.txt", "");
  std::string Necitelny = (Slozka / "nic.txt").string();
};

struct TPripadSady {
  const char* Nazev;
  std::vector<std::string TSada::*> Soubory;
  int Kod;
};

class CliCheckSolutions : public ::testing::TestWithParam<TPripadSady> {};

TEST_P(CliCheckSolutions, OneLinePerFileAndTheWorstOutcome) {
  const TSada Sada;
  // Each file's own line.
  const auto Radek = [&](const std::string& Soubor) -> std::string {
    if (Soubor == Sada.Plati) {
      return Soubor + ": reseni plati: 6 kroku";
    }
    if (Soubor == Sada.Kratsi) {
      return Soubor + ": reseni plati: 8 kroku, existuje kratsi cesta: 6 kroku";
    }
    if (Soubor == Sada.Selze) {
      return Soubor + ": reseni selze v kroku 4: chycena na 3,0";
    }
    if (Soubor == Sada.Bez) {
      return Soubor + ": bez reseni";
    }
    return Soubor + ": soubor neexistuje";
  };
  std::vector<std::string> Argumenty{"check", "--solutions"};
  std::string Ocekavany;
  for (const auto Clen : GetParam().Soubory) {
    Argumenty.push_back(Sada.*Clen);
    Ocekavany += Radek(Sada.*Clen) + "\n";
  }
  const TBeh Beh = Spust(Argumenty);
  EXPECT_EQ(Beh.Out, Ocekavany);
  EXPECT_EQ(Beh.Kod, GetParam().Kod);
  // Only an unreadable file is reported on standard error.
  EXPECT_EQ(Beh.Err.find("nic.txt") != std::string::npos, GetParam().Kod == 2) << Beh.Err;
}

INSTANTIATE_TEST_SUITE_P(
    Sets, CliCheckSolutions,
    ::testing::Values(
        TPripadSady{"AllHold", {&TSada::Plati, &TSada::Plati}, 0},
        TPripadSady{"OneBrokenOneBeaten", {&TSada::Plati, &TSada::Selze, &TSada::Kratsi}, 1},
        TPripadSady{"Beaten", {&TSada::Kratsi}, 1}, TPripadSady{"Broken", {&TSada::Selze}, 1},
        TPripadSady{"Missing", {&TSada::Plati, &TSada::Bez}, 1},
        TPripadSady{"UnreadableAmongThem", {&TSada::Selze, &TSada::Necitelny, &TSada::Plati}, 2}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

TEST(CliCheckSolutionsJson, OneObjectPerFile) {
  const TSada Sada;
  const TBeh Beh = Spust({"check", "--solutions", "--json", Sada.Plati, Sada.Kratsi, Sada.Selze,
                          Sada.Bez, Sada.Necitelny});
  EXPECT_EQ(Beh.Kod, 2);
  std::vector<json> Radky;
  std::size_t Od = 0;
  for (std::size_t Lf = Beh.Out.find('\n'); Lf != std::string::npos;
       Od = Lf + 1, Lf = Beh.Out.find('\n', Od)) {
    Radky.push_back(json::parse(Beh.Out.substr(Od, Lf - Od)));
  }
  EXPECT_EQ(Od, Beh.Out.size());
  ASSERT_EQ(Radky.size(), 5u) << Beh.Out;
  EXPECT_EQ(Radky[0],
            json({{"file", Sada.Plati}, {"solution", "valid"}, {"steps", 6}, {"fewest", 6}}));
  EXPECT_EQ(Radky[1],
            json({{"file", Sada.Kratsi}, {"solution", "shorter"}, {"steps", 8}, {"fewest", 6}}));
  EXPECT_EQ(Radky[2], json({{"file", Sada.Selze},
                            {"solution", "fails"},
                            {"steps", 4},
                            {"fewest", 6},
                            {"reason", "Reseni selze v kroku 4: chycena na 3,0"},
                            {"cell", {3, 0}}}));
  EXPECT_EQ(Radky[3],
            json({{"file", Sada.Bez}, {"solution", "none"}, {"steps", -1}, {"fewest", 6}}));
  EXPECT_EQ(Radky[4], json({{"file", Sada.Necitelny}, {"error", "soubor neexistuje"}}));
}

// Without --solutions check is as it was: the solution is not looked at.
TEST(CliCheckSolutionsJson, PlainCheckIgnoresTheSolution) {
  const TSada Sada;
  const TBeh Beh = Spust({"check", Sada.Selze});
  EXPECT_EQ(Beh.Kod, 0);
  EXPECT_EQ(Beh.Out, Sada.Selze + ": 7x2, 1 zvedu, delka cesty 7\n");
}

}  // namespace
