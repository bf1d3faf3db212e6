// The level designer's commands of orvela-cli: play a level, show where the scouts are
// dangerous, the maze's figures, and levels generated to a difficulty. Like maze/Prikazy.h,
// without argument parsing and without Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "maze/Blud.h"
#include "maze/Generator.h"
#include "maze/Uroven.h"

namespace orvela::cli {

// Replays Tahy ('<' '>' '^' 'v' a move, '.' a wait) from step 0 (PlayTahy) and prints one line:
// "Dosazeno za N kroku", "Chycena v kroku N na X,Y", "Neplatny tah v kroku N" or "Nedokonceno po
// N krocich"; with Json the object result ("reached", "caught", "invalid", "unfinished"), steps
// and cell (where it ended). Without Tahy the level's stored solution is played (its Reseni
// line, maze/Reseni.h), a character in it that is no move an invalid move. Exit status 0
// reached, 1 the other three, 2 when the file could not be read, has no stored solution when
// Tahy is absent, or Tahy holds another character.
int RunPlay(const std::string& Soubor, const std::optional<std::string>& Tahy, bool Json,
            std::ostream& Out, std::ostream& Err);

// check --solutions: the stored solution of each of Soubory played against its maze (CheckReseni)
// and one line per file, its name and "reseni plati: N kroku", "reseni selze v kroku N: " and
// the reason (PopisReseni), "bez reseni", or, when a valid solution is beaten, "reseni plati: N
// kroku, existuje kratsi cesta: M kroku"; a file that cannot be read has its reason on the line
// and on Err. Json: one object a line, file, solution ("valid", "shorter", "fails", "none" or,
// unreadable, the key error), steps (the solution's, -1 none), fewest (the fewest safe steps,
// -1 no safe way) and, when it fails, reason (the sentence) and cell. Exit status 0 when every
// file's solution reaches the television in the fewest safe steps, 1 when one fails, is beaten
// or is missing, 2 when a file could not be read.
int RunCheckReseni(const std::vector<std::string>& Soubory, bool Json, std::ostream& Out,
                   std::ostream& Err);

// The rows as solve prints them, each free cell a scout stands on at some step of the common
// period (and no figure or scout start) as the digit ceil(9 * count / period), then "Perioda
// hlidek: P"; with Json the object period and cells ([x, y, count] in row-major order, counts of
// 0 left out). Exit status 0, 2 when the file could not be read.
int RunDanger(const std::string& Soubor, bool Json, std::ostream& Out, std::ostream& Err);

// The maze's figures, one "name: value" line each (Json: one object of the same names):
// sirka, vyska, volnych, slepych, krizovatek, smycek, delka_cesty, prekazek, zvedu, perioda,
// kroku_mimo_zvedy, zdrzeni, and those of maze/Ukazatele.h: odboceni, rozhodnuti, cekani,
// nejblize, bezpecnych_cest.
nlohmann::ordered_json StatsOfBludiste(TBludiste& B);
// The figures of each of Soubory in turn. Of one file, as StatsOfBludiste names them; of
// several, each file's begin with "soubor" (its name as given), its lines after an empty line
// (Json: one object a line). With Csv one table: a header row "soubor" and the figures' names,
// then one row per file, the name quoted as CSV quotes it. A file that cannot be read is named
// on Err and left out; the others are still measured. Exit status 0, 2 when a file could not
// be read.
int RunStats(const std::vector<std::string>& Soubory, bool Json, bool Csv, std::ostream& Out,
             std::ostream& Err);

// The level command's arguments.
struct TVolbyUrovne {
  std::int32_t Sirka = 0;
  std::int32_t Vyska = 0;
  int Zvedu = 0;
  TAlgoritmus Algoritmus = TAlgoritmus::Wilson;
  int Braid = 0;
  std::int32_t MinKroku = 0;
  std::int32_t MinZdrzeni = 0;
  std::int32_t Pokusu = 1000;
  std::optional<std::uint64_t> Seed;  // absent: from the clock, printed as "Seed: N"
  std::string Vystup;                 // empty or "-": the file's bytes go to Out
  bool Json = false;
  int Vlaken = 0;  // threads drawing candidates; 0: as many as the machine has cores
  // level --into: the maze file whose walls and figures are kept (Sirka, Vyska, Algoritmus and
  // Braid are then not used), and whether its scouts stay, first and in their order.
  std::string Do;
  bool PonechatZvedy = false;
};

// GenerateUroven (maze/Uroven.h) with the candidates drawn and measured on Vlaken threads (1 or
// less: on this one): candidate k keeps its seed, Seed + k, and the lowest k that meets the
// targets (or whose scouts do not fit) ends the search, so the result and the level left in B
// are GenerateUroven's for every Vlaken.
TUroven GenerateUrovenNaVlaknech(TBludiste& B, TPoint Size, std::uint64_t Seed,
                                 const TZadaniUrovne& Zadani, int Vlaken);

// GenerateZvedy (maze/Uroven.h) into B's own maze with the candidates drawn and measured on
// Vlaken threads, each on a copy of B, as GenerateUrovenNaVlaknech draws them: the result and
// the level left in B are GenerateZvedy's for every Vlaken.
TUroven GenerateZvedyNaVlaknech(TBludiste& B, std::uint64_t Seed, const TZadaniUrovne& Zadani,
                                bool PonechatZvedy, int Vlaken);

// The most threads level draws on: each measures its candidates in memory of its own (32
// threads took 228 MB at the peak, 64 took 260 MB for only 100 candidates), so that 16 stay
// well within the tool's 300 MB.
constexpr int MaxVlakenUrovne = 16;

// The threads level uses when asked for Vlaken: Vlaken itself when it is 1 or more, otherwise
// the machine's cores (1 when they are not known); at most MaxVlakenUrovne.
int VlakenUrovne(int Vlaken);

// Draws levels (GenerateUrovenNaVlaknech on VlakenUrovne(V.Vlaken) threads) until one meets the
// targets, writes it as SaveToFile writes it
// and prints "Kroku mimo zvedy: K, zdrzeni: D, pokusu: T" on Err, or with Json the object steps,
// delay, tries and seed on Out (then Vystup must be given). Exit status 0; 1 when no candidate met
// the targets (nothing written; the JSON's steps and delay then -1); 2 for arguments out of range
// or a file that could not be written. With Do the scouts go into that file's maze
// (GenerateZvedyNaVlaknech), which must be readable; its lines after the rows are written back
// unchanged.
int RunLevel(const TVolbyUrovne& V, std::ostream& Out, std::ostream& Err);

}  // namespace orvela::cli
