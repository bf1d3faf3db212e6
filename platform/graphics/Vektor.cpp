/*
 * Draws a shape picture with cairo, whose functions are looked up in its shared library on first
 * use. The output is either an SVG or PDF file collected in a string, or an RGB image copied out
 * as 0xRRGGBB pixels. Every output paints through Kresli: background first, then each shape in
 * order as one path. Dokonci completes a file and empties it on any cairo error.
 */
#include "platform/graphics/Vektor.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

namespace platform {

namespace {

// cairo's functions, looked up in its library when a vector picture is first made: a program
// that never makes one (orvela-cli's check, solve, render to PNG...) does not load cairo and the
// libraries it needs at its start. Nactena false when the library or a function is missing;
// every picture then fails as when cairo fails.
struct TCairo {
  bool Nactena = false;
  decltype(&::cairo_create) create = nullptr;
  decltype(&::cairo_destroy) destroy = nullptr;
  decltype(&::cairo_fill) fill = nullptr;
  decltype(&::cairo_image_surface_create) image_surface_create = nullptr;
  decltype(&::cairo_image_surface_get_data) image_surface_get_data = nullptr;
  decltype(&::cairo_image_surface_get_stride) image_surface_get_stride = nullptr;
  decltype(&::cairo_line_to) line_to = nullptr;
  decltype(&::cairo_move_to) move_to = nullptr;
  decltype(&::cairo_pdf_surface_create_for_stream) pdf_surface_create_for_stream = nullptr;
  decltype(&::cairo_pdf_surface_set_metadata) pdf_surface_set_metadata = nullptr;
  decltype(&::cairo_rectangle) rectangle = nullptr;
  decltype(&::cairo_scale) scale = nullptr;
  decltype(&::cairo_set_line_cap) set_line_cap = nullptr;
  decltype(&::cairo_set_line_width) set_line_width = nullptr;
  decltype(&::cairo_set_source_rgb) set_source_rgb = nullptr;
  decltype(&::cairo_status) status = nullptr;
  decltype(&::cairo_stroke) stroke = nullptr;
  decltype(&::cairo_surface_destroy) surface_destroy = nullptr;
  decltype(&::cairo_surface_finish) surface_finish = nullptr;
  decltype(&::cairo_surface_flush) surface_flush = nullptr;
  decltype(&::cairo_surface_status) surface_status = nullptr;
  decltype(&::cairo_svg_surface_create_for_stream) svg_surface_create_for_stream = nullptr;
  decltype(&::cairo_svg_surface_set_document_unit) svg_surface_set_document_unit = nullptr;
};

// dlsym returns a void*, which standard C++ does not convert to a function pointer, so its bytes
// are copied; the static_assert makes the sizes match.
template <typename F>
bool Nacti(void* Knihovna, const char* Jmeno, F& Funkce) {
  void* const Adresa = ::dlsym(Knihovna, Jmeno);
  static_assert(sizeof Adresa == sizeof Funkce);
  std::memcpy(&Funkce, &Adresa, sizeof Funkce);
  return Adresa != nullptr;
}

const TCairo& Cairo() {
  // Built once, on the first call. The && chain stops at the first missing symbol, leaving Nactena
  // false and the later pointers null.
  static const TCairo Nactene = [] {
    TCairo C;
    // Kept loaded to the program's end.
    void* const Knihovna = ::dlopen("libcairo.so.2", RTLD_NOW | RTLD_LOCAL);
    C.Nactena =
        Knihovna != nullptr && Nacti(Knihovna, "cairo_create", C.create) &&
        Nacti(Knihovna, "cairo_destroy", C.destroy) && Nacti(Knihovna, "cairo_fill", C.fill) &&
        Nacti(Knihovna, "cairo_image_surface_create", C.image_surface_create) &&
        Nacti(Knihovna, "cairo_image_surface_get_data", C.image_surface_get_data) &&
        Nacti(Knihovna, "cairo_image_surface_get_stride", C.image_surface_get_stride) &&
        Nacti(Knihovna, "cairo_line_to", C.line_to) &&
        Nacti(Knihovna, "cairo_move_to", C.move_to) &&
        Nacti(Knihovna, "cairo_pdf_surface_create_for_stream", C.pdf_surface_create_for_stream) &&
        Nacti(Knihovna, "cairo_pdf_surface_set_metadata", C.pdf_surface_set_metadata) &&
        Nacti(Knihovna, "cairo_rectangle", C.rectangle) &&
        Nacti(Knihovna, "cairo_scale", C.scale) &&
        Nacti(Knihovna, "cairo_set_line_cap", C.set_line_cap) &&
        Nacti(Knihovna, "cairo_set_line_width", C.set_line_width) &&
        Nacti(Knihovna, "cairo_set_source_rgb", C.set_source_rgb) &&
        Nacti(Knihovna, "cairo_status", C.status) && Nacti(Knihovna, "cairo_stroke", C.stroke) &&
        Nacti(Knihovna, "cairo_surface_destroy", C.surface_destroy) &&
        Nacti(Knihovna, "cairo_surface_finish", C.surface_finish) &&
        Nacti(Knihovna, "cairo_surface_flush", C.surface_flush) &&
        Nacti(Knihovna, "cairo_surface_status", C.surface_status) &&
        Nacti(Knihovna, "cairo_svg_surface_create_for_stream", C.svg_surface_create_for_stream) &&
        Nacti(Knihovna, "cairo_svg_surface_set_document_unit", C.svg_surface_set_document_unit);
    return C;
  }();
  return Nactene;
}

// Deleters call the loaded cairo; unique_ptr calls them only for a non-null pointer, and every
// owner is made after Nactena was checked.
struct TZnicSurface {
  void operator()(cairo_surface_t* Surface) const { Cairo().surface_destroy(Surface); }
};
struct TZnicKontext {
  void operator()(cairo_t* Kontext) const { Cairo().destroy(Kontext); }
};
using TSurface = std::unique_ptr<cairo_surface_t, TZnicSurface>;
using TKontext = std::unique_ptr<cairo_t, TZnicKontext>;

void SetBarva(cairo_t* Kontext, TBarva Barva) {
  Cairo().set_source_rgb(Kontext, Barva.R / 255.0, Barva.G / 255.0, Barva.B / 255.0);
}

// Draws Obraz onto Surface, scaled by Meritko; false when cairo reports an error.
bool Kresli(cairo_surface_t* Surface, const TObrazTvaru& Obraz, double Meritko) {
  // The context lives only in this call, so it is gone before Dokonci finishes the surface.
  const TKontext Kontext(Cairo().create(Surface));
  cairo_t* const K = Kontext.get();
  // Scaling first makes every later coordinate a picture pixel: at Meritko 2 a rectangle 3 wide
  // covers 6 units of the surface.
  Cairo().scale(K, Meritko, Meritko);
  SetBarva(K, Obraz.Pozadi);
  Cairo().rectangle(K, 0, 0, Obraz.Sirka, Obraz.Vyska);
  Cairo().fill(K);
  Cairo().set_line_width(K, 1);
  // Butt caps end each stroke exactly at Od and Do, without the half-width a square cap would add.
  Cairo().set_line_cap(K, CAIRO_LINE_CAP_BUTT);
  for (const TTvar& Tvar : Obraz.Tvary) {
    SetBarva(K, Tvar.Barva);
    if (Tvar.Druh == TTvar::TDruh::Plocha) {
      // All rectangles of one area form one path filled once; under cairo's default winding rule
      // their overlaps stay filled, giving their union.
      for (const TObdelnik& O : Tvar.Obdelniky) {
        Cairo().rectangle(K, O.X, O.Y, O.Sirka, O.Vyska);
      }
      Cairo().fill(K);
    } else {
      for (const TCara& C : Tvar.Cary) {
        // Lines run along pixel centres so the stroke one unit wide covers exactly that column or
        // row: Poloha 4 gives 4.5, spanning 4 to 5.
        const double Stred = C.Poloha + 0.5;
        if (C.Svisla) {
          Cairo().move_to(K, Stred, C.Od);
          Cairo().line_to(K, Stred, C.Do);
        } else {
          Cairo().move_to(K, C.Od, Stred);
          Cairo().line_to(K, C.Do, Stred);
        }
      }
      Cairo().stroke(K);
    }
  }
  // cairo keeps the first error in the context, so this one check covers every call above.
  return Cairo().status(K) == CAIRO_STATUS_SUCCESS;
}

// Stream callback: Cil is the string given when the surface was made; each chunk is appended and
// success always reported.
cairo_status_t Pripoj(void* Cil, const unsigned char* Data, unsigned int Delka) {
  static_cast<std::string*>(Cil)->append(reinterpret_cast<const char*>(Data), Delka);
  return CAIRO_STATUS_SUCCESS;
}

// Finishes Surface, whose stream writes into Bytes, so that its file is complete there; Bytes
// emptied when cairo failed.
void Dokonci(cairo_surface_t* Surface, bool Nakresleno, std::string& Bytes) {
  // Finishing writes the rest of the file through Pripoj; the bytes survive only when drawing and
  // finishing both succeeded, so callers get a whole file or none.
  Cairo().surface_finish(Surface);
  if (!Nakresleno || Cairo().surface_status(Surface) != CAIRO_STATUS_SUCCESS) {
    Bytes.clear();
  }
}

// cairo numbers the surfaces it makes in a process and names an SVG picture's group after its
// surface ("surface7"): the group is named as in a process's first picture, so that a picture
// has the same bytes however many were made before it (the window makes many, the tool one).
void NameGroupAsTheFirst(std::string& Bytes) {
  const std::string Skupina = "<g id=\"surface";
  // Only the first group is renamed; an empty result has no match and stays as it is.
  const std::size_t Od = Bytes.find(Skupina);
  if (Od == std::string::npos) {
    return;
  }
  const std::size_t Cislo = Od + Skupina.size();
  const std::size_t Konec = Bytes.find('"', Cislo);
  if (Konec != std::string::npos) {
    // Whatever lies between the prefix and the next quote becomes 1: "surface7" turns into
    // "surface1". Without a closing quote nothing changes.
    Bytes.erase(Cislo, Konec - Cislo);
    Bytes.insert(Cislo, 1, '1');
  }
}

}  // namespace

std::string EncodeSvg(const TObrazTvaru& Obraz, int Meritko) {
  std::string Bytes;
  if (!Cairo().Nactena) {
    return Bytes;
  }
  // The page size in SVG px, multiplied in double so a large picture cannot overflow int.
  TSurface Surface(Cairo().svg_surface_create_for_stream(
      Pripoj, &Bytes, static_cast<double>(Obraz.Sirka) * Meritko,
      static_cast<double>(Obraz.Vyska) * Meritko));
  Cairo().svg_surface_set_document_unit(Surface.get(), CAIRO_SVG_UNIT_PX);
  const bool Nakresleno = Kresli(Surface.get(), Obraz, Meritko);
  Dokonci(Surface.get(), Nakresleno, Bytes);
  NameGroupAsTheFirst(Bytes);
  return Bytes;
}

std::string EncodePdf(const TObrazTvaru& Obraz, int Meritko) {
  std::string Bytes;
  if (!Cairo().Nactena) {
    return Bytes;
  }
  // e.g. 200 x 100 pixels at Meritko 2: 1.5 points per pixel, a page of 300 x 150 points, the
  // drawing scaled alike.
  const double Bodu = BodyNaPixel * Meritko;
  TSurface Surface(Cairo().pdf_surface_create_for_stream(Pripoj, &Bytes, Obraz.Sirka * Bodu,
                                                         Obraz.Vyska * Bodu));
  Cairo().pdf_surface_set_metadata(Surface.get(), CAIRO_PDF_METADATA_CREATOR, "Orvela");
  // The page in points: each pixel 3/4 of a point.
  const bool Nakresleno = Kresli(Surface.get(), Obraz, Bodu);
  Dokonci(Surface.get(), Nakresleno, Bytes);
  return Bytes;
}

TRastr RasterizeTvary(const TObrazTvaru& Obraz, int Meritko) {
  TRastr Rastr;
  if (!Cairo().Nactena) {
    return Rastr;
  }
  const int Sirka = Obraz.Sirka * Meritko;
  const int Vyska = Obraz.Vyska * Meritko;
  // RGB24 stores each pixel in 32 bits with the top 8 unused, which the mask below clears.
  TSurface Surface(Cairo().image_surface_create(CAIRO_FORMAT_RGB24, Sirka, Vyska));
  if (!Kresli(Surface.get(), Obraz, Meritko)) {
    return Rastr;
  }
  Cairo().surface_flush(Surface.get());
  const unsigned char* const Data = Cairo().image_surface_get_data(Surface.get());
  // The stride is in bytes and may exceed 4 x Sirka, so each row starts at Data plus Stride times
  // its index.
  const int Stride = Cairo().image_surface_get_stride(Surface.get());
  Rastr.Sirka = Sirka;
  Rastr.Vyska = Vyska;
  Rastr.Pixely.resize(static_cast<std::size_t>(Sirka) * static_cast<std::size_t>(Vyska));
  for (int Y = 0; Y < Vyska; ++Y) {
    const auto* Radek = reinterpret_cast<const std::uint32_t*>(Data + std::ptrdiff_t{Stride} * Y);
    for (int X = 0; X < Sirka; ++X) {
      Rastr.Pixely[static_cast<std::size_t>(Y) * static_cast<std::size_t>(Sirka) +
                   static_cast<std::size_t>(X)] = Radek[X] & 0x00FFFFFFu;
    }
  }
  return Rastr;
}

}  // namespace platform
