// A game on a maze: the heroine moves or waits, one step at a time, while the scouts walk their
// patrols, until she reaches the television or is caught. The rules of time, moves and catching
// are those of maze/Hlidky.h, the same as the way past the scouts.
//
// A state is her cell and the step; the game keeps every state from step 0 on, so that steps can
// be taken back. It holds its own copy of the maze's content: edits of the maze after the start
// do not reach it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "maze/Blud.h"

namespace orvela {

// Whether a scout stands on P at step t.
bool StojiZved(const TBludisteData& D, TPoint P, std::int64_t t);

// Whether she is caught at step t + 1 when she goes from Z (her cell at step t) to Na (at step
// t + 1; Na == Z for a wait): a scout stands on Na at step t + 1, or a scout goes from Na to Z
// while she goes from Z to Na.
bool JeChycena(const TBludisteData& D, TPoint Z, TPoint Na, std::int64_t t);

// Whether she may enter P: inside the maze and '.'.
bool JeVolna(const TBludisteData& D, TPoint P);

// The cell a move leads to from P: '<' left, '>' right, '^' up, 'v' down, '.' a wait (P
// itself). nullopt for any other character.
std::optional<TPoint> CilTahu(TPoint P, char16_t Tah);

enum class TStavHry : std::uint8_t {
  Hraje,     // neither reached nor caught
  Dosazeno,  // she stands on the television's cell, not caught
  Chycena,   // caught at the latest step
};

// What one move did.
enum class TTahHry : std::uint8_t {
  Proveden,  // the step was taken (the game may have ended by it)
  Neplatny,  // a move onto a cell that is not free or lies outside the maze, or an unknown
             // character: nothing changed
  Skoncena,  // the game had ended already: nothing changed
};

class THra {
 public:
  // A game on a copy of D from step 0, the heroine on her cell. It may have ended at once: she
  // is caught at step 0 when a scout stands on her cell, or stands on the television's.
  explicit THra(const TBludisteData& D);

  TPoint Bunka() const { return Cesta_.back(); }
  // The latest step, 0 at the start.
  std::int64_t Krok() const { return static_cast<std::int64_t>(Cesta_.size()) - 1; }
  TStavHry Stav() const { return Stav_; }
  // Her cells at steps 0..Krok().
  const std::vector<TPoint>& Cesta() const { return Cesta_; }
  const TBludisteData& Data() const { return *Data_; }

  // Plays one move ('<' '>' '^' 'v', '.' a wait) while the game is on.
  TTahHry Tahni(char16_t Tah);
  // Takes the latest step back, whatever it led to; false at step 0.
  bool Zpet();
  // The next cell of a fewest-steps safe way from the current state (FindBezpecnaCestaOd; her
  // cell itself when the way begins with a wait); nullopt when there is none or the game has
  // ended.
  std::optional<TPoint> Napoveda() const;
  // The fewest safe steps from step 0, -1 when there is no safe way (FindBezpecnaCesta).
  std::int32_t NejmeneKroku() const;

 private:
  TStavHry Vyhodnot() const;

  std::unique_ptr<TBludisteData> Data_;
  std::vector<TPoint> Cesta_;
  TStavHry Stav_ = TStavHry::Hraje;
};

// The outcome of replaying a string of moves from step 0.
enum class TVysledekHry : std::uint8_t { Dosazeno, Chycena, Neplatny, Nedokonceno };
struct TPrehrani {
  TVysledekHry Vysledek = TVysledekHry::Nedokonceno;
  // Dosazeno, Chycena: the step at which she reached the television or was caught; Neplatny:
  // the step the invalid move would have made (the number of steps taken plus 1); Nedokonceno:
  // the steps taken.
  std::int64_t Kroku = 0;
  TPoint Bunka;  // her cell where the replay ended
};

// Plays Tahy from step 0 until one of them is invalid or the game ends; the moves after that are
// not played. Any character but the five moves is an invalid move.
TPrehrani PlayTahy(const TBludisteData& D, std::string_view Tahy);

}  // namespace orvela
