/*
 * Editing operations on a maze's content: painting cells, placing figures and scouts, flood fill,
 * and block copy, cut, paste, flip, rotate, move and resize. Edits are made through TZapis, which
 * records each change into a TZmenaObsahu. Transakce gives an edit of several steps its own
 * record: the record is reverted unless the steps return Hotovo, and otherwise appended to the
 * caller's Zmena. A block transform copies the rectangle into a TBlok with coordinates relative to
 * its corner, changes it with a TBlok method, then clears the source and pastes at the target in
 * one transaction. FillOblast writes O.Pole directly and records its cells into Zmena itself.
 */
#include "maze/Upravy.h"

#include <algorithm>
#include <array>

#include "maze/CaraBunek.h"

namespace orvela {
namespace {

using TStav = TStavUpravy;

bool RozmerPlati(const TBludisteData& O) {
  return O.Sirka >= 1 && O.Sirka <= MaxRozmer && O.Vyska >= 1 && O.Vyska <= MaxRozmer;
}

bool Uvnitr(const TBludisteData& O, TPoint P) {
  return P.X >= 0 && P.X < O.Sirka && P.Y >= 0 && P.Y < O.Vyska;
}

bool ObdelnikUvnitr(const TBludisteData& O, TObdelnik R) {
  // Written as R.X <= Sirka - R.Sirka. Example: a block 3 wide fits in a maze 10 wide at X from 0
  // to 7.
  return RozmerPlati(O) && R.Sirka >= 1 && R.Vyska >= 1 && R.X >= 0 && R.Y >= 0 &&
         R.X <= O.Sirka - R.Sirka && R.Y <= O.Vyska - R.Vyska;
}

bool VObdelniku(TObdelnik R, TPoint P) {
  return P.X >= R.X && P.X < R.X + R.Sirka && P.Y >= R.Y && P.Y < R.Y + R.Vyska;
}

TPoint Plus(TPoint A, TPoint B) {
  return TPoint{A.X + B.X, A.Y + B.Y};
}

TPoint Minus(TPoint A, TPoint B) {
  return TPoint{A.X - B.X, A.Y - B.Y};
}

// Z with its start and its patrol moved by Posun, or mapped by Zobraz.
template <class F>
TZved Zobraz(TZved Z, F&& Bod) {
  Z.Pos = Bod(Z.Pos);
  // Maps every entry of Trasa, including those past DelkaTrasy, which ZvedZTahu fills with the
  // route's last point.
  for (TPoint& P : Z.Trasa) {
    P = Bod(P);
  }
  return Z;
}

TZved Posunuty(const TZved& Z, TPoint Posun) {
  return Zobraz(Z, [Posun](TPoint P) { return Plus(P, Posun); });
}

// A scout from its start and a string of move characters, as AddZved makes it.
TZved ZvedZTahu(TPoint Start, std::u16string_view Tahy) {
  TZved Z;
  Z.Pos = Start;
  // A move string longer than MaxTrasa is cut to its first MaxTrasa moves.
  Z.DelkaTrasy = static_cast<std::int32_t>(std::min<std::size_t>(Tahy.size(), MaxTrasa));
  TPoint Bod = Start;
  for (int k = 0; k < Z.DelkaTrasy; ++k) {
    // Any character other than '<', '>' and '^' is taken as a step down.
    switch (Tahy[static_cast<std::size_t>(k)]) {
      case u'<':
        --Bod.X;
        break;
      case u'>':
        ++Bod.X;
        break;
      case u'^':
        --Bod.Y;
        break;
      default:
        ++Bod.Y;
        break;
    }
    Z.Trasa[k] = Bod;
  }
  // Entries after the route repeat its final point, so no part of Trasa is left unset.
  std::fill(Z.Trasa + Z.DelkaTrasy, Z.Trasa + MaxTrasa, Bod);
  return Z;
}

// The move string of a patrol that JeTrasaZTahu accepts.
std::u16string TahyZveda(const TZved& Z) {
  std::u16string Tahy;
  TPoint Predchozi = Z.Pos;
  // Each point is written against the one before it, starting from Pos. Example: Pos (2,2) and
  // Trasa (3,2), (3,1) give ">^". A point neither right, left nor above is written 'v'.
  for (int k = 0; k < std::clamp(Z.DelkaTrasy, 0, MaxTrasa); ++k) {
    const TPoint Bod = Z.Trasa[k];
    Tahy += Bod.X > Predchozi.X   ? u'>'
            : Bod.X < Predchozi.X ? u'<'
            : Bod.Y < Predchozi.Y ? u'^'
                                  : u'v';
    Predchozi = Bod;
  }
  return Tahy;
}

// Runs Uprava, which edits through a TZapis and returns a status, on a change of its own: on
// Hotovo the change is appended to *Zmena, otherwise it is undone.
template <class F>
TStav Transakce(TBludisteData& O, TZmenaObsahu* Zmena, F&& Uprava) {
  // Vlastni holds only this transaction's steps, so reverting it leaves the entries already in
  // *Zmena alone.
  TZmenaObsahu Vlastni;
  TZapis Zapis(O, Vlastni);
  const TStav Stav = Uprava(Zapis);
  if (Stav != TStav::Hotovo) {
    RevertZmena(O, Vlastni);
  } else if (Zmena != nullptr) {
    // With Zmena null, a successful edit stays in O but is not recorded.
    Zmena->Append(Vlastni);
  }
  return Stav;
}

// Sets the cells Bunka gives to Hodnota where MuzeBunkaByt allows.
template <class F>
TStav Maluj(TBludisteData& O, char16_t Hodnota, TZmenaObsahu* Zmena, F&& Bunky) {
  // Both checks come before the transaction, so a refusal writes nothing.
  if (!RozmerPlati(O)) {
    return TStav::MimoBludiste;
  }
  if (!JeZnakBunky(Hodnota)) {
    return TStav::NevhodnyZnak;
  }
  return Transakce(O, Zmena, [&](TZapis& Zapis) {
    Bunky([&](TPoint P) {
      // Cells that MuzeBunkaByt refuses are skipped, and the paint still returns Hotovo.
      if (MuzeBunkaByt(O, P, Hodnota) == TVadaObsahu::Zadna) {
        Zapis.SetBunka(P, Hodnota);
      }
    });
    return TStav::Hotovo;
  });
}

// Removes the scouts that start inside R, from the table's end.
void OdeberZvedy(TZapis& Zapis, TObdelnik R) {
  TBludisteData& O = Zapis.Data();
  for (int i = std::clamp(O.PocetZvedu, 0, MaxZvedu) - 1; i >= 0; --i) {
    if (VObdelniku(R, O.Zvedove[i].Pos)) {
      Zapis.RemoveZved(i);
    }
  }
}

// Cells of R become '.', and scouts starting inside R are removed. Orvela and the television are
// not moved.
void Vycisti(TZapis& Zapis, TObdelnik R) {
  for (int y = R.Y; y < R.Y + R.Vyska; ++y) {
    for (int x = R.X; x < R.X + R.Sirka; ++x) {
      Zapis.SetBunka(TPoint{x, y}, u'.');
    }
  }
  OdeberZvedy(Zapis, R);
}

// PasteBlok's steps inside a transaction; Odmitnuto counts the scouts not added, Bunek the
// cells that kept another character than the block's.
TStav Vloz(TZapis& Zapis, const TBlok& Blok, TPoint Cil, int& Odmitnuto, int& Bunek) {
  TBludisteData& O = Zapis.Data();
  const TObdelnik R{Cil.X, Cil.Y, Blok.Sirka, Blok.Vyska};
  if (!ObdelnikUvnitr(O, R)) {
    return TStav::Nevejde;
  }
  // A figure the block does not carry keeps its current cell. The two positions are compared
  // before anything is written.
  const TPoint Orvela = Blok.SOrvelou ? Plus(Cil, Blok.Orvela) : TPoint{O.OrvelaX, O.OrvelaY};
  const TPoint Televizor =
      Blok.STelevizorem ? Plus(Cil, Blok.Televizor) : TPoint{O.TelevizorX, O.TelevizorY};
  if (Orvela == Televizor) {
    return TStav::FiguryNaJedneBunce;
  }
  // Scouts that start inside the target are removed before the block's own scouts are added.
  OdeberZvedy(Zapis, R);
  Zapis.SetOrvela(Orvela);
  Zapis.SetTelevizor(Televizor);
  // A figure the block places stands on a free cell whatever the block holds there.
  if (Blok.SOrvelou) {
    Zapis.SetBunka(Orvela, u'.');
  }
  if (Blok.STelevizorem) {
    Zapis.SetBunka(Televizor, u'.');
  }
  for (int y = 0; y < Blok.Vyska; ++y) {
    for (int x = 0; x < Blok.Sirka; ++x) {
      const TPoint P = Plus(Cil, TPoint{x, y});
      const char16_t C = Blok.Bunka(x, y);
      // A cell that MuzeBunkaByt refuses keeps its character. It counts in Bunek only when that
      // character differs from the block's.
      if (MuzeBunkaByt(O, P, C) == TVadaObsahu::Zadna) {
        Zapis.SetBunka(P, C);
      } else if (O.Pole[P.X][P.Y] != C) {
        ++Bunek;
      }
    }
  }
  for (const TZved& Z : Blok.Zvedove) {
    const TZved Novy = Posunuty(Z, Cil);
    // A block scout is added, at the end of the table, only if its shifted start lies in R, its
    // route passes JeTrasaZTahu, and MuzeZvedStat allows the cell.
    if (VObdelniku(R, Novy.Pos) && JeTrasaZTahu(Novy) &&
        MuzeZvedStat(O, Novy.Pos) == TVadaObsahu::Zadna) {
      Zapis.InsertZved(O.PocetZvedu, Novy);
    } else {
      ++Odmitnuto;
    }
  }
  return TStav::Hotovo;
}

// R's block taken out, changed by Uprav, and placed at Cil; refused when a scout would be lost.
template <class F>
TStav Prenes(TBludisteData& O, TObdelnik R, TPoint Cil, TZmenaObsahu* Zmena, F&& Uprav) {
  TBlok Blok;
  // The copy is taken before any write, so the source is read intact.
  const TStav Kopie = CopyBlok(O, R, Blok);
  if (Kopie != TStav::Hotovo) {
    return Kopie;
  }
  Uprav(Blok);
  // Tested after Uprav, because RotateDoprava swaps the block's width and height.
  if (!ObdelnikUvnitr(O, TObdelnik{Cil.X, Cil.Y, Blok.Sirka, Blok.Vyska})) {
    return TStav::Nevejde;
  }
  return Transakce(O, Zmena, [&](TZapis& Zapis) {
    // The source is cleared before the paste, so source and target may overlap. Cleared cells that
    // the block does not cover stay '.'.
    Vycisti(Zapis, R);
    int Odmitnuto = 0;
    int Bunek = 0;
    const TStav Stav = Vloz(Zapis, Blok, Cil, Odmitnuto, Bunek);
    // Any result other than Hotovo makes Transakce revert the whole move. That includes a
    // protected cell that kept another character, or a scout that could not be placed.
    return Stav != TStav::Hotovo ? Stav
           : Bunek > 0           ? TStav::ChranenaBunka
           : Odmitnuto > 0       ? TStav::ZvedNelzeUmistit
                                 : Stav;
  });
}

}  // namespace

// The corners are inclusive and may come in any order: (5,2) and (3,4) give X 3, Y 2, Sirka 3,
// Vyska 3.
TObdelnik ObdelnikZRohu(TPoint A, TPoint B) {
  const std::int32_t X = std::min(A.X, B.X);
  const std::int32_t Y = std::min(A.Y, B.Y);
  return TObdelnik{X, Y, std::max(A.X, B.X) - X + 1, std::max(A.Y, B.Y) - Y + 1};
}

TVadaObsahu PlaceFigura(TBludisteData& O, TPoint Bunka, TFigura Figura, TZmenaObsahu* Zmena) {
  const TVadaObsahu Vada = MuzeFiguraStat(O, Bunka, Figura);
  if (Vada == TVadaObsahu::Zadna) {
    TZmenaObsahu Vlastni;
    // A single-step edit writes straight into the caller's Zmena, or into a local record that is
    // dropped when none is given.
    TZapis Zapis(O, Zmena != nullptr ? *Zmena : Vlastni);
    // Any Figura other than Orvela places the television.
    Figura == TFigura::Orvela ? Zapis.SetOrvela(Bunka) : Zapis.SetTelevizor(Bunka);
  }
  return Vada;
}

TVadaObsahu PlaceZved(TBludisteData& O, TPoint Bunka, std::u16string_view Tahy,
                      TZmenaObsahu* Zmena) {
  // The whole move string is checked before the cell, so a bad character gives TrasaZveda even
  // when the cell would also be refused.
  if (!std::all_of(Tahy.begin(), Tahy.end(), JeZnakTahu)) {
    return TVadaObsahu::TrasaZveda;
  }
  const TVadaObsahu Vada = MuzeZvedStat(O, Bunka);
  if (Vada == TVadaObsahu::Zadna) {
    TZmenaObsahu Vlastni;
    // The new scout is appended at the end of the table.
    TZapis(O, Zmena != nullptr ? *Zmena : Vlastni).InsertZved(O.PocetZvedu, ZvedZTahu(Bunka, Tahy));
  }
  return Vada;
}

bool SetTrasaZveda(TBludisteData& O, int Index, std::u16string_view Tahy, TZmenaObsahu* Zmena) {
  if (Index < 0 || Index >= std::clamp(O.PocetZvedu, 0, MaxZvedu) ||
      !std::all_of(Tahy.begin(), Tahy.end(), JeZnakTahu)) {
    return false;
  }
  TZmenaObsahu Vlastni;
  // The scout keeps its start Pos; only its route is rebuilt from Tahy.
  TZapis(O, Zmena != nullptr ? *Zmena : Vlastni)
      .ReplaceZved(Index, ZvedZTahu(O.Zvedove[Index].Pos, Tahy));
  return true;
}

bool DeleteZved(TBludisteData& O, TPoint Bunka, TZmenaObsahu* Zmena) {
  // Removes only the scout with the highest index on Bunka, then stops.
  for (int i = std::clamp(O.PocetZvedu, 0, MaxZvedu) - 1; i >= 0; --i) {
    if (O.Zvedove[i].Pos == Bunka) {
      TZmenaObsahu Vlastni;
      TZapis(O, Zmena != nullptr ? *Zmena : Vlastni).RemoveZved(i);
      return true;
    }
  }
  return false;
}

TStavUpravy PaintCara(TBludisteData& O, TPoint A, TPoint B, char16_t Hodnota, TZmenaObsahu* Zmena) {
  return Maluj(O, Hodnota, Zmena, [&](auto&& Bunka) { ProjdiCaru(A, B, Bunka); });
}

TStavUpravy PaintObdelnik(TBludisteData& O, TPoint A, TPoint B, char16_t Hodnota, bool Plny,
                          TZmenaObsahu* Zmena) {
  const TObdelnik R = ObdelnikZRohu(A, B);
  return Maluj(O, Hodnota, Zmena, [&](auto&& Bunka) {
    // Only the part inside the maze is walked.
    const std::int32_t X0 = std::max(R.X, 0);
    const std::int32_t Y0 = std::max(R.Y, 0);
    const std::int32_t X1 = std::min(R.X + R.Sirka, O.Sirka);
    const std::int32_t Y1 = std::min(R.Y + R.Vyska, O.Vyska);
    for (std::int32_t y = Y0; y < Y1; ++y) {
      // The border is tested against the rectangle as given, not as clipped. Example: unfilled A
      // (-1,0), B (2,2) never walks column -1, and column 0 is not a border column, so that side
      // is left open.
      const bool Okraj = y == R.Y || y == R.Y + R.Vyska - 1;
      for (std::int32_t x = X0; x < X1; ++x) {
        if (Plny || Okraj || x == R.X || x == R.X + R.Sirka - 1) {
          Bunka(TPoint{x, y});
        }
      }
    }
  });
}

TStavUpravy FillOblast(TBludisteData& O, TPoint Bunka, char16_t Hodnota, TZmenaObsahu* Zmena) {
  if (!RozmerPlati(O) || !Uvnitr(O, Bunka)) {
    return TStav::MimoBludiste;
  }
  if (!JeZnakBunky(Hodnota)) {
    return TStav::NevhodnyZnak;
  }
  const char16_t Znak = O.Pole[Bunka.X][Bunka.Y];
  // Filling with the character already there changes nothing and records nothing.
  if (Znak == Hodnota) {
    return TStav::Hotovo;
  }
  // The cells the region leaves out hold Hodnota during the search, so that it does not enter
  // them (Hodnota differs from Znak), and get Znak back afterwards.
  std::array<TPoint, 2 + 2 * MaxZvedu> Chranene;
  std::size_t Chranenych = 0;
  if (Hodnota != u'.') {
    const auto Chran = [&](TPoint P) {
      // Only cells holding Znak are swapped. A cell met twice already holds Hodnota, so it is
      // stored only once.
      if (Uvnitr(O, P) && O.Pole[P.X][P.Y] == Znak) {
        O.Pole[P.X][P.Y] = Hodnota;
        Chranene[Chranenych++] = P;
      }
    };
    // For a move character Hodnota, the cell right of each scout is protected too, and a fill
    // starting right of a scout is refused.
    const bool Tah = JeZnakTahu(Hodnota);
    if (Bunka == TPoint{O.OrvelaX, O.OrvelaY} || Bunka == TPoint{O.TelevizorX, O.TelevizorY}) {
      // Refusals return before any Chran call, so there is nothing to restore.
      return TStav::ChranenaBunka;
    }
    for (int i = 0; i < std::clamp(O.PocetZvedu, 0, MaxZvedu); ++i) {
      const TPoint P = O.Zvedove[i].Pos;
      if (P == Bunka || (Tah && P == TPoint{Bunka.X - 1, Bunka.Y})) {
        return TStav::ChranenaBunka;
      }
    }
    Chran(TPoint{O.OrvelaX, O.OrvelaY});
    Chran(TPoint{O.TelevizorX, O.TelevizorY});
    for (int i = 0; i < std::clamp(O.PocetZvedu, 0, MaxZvedu); ++i) {
      const TPoint P = O.Zvedove[i].Pos;
      Chran(P);
      if (Tah) {
        Chran(TPoint{P.X + 1, P.Y});
      }
    }
  }
  // Breadth first over the grid; a cell is set as it enters the queue, so that it enters once.
  const int W = O.Sirka;
  const int H = O.Vyska;
  // Entries are x * MaxRozmer + y. Each cell enters once, so Konec never passes MaxRozmer *
  // MaxRozmer.
  std::array<std::int16_t, MaxRozmer * MaxRozmer> Fronta;
  std::size_t Konec = 0;
  const auto Pridej = [&](int x, int y) {
    char16_t& C = O.Pole[x][y];
    if (C == Znak) {
      C = Hodnota;
      Fronta[Konec++] = static_cast<std::int16_t>(x * MaxRozmer + y);
    }
  };
  Pridej(Bunka.X, Bunka.Y);
  for (std::size_t Zacatek = 0; Zacatek < Konec; ++Zacatek) {
    const int x = Fronta[Zacatek] / MaxRozmer;
    const int y = Fronta[Zacatek] % MaxRozmer;
    if (y > 0) {
      Pridej(x, y - 1);
    }
    if (y + 1 < H) {
      Pridej(x, y + 1);
    }
    if (x > 0) {
      Pridej(x - 1, y);
    }
    if (x + 1 < W) {
      Pridej(x + 1, y);
    }
  }
  // Protected cells get Znak back. They never entered Fronta, so Zmena does not list them.
  for (std::size_t i = 0; i < Chranenych; ++i) {
    O.Pole[Chranene[i].X][Chranene[i].Y] = Znak;
  }
  if (Zmena != nullptr) {
    // Every cell of the region held Znak; the queue lists them in the order they were set.
    Zmena->Bunky.reserve(Zmena->Bunky.size() + Konec);
    for (std::size_t i = 0; i < Konec; ++i) {
      // Each entry records the old character Znak and the new Hodnota at its x and y.
      Zmena->Bunky.push_back(TZmenaBunky{static_cast<std::uint8_t>(Fronta[i] / MaxRozmer),
                                         static_cast<std::uint8_t>(Fronta[i] % MaxRozmer), Znak,
                                         Hodnota});
    }
  }
  return TStav::Hotovo;
}

void TBlok::FlipVodorovne() {
  for (int y = 0; y < Vyska; ++y) {
    // Each row is reversed in place, and figure and scout points map x to Sirka - 1 - x.
    const auto Radek = Bunky.begin() + static_cast<std::ptrdiff_t>(y) * Sirka;
    std::reverse(Radek, Radek + Sirka);
  }
  const auto Bod = [this](TPoint P) { return TPoint{Sirka - 1 - P.X, P.Y}; };
  Orvela = Bod(Orvela);
  Televizor = Bod(Televizor);
  for (TZved& Z : Zvedove) {
    Z = Zobraz(Z, Bod);
  }
}

void TBlok::FlipSvisle() {
  // Row y is swapped with row Vyska - 1 - y over the top half; the middle row of an odd height
  // stays.
  for (int y = 0; y < Vyska / 2; ++y) {
    std::swap_ranges(Bunky.begin() + static_cast<std::ptrdiff_t>(y) * Sirka,
                     Bunky.begin() + static_cast<std::ptrdiff_t>(y + 1) * Sirka,
                     Bunky.begin() + static_cast<std::ptrdiff_t>(Vyska - 1 - y) * Sirka);
  }
  const auto Bod = [this](TPoint P) { return TPoint{P.X, Vyska - 1 - P.Y}; };
  Orvela = Bod(Orvela);
  Televizor = Bod(Televizor);
  for (TZved& Z : Zvedove) {
    Z = Zobraz(Z, Bod);
  }
}

void TBlok::RotateDoprava() {
  // The cell (x, y) goes to (Vyska - 1 - y, x) of a block Vyska wide.
  std::vector<char16_t> Otocene(Bunky.size());
  for (int y = 0; y < Vyska; ++y) {
    for (int x = 0; x < Sirka; ++x) {
      // Otocene is read as Vyska-wide rows. Example: in a block 3 wide and 2 high, (0,0) goes to
      // (1,0) and (2,1) goes to (0,2).
      Otocene[static_cast<std::size_t>(x * Vyska + (Vyska - 1 - y))] = Bunka(x, y);
    }
  }
  // The old height is kept in H, because Sirka and Vyska are swapped only at the end.
  const int H = Vyska;
  const auto Bod = [H](TPoint P) { return TPoint{H - 1 - P.Y, P.X}; };
  Orvela = Bod(Orvela);
  Televizor = Bod(Televizor);
  for (TZved& Z : Zvedove) {
    Z = Zobraz(Z, Bod);
  }
  Bunky = std::move(Otocene);
  std::swap(Sirka, Vyska);
}

TStavUpravy CopyBlok(const TBludisteData& O, TObdelnik R, TBlok& Blok) {
  // O is only read; Blok is replaced only on success.
  if (!ObdelnikUvnitr(O, R)) {
    return TStav::MimoBludiste;
  }
  TBlok Novy;
  Novy.Sirka = R.Sirka;
  Novy.Vyska = R.Vyska;
  Novy.Bunky.reserve(static_cast<std::size_t>(R.Sirka * R.Vyska));
  for (int y = R.Y; y < R.Y + R.Vyska; ++y) {
    for (int x = R.X; x < R.X + R.Sirka; ++x) {
      Novy.Bunky.push_back(O.Pole[x][y]);
    }
  }
  const TPoint Roh{R.X, R.Y};
  const TPoint Orvela{O.OrvelaX, O.OrvelaY};
  const TPoint Televizor{O.TelevizorX, O.TelevizorY};
  Novy.SOrvelou = VObdelniku(R, Orvela);
  // Coordinates relative to the block's corner; TPoint{} when the figure is outside R.
  Novy.Orvela = Novy.SOrvelou ? Minus(Orvela, Roh) : TPoint{};
  Novy.STelevizorem = VObdelniku(R, Televizor);
  Novy.Televizor = Novy.STelevizorem ? Minus(Televizor, Roh) : TPoint{};
  for (int i = 0; i < std::clamp(O.PocetZvedu, 0, MaxZvedu); ++i) {
    if (VObdelniku(R, O.Zvedove[i].Pos)) {
      // Only scouts whose start lies inside R are taken. Their whole route is shifted, even the
      // parts that leave the block.
      Novy.Zvedove.push_back(Posunuty(O.Zvedove[i], TPoint{-R.X, -R.Y}));
    }
  }
  Blok = std::move(Novy);
  return TStav::Hotovo;
}

TStavUpravy ClearBlok(TBludisteData& O, TObdelnik R, TZmenaObsahu* Zmena) {
  if (!ObdelnikUvnitr(O, R)) {
    return TStav::MimoBludiste;
  }
  return Transakce(O, Zmena, [R](TZapis& Zapis) {
    Vycisti(Zapis, R);
    return TStav::Hotovo;
  });
}

TStavUpravy CutBlok(TBludisteData& O, TObdelnik R, TBlok& Blok, TZmenaObsahu* Zmena) {
  TBlok Novy;
  const TStav Stav = CopyBlok(O, R, Novy);
  if (Stav != TStav::Hotovo) {
    return Stav;
  }
  // CopyBlok already passed the ObdelnikUvnitr test, which is the only one ClearBlok makes.
  ClearBlok(O, R, Zmena);
  Blok = std::move(Novy);
  return Stav;
}

TStavUpravy PasteBlok(TBludisteData& O, const TBlok& Blok, TPoint Cil, int* Odmitnuto,
                      TZmenaObsahu* Zmena) {
  if (!RozmerPlati(O) || Blok.Sirka < 1 || Blok.Vyska < 1 ||
      Blok.Bunky.size() != static_cast<std::size_t>(Blok.Sirka) * Blok.Vyska) {
    return TStav::Nevejde;
  }
  int Pocet = 0;
  int Bunek = 0;
  const TStav Stav =
      Transakce(O, Zmena, [&](TZapis& Zapis) { return Vloz(Zapis, Blok, Cil, Pocet, Bunek); });
  // *Odmitnuto is written only when the paste succeeds.
  if (Stav == TStav::Hotovo && Odmitnuto != nullptr) {
    *Odmitnuto = Pocet;
  }
  return Stav;
}

TStavUpravy FlipVodorovne(TBludisteData& O, TObdelnik R, TZmenaObsahu* Zmena) {
  // The target is the source's own corner. A rotated block that is not square keeps that corner
  // and changes its extent.
  return Prenes(O, R, TPoint{R.X, R.Y}, Zmena, [](TBlok& B) { B.FlipVodorovne(); });
}

TStavUpravy FlipSvisle(TBludisteData& O, TObdelnik R, TZmenaObsahu* Zmena) {
  return Prenes(O, R, TPoint{R.X, R.Y}, Zmena, [](TBlok& B) { B.FlipSvisle(); });
}

TStavUpravy RotateDoprava(TBludisteData& O, TObdelnik R, TZmenaObsahu* Zmena) {
  return Prenes(O, R, TPoint{R.X, R.Y}, Zmena, [](TBlok& B) { B.RotateDoprava(); });
}

TStavUpravy MoveBlok(TBludisteData& O, TObdelnik R, TPoint Posun, TZmenaObsahu* Zmena) {
  return Prenes(O, R, Plus(TPoint{R.X, R.Y}, Posun), Zmena, [](TBlok&) {});
}

std::u16string BlokToText(const TBlok& Blok) {
  std::u16string Text;
  // Two characters per row are reserved for CR LF; scouts' move strings can make the text longer.
  Text.reserve(static_cast<std::size_t>(Blok.Vyska) * (static_cast<std::size_t>(Blok.Sirka) + 2));
  for (int y = 0; y < Blok.Vyska; ++y) {
    for (int x = 0; x < Blok.Sirka; ++x) {
      const TPoint P{x, y};
      bool Zved = false;
      // A figure's symbol takes the place of any scout or cell at its position.
      if (Blok.SOrvelou && Blok.Orvela == P) {
        Text += u'&';
        continue;
      }
      if (Blok.STelevizorem && Blok.Televizor == P) {
        Text += u'#';
        continue;
      }
      // Each scout starting on the cell is written as '@' and its moves, and the cell's own
      // character is then left out.
      for (const TZved& Z : Blok.Zvedove) {
        if (Z.Pos == P) {
          Text += u'@';
          Text += TahyZveda(Z);
          Zved = true;
        }
      }
      if (!Zved) {
        Text += Blok.Bunka(x, y);
      }
    }
    Text += u"\r\n";
  }
  return Text;
}

TStavUpravy ParseBlok(std::u16string_view Text, TBlok& Blok) {
  // One trailing LF is dropped, so a final line end adds no empty row; a CR left before it is
  // skipped later.
  if (Text.ends_with(u'\n')) {
    Text.remove_suffix(1);
  }
  if (Text.empty()) {
    return TStav::SpatnyText;
  }
  TBlok Novy;
  std::vector<std::vector<char16_t>> Radky;
  std::size_t Od = 0;
  // Od <= size lets a last line without an LF be read. That line moves Od to size + 1, which ends
  // the loop.
  while (Od <= Text.size()) {
    const std::size_t Lf = std::min(Text.find(u'\n', Od), Text.size());
    const std::u16string_view Radek = Text.substr(Od, Lf - Od);
    Od = Lf + 1;
    // A row past MaxRozmer rows gives SpatnyRozmer.
    if (Radky.size() == MaxRozmer) {
      return TStav::SpatnyRozmer;
    }
    const int y = static_cast<int>(Radky.size());
    std::vector<char16_t>& Bunky = Radky.emplace_back();
    for (std::size_t i = 0; i < Radek.size(); ++i) {
      const char16_t C = Radek[i];
      if (C == u'\r') {
        continue;
      }
      // The count of cells skips CRs and the move characters after '@'.
      if (Bunky.size() == MaxRozmer) {
        return TStav::SpatnyRozmer;
      }
      const TPoint P{static_cast<std::int32_t>(Bunky.size()), y};
      if (C == u'&' || C == u'#') {
        // A second '&' or '#' gives SpatnyText.
        bool& Ma = C == u'&' ? Novy.SOrvelou : Novy.STelevizorem;
        if (Ma) {
          return TStav::SpatnyText;
        }
        Ma = true;
        (C == u'&' ? Novy.Orvela : Novy.Televizor) = P;
        Bunky.push_back(u'.');
      } else if (C == u'@') {
        std::u16string Tahy;
        // The moves after '@' are taken up to the first other character, skipping CRs; moves past
        // MaxTrasa are dropped. Example: "@>>v." gives a scout with ">>v", then a '.' cell.
        for (; i + 1 < Radek.size() && (JeZnakTahu(Radek[i + 1]) || Radek[i + 1] == u'\r'); ++i) {
          if (Radek[i + 1] != u'\r' && Tahy.size() < MaxTrasa) {
            Tahy += Radek[i + 1];
          }
        }
        Novy.Zvedove.push_back(ZvedZTahu(P, Tahy));
        Bunky.push_back(u'.');
      } else if (JeZnakBunky(C)) {
        Bunky.push_back(C);
      } else {
        return TStav::SpatnyText;
      }
    }
  }
  // The block is as wide as its longest row, and shorter rows are padded with '.'. Example: rows
  // "X" and "XXX" give width 3 and first row "X..".
  std::size_t Sirka = 0;
  for (const auto& R : Radky) {
    Sirka = std::max(Sirka, R.size());
  }
  // All rows empty, for example text that is only CRs, gives SpatnyText.
  if (Sirka == 0) {
    return TStav::SpatnyText;
  }
  Novy.Sirka = static_cast<std::int32_t>(Sirka);
  Novy.Vyska = static_cast<std::int32_t>(Radky.size());
  Novy.Bunky.reserve(Sirka * Radky.size());
  for (auto& R : Radky) {
    R.resize(Sirka, u'.');
    Novy.Bunky.insert(Novy.Bunky.end(), R.begin(), R.end());
  }
  Blok = std::move(Novy);
  return TStav::Hotovo;
}

TPoint PosunKotvy(TPoint Stara, TPoint Nova, TKotva Kotva) {
  const int K = static_cast<int>(Kotva);
  const auto Osa = [](int Poloha, std::int32_t S, std::int32_t N) {
    // K % 3 picks the column (0, 1, 2) and K / 3 the row. The shift is 0, half the growth, or all
    // of it; integer division rounds toward zero. Example: width 10 to 14 centred shifts by 2; 10
    // to 7 centred shifts by -1.
    return Poloha == 0 ? 0 : Poloha == 1 ? (N - S) / 2 : N - S;
  };
  return TPoint{Osa(K % 3, Stara.X, Nova.X), Osa(K / 3, Stara.Y, Nova.Y)};
}

TStavUpravy ResizeBludiste(TBludisteData& O, TPoint Velikost, TKotva Kotva, TZmenaObsahu* Zmena,
                           TVypadle* Vypadle) {
  if (!RozmerPlati(O) || Velikost.X < 1 || Velikost.X > MaxRozmer || Velikost.Y < 1 ||
      Velikost.Y > MaxRozmer) {
    return TStav::SpatnyRozmer;
  }
  const TPoint Posun = PosunKotvy(TPoint{O.Sirka, O.Vyska}, Velikost, Kotva);
  const TObdelnik Nove{0, 0, Velikost.X, Velikost.Y};
  const TPoint Orvela = Plus(TPoint{O.OrvelaX, O.OrvelaY}, Posun);
  const TPoint Televizor = Plus(TPoint{O.TelevizorX, O.TelevizorY}, Posun);
  TVypadle Venku;
  Venku.Orvela = !VObdelniku(Nove, Orvela);
  Venku.Televizor = !VObdelniku(Nove, Televizor);
  const int N = std::clamp(O.PocetZvedu, 0, MaxZvedu);
  for (int i = 0; i < N; ++i) {
    if (!VObdelniku(Nove, Plus(O.Zvedove[i].Pos, Posun))) {
      Venku.Zvedove.push_back(i);
    }
  }
  // When any figure or scout would fall outside, nothing changes, and those that would fall are
  // reported through Vypadle if it is given.
  if (Venku.Orvela || Venku.Televizor || !Venku.Zvedove.empty()) {
    if (Vypadle != nullptr) {
      *Vypadle = std::move(Venku);
    }
    return TStav::Vypadne;
  }
  return Transakce(O, Zmena, [&](TZapis& Zapis) {
    // The old cells are copied first, because each new cell reads an old position that SetBunka
    // may already have overwritten.
    std::array<std::array<char16_t, MaxRozmer>, MaxRozmer> Stare;
    for (int x = 0; x < O.Sirka; ++x) {
      std::copy(O.Pole[x], O.Pole[x] + O.Vyska, Stare[static_cast<std::size_t>(x)].begin());
    }
    const TPoint StaraVelikost{O.Sirka, O.Vyska};
    for (int x = 0; x < Velikost.X; ++x) {
      for (int y = 0; y < Velikost.Y; ++y) {
        const int sx = x - Posun.X;
        const int sy = y - Posun.Y;
        const bool Stara = sx >= 0 && sx < StaraVelikost.X && sy >= 0 && sy < StaraVelikost.Y;
        // New cells with no old counterpart become '.'.
        Zapis.SetBunka(
            TPoint{x, y},
            Stara ? Stare[static_cast<std::size_t>(sx)][static_cast<std::size_t>(sy)] : u'.');
      }
    }
    Zapis.SetVelikost(Velikost);
    Zapis.SetOrvela(Orvela);
    Zapis.SetTelevizor(Televizor);
    for (int i = 0; i < N; ++i) {
      // Every scout is shifted, its route with it.
      Zapis.ReplaceZved(i, Posunuty(O.Zvedove[i], Posun));
    }
    return TStav::Hotovo;
  });
}

}  // namespace orvela
