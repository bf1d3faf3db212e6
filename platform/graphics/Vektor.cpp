#include "platform/graphics/Vektor.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <memory>

namespace platform {

namespace {

struct TZnicSurface {
  void operator()(cairo_surface_t* Surface) const { cairo_surface_destroy(Surface); }
};
struct TZnicKontext {
  void operator()(cairo_t* Kontext) const { cairo_destroy(Kontext); }
};
using TSurface = std::unique_ptr<cairo_surface_t, TZnicSurface>;
using TKontext = std::unique_ptr<cairo_t, TZnicKontext>;

void SetBarva(cairo_t* Kontext, TBarva Barva) {
  cairo_set_source_rgb(Kontext, Barva.R / 255.0, Barva.G / 255.0, Barva.B / 255.0);
}

// Draws Obraz onto Surface, scaled by Meritko; false when cairo reports an error.
bool Kresli(cairo_surface_t* Surface, const TObrazTvaru& Obraz, double Meritko) {
  const TKontext Kontext(cairo_create(Surface));
  cairo_t* const K = Kontext.get();
  cairo_scale(K, Meritko, Meritko);
  SetBarva(K, Obraz.Pozadi);
  cairo_rectangle(K, 0, 0, Obraz.Sirka, Obraz.Vyska);
  cairo_fill(K);
  cairo_set_line_width(K, 1);
  cairo_set_line_cap(K, CAIRO_LINE_CAP_BUTT);
  for (const TTvar& Tvar : Obraz.Tvary) {
    SetBarva(K, Tvar.Barva);
    if (Tvar.Druh == TTvar::TDruh::Plocha) {
      for (const TObdelnik& O : Tvar.Obdelniky) {
        cairo_rectangle(K, O.X, O.Y, O.Sirka, O.Vyska);
      }
      cairo_fill(K);
    } else {
      for (const TCara& C : Tvar.Cary) {
        const double Stred = C.Poloha + 0.5;
        if (C.Svisla) {
          cairo_move_to(K, Stred, C.Od);
          cairo_line_to(K, Stred, C.Do);
        } else {
          cairo_move_to(K, C.Od, Stred);
          cairo_line_to(K, C.Do, Stred);
        }
      }
      cairo_stroke(K);
    }
  }
  return cairo_status(K) == CAIRO_STATUS_SUCCESS;
}

cairo_status_t Pripoj(void* Cil, const unsigned char* Data, unsigned int Delka) {
  static_cast<std::string*>(Cil)->append(reinterpret_cast<const char*>(Data), Delka);
  return CAIRO_STATUS_SUCCESS;
}

// Finishes Surface, whose stream writes into Bytes, so that its file is complete there; Bytes
// emptied when cairo failed.
void Dokonci(cairo_surface_t* Surface, bool Nakresleno, std::string& Bytes) {
  cairo_surface_finish(Surface);
  if (!Nakresleno || cairo_surface_status(Surface) != CAIRO_STATUS_SUCCESS) {
    Bytes.clear();
  }
}

}  // namespace

std::string EncodeSvg(const TObrazTvaru& Obraz, int Meritko) {
  std::string Bytes;
  TSurface Surface(cairo_svg_surface_create_for_stream(Pripoj, &Bytes,
                                                       static_cast<double>(Obraz.Sirka) * Meritko,
                                                       static_cast<double>(Obraz.Vyska) * Meritko));
  cairo_svg_surface_set_document_unit(Surface.get(), CAIRO_SVG_UNIT_PX);
  const bool Nakresleno = Kresli(Surface.get(), Obraz, Meritko);
  Dokonci(Surface.get(), Nakresleno, Bytes);
  return Bytes;
}

std::string EncodePdf(const TObrazTvaru& Obraz, int Meritko) {
  std::string Bytes;
  const double Bodu = BodyNaPixel * Meritko;
  TSurface Surface(
      cairo_pdf_surface_create_for_stream(Pripoj, &Bytes, Obraz.Sirka * Bodu, Obraz.Vyska * Bodu));
  cairo_pdf_surface_set_metadata(Surface.get(), CAIRO_PDF_METADATA_CREATOR, "Orvela");
  // The page in points: each pixel 3/4 of a point.
  const bool Nakresleno = Kresli(Surface.get(), Obraz, Bodu);
  Dokonci(Surface.get(), Nakresleno, Bytes);
  return Bytes;
}

TRastr RasterizeTvary(const TObrazTvaru& Obraz, int Meritko) {
  TRastr Rastr;
  const int Sirka = Obraz.Sirka * Meritko;
  const int Vyska = Obraz.Vyska * Meritko;
  TSurface Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, Sirka, Vyska));
  if (!Kresli(Surface.get(), Obraz, Meritko)) {
    return Rastr;
  }
  cairo_surface_flush(Surface.get());
  const unsigned char* const Data = cairo_image_surface_get_data(Surface.get());
  const int Stride = cairo_image_surface_get_stride(Surface.get());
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
