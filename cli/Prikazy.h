// The commands of orvela-cli without their argument parsing: the work of one command on one
// maze file, its text and JSON output, and the exit status. Output goes to the streams passed
// in; nothing here touches Qt.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "maze/Blud.h"
#include "maze/Generator.h"

namespace orvela::cli {

// Exit statuses of every command.
inline constexpr int KodUspech = 0;      // done, and the maze has what was asked for
inline constexpr int KodNenalezeno = 1;  // done, but there is no path (or obstacles remain)
inline constexpr int KodChyba = 2;       // a file could not be read or written, bad arguments

// How a maze file was read. Chyba is empty when the file was read whole with sizes in 1..80;
// otherwise it is the reason in words ("soubor neexistuje", "soubor konci pred poslednim
// radkem", ...), or the message of the exception the reader raised. Kod is the reader's result
// (1, 2 or 3) when that was the reason, 0 otherwise. Popis is the message for standard error,
// naming the file, empty when there was none.
struct TNacteni {
  std::string Chyba;
  std::string Popis;
  int Kod = 0;
  bool Ok() const { return Chyba.empty(); }
};

// Text with each control character (bytes 0..31 and 127) written as an escape: \n, \r, \t, or
// \xHH; for file names in text output.
std::string EscapeControl(std::string_view Text);

// The messages and JSON lines of every command, one way for all. Hlaseni: "orvela-cli: " and
// Text with its control characters escaped (EscapeControl), a line end after. JsonRadek: one JSON
// text on one line; bytes of a file name that are not UTF-8 become U+FFFD. SemenoZHodin: a seed
// from the clock, for a command given none, printed on Err as "Seed: N".
void Hlaseni(std::ostream& Err, std::string_view Text);
std::string JsonRadek(const nlohmann::ordered_json& J);
std::uint64_t SemenoZHodin(std::ostream& Err);

// The file name that stands for standard input (and, for generate -o, standard output).
inline constexpr std::string_view StandardniProud = "-";

// Reads FileName as the window's "Otevrit" does, into B made fresh first: the content of an
// earlier maze in B never shows through. A file read whole whose sizes lie outside 1..80 is an
// error for every command: "sirka a vyska bludiste musi lezet v rozsahu 1..80, ne WxH".
// FileName "-" reads standard input to its end (at most MaxVelikostSouboru bytes, else "soubor
// je prilis velky"), as the reader reads a file.
TNacteni LoadBludiste(const std::filesystem::path& FileName, TBludiste& B);

// The outcome of check for one file. Sirka, Vyska, Zvedu and Delka mean something only when
// Nacteni.Ok(); Delka is -1 when there is no path.
struct TKontrola {
  std::string Soubor;
  TNacteni Nacteni;
  std::int32_t Sirka = 0;
  std::int32_t Vyska = 0;
  std::int32_t Zvedu = 0;
  std::int32_t Delka = -1;
};

// Reads one file and searches its path; B is the working maze, its content replaced.
TKontrola CheckFile(const std::string& Soubor, TBludiste& B);
// The text line of one checked file, without its line end.
std::string FormatKontrola(const TKontrola& K);
// The JSON object of one checked file: file, width, height, scouts and length; or file, error
// (the reason in words) and, when the reader's result was the reason, code.
nlohmann::ordered_json KontrolaToJson(const TKontrola& K);

// One mark over a cell of the printed rows; 0 leaves the cell's own character.
using TZnacky = std::vector<char>;  // indexed x * MaxRozmer + y
TZnacky PrazdneZnacky();

// The maze's rows 0..Vyska-1, each cell's character in UTF-8 and a line feed after each row.
// Precedence on one cell: the heroine '&', the television '#', a scout's start cell '@', then
// the cell's mark from Znacky, then the cell's own character. Figures outside the maze are not
// shown.
std::string FormatRadky(const TBludisteData& B, const TZnacky& Znacky);

// The UTF-8 bytes of a 16-bit character; a lone surrogate becomes U+FFFD.
void AppendUtf8(std::string& Kam, char16_t C);

// The commands. Each writes its output to Out and its messages to Err and returns the exit
// status; a failure of Out itself is the caller's to test.
int RunCheck(const std::vector<std::string>& Soubory, bool Json, std::ostream& Out,
             std::ostream& Err);
int RunSolve(const std::string& Soubor, bool Json, std::ostream& Out, std::ostream& Err);
// The fewest obstacles to clear (FindPrekazky): the rows with the route's obstacles '!' and its
// other cells '*' and the count, or a JSON object of count, route and obstacles. Exit status 0
// when nothing needs clearing, 1 when something does, 2 when the file could not be read or its
// sizes lie outside 1..80.
int RunBlockers(const std::string& Soubor, bool Json, std::ostream& Out, std::ostream& Err);
// The way past the scouts (FindBezpecnaCesta): the rows with the way's cells '*' and its steps,
// or a JSON object of steps (-1 for none) and the heroine's cells at steps 0..steps. Exit status
// 0 when a way exists, 1 when none does, 2 when the file could not be read.
int RunSafe(const std::string& Soubor, bool Json, std::ostream& Out, std::ostream& Err);
// Seed absent: a seed from the clock, printed on Err as "Seed: N". Vystup empty or "-": the
// file's bytes go to Out. Algoritmus and Braid as GenerateBludiste takes them (Braid 0..100).
int RunGenerate(std::int32_t Sirka, std::int32_t Vyska, std::optional<std::uint64_t> Seed,
                const std::string& Vystup, std::ostream& Out, std::ostream& Err,
                TAlgoritmus Algoritmus = TAlgoritmus::Wilson, int Braid = 0);

}  // namespace orvela::cli
