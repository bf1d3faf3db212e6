#include "cli/Obraz.h"

#include <memory>
#include <string_view>

#include "cli/Prikazy.h"
#include "maze/FileIo.h"
#include "maze/Krokovani.h"
#include "platform/graphics/PngBytes.h"
#include "platform/graphics/Surface.h"
#include "render/Renderer.h"

namespace orvela::cli {

std::int32_t PosledniKrok(const TBludisteData& B, const TCesta& Cesta) {
  return JsouHlidky(B) ? NejvyssiKrokHlidek : Cesta.Delka - 1;
}

QImage DrawObraz(const TBludisteData& B, const TCesta& Cesta, const TRezimObrazu& Rezim) {
  platform::TDirectDrawSurface Surface(VelikostPlochy, VelikostPlochy);
  const TRenderer Renderer;
  Renderer.DrawBludiste(Surface, B);
  platform::TDirectDrawSurfaceCanvas& Canvas = Surface.Canvas();
  if (Rezim.Krok) {
    // Each "Vpred" redraws the whole maze before it draws its step, so the picture holds the
    // last step's cells alone.
    Renderer.DrawKrok(Canvas, B, Cesta, *Rezim.Krok);
    Renderer.DrawFigures(Canvas, B);
  } else if (Rezim.Cesta && Cesta.Delka != -1) {
    // Without a path the window only warns and leaves the picture as it was.
    Renderer.DrawCesta(Canvas, B, Cesta);
  }
  Canvas.Release();
  return Surface.Image();
}

int RunRender(const std::string& Soubor, const std::string& Vystup, const TRezimObrazu& Rezim,
              std::ostream& Err) {
  auto B = std::make_unique<TBludiste>();
  const TNacteni N = LoadBludiste(Soubor, *B);
  if (!N.Ok()) {
    Err << "orvela-cli: " << EscapeControl(N.Popis) << '\n';
    return KodChyba;
  }
  auto Cesta = std::make_unique<TCesta>();
  Cesta->Delka = -1;
  const bool Hledat = Rezim.Cesta || Rezim.Krok.has_value();
  if (Hledat) {
    *Cesta = B->FindCesta();
  }
  if (Rezim.Krok) {
    const std::int32_t Posledni = PosledniKrok(*B, *Cesta);
    if (Posledni < 0) {
      Err << "Cesta nenalezena!\n";
      return KodNenalezeno;
    }
    if (*Rezim.Krok > Posledni) {
      Err << "orvela-cli: krok " << *Rezim.Krok << " neexistuje, posledni krok je " << Posledni
          << '\n';
      return KodChyba;
    }
  }

  // Encoded in memory first: the file is then written whole, every write and flush checked.
  const QByteArray Png = platform::EncodePng(DrawObraz(*B, *Cesta, Rezim));
  try {
    if (Png.isEmpty()) {
      throw EMazeFileError("Soubor \"" + Vystup + "\" nelze zapsat: obraz nelze zakodovat do PNG");
    }
    ReplaceFile(Vystup, std::string_view(Png.constData(), static_cast<std::size_t>(Png.size())));
  } catch (const EMazeFileError& E) {
    Err << "orvela-cli: " << EscapeControl(E.what()) << '\n';
    return KodChyba;
  }
  if (Hledat && Cesta->Delka == -1) {
    Err << "Cesta nenalezena!\n";
    return KodNenalezeno;
  }
  return KodUspech;
}

}  // namespace orvela::cli
