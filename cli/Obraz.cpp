#include "cli/Obraz.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "cli/Prikazy.h"
#include "maze/FileIo.h"
#include "platform/graphics/Vektor.h"
#include "render/Pasy.h"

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

// The search's message as the tool writes it, on its own line.
std::string Nenalezeno(TOsa Osa) {
  return std::string(ZpravaNenalezeno(Osa)) + '\n';
}

}  // namespace

TSnimky Snimky(const TRezimObrazu& Rezim) {
  TSnimky S;
  S.Meritko = Rezim.Meritko;
  S.Orez = Rezim.Orez;
  S.Stopa = Rezim.Stopa;
  S.Trasy = Rezim.Trasy;
  return S;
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
      return platform::EncodeSvg(PopisSnimku(B, Osa, Krok, Snimky(Rezim)), Rezim.Meritko);
    case TFormat::Pdf:
      return platform::EncodePdf(PopisSnimku(B, Osa, Krok, Snimky(Rezim)), Rezim.Meritko);
    case TFormat::Png:
      break;
  }
  return ObrazekPngPoPasech(B, Osa, Krok, Snimky(Rezim));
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
  std::string Chyba;
  const std::string Gif = AnimaceOsy(*B, *Osa, Snimky(Rezim), ZpozdeniMs, Chyba);
  if (Gif.empty()) {
    Err << "orvela-cli: animaci nelze zakodovat: " << Chyba << '\n';
    return KodChyba;
  }
  return Zapis(Vystup, Gif, Out, Err) ? KodUspech : KodChyba;
}

}  // namespace orvela::cli
