#include "cli/Obraz.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string_view>

#include "cli/Prikazy.h"
#include "maze/FileIo.h"
#include "platform/graphics/Gif.h"
#include "platform/graphics/PngBytes.h"
#include "platform/graphics/Surface.h"
#include "platform/graphics/Vektor.h"
#include "platform/graphics/Zvetseni.h"
#include "render/OsyNavrhu.h"
#include "render/Renderer.h"
#include "render/Tvary.h"

namespace orvela::cli {

namespace {

// Writes Bytes as Vystup through the one atomic writer, or to Out when Vystup is "-"; false
// (with the reason on Err) when the file could not be written. A failure of Out is the caller's
// to test.
bool Zapis(const std::string& Vystup, std::string_view Bytes, std::ostream& Out,
           std::ostream& Err) {
  if (Vystup == StandardniProud) {
    Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    Out.flush();
    return true;
  }
  try {
    ReplaceFile(Vystup, Bytes);
    return true;
  } catch (const std::exception& E) {
    Hlaseni(Err, E.what());
    return false;
  }
}

const char* Nenalezeno(TOsa Osa) {
  return (Osa == TOsa::Bezpecne || Osa == TOsa::Dosah) ? "Bezpecna cesta nenalezena!\n"
                                                       : "Cesta nenalezena!\n";
}

}  // namespace

std::shared_ptr<const TCasovaOsa> NajdiOsu(TBludiste& B, TOsa Osa, bool* Nalezeno) {
  *Nalezeno = true;
  switch (Osa) {
    case TOsa::Zadna:
      return nullptr;
    case TOsa::Hledani: {
      auto Cesta = std::make_unique<TCesta>(B.FindCesta());
      *Nalezeno = Cesta->Delka != -1;
      // The step buttons walk the patrols even when no path was found.
      return OsaHledaniCesty(B, *Cesta);
    }
    case TOsa::Bezpecne: {
      TBezpecnaCesta Cesta = B.FindBezpecnaCesta();
      *Nalezeno = Cesta.Kroku != -1;
      return *Nalezeno ? std::make_shared<TOsaBezpecne>(std::move(Cesta)) : nullptr;
    }
    case TOsa::Prekazky: {
      auto Prekazky = std::make_unique<TPrekazky>(B.FindPrekazky());
      *Nalezeno = Prekazky->Pocet != -1;
      return *Nalezeno ? std::make_shared<TOsaPrekazek>(*Prekazky) : nullptr;
    }
    case TOsa::Sireni: {
      std::shared_ptr<const TCasovaOsa> Sireni = MakeOsaSireni(B);
      *Nalezeno = Sireni != nullptr;
      return Sireni;
    }
    case TOsa::Dosah: {
      std::shared_ptr<const TCasovaOsa> Dosah = MakeOsaDosahu(B);
      *Nalezeno = Dosah != nullptr;
      return Dosah;
    }
  }
  return nullptr;
}

platform::TBitmapa DrawObraz(const TBludisteData& B, const TCasovaOsa* Osa, std::int32_t Krok,
                             const TRezimObrazu& Rezim) {
  platform::TDirectDrawSurface Surface(VelikostPlochy, VelikostPlochy);
  const TRenderer Renderer;
  DrawScena(Renderer, Surface, B, Osa, Krok, Rezim.Stopa);
  Surface.Canvas().Release();
  platform::TBitmapa Obraz = std::move(Surface.Pixels());
  if (Rezim.Orez) {
    Obraz = Obraz.Copy(0, 0, StranaKresby(B.Sirka), StranaKresby(B.Vyska));
  }
  if (Rezim.Meritko > 1) {
    platform::TBitmapa Vetsi(Obraz.Width() * Rezim.Meritko, Obraz.Height() * Rezim.Meritko);
    platform::ZoomNearest(Obraz, 100 * Rezim.Meritko, {0, 0}, Vetsi, BarvaPozadi);
    Obraz = std::move(Vetsi);
  }
  return Obraz;
}

platform::TObrazTvaru PopisObrazu(const TBludisteData& B, const TCasovaOsa* Osa, std::int32_t Krok,
                                  const TRezimObrazu& Rezim) {
  platform::TObrazTvaru Obraz = PopisScenu(B, Osa, Krok, Rezim.Stopa);
  if (Rezim.Orez) {
    platform::Orizni(Obraz, StranaKresby(B.Sirka), StranaKresby(B.Vyska));
  }
  return Obraz;
}

TFormat FormatPodleJmena(const std::string& Vystup) {
  const auto Konci = [&](std::string_view Pripona) {
    if (Vystup.size() < Pripona.size()) {
      return false;
    }
    const std::string_view Konec = std::string_view(Vystup).substr(Vystup.size() - Pripona.size());
    return std::equal(Konec.begin(), Konec.end(), Pripona.begin(), [](char A, char P) {
      return (A >= 'A' && A <= 'Z' ? static_cast<char>(A - 'A' + 'a') : A) == P;
    });
  };
  return Konci(".svg") ? TFormat::Svg : Konci(".pdf") ? TFormat::Pdf : TFormat::Png;
}

namespace {

// The picture encoded in Rezim.Format; empty when it could not be encoded.
std::string Zakoduj(const TBludisteData& B, const TCasovaOsa* Osa, std::int32_t Krok,
                    const TRezimObrazu& Rezim) {
  switch (Rezim.Format) {
    case TFormat::Svg:
      return platform::EncodeSvg(PopisObrazu(B, Osa, Krok, Rezim), Rezim.Meritko);
    case TFormat::Pdf:
      return platform::EncodePdf(PopisObrazu(B, Osa, Krok, Rezim), Rezim.Meritko);
    case TFormat::Png:
      break;
  }
  return platform::EncodePng(DrawObraz(B, Osa, Krok, Rezim));
}

const char* JmenoFormatu(TFormat Format) {
  return Format == TFormat::Svg ? "SVG" : Format == TFormat::Pdf ? "PDF" : "PNG";
}

// A maze file read into a fresh maze and the timeline of Osa searched on it.
struct TNactenaOsa {
  std::unique_ptr<TBludiste> B = std::make_unique<TBludiste>();
  std::shared_ptr<const TCasovaOsa> Osa;
  bool Nalezeno = true;
};

// False, with the reason on Err, when the file cannot be read.
bool NactiOsu(const std::string& Soubor, TOsa Osa, TNactenaOsa& Nactena, std::ostream& Err) {
  const TNacteni N = LoadBludiste(Soubor, *Nactena.B);
  if (!N.Ok()) {
    Hlaseni(Err, N.Popis);
    return false;
  }
  Nactena.Osa = NajdiOsu(*Nactena.B, Osa, &Nactena.Nalezeno);
  return true;
}

}  // namespace

int RunRender(const std::string& Soubor, const std::string& Vystup, const TRezimObrazu& Rezim,
              std::ostream& Out, std::ostream& Err) {
  TNactenaOsa Nactena;
  if (!NactiOsu(Soubor, Rezim.Osa, Nactena, Err)) {
    return KodChyba;
  }
  const TBludiste* B = Nactena.B.get();
  const std::shared_ptr<const TCasovaOsa>& Osa = Nactena.Osa;
  const bool Nalezeno = Nactena.Nalezeno;
  std::int32_t Krok = -1;
  if (Rezim.Krok) {
    const std::int32_t Posledni = Osa != nullptr ? Osa->PosledniKrok(*B) : -1;
    if (Posledni < 0) {
      Err << Nenalezeno(Rezim.Osa);
      return KodNenalezeno;
    }
    if (*Rezim.Krok > Posledni) {
      Err << "orvela-cli: krok " << *Rezim.Krok << " neexistuje, posledni krok je " << Posledni
          << '\n';
      return KodChyba;
    }
    Krok = *Rezim.Krok;
  }

  // Without a result the window only warns and leaves the picture as it was. Encoded in memory
  // first: the file is then written whole, every write and flush checked.
  const TCasovaOsa* Kresba = (Krok >= 0 || Nalezeno) ? Osa.get() : nullptr;
  const std::string Bytes = Zakoduj(*B, Kresba, Krok, Rezim);
  if (Bytes.empty()) {
    Err << "orvela-cli: Soubor \"" << EscapeControl(Vystup)
        << "\" nelze zapsat: obraz nelze zakodovat do " << JmenoFormatu(Rezim.Format) << '\n';
    return KodChyba;
  }
  if (!Zapis(Vystup, Bytes, Out, Err)) {
    return KodChyba;
  }
  if (!Nalezeno) {
    Err << Nenalezeno(Rezim.Osa);
    return KodNenalezeno;
  }
  return KodUspech;
}

int RunAnimate(const std::string& Soubor, const std::string& Vystup, const TRezimObrazu& Rezim,
               int ZpozdeniMs, std::ostream& Out, std::ostream& Err) {
  TNactenaOsa Nactena;
  if (!NactiOsu(Soubor, Rezim.Osa, Nactena, Err)) {
    return KodChyba;
  }
  const TBludiste* B = Nactena.B.get();
  const std::shared_ptr<const TCasovaOsa>& Osa = Nactena.Osa;
  const bool Nalezeno = Nactena.Nalezeno;
  if (!Nalezeno || Osa == nullptr) {
    Err << Nenalezeno(Rezim.Osa);
    return KodNenalezeno;
  }
  // Frame by frame, so that a long timeline never holds all its pictures at once.
  platform::TGifAnimace Animace(ZpozdeniMs);
  const auto Nezakodovano = [&] {
    Err << "orvela-cli: animaci nelze zakodovat: " << Animace.Chyba() << '\n';
    return KodChyba;
  };
  for (std::int32_t Krok = -1; Krok <= Osa->PosledniKrok(*B); ++Krok) {
    if (!Animace.AddSnimek(DrawObraz(*B, Osa.get(), Krok, Rezim))) {
      return Nezakodovano();
    }
  }
  const std::string Gif = Animace.Finish();
  if (Gif.empty()) {
    return Nezakodovano();
  }
  return Zapis(Vystup, Gif, Out, Err) ? KodUspech : KodChyba;
}

}  // namespace orvela::cli
