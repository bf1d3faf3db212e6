// The level's own lines after the maze's rows (TBludiste::Dodatek): its title and the solution
// its designer intended, and the check of that solution against the maze as it is now.
//
// A line of Dodatek is "Nazev: TEXT" (the title) or "Reseni: MOVES" (the solution, in the
// alphabet of orvela-cli play: '<' '>' '^' 'v' a move, '.' a wait); the name and the colon begin
// the line, spaces and tabs around the value are not part of it, a CR before the line's LF is
// dropped. The first such line counts; every other line is kept as it stands but means nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "maze/Blud.h"
#include "maze/Hra.h"

namespace orvela {

// The value of the first line of Dodatek that begins with Klic followed by ':' ("Nazev",
// "Reseni"), as bytes of the file; nullopt when there is none.
std::optional<std::string> ReadPolozka(std::string_view Dodatek, std::string_view Klic);
// Dodatek with the first line of Klic holding Hodnota in place of its value (the line keeps its
// own line end), or, without such a line, with "Klic: Hodnota" and CR LF appended (after a CR LF
// that ends an unfinished last line).
std::string WritePolozka(std::string_view Dodatek, std::string_view Klic, std::string_view Hodnota);

// The title, decoded from the file's code page; nullopt without a Nazev line.
std::optional<std::u16string> NazevUrovne(const TBludiste& B);
// The stored solution; nullopt without a Reseni line.
std::optional<std::string> ReseniUrovne(const TBludiste& B);
// Stores Tahy as the level's solution (WritePolozka into Dodatek).
void SetReseni(TBludiste& B, std::string_view Tahy);

// The moves of a way past the scouts: one character per step, '.' where she waits.
std::string TahyCesty(const TBezpecnaCesta& C);

// Why a stored solution fails.
enum class TSelhaniReseni : std::uint8_t {
  Zadne,         // it reaches the television
  Chybi,         // the level has no Reseni line
  Chycena,       // a scout catches her at Krok on Bunka
  Zed,           // move Krok leads into a wall ('X') at Bunka
  Prekazka,      // move Krok leads onto another obstacle at Bunka
  MimoBludiste,  // move Krok leads out of the maze (Bunka, outside)
  Znak,          // character Krok of the solution is not a move (Znak)
  Nedokonceno,   // the moves end at step Krok on Bunka before the television
};

// The outcome of checking the stored solution.
struct TKontrolaReseni {
  TSelhaniReseni Selhani = TSelhaniReseni::Chybi;
  std::int64_t Krok = 0;      // the step it reached the television or failed at
  TPoint Bunka;               // the cell it failed at (for Zadne the television's)
  char Znak = 0;              // Znak: the character
  std::int32_t Nejmene = -1;  // the fewest safe steps (FindBezpecnaCesta), -1 when no safe way
  bool Plati() const { return Selhani == TSelhaniReseni::Zadne; }
  // A safe way of fewer steps than the solution's exists.
  bool ExistujeKratsi() const { return Plati() && Nejmene >= 0 && Nejmene < Krok; }
};

// Plays the stored solution from step 0 (PlayTahy) and finds the fewest safe steps.
TKontrolaReseni CheckReseni(const TBludiste& B);
// As CheckReseni, with Tahy in place of the stored solution.
TKontrolaReseni CheckTahy(const TBludisteData& D, std::string_view Tahy);
// As CheckTahy, with the fewest safe steps already known (Nejmene, -1 when no safe way).
TKontrolaReseni CheckTahy(const TBludisteData& D, std::string_view Tahy, std::int32_t Nejmene);

// One sentence: "Reseni plati: N kroku", "Reseni chybi", or "Reseni selze v kroku N: " and the
// reason ("chycena na X,Y", "tah do zdi na X,Y", "tah na prekazku na X,Y", "tah mimo bludiste
// na X,Y", "neplatny znak 'C'", "tahy skoncily na X,Y pred televizi").
std::string PopisReseni(const TKontrolaReseni& K);
// "Existuje kratsi cesta: M kroku" when ExistujeKratsi(), empty otherwise.
std::string PopisKratsi(const TKontrolaReseni& K);

}  // namespace orvela
