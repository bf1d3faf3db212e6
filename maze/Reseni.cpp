/*
 * Reads and writes keyed lines in a level's Dodatek text, and checks a move string against the
 * maze. RadekOd cuts Dodatek into one line at a time, and HodnotaRadku tests whether that line
 * begins with a key and a colon and trims its value. ReadPolozka and WritePolozka walk the lines
 * in order and stop at the first match. CheckTahy replays the moves through PlayTahy and turns the
 * game's outcome into a failure kind: a rejected move becomes a bad character, a step out of the
 * maze, a wall or another obstacle. PopisReseni and PopisKratsi then turn the result into a
 * sentence.
 */
#include "maze/Reseni.h"

#include "maze/BezpecnaCesta.h"
#include "maze/CodePage.h"

namespace orvela {
namespace {

constexpr std::string_view Mezery = " \t";

// One line of Dodatek: [Zacatek, Konec) its text without the line end, Dalsi where the next
// line begins.
struct TRadek {
  std::size_t Zacatek = 0;
  std::size_t Konec = 0;
  std::size_t Dalsi = 0;
};

// Dalsi lies just past the LF, or at Text.size() when no LF follows. A CR is dropped from Konec
// only when the line has text before it. Example: "a\r\nb" from 0 gives Lf 2, Dalsi 3, and Konec 2
// cut to 1.
TRadek RadekOd(std::string_view Text, std::size_t Od) {
  TRadek R;
  R.Zacatek = Od;
  const std::size_t Lf = Text.find('\n', Od);
  R.Dalsi = Lf == std::string_view::npos ? Text.size() : Lf + 1;
  R.Konec = Lf == std::string_view::npos ? Text.size() : Lf;
  if (R.Konec > R.Zacatek && Text[R.Konec - 1] == '\r') {
    --R.Konec;
  }
  return R;
}

// The value of line R when it is Klic's line: [Od, Do) without the spaces and tabs around it.
bool HodnotaRadku(std::string_view Text, const TRadek& R, std::string_view Klic, std::size_t& Od,
                  std::size_t& Do) {
  const std::string_view Radek = Text.substr(R.Zacatek, R.Konec - R.Zacatek);
  // The size test rejects a line that is only the key, and it keeps Radek[Klic.size()] in range.
  // So "Reseni" alone and "Resenix: ..." both fail.
  if (Radek.size() <= Klic.size() || !Radek.starts_with(Klic) || Radek[Klic.size()] != ':') {
    return false;
  }
  const std::string_view Hodnota = Radek.substr(Klic.size() + 1);
  const std::size_t Prvni = Hodnota.find_first_not_of(Mezery);
  const std::size_t Posledni = Hodnota.find_last_not_of(Mezery);
  // A value of only blanks gives Od at the line's end and Do equal to Od, so it reads as empty.
  // Example: Klic "Reseni" with the rest "  >v " gives Prvni 2 and Posledni 3, so Od is Zacatek +
  // 9 and Do is Zacatek + 11.
  Od = R.Zacatek + Klic.size() + 1 + (Prvni == std::string_view::npos ? Hodnota.size() : Prvni);
  Do = Posledni == std::string_view::npos ? Od : R.Zacatek + Klic.size() + 1 + Posledni + 1;
  return true;
}

}  // namespace

std::optional<std::string> ReadPolozka(std::string_view Dodatek, std::string_view Klic) {
  // Each pass moves Od to R.Dalsi, which always lies past Od, so the loop ends.
  for (std::size_t Od = 0; Od < Dodatek.size();) {
    const TRadek R = RadekOd(Dodatek, Od);
    std::size_t Zacatek = 0;
    std::size_t Konec = 0;
    if (HodnotaRadku(Dodatek, R, Klic, Zacatek, Konec)) {
      return std::string(Dodatek.substr(Zacatek, Konec - Zacatek));
    }
    Od = R.Dalsi;
  }
  return std::nullopt;
}

std::string WritePolozka(std::string_view Dodatek, std::string_view Klic,
                         std::string_view Hodnota) {
  std::string Vysledek(Dodatek);
  for (std::size_t Od = 0; Od < Dodatek.size();) {
    const TRadek R = RadekOd(Dodatek, Od);
    std::size_t Zacatek = 0;
    std::size_t Konec = 0;
    if (HodnotaRadku(Dodatek, R, Klic, Zacatek, Konec)) {
      // The value replaces all after the colon, so that "Klic: Hodnota" reads back as given.
      const std::size_t Zac = R.Zacatek + Klic.size() + 1;
      // Konec stops before a CR, so a CR LF line keeps both characters of its line end.
      Vysledek.replace(Zac, R.Konec - Zac, " " + std::string(Hodnota));
      return Vysledek;
    }
    Od = R.Dalsi;
  }
  // Empty Dodatek gets only the new line. Text ending without LF gets CR LF first, so the new line
  // stays separate.
  if (!Vysledek.empty() && Vysledek.back() != '\n') {
    Vysledek += "\r\n";
  }
  Vysledek += std::string(Klic) + ": " + std::string(Hodnota) + "\r\n";
  return Vysledek;
}

std::optional<std::u16string> NazevUrovne(const TBludiste& B) {
  const std::optional<std::string> Nazev = ReadPolozka(B.Dodatek, "Nazev");
  if (!Nazev) {
    return std::nullopt;
  }
  std::u16string Text;
  for (const char C : *Nazev) {
    // Each byte is decoded alone. The cast to uint8_t keeps bytes above 127 from turning negative.
    Text += DecodeCp1250(static_cast<std::uint8_t>(C));
  }
  return Text;
}

std::optional<std::string> ReseniUrovne(const TBludiste& B) {
  return ReadPolozka(B.Dodatek, "Reseni");
}

void SetReseni(TBludiste& B, std::string_view Tahy) {
  B.Dodatek = WritePolozka(B.Dodatek, "Reseni", Tahy);
}

std::string TahyCesty(const TBezpecnaCesta& C) {
  std::string Tahy;
  // The test t + 1 < size avoids underflow on an empty Body. N points give N - 1 moves, and two
  // equal points give the wait '.'.
  for (std::size_t t = 0; t + 1 < C.Body.size(); ++t) {
    const TPoint A = C.Body[t];
    const TPoint B = C.Body[t + 1];
    Tahy += B.X < A.X ? '<' : B.X > A.X ? '>' : B.Y < A.Y ? '^' : B.Y > A.Y ? 'v' : '.';
  }
  return Tahy;
}

TKontrolaReseni CheckTahy(const TBludisteData& D, std::string_view Tahy) {
  // Finds the fewest safe steps from her cell at step 0, then checks through the three-argument
  // overload.
  return CheckTahy(D, Tahy, FindBezpecnaCestaOd(D, TPoint{D.OrvelaX, D.OrvelaY}, 0).Kroku);
}

TKontrolaReseni CheckTahy(const TBludisteData& D, std::string_view Tahy, std::int32_t Nejmene) {
  TKontrolaReseni K;
  K.Nejmene = Nejmene;
  const TPrehrani P = PlayTahy(D, Tahy);
  K.Krok = P.Kroku;
  K.Bunka = P.Bunka;
  switch (P.Vysledek) {
    case TVysledekHry::Dosazeno:
      K.Selhani = TSelhaniReseni::Zadne;
      break;
    case TVysledekHry::Chycena:
      K.Selhani = TSelhaniReseni::Chycena;
      break;
    case TVysledekHry::Nedokonceno:
      K.Selhani = TSelhaniReseni::Nedokonceno;
      break;
    case TVysledekHry::Neplatny: {
      // The character is taken at index Kroku - 1, so for Neplatny the step count includes the
      // rejected move.
      const char Tah = Tahy[static_cast<std::size_t>(P.Kroku - 1)];
      // CilTahu gives no cell for a character that is not a move; that case becomes Znak.
      const std::optional<TPoint> Cil = CilTahu(P.Bunka, static_cast<char16_t>(Tah));
      if (!Cil) {
        K.Selhani = TSelhaniReseni::Znak;
        K.Znak = Tah;
      } else {
        K.Bunka = *Cil;
        // The MaxRozmer bounds keep the D.Pole index inside the array even if Sirka or Vyska
        // exceed it. An inside cell that is 'X' is a wall; any other character is an obstacle.
        const bool Uvnitr = Cil->X >= 0 && Cil->X < D.Sirka && Cil->Y >= 0 && Cil->Y < D.Vyska &&
                            Cil->X < MaxRozmer && Cil->Y < MaxRozmer;
        K.Selhani = !Uvnitr                          ? TSelhaniReseni::MimoBludiste
                    : D.Pole[Cil->X][Cil->Y] == u'X' ? TSelhaniReseni::Zed
                                                     : TSelhaniReseni::Prekazka;
      }
      break;
    }
  }
  return K;
}

TKontrolaReseni CheckReseni(const TBludiste& B) {
  const std::optional<std::string> Tahy = ReseniUrovne(B);
  if (!Tahy) {
    TKontrolaReseni K;
    // Selhani keeps its default Chybi; only Nejmene is filled.
    K.Nejmene = B.FindBezpecnaCesta().Kroku;
    return K;
  }
  return CheckTahy(B, *Tahy);
}

std::string PopisReseni(const TKontrolaReseni& K) {
  const std::string Kde = std::to_string(K.Bunka.X) + "," + std::to_string(K.Bunka.Y);
  const std::string Selze = "Reseni selze v kroku " + std::to_string(K.Krok) + ": ";
  switch (K.Selhani) {
    case TSelhaniReseni::Zadne:
      return "Reseni plati: " + std::to_string(K.Krok) + " kroku";
    case TSelhaniReseni::Chybi:
      return "Reseni chybi";
    case TSelhaniReseni::Chycena:
      return Selze + "chycena na " + Kde;
    case TSelhaniReseni::Zed:
      return Selze + "tah do zdi na " + Kde;
    case TSelhaniReseni::Prekazka:
      return Selze + "tah na prekazku na " + Kde;
    case TSelhaniReseni::MimoBludiste:
      return Selze + "tah mimo bludiste na " + Kde;
    case TSelhaniReseni::Znak:
      return Selze + "neplatny znak '" + std::string(1, K.Znak) + "'";
    case TSelhaniReseni::Nedokonceno:
      return Selze + "tahy skoncily na " + Kde + " pred televizi";
  }
  // Reached only for a Selhani value outside the enumerators.
  return {};
}

std::string PopisKratsi(const TKontrolaReseni& K) {
  // Needs a valid solution and Nejmene below its Krok; for example Krok 12 and Nejmene 9 gives
  // "Existuje kratsi cesta: 9 kroku".
  return K.ExistujeKratsi() ? "Existuje kratsi cesta: " + std::to_string(K.Nejmene) + " kroku"
                            : std::string();
}

}  // namespace orvela
