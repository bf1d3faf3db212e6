// A generator of perfect mazes, reproducible from a seed on every machine.
//
// A generated maze of W columns and H rows is built on the lattice of rooms, the cells whose
// column and row are both even. The cells between two neighbouring rooms (one coordinate even,
// the other odd) are passages ('.') or walls ('X'); the cells whose coordinates are both odd are
// walls. An odd side is filled exactly by the lattice; an even side leaves a line of walls along
// the right or the bottom edge. The passages form a spanning tree of the rooms, so every free
// cell is reachable from every other by exactly one path; the algorithm decides which trees are
// likely. Braiding then opens walls of dead ends, so that the maze has loops.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "maze/Blud.h"

namespace orvela {

// SplitMix64: a 64-bit state advanced by the golden-ratio increment and mixed by the
// finaliser of MurmurHash3's variant 13. Its output depends on the seed alone, never on the
// platform or the standard library, which is why the generator does not use <random>'s
// distributions.
class TSplitMix64 {
 public:
  explicit TSplitMix64(std::uint64_t Seed) : Stav(Seed) {}

  std::uint64_t Next() {
    Stav += 0x9E3779B97F4A7C15u;
    std::uint64_t Z = Stav;
    Z = (Z ^ (Z >> 30)) * 0xBF58476D1CE4E5B9u;
    Z = (Z ^ (Z >> 27)) * 0x94D049BB133111EBu;
    return Z ^ (Z >> 31);
  }

  // A number in 0..Pocet-1, every value equally likely, for Pocet in 1..2^32-1: Lemire's
  // multiply-and-shift on the upper 32 bits of one output, with the few biased products
  // rejected and drawn again.
  std::uint32_t Below(std::uint32_t Pocet) {
    std::uint64_t Soucin = (Next() >> 32) * Pocet;
    // Only a low half below Pocet can be one of the 2^32 mod Pocet biased products.
    if (static_cast<std::uint32_t>(Soucin) < Pocet) {
      const std::uint32_t Prah = static_cast<std::uint32_t>(-Pocet) % Pocet;
      while (static_cast<std::uint32_t>(Soucin) < Prah) {
        Soucin = (Next() >> 32) * Pocet;
      }
    }
    return static_cast<std::uint32_t>(Soucin >> 32);
  }

 private:
  std::uint64_t Stav;
};

// The algorithms that draw the spanning tree of the rooms.
enum class TAlgoritmus : std::uint8_t {
  Wilson,       // uniform among all spanning trees (loop-erased random walks)
  Backtracker,  // randomized depth-first search: long winding corridors, few dead ends
  Prim,         // randomized Prim (a random room beside the tree joins it): many short dead ends
  Kruskal,      // randomized Kruskal (passages in random order, joining two trees)
  Division,     // recursive division: long straight walls with one gap each
};

// The algorithm's name on the command line ("wilson", "backtracker", "prim", "kruskal",
// "division"), and back; nullopt for another name.
std::string_view NameOfAlgoritmus(TAlgoritmus A);
std::optional<TAlgoritmus> AlgoritmusOfName(std::string_view Jmeno);

// Replaces B's maze by a new perfect maze of Size.X columns and Size.Y rows drawn from Seed:
// as NewBludiste does (all 6400 cells '.', no scouts), then the walls inside the maze. The
// heroine stands at (0, 0) and the television on the room farthest from her along the maze
// (of several, the one with the lowest row, then the lowest column); a 1 x 1 maze has both at
// (0, 0). 1 when a side lies outside 1..80, and then B is unchanged; 0 otherwise.
std::uint8_t GenerateBludiste(TBludiste& B, TPoint Size, std::uint64_t Seed);

// As above with the spanning tree drawn by Algoritmus (Wilson: exactly the maze of the function
// above), then braided: of the rooms with exactly one passage (the dead ends), Braid % (0..100),
// rounded down, chosen at random, are opened in turn by a passage to a neighbouring room they
// have a wall to, one that is a dead end itself when there is one; a chosen dead end that an
// earlier opening has already joined stays as it is. With Braid 100 no dead end is left that has
// a wall to a neighbouring room. The maze before braiding is the one Braid 0 gives, and the
// television stands on the room farthest from the heroine in the braided maze. 1 when a side
// lies outside 1..80, 2 when Braid lies outside 0..100; B is then unchanged.
std::uint8_t GenerateBludiste(TBludiste& B, TPoint Size, std::uint64_t Seed, TAlgoritmus Algoritmus,
                              int Braid);

}  // namespace orvela
