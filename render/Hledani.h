// The searches that make a timeline, and the frames of a timeline written as an animated picture:
// what the window's commands and orvela-cli's render and animate share, so that both search,
// warn and draw alike.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "maze/Blud.h"
#include "platform/graphics/Bitmapa.h"
#include "platform/graphics/Tvary.h"
#include "render/CasoveOsy.h"

namespace orvela {

// Which timeline a search makes: none (the maze as "Otevrit" leaves it), the find-path command's
// result (the path, or the patrols when the maze has scouts), the way past the scouts, the route
// of the fewest obstacles, the path search's spread, or the reach in time past the scouts.
enum class THledani { Zadna, Cesta, Bezpecne, Prekazky, Sireni, Dosah };

// The timeline of Hledani for B, its search run; null for THledani::Zadna. *Nalezeno tells
// whether the search found its result; when it did not, the timeline is null, except the
// find-path command's, whose steps walk the patrols of a maze with scouts even then.
std::shared_ptr<const TCasovaOsa> NajdiOsu(TBludiste& B, THledani Hledani, bool* Nalezeno);

// The message of a search that found nothing, as the warning and the tool both write it.
const char* ZpravaNenalezeno(THledani Hledani);

// How the frames of a timeline are drawn: each pixel an Meritko x Meritko square; with Orez only
// the maze's drawn area (10 width + 1 by 10 height + 1 pixels); with Stopa the earlier steps in
// lighter tints.
struct TSnimky {
  int Meritko = 1;
  bool Orez = false;
  bool Stopa = false;
  // Every scout's route over the scene (render/Trasy.h, DrawTrasyExportu).
  bool Trasy = false;
};

// The frames of Osa over the maze of Data, looped as an animated GIF: its whole first, then
// steps 0 to the last, each as the scene draws that step, ZpozdeniMs milliseconds each. Frame by
// frame, so that a long timeline never holds all its pictures at once. The GIF file's bytes; empty
// with the reason in Chyba when it could not be encoded.
std::string AnimaceOsy(const TBludisteData& Data, const TCasovaOsa& Osa, const TSnimky& Snimky,
                       int ZpozdeniMs, std::string& Chyba);

// Plocha, a picture of the whole surface of the maze of Data, as Snimky says: its drawn area
// alone with Orez, every scout's route over it with Trasy, each pixel an Meritko x Meritko square.
platform::TBitmapa UpravSnimek(const platform::TBitmapa& Plocha, const TBludisteData& Data,
                               const TSnimky& Snimky);

// The scene of Data with Osa (null: none) at step Krok (-1 its whole), drawn as Snimky says.
platform::TBitmapa DrawSnimek(const TBludisteData& Data, const TCasovaOsa* Osa, std::int32_t Krok,
                              const TSnimky& Snimky);

// The same scene as shapes, for the vector files: its drawn area alone with Orez, every scout's
// route over it with Trasy (Meritko is the files' to apply).
platform::TObrazTvaru PopisSnimku(const TBludisteData& Data, const TCasovaOsa* Osa,
                                  std::int32_t Krok, const TSnimky& Snimky);

}  // namespace orvela
