#include "cli/Obraz.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "cli/Prikazy.h"
#include "maze/FileIo.h"

namespace orvela::cli {

namespace {

// Writes Bytes as Vystup through the one atomic writer; false (with the reason on Err) when it
// could not.
bool Zapis(const std::string& Vystup, std::string_view Bytes, std::ostream& Err) {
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
  return S;
}

namespace {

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
              std::ostream& Err) {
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
  const std::string Png = ObrazekPng(*B, Kresba, Krok, Snimky(Rezim));
  if (Png.empty()) {
    Err << "orvela-cli: Soubor \"" << EscapeControl(Vystup)
        << "\" nelze zapsat: obraz nelze zakodovat do PNG\n";
    return KodChyba;
  }
  if (!Zapis(Vystup, Png, Err)) {
    return KodChyba;
  }
  if (!Nalezeno) {
    Err << Nenalezeno(Rezim.Osa);
    return KodNenalezeno;
  }
  return KodUspech;
}

int RunAnimate(const std::string& Soubor, const std::string& Vystup, const TRezimObrazu& Rezim,
               int ZpozdeniMs, std::ostream& Err) {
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
  return Zapis(Vystup, Gif, Err) ? KodUspech : KodChyba;
}

}  // namespace orvela::cli
