// The render command: the 820 x 820 picture the main window shows for a maze file, written as a
// PNG file. Needs Qt GUI only, no application object and no display.
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "maze/Blud.h"

namespace orvela::cli {

// What the picture shows: the maze as "Otevrit" leaves it; after "Nalezt cestu"; or after "Vpred"
// reached step Krok (0-based) following the search.
struct TRezimObrazu {
  bool Cesta = false;
  std::optional<std::int32_t> Krok;
};

// The highest step "Vpred" reaches: 7 when the maze has scouts (their patrols), otherwise the
// path's last cell, Delka - 1 (-2 when there is no path: no step at all).
std::int32_t PosledniKrok(const TBludisteData& B, const TCesta& Cesta);

// The surface's pixels for B read from a file, drawn by the window's renderer. Cesta is the
// search's result; it is used only when Rezim asks for the path or a step, and Rezim.Krok must
// lie in 0..PosledniKrok.
QImage DrawObraz(const TBludisteData& B, const TCesta& Cesta, const TRezimObrazu& Rezim);

// Reads Soubor, draws it, encodes the PNG file in memory and writes it as Vystup through the one
// writer of bytes, ReplaceFile (maze/FileIo.h): an existing Vystup stays untouched when the write
// fails, keeps its mode and owner, and is refused when it is not a regular file. Exit status 0; 1
// when a search was asked for and found no path; 2 when the file could not be read, the step does
// not exist, or Vystup could not be written.
int RunRender(const std::string& Soubor, const std::string& Vystup, const TRezimObrazu& Rezim,
              std::ostream& Err);

}  // namespace orvela::cli
