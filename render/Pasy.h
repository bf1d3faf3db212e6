// The pictures of render/Hledani.h drawn band by band: a renderer whose origin moves down one
// band at a time draws the scene onto a surface of a few rows, and each band goes on to its
// reader (a PNG encoder) before the next is drawn over it. The rows are DrawSnimek's, but no
// buffer of the whole picture is ever filled: at 820 x 820 that buffer is 2.7 MB, some 660
// fresh pages of memory, each a page fault (orvela-cli render: 1,020 page faults a run drawing
// the whole picture, about 220 in bands).
#pragma once

#include <cstdint>
#include <string>

#include "maze/Blud.h"
#include "platform/graphics/Bitmapa.h"
#include "platform/graphics/PngBytes.h"
#include "render/CasoveOsy.h"
#include "render/Hledani.h"

namespace orvela {

// The rows of a band that DrawSnimekPoPasech draws unless told otherwise: 820 x 32 pixels are
// 105 KB, within the processor's second-level cache.
inline constexpr int VyskaPasu = 32;

// The width and height of the picture that DrawSnimek gives for Data and Snimky.
platform::TBod VelikostSnimku(const TBludisteData& Data, const TSnimky& Snimky);

// DrawSnimek's picture of the scene of Data with Osa (null: none) at step Krok (-1 its whole),
// given to Pouzij band by band from the top, each band about Radku rows (at least one scene row
// a band, times Snimky.Meritko). The routes of Snimky.Trasy are drawn over the whole picture,
// so with them the picture is one band. False when Pouzij stopped the bands.
bool DrawSnimekPoPasech(const TBludisteData& Data, const TCasovaOsa* Osa, std::int32_t Krok,
                        const TSnimky& Snimky, const platform::TPouzijPas& Pouzij,
                        int Radku = VyskaPasu);

// The PNG file's bytes of DrawSnimek's picture, drawn band by band; empty when it could not be
// encoded.
std::string ObrazekPngPoPasech(const TBludisteData& Data, const TCasovaOsa* Osa, std::int32_t Krok,
                               const TSnimky& Snimky, int Radku = VyskaPasu);

}  // namespace orvela
