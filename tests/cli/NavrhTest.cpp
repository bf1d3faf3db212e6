// The real orvela-cli executable's level-design commands: play, danger, stats, level, and
// generate's kinds of maze, on maze files written by the model into a temporary folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "maze/Blud.h"
#include "maze/Hlidky.h"
#include "tests/cli/CliSpust.h"
#include "tests/support/maze/MazeBuilders.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using orvela::TBludiste;
using orvela::TPoint;

using cli_test::PrectiSoubor;
using cli_test::Spust;
using cli_test::TBeh;
using cli_test::TSlozka;

using orvela::test::TZvedZadani;

// A maze from its rows and scouts, as MazeFromRows builds it, saved by the model into Slozka as
// Jmeno.
std::string Uloz(const TSlozka& Slozka, const std::string& Jmeno,
                 const std::vector<std::string>& Radky,
                 const std::vector<TZvedZadani>& Zvedove = {}) {
  // The maze goes through the model's own SaveToFile, so every command under test reads a file in
  // exactly the form the model writes, and the path comes back as a string ready to pass to Spust.
  const fs::path Soubor = Slozka / Jmeno;
  orvela::test::MazeFromRows(Radky, Zvedove)->SaveToFile(Soubor);
  return Soubor.string();
}

// ---------------------------------------------------------------------------------------------
// Usage

TEST(NavrhUsage, HelpAndManualPageCoverTheCommandsAndTheirOptions) {
  // ASSERT stops the test at once if the manual page cannot be read, instead of reporting a
  // separate failed search for every command and option.
  const std::string Manual = PrectiSoubor(ORVELA_CLI_MAN);
  ASSERT_FALSE(Manual.empty());
  const std::string Prehled = Spust({"--help"}).Out;
  // Each command is checked in three places: it must appear in the general help, in the manual as
  // a ".B" heading, and in its own --help, which must exit 0 and contain that command's usage
  // line.
  for (const char* Prikaz : {"play", "danger", "stats", "level", "generate"}) {
    EXPECT_NE(Prehled.find(Prikaz), std::string::npos) << Prikaz;
    EXPECT_NE(Manual.find(std::string(".B ") + Prikaz), std::string::npos) << Prikaz;
    const TBeh Pomoc = Spust({Prikaz, "--help"});
    EXPECT_EQ(Pomoc.Kod, 0);
    EXPECT_NE(Pomoc.Out.find(std::string("Pouziti: orvela-cli ") + Prikaz), std::string::npos);
    // Walks every "--" in the command's help. The option name runs from after the two dashes to
    // the first space, comma or newline. If none follows, Konec is npos and substr simply takes
    // the rest of the text.
    for (std::size_t I = Pomoc.Out.find("--"); I != std::string::npos;
         I = Pomoc.Out.find("--", I + 2)) {
      const std::size_t Konec = Pomoc.Out.find_first_of(" ,\n", I);
      // Example: "--min-delay N" gives Volba "min-delay", Roff "min\-delay", and the manual is
      // searched for "\-\-min\-delay".
      std::string Volba = Pomoc.Out.substr(I + 2, Konec - I - 2);
      // The manual writes every '-' as "\-".
      std::string Roff;
      for (const char C : Volba) {
        Roff += C == '-' ? std::string("\\-") : std::string(1, C);
      }
      EXPECT_NE(Manual.find("\\-\\-" + Roff), std::string::npos) << Prikaz << " --" << Volba;
    }
  }
  // The loop only checks the options a help text does list, so these two lines also require
  // level's and generate's help to list these options at all.
  EXPECT_NE(Spust({"level", "--help"}).Out.find("--min-delay"), std::string::npos);
  EXPECT_NE(Spust({"generate", "--help"}).Out.find("--braid"), std::string::npos);
}

// One wrong call. Nazev becomes the test's name through the instantiation's lambda, so it must be
// unique and a valid gtest name.
struct TChybneVolani {
  const char* Nazev;
  std::vector<std::string> Argumenty;
};

class NavrhWrongUsage : public ::testing::TestWithParam<TChybneVolani> {};

// Every wrong call must exit with status 2, print nothing on standard output, and put a message
// starting "orvela-cli: " on standard error.
TEST_P(NavrhWrongUsage, PrintsUsageAndExits2) {
  const TBeh Beh = Spust(GetParam().Argumenty);
  EXPECT_EQ(Beh.Kod, 2);
  EXPECT_EQ(Beh.Out, "");
  EXPECT_NE(Beh.Err.find("orvela-cli: "), std::string::npos) << Beh.Err;
}

// Covers missing operands, --csv together with --json, an unknown algorithm, braid above 100 or
// below 0, 65 scouts, zero tries, a negative delay, a width of 81, level's --json without -o, and
// a 1 x 3 maze asked for 2 scouts.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavrhWrongUsage,
    ::testing::Values(
        TChybneVolani{"PlayWithoutMoves", {"play", "a.txt"}},
        TChybneVolani{"DangerWithoutFile", {"danger"}},
        TChybneVolani{"StatsCsvAndJson", {"stats", "--csv", "--json", "a.txt"}},
        TChybneVolani{"UnknownAlgorithm", {"generate", "5", "5", "--algorithm", "eller"}},
        TChybneVolani{"BraidAbove100", {"generate", "5", "5", "--braid", "101"}},
        TChybneVolani{"NegativeBraid", {"generate", "5", "5", "--braid", "-1"}},
        TChybneVolani{"LevelWithoutScouts", {"level", "9", "9"}},
        TChybneVolani{"LevelTooManyScouts", {"level", "9", "9", "--scouts", "65"}},
        TChybneVolani{"LevelNoTries", {"level", "9", "9", "--scouts", "1", "--tries", "0"}},
        TChybneVolani{"LevelNegativeDelay",
                      {"level", "9", "9", "--scouts", "1", "--min-delay", "-2"}},
        TChybneVolani{"LevelSizeOutOfRange", {"level", "81", "9", "--scouts", "1"}},
        TChybneVolani{"LevelJsonWithoutFile", {"level", "9", "9", "--scouts", "1", "--json"}},
        TChybneVolani{"LevelNotEnoughCells", {"level", "1", "3", "--scouts", "2", "--seed", "1"}}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

// ---------------------------------------------------------------------------------------------
// play

struct TPripadHry {
  const char* Nazev;
  std::vector<std::string> Radky;
  std::vector<TZvedZadani> Zvedove;
  // The moves passed to play; '.' stands still for a step.
  std::string Tahy;
  // The expected text line, without its newline.
  std::string Radek;
  std::string Vysledek;
  int Kroku;
  TPoint Bunka;
  // The exit status expected from both the text run and the JSON run: 0 only when the television
  // is reached.
  int Kod;
};

class NavrhPlay : public ::testing::TestWithParam<TPripadHry> {};

// The same file is played twice, once as text and once with --json. The text run must print
// exactly one line and nothing on standard error, and both runs must give the same exit status.
TEST_P(NavrhPlay, LineJsonAndExitStatus) {
  const TPripadHry& P = GetParam();
  TSlozka Slozka;
  const std::string Soubor = Uloz(Slozka, "hra.txt", P.Radky, P.Zvedove);
  const TBeh Text = Spust({"play", Soubor, P.Tahy});
  EXPECT_EQ(Text.Out, P.Radek + "\n");
  EXPECT_EQ(Text.Kod, P.Kod);
  EXPECT_EQ(Text.Err, "");
  const TBeh Json = Spust({"play", "--json", Soubor, P.Tahy});
  EXPECT_EQ(Json.Kod, P.Kod);
  const json J = json::parse(Json.Out);
  EXPECT_EQ(J.at("result"), P.Vysledek);
  EXPECT_EQ(J.at("steps"), P.Kroku);
  // "cell" is the heroine's cell when play stops, written as [X, Y].
  EXPECT_EQ(J.at("cell"), json::array({P.Bunka.X, P.Bunka.Y}));
}

// Traced with a one-move scout standing on its start at even steps. In ".>>>>" she waits at step
// 1, so she is at (2, 0) at step 3, when the scout is on (2, 1), and she reaches (4, 0) at step 5.
// Without the wait she is at (2, 0) at step 2 and is caught. In "CaughtBySwapping" the scout goes
// to (0, 0) while she goes to (1, 0). In "IntoAWall", the move ^ at step 3 would enter the X above
// (1, 1), so she stays on (1, 1).
INSTANTIATE_TEST_SUITE_P(
    Games, NavrhPlay,
    ::testing::Values(
        TPripadHry{"ReachedWithAForcedWait",
                   {"&...#", "XX.XX"},
                   {{{2, 0}, u"v"}},
                   ".>>>>",
                   "Dosazeno za 5 kroku",
                   "reached",
                   5,
                   {4, 0},
                   0},
        TPripadHry{"MovesAfterTheTelevisionNotPlayed",
                   {"&.#"},
                   {},
                   ">>>>",
                   "Dosazeno za 2 kroku",
                   "reached",
                   2,
                   {2, 0},
                   0},
        TPripadHry{"CaughtWithoutTheWait",
                   {"&...#", "XX.XX"},
                   {{{2, 0}, u"v"}},
                   ">>>>",
                   "Chycena v kroku 2 na 2,0",
                   "caught",
                   2,
                   {2, 0},
                   1},
        TPripadHry{"CaughtBySwapping",
                   {"&.#"},
                   {{{1, 0}, u"<"}},
                   ">",
                   "Chycena v kroku 1 na 1,0",
                   "caught",
                   1,
                   {1, 0},
                   1},
        TPripadHry{"IntoAWall",
                   {"&X#", "..."},
                   {},
                   "v>^>",
                   "Neplatny tah v kroku 3",
                   "invalid",
                   3,
                   {1, 1},
                   1},
        TPripadHry{
            "OutOfTheMaze", {"&.#"}, {}, "<", "Neplatny tah v kroku 1", "invalid", 1, {0, 0}, 1},
        TPripadHry{"Unfinished",
                   {"&..#"},
                   {},
                   ">.",
                   "Nedokonceno po 2 krocich",
                   "unfinished",
                   2,
                   {1, 0},
                   1}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

// Takes safe's path, turns it into moves, and plays them back. The played moves must reach the
// television in exactly safe's number of steps, which ties play's rules to safe's.
TEST(NavrhPlayTest, SafeWayPlayedReachesInItsSteps) {
  TSlozka Slozka;
  const std::string Soubor =
      Uloz(Slozka, "a.txt", {"&......", ".X.X.X.", "......#"}, {{{2, 0}, u"vv"}, {{4, 2}, u"^^"}});
  const json Bezpecna = json::parse(Spust({"safe", "--json", Soubor}).Out);
  const int Kroku = Bezpecna.at("steps");
  // Must be positive, or there would be no path to turn into moves and the check below would play
  // an empty move string.
  ASSERT_GT(Kroku, 0);
  std::string Tahy;
  const json& Bunky = Bezpecna.at("cells");
  // t starts at 1 because cells[0] is the start cell. Each later cell becomes one move: the X
  // difference is tested first, then the Y difference, and the same cell twice becomes '.'.
  for (std::size_t t = 1; t < Bunky.size(); ++t) {
    const int dX = Bunky[t][0].get<int>() - Bunky[t - 1][0].get<int>();
    const int dY = Bunky[t][1].get<int>() - Bunky[t - 1][1].get<int>();
    Tahy += dX < 0 ? '<' : dX > 0 ? '>' : dY < 0 ? '^' : dY > 0 ? 'v' : '.';
  }
  const TBeh Beh = Spust({"play", Soubor, Tahy});
  EXPECT_EQ(Beh.Out, "Dosazeno za " + std::to_string(Kroku) + " kroku\n");
  EXPECT_EQ(Beh.Kod, 0);
}

// A move character outside the known set is a usage error: exit 2, nothing on standard output, and
// the character in quotes on standard error. A file that does not exist also exits 2, and the
// message names it.
TEST(NavrhPlayTest, OtherCharactersAndUnreadableFilesAreErrors) {
  TSlozka Slozka;
  const std::string Soubor = Uloz(Slozka, "a.txt", {"&.#"});
  const TBeh Znak = Spust({"play", Soubor, ">x"});
  EXPECT_EQ(Znak.Kod, 2);
  EXPECT_EQ(Znak.Out, "");
  EXPECT_NE(Znak.Err.find("'x'"), std::string::npos) << Znak.Err;
  const TBeh Chybi = Spust({"play", (Slozka / "nic.txt").string(), ">"});
  EXPECT_EQ(Chybi.Kod, 2);
  EXPECT_NE(Chybi.Err.find("nic.txt"), std::string::npos) << Chybi.Err;
}

// ---------------------------------------------------------------------------------------------
// danger

TEST(NavrhDanger, DigitsOnTheFreeCellsAndThePeriod) {
  TSlozka Slozka;
  // Period 4. Scout (4, 0) "<": (4, 0) at even steps, (3, 0) at odd ones. Scout (1, 0) ">>":
  // (1, 0) at 0, (2, 0) at 1 and 3, (3, 0) at 2. Scout (1, 1) "<<": (1, 1) at 0, (0, 1) at 1
  // and 3, (-1, 1) outside at 2. Scout (3, 1) "<": (3, 1) and the wall (2, 1) in turn.
  const std::string Soubor =
      Uloz(Slozka, "d.txt", {"&....", "..X.#"},
           {{{4, 0}, u"<"}, {{1, 0}, u">>"}, {{1, 1}, u"<<"}, {{3, 1}, u"<"}});
  const TBeh Beh = Spust({"danger", Soubor});
  EXPECT_EQ(Beh.Kod, 0) << Beh.Err;
  // (2, 0) 2 of 4: ceil(18 / 4) = 5; (3, 0) 3 of 4: 7; (0, 1) 2 of 4: 5. The starts, the
  // figures and the wall keep their characters.
  EXPECT_EQ(Beh.Out, "&@57@\n5@X@#\nPerioda hlidek: 4\n");
  const TBeh Json = Spust({"danger", "--json", Soubor});
  EXPECT_EQ(Json.Kod, 0);
  // The JSON lists each cell inside the maze that is occupied at some step, as [X, Y, steps of the
  // period occupied], including cells the text draws with their own character, such as the wall
  // (2, 1) at 2 of 4. The scout's visit to (-1, 1), outside the maze, gives no entry. JSON arrays
  // compare in order, so the listing must run row by row and, within a row, by X.
  EXPECT_EQ(json::parse(Json.Out),
            json::parse(R"({"period": 4, "cells": [[1, 0, 1], [2, 0, 2], [3, 0, 3], [4, 0, 2],
                           [0, 1, 2], [1, 1, 1], [2, 1, 2], [3, 1, 2]]})"));
}

// With no scouts the map is printed unchanged with period 1. The JSON output is compared as an
// exact string, so it must be compact, with an empty cells array and a final newline. A missing
// file exits 2.
TEST(NavrhDanger, WithoutScoutsPeriodOneAndNoCells) {
  TSlozka Slozka;
  const std::string Soubor = Uloz(Slozka, "d.txt", {"&.#"});
  EXPECT_EQ(Spust({"danger", Soubor}).Out, "&.#\nPerioda hlidek: 1\n");
  EXPECT_EQ(Spust({"danger", "--json", Soubor}).Out, "{\"period\":1,\"cells\":[]}\n");
  EXPECT_EQ(Spust({"danger", (Slozka / "nic.txt").string()}).Kod, 2);
}

// ---------------------------------------------------------------------------------------------
// stats

TEST(NavrhStats, EveryFigureByName) {
  TSlozka Slozka;
  // A loop of 8 cells around a wall, with the heroine, the television and one more cell as dead
  // ends off it; the scout walks the loop's right side, which every way passes at (3, 2).
  const std::string Soubor =
      Uloz(Slozka, "s.txt", {"&...X", "X.X.X", "X...#", "XX.XX"}, {{{3, 0}, u"vv"}});
  const TBeh Beh = Spust({"stats", Soubor});
  EXPECT_EQ(Beh.Kod, 0) << Beh.Err;
  const std::string Ocekavany =
      "sirka: 5\nvyska: 4\nvolnych: 11\nslepych: 3\nkrizovatek: 3\nsmycek: 1\n"
      "delka_cesty: 7\nprekazek: 0\nzvedu: 1\nperioda: 4\n";
  // Only the figures that do not depend on the scouts' timing are fixed as text here. The rest are
  // checked against the JSON output further down.
  ASSERT_EQ(Beh.Out.substr(0, Ocekavany.size()), Ocekavany);
  // ordered_json keeps the keys in the order the command wrote them, so Jmena checks the order of
  // the figures as well as their names.
  const auto J = nlohmann::ordered_json::parse(Spust({"stats", "--json", Soubor}).Out);
  std::vector<std::string> Jmena;
  for (const auto& [K, V] : J.items()) {
    Jmena.push_back(K);
  }
  EXPECT_EQ(Jmena, (std::vector<std::string>{
                       "sirka", "vyska", "volnych", "slepych", "krizovatek", "smycek",
                       "delka_cesty", "prekazek", "zvedu", "perioda", "kroku_mimo_zvedy", "zdrzeni",
                       "odboceni", "rozhodnuti", "cekani", "nejblize", "bezpecnych_cest"}));
  const json Bezpecna = json::parse(Spust({"safe", "--json", Soubor}).Out);
  // kroku_mimo_zvedy must equal safe's step count.
  EXPECT_EQ(J.at("kroku_mimo_zvedy"), Bezpecna.at("steps"));
  ASSERT_GE(J.at("kroku_mimo_zvedy").get<int>(), 6);
  // 6 is delka_cesty 7 less one, i.e. the moves of the shortest path, so zdrzeni is the extra
  // steps the scouts force.
  EXPECT_EQ(J.at("zdrzeni"), J.at("kroku_mimo_zvedy").get<int>() - 6);
  // The text lines carry the same values.
  std::string Radky;
  // Rebuilds the text form from the JSON as "name: value" lines. This works because the values
  // dump as bare numbers.
  for (const auto& [K, V] : J.items()) {
    Radky += K + ": " + V.dump() + "\n";
  }
  EXPECT_EQ(Beh.Out, Radky);
}

TEST(NavrhStats, MissingWaysAreMinusOne) {
  TSlozka Slozka;
  // With a wall between start and television there is no path, so the path figures are -1,
  // prekazek is 1, and there are no loops.
  const std::string Zed = Uloz(Slozka, "z.txt", {"&X#"});
  const json J = json::parse(Spust({"stats", "--json", Zed}).Out);
  EXPECT_EQ(J.at("delka_cesty"), -1);
  EXPECT_EQ(J.at("prekazek"), 1);
  EXPECT_EQ(J.at("kroku_mimo_zvedy"), -1);
  EXPECT_EQ(J.at("zdrzeni"), -1);
  EXPECT_EQ(J.at("smycek"), 0);
  // A scout with an empty move string stands still on (1, 0). The 3-cell path exists, but no safe
  // way does, and a scout with no moves gives period 1.
  const std::string Hlidka = Uloz(Slozka, "h.txt", {"&.#"}, {{{1, 0}, u""}});
  const json H = json::parse(Spust({"stats", "--json", Hlidka}).Out);
  EXPECT_EQ(H.at("delka_cesty"), 3);
  EXPECT_EQ(H.at("kroku_mimo_zvedy"), -1);
  EXPECT_EQ(H.at("zdrzeni"), -1);
  EXPECT_EQ(H.at("perioda"), 1);
}

// The new figures of a corridor with a side cell that a scout steps into and back out of: she
// waits once, before the scout's cell or a cell earlier. The path turns nowhere; only the cell
// above the side cell has three free neighbours.
TEST(NavrhStats, WaysFiguresOfTheLevel) {
  TSlozka Slozka;
  // The scout on (2, 0) at the even steps: she cannot stand on (2, 0) at step 2.
  const std::string Soubor = Uloz(Slozka, "c.txt", {"&....#", "XX.XXX"}, {{{2, 0}, u"v"}});
  const json J = json::parse(Spust({"stats", "--json", Soubor}).Out);
  EXPECT_EQ(J.at("odboceni"), 0);
  EXPECT_EQ(J.at("rozhodnuti"), 1) << "(2, 0) has three free neighbours";
  EXPECT_EQ(J.at("kroku_mimo_zvedy"), 6);
  EXPECT_EQ(J.at("cekani"), 1);
  EXPECT_EQ(J.at("nejblize"), 1);
  EXPECT_EQ(J.at("bezpecnych_cest"), 2) << "the wait on (0, 0) or on (1, 0)";
  // Without any path, the four way figures become -1, while the count of safe ways is 0.
  const std::string Zed = Uloz(Slozka, "z.txt", {"&X#"});
  const json Z = json::parse(Spust({"stats", "--json", Zed}).Out);
  for (const char* Jmeno : {"odboceni", "rozhodnuti", "cekani", "nejblize"}) {
    EXPECT_EQ(Z.at(Jmeno), -1) << Jmeno;
  }
  EXPECT_EQ(Z.at("bezpecnych_cest"), 0);
}

// Several files: each one's lines after its name, one JSON object a line, or one CSV table whose
// rows hold the values each file alone gives; a file that cannot be read is named and left out.
TEST(NavrhStats, SeveralFilesAndOneCsvTable) {
  TSlozka Slozka;
  const std::string A =
      Uloz(Slozka, "a.txt", {"&...X", "X.X.X", "X...#", "XX.XX"}, {{{3, 0}, u"vv"}});
  // The comma and quotes in B's name test CSV quoting: the field is put in quotes, and each quote
  // inside it is doubled.
  const std::string B = Uloz(Slozka, "b,\"1\".txt", {"&X#"});
  const auto JA = nlohmann::ordered_json::parse(Spust({"stats", "--json", A}).Out);
  const auto JB = nlohmann::ordered_json::parse(Spust({"stats", "--json", B}).Out);

  const TBeh Radky = Spust({"stats", A, B});
  ASSERT_EQ(Radky.Kod, 0) << Radky.Err;
  // The text form of several files: a "soubor: <path>" line, then that file's own lines, with a
  // blank line between files.
  std::string Ocekavany = "soubor: " + A + "\n";
  for (const auto& [K, V] : JA.items()) {
    Ocekavany += K + ": " + V.dump() + "\n";
  }
  Ocekavany += "\nsoubor: " + B + "\n";
  for (const auto& [K, V] : JB.items()) {
    Ocekavany += K + ": " + V.dump() + "\n";
  }
  EXPECT_EQ(Radky.Out, Ocekavany);

  const TBeh Objekty = Spust({"stats", "--json", A, B});
  ASSERT_EQ(Objekty.Kod, 0);
  // Each object takes one line. The second parse takes the rest of the output, whose final newline
  // parse accepts as whitespace.
  const std::size_t Konec = Objekty.Out.find('\n');
  auto PrvniA = nlohmann::ordered_json::parse(Objekty.Out.substr(0, Konec));
  EXPECT_EQ(PrvniA.at("soubor"), A);
  // Apart from the added "soubor" key, each object must equal what stats gives for that file
  // alone.
  PrvniA.erase("soubor");
  EXPECT_EQ(PrvniA, JA);
  auto DruhyB = nlohmann::ordered_json::parse(Objekty.Out.substr(Konec + 1));
  EXPECT_EQ(DruhyB.at("soubor"), B);
  DruhyB.erase("soubor");
  EXPECT_EQ(DruhyB, JB);

  // The missing file sits between A and B. It makes the exit status 2 and is named on standard
  // error, but the table still holds A's and B's rows in order.
  const TBeh Tabulka = Spust({"stats", "--csv", A, (Slozka / "chybi.txt").string(), B});
  EXPECT_EQ(Tabulka.Kod, 2) << "a file could not be read";
  EXPECT_NE(Tabulka.Err.find("chybi.txt"), std::string::npos) << Tabulka.Err;
  // The header is "soubor" followed by the figure names in the JSON's order, and each row holds
  // the matching dumped values.
  std::string Hlavicka = "soubor";
  std::string RadekA = A;
  std::string RadekB = "\"" + (Slozka / "b,\"\"1\"\".txt").string() + "\"";
  for (const auto& [K, V] : JA.items()) {
    Hlavicka += "," + K;
    RadekA += "," + V.dump();
    RadekB += "," + JB.at(K).dump();
  }
  EXPECT_EQ(Tabulka.Out, Hlavicka + "\n" + RadekA + "\n" + RadekB + "\n");
}

// ---------------------------------------------------------------------------------------------
// generate --algorithm --braid

TEST(NavrhGenerate, WilsonByNameIsTheRecordedFile) {
  const std::string Ocekavany =
      PrectiSoubor(fs::path(ORVELA_CLI_FIXTURES) / "generated_21x15_seed42.txt");
  ASSERT_FALSE(Ocekavany.empty());
  // Naming wilson, and leaving the algorithm out with --braid 0, must both give the recorded file
  // byte for byte for seed 42.
  EXPECT_EQ(Spust({"generate", "21", "15", "--seed", "42", "--algorithm", "wilson"}).Out,
            Ocekavany);
  EXPECT_EQ(Spust({"generate", "21", "15", "--seed", "42", "--braid", "0"}).Out, Ocekavany);
}

TEST(NavrhGenerate, EachAlgorithmAPerfectMazeAndBraidingLeavesNoRemovableDeadEnd) {
  // Without braiding, each algorithm must give a maze with no loops and at least one dead end.
  // With --braid 100 the output must change, keep no dead end, and have at least one loop.
  for (const char* Algoritmus : {"wilson", "backtracker", "prim", "kruskal", "division"}) {
    const TBeh Beh = Spust({"generate", "21", "21", "--seed", "9", "--algorithm", Algoritmus});
    ASSERT_EQ(Beh.Kod, 0) << Beh.Err;
    TSlozka Slozka;
    const fs::path Soubor = Slozka / "g.txt";
    // stats reads only files, so the output is written out first. Binary mode keeps the "\r\n"
    // line ends exactly as the command printed them.
    std::ofstream(Soubor, std::ios::binary) << Beh.Out;
    json J = json::parse(Spust({"stats", "--json", Soubor.string()}).Out);
    EXPECT_EQ(J.at("smycek"), 0) << Algoritmus;
    EXPECT_GT(J.at("slepych").get<int>(), 0) << Algoritmus;
    const TBeh Pletene =
        Spust({"generate", "21", "21", "--seed", "9", "--algorithm", Algoritmus, "--braid", "100"});
    ASSERT_EQ(Pletene.Kod, 0);
    EXPECT_NE(Pletene.Out, Beh.Out);
    std::ofstream(Soubor, std::ios::binary) << Pletene.Out;
    J = json::parse(Spust({"stats", "--json", Soubor.string()}).Out);
    // In an odd-sided maze every dead end has a wall to a neighbouring room.
    EXPECT_EQ(J.at("slepych"), 0) << Algoritmus;
    EXPECT_GT(J.at("smycek").get<int>(), 0) << Algoritmus;
  }
}

// ---------------------------------------------------------------------------------------------
// level

TEST(NavrhLevel, TheWrittenLevelMeetsItsTargets) {
  TSlozka Slozka;
  const fs::path Soubor = Slozka / "u.txt";
  // With -o the level goes to the file, and --json puts the figures on standard output.
  const TBeh Beh = Spust({"level", "21", "21", "--scouts", "6", "--min-steps", "30", "--min-delay",
                          "4", "--seed", "11", "-o", Soubor.string(), "--json"});
  ASSERT_EQ(Beh.Kod, 0) << Beh.Err;
  EXPECT_EQ(Beh.Err, "");
  const json J = json::parse(Beh.Out);
  EXPECT_EQ(J.at("seed"), 11);
  EXPECT_GE(J.at("tries").get<int>(), 1);
  auto B = std::make_unique<TBludiste>();
  // The written file is loaded back with the model, where 0 means it loaded, and its figures are
  // recomputed there.
  ASSERT_EQ(B->LoadFromFile(Soubor), 0);
  EXPECT_EQ(B->Sirka, 21);
  EXPECT_EQ(B->PocetZvedu, 6);
  const int Kroku = B->FindBezpecnaCesta().Kroku;
  const int Delka = B->FindCesta().Delka;
  EXPECT_EQ(J.at("steps"), Kroku);
  // The delay is the safe way's steps less the shortest path's moves, Delka cells less one. Both
  // must meet --min-steps 30 and --min-delay 4.
  EXPECT_EQ(J.at("delay"), Kroku - (Delka - 1));
  EXPECT_GE(Kroku, 30);
  EXPECT_GE(Kroku - (Delka - 1), 4);
  // Each scout must start on a '.' cell that is not the heroine's, the television's, or an earlier
  // scout's start. Its route must have 1 to 8 cells, each on '.'. Pole is indexed [X][Y].
  for (int i = 0; i < B->PocetZvedu; ++i) {
    const orvela::TZved& Z = B->Zvedove[i];
    EXPECT_EQ(B->Pole[Z.Pos.X][Z.Pos.Y], u'.');
    EXPECT_FALSE(Z.Pos == (TPoint{B->OrvelaX, B->OrvelaY}));
    EXPECT_FALSE(Z.Pos == (TPoint{B->TelevizorX, B->TelevizorY}));
    for (int j = 0; j < i; ++j) {
      EXPECT_FALSE(Z.Pos == B->Zvedove[j].Pos);
    }
    EXPECT_GE(Z.DelkaTrasy, 1);
    EXPECT_LE(Z.DelkaTrasy, 8);
    for (int k = 0; k < Z.DelkaTrasy; ++k) {
      EXPECT_EQ(B->Pole[Z.Trasa[k].X][Z.Trasa[k].Y], u'.');
    }
  }
  // The same arguments without --json: the same file, the figures on standard error.
  const fs::path Znovu = Slozka / "u2.txt";
  const TBeh Text = Spust({"level", "21", "21", "--scouts", "6", "--min-steps", "30", "--min-delay",
                           "4", "--seed", "11", "-o", Znovu.string()});
  EXPECT_EQ(Text.Kod, 0);
  // Without --json the same file is written byte for byte. The single standard error line repeats
  // the steps, delay and tries that the JSON run reported.
  EXPECT_EQ(PrectiSoubor(Znovu), PrectiSoubor(Soubor));
  EXPECT_EQ(Text.Err, "Kroku mimo zvedy: " + std::to_string(Kroku) +
                          ", zdrzeni: " + std::to_string(J.at("delay").get<int>()) +
                          ", pokusu: " + std::to_string(J.at("tries").get<int>()) + "\n");
}

TEST(NavrhLevel, EachAlgorithmAndBraidToStandardOutput) {
  for (const char* Algoritmus : {"wilson", "backtracker", "prim", "kruskal", "division"}) {
    const std::vector<std::string> Argumenty{"level",    "15",      "15", "--scouts",
                                             "3",        "--seed",  "5",  "--algorithm",
                                             Algoritmus, "--braid", "40"};
    const TBeh Beh = Spust(Argumenty);
    ASSERT_EQ(Beh.Kod, 0) << Algoritmus << Beh.Err;
    // Without -o the level goes to standard output, starting with the header line "15 15" ended by
    // "\r\n". A second run with the same arguments must give the same bytes.
    EXPECT_EQ(Beh.Out.substr(0, 7), "15 15\r\n");
    EXPECT_EQ(Spust(Argumenty).Out, Beh.Out) << Algoritmus;
  }
}

TEST(NavrhLevel, NoCandidateMeetsTheTargetsWritesNothing) {
  TSlozka Slozka;
  const fs::path Soubor = Slozka / "u.txt";
  // No candidate can be delayed 100000 steps, so all 20 tries fail. The run exits 1, creates no
  // file, still prints JSON with -1 for steps and delay, and names the count of tries on standard
  // error.
  const TBeh Beh = Spust({"level", "9", "9", "--scouts", "2", "--min-delay", "100000", "--tries",
                          "20", "--seed", "3", "-o", Soubor.string(), "--json"});
  EXPECT_EQ(Beh.Kod, 1);
  EXPECT_FALSE(fs::exists(Soubor));
  const json J = json::parse(Beh.Out);
  EXPECT_EQ(J.at("tries"), 20);
  EXPECT_EQ(J.at("steps"), -1);
  EXPECT_EQ(J.at("delay"), -1);
  EXPECT_NE(Beh.Err.find("20"), std::string::npos) << Beh.Err;
}

TEST(NavrhLevel, ClockSeedIsPrintedAndReproducesTheLevel) {
  const TBeh Beh = Spust({"level", "11", "11", "--scouts", "2"});
  ASSERT_EQ(Beh.Kod, 0) << Beh.Err;
  // Without --seed, the first line on standard error must begin "Seed: ", which rfind at position
  // 0 checks. The digits after those 6 characters, passed back as --seed, must give the same
  // level.
  ASSERT_EQ(Beh.Err.rfind("Seed: ", 0), 0u) << Beh.Err;
  const std::string Seed = Beh.Err.substr(6, Beh.Err.find('\n') - 6);
  EXPECT_EQ(Spust({"level", "11", "11", "--scouts", "2", "--seed", Seed}).Out, Beh.Out);
}

// The candidates drawn on any number of threads: the same bytes and figures as on one, whether
// the winner comes early, late or never, and whether it is met or its scouts do not fit.
struct TVlaknaCase {
  const char* Nazev;
  std::vector<std::string> Argumenty;
  // The exit status every run of the case must give: 0 when a level is met, 1 when no try meets
  // the targets, 2 when the scouts cannot be placed.
  int Kod;
};

class NavrhLevelJobs : public ::testing::TestWithParam<TVlaknaCase> {};

TEST_P(NavrhLevelJobs, EveryNumberOfThreadsWritesTheSameLevel) {
  std::vector<std::string> Jedno = GetParam().Argumenty;
  // The run with --jobs 1 is the reference. Runs with 2, 3 and 8 threads, and a run without
  // --jobs, must match its exit status, standard output and standard error exactly.
  Jedno.insert(Jedno.end(), {"--jobs", "1"});
  const TBeh Prvni = Spust(Jedno);
  ASSERT_EQ(Prvni.Kod, GetParam().Kod) << Prvni.Err;
  for (const char* Vlaken : {"2", "3", "8"}) {
    std::vector<std::string> Vice = GetParam().Argumenty;
    Vice.insert(Vice.end(), {"--jobs", Vlaken});
    const TBeh Beh = Spust(Vice);
    EXPECT_EQ(Beh.Kod, Prvni.Kod) << Vlaken;
    EXPECT_EQ(Beh.Out, Prvni.Out) << Vlaken;
    EXPECT_EQ(Beh.Err, Prvni.Err) << Vlaken;
  }
  // Without --jobs: the machine's cores, the same level again.
  const TBeh Vychozi = Spust(GetParam().Argumenty);
  EXPECT_EQ(Vychozi.Out, Prvni.Out);
  EXPECT_EQ(Vychozi.Err, Prvni.Err);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, NavrhLevelJobs,
    ::testing::Values(
        // Met after some 35 candidates, most of them measured at once on 8 threads.
        TVlaknaCase{"MetLate",
                    {"level", "41", "41", "--scouts", "16", "--min-delay", "30", "--seed", "5"},
                    0},
        TVlaknaCase{"MetByTheFirst", {"level", "15", "15", "--scouts", "3", "--seed", "5"}, 0},
        TVlaknaCase{"NeverMet",
                    {"level", "9", "9", "--scouts", "3", "--min-delay", "1000", "--tries", "50",
                     "--seed", "1", "--json", "-o", "/dev/null"},
                    1},
        TVlaknaCase{"ScoutsDoNotFit", {"level", "5", "5", "--scouts", "20", "--seed", "2"}, 2}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

TEST(NavrhLevelJobsUsage, ZeroThreadsIsAnError) {
  // --jobs 0 is a usage error: exit 2, and standard error names the option.
  const TBeh Beh = Spust({"level", "9", "9", "--scouts", "1", "--jobs", "0"});
  EXPECT_EQ(Beh.Kod, 2);
  EXPECT_NE(Beh.Err.find("--jobs"), std::string::npos) << Beh.Err;
}

}  // namespace
