// The render and animate commands: the 820 x 820 picture the main window shows for a maze file
// at one step of a timeline, written as a PNG file, and the whole timeline as an animated GIF.
// Plain C++: the picture is the project's own pixel buffer, encoded by libpng and giflib.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "maze/Blud.h"
#include "platform/graphics/Bitmapa.h"
#include "platform/graphics/Tvary.h"
#include "render/CasoveOsy.h"
#include "render/Hledani.h"

namespace orvela::cli {

// Which timeline a picture shows (render/Hledani.h).
using TOsa = THledani;

// The picture's file: PNG pixels, or the scene's shapes as SVG or PDF vectors.
enum class TFormat { Png, Svg, Pdf };

// What the picture shows and how it is written. Krok absent: the timeline's whole; Krok K: the
// timeline at step K (0-based), as the step buttons show it. Meritko N makes each pixel an
// N x N square; Orez keeps only the maze's drawn area (10 width + 1 by 10 height + 1 pixels).
// Stopa keeps the earlier steps in sight in lighter tints.
struct TRezimObrazu {
  TOsa Osa = TOsa::Zadna;
  std::optional<std::int32_t> Krok;
  int Meritko = 1;
  bool Orez = false;
  bool Stopa = false;
  // Trasy draws every scout's route over the picture (PNG only), as the window's export does
  // with "Vcetne tras".
  bool Trasy = false;
  TFormat Format = TFormat::Png;
};

// The format that Vystup's extension names (.svg, .pdf in any case); PNG for any other name.
TFormat FormatPodleJmena(const std::string& Vystup);

// How Rezim draws a picture.
TSnimky Snimky(const TRezimObrazu& Rezim);

// Reads Soubor, draws it, encodes the file of Rezim.Format (PNG, SVG or PDF) in memory and writes
// it as Vystup through the one writer of bytes, ReplaceFile (maze/FileIo.h): an existing Vystup
// stays untouched when the write fails, keeps its mode and owner, and is refused when it is not a
// regular file. Vystup "-" writes the bytes to Out instead. Exit status 0; 1 when a search was
// asked for and found nothing (the picture of the opened maze is written, as the window leaves it,
// unless a step was asked for: then nothing is written); 2 when the file could not be read, the
// step does not exist, or Vystup could not be written.
int RunRender(const std::string& Soubor, const std::string& Vystup, const TRezimObrazu& Rezim,
              std::ostream& Out, std::ostream& Err);

// Writes Osa's timeline of Soubor as an animated GIF, looped: its whole first, then steps 0 to
// the last, each frame the picture render gives for that step, ZpozdeniMs milliseconds each;
// Vystup "-" writes the bytes to Out.
// Exit status 0; 1 when the search found nothing (nothing is written); 2 as render.
int RunAnimate(const std::string& Soubor, const std::string& Vystup, const TRezimObrazu& Rezim,
               int ZpozdeniMs, std::ostream& Out, std::ostream& Err);

}  // namespace orvela::cli
