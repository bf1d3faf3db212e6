// Levels to a difficulty: generated mazes with scouts on random patrols, drawn until the way past
// the scouts is long enough and the scouts delay it enough.
#pragma once

#include <cstdint>

#include "maze/Blud.h"
#include "maze/Generator.h"

namespace orvela {

// What a level must be and how it is drawn.
struct TZadaniUrovne {
  int Zvedu = 0;  // scouts, 0..64
  TAlgoritmus Algoritmus = TAlgoritmus::Wilson;
  int Braid = 0;                // 0..100, as GenerateBludiste takes it
  std::int32_t MinKroku = 0;    // the least steps of the way past the scouts
  std::int32_t MinZdrzeni = 0;  // the least delay
  std::int32_t Pokusu = 1000;   // candidates at most, 1 or more
};

// A level's figures: Kroku the steps of the way past the scouts (FindBezpecnaCesta, -1 none);
// Zdrzeni those steps less the shortest path's (FindCesta's Delka - 1): the waiting and
// detouring the scouts force, -1 when either way is missing.
struct TFiguryUrovne {
  std::int32_t Kroku = -1;
  std::int32_t Zdrzeni = -1;
};
TFiguryUrovne MeasureUroven(TBludiste& B);

// Puts Pocet scouts into B, drawn from Nahoda: each on a free cell that is neither figure's cell
// nor another scout's start and has no move character ('<' '>' '^' 'v') right of it, its patrol 1
// to 8 moves, each to a free neighbouring cell of the cell reached so far (the scout may turn
// back). false, leaving B's scouts as they were, when Pocet lies outside 0..64 less the scouts B
// has, or when there are not enough such cells.
bool AddNahodniZvedove(TBludiste& B, int Pocet, TSplitMix64& Nahoda);

// The outcome of GenerateUroven. Vysledek: 0 a level met the targets, 1 none of the Pokusu
// candidates did, 2 the size, Braid, Zvedu or Pokusu lie out of range or a maze of that size has
// too few free cells for the scouts. Pokusu: the candidates drawn.
struct TUroven {
  std::uint8_t Vysledek = 2;
  TFiguryUrovne Figury;
  std::int32_t Pokusu = 0;
};

// Draws candidates k = 0, 1, ... until one meets the targets: the maze GenerateBludiste gives for
// Seed + k (wrapping) with Zadani's algorithm and braid, then its scouts from a generator
// seeded with that seed mixed by a constant. B holds the level that met them (with Vysledek 0)
// or the last candidate. The same arguments give the same level on every machine.
TUroven GenerateUroven(TBludiste& B, TPoint Size, std::uint64_t Seed, const TZadaniUrovne& Zadani);

// Scouts into B's own maze: its walls, cells and figures stay; its scouts stay too when
// PonechatZvedy (first, in their order), else they are removed. Candidate k = 0, 1, ... adds
// Zadani.Zvedu scouts after them (AddNahodniZvedove) from the generator GenerateUroven seeds
// for the seed Seed + k (wrapping), until one meets Zadani's targets; Algoritmus and Braid are
// not used. B holds the level that met them (Vysledek 0); otherwise (Vysledek 1, or 2 when
// B's size lies outside 1..80, Zvedu outside 0..64 less the scouts kept, Pokusu below 1, or
// the maze has too few cells for the scouts) B is as it was. The same B and arguments give
// the same level on every machine.
TUroven GenerateZvedy(TBludiste& B, std::uint64_t Seed, const TZadaniUrovne& Zadani,
                      bool PonechatZvedy);

}  // namespace orvela
