/*
 * Plays one maze move by move. THra keeps its own copy of the maze data and the heroine's path
 * from her start cell. After each move or undo, Vyhodnot recomputes whether she is caught, has
 * reached the television or still plays. Hints and the fewest steps come from FindBezpecnaCestaOd,
 * and PlayTahy replays a move string on a new game.
 */
#include "maze/Hra.h"

#include <algorithm>

#include "maze/BezpecnaCesta.h"
#include "maze/Hlidky.h"

namespace orvela {
namespace {

// Clamping keeps a count outside 0..MaxZvedu from reading more than MaxZvedu scouts.
int Zvedu(const TBludisteData& D) {
  return std::clamp(D.PocetZvedu, 0, MaxZvedu);
}

}  // namespace

bool StojiZved(const TBludisteData& D, TPoint P, std::int64_t t) {
  for (int i = 0; i < Zvedu(D); ++i) {
    if (ZvedNaKroku(D.Zvedove[i], t) == P) {
      return true;
    }
  }
  return false;
}

bool JeChycena(const TBludisteData& D, TPoint Z, TPoint Na, std::int64_t t) {
  for (int i = 0; i < Zvedu(D); ++i) {
    const TPoint Pak = ZvedNaKroku(D.Zvedove[i], t + 1);
    // She is caught when a scout ends on Na at t + 1, or when they swap cells. For a wait (Z ==
    // Na), the swap test is skipped because the first test already covers it.
    if (Pak == Na || (!(Z == Na) && Pak == Z && ZvedNaKroku(D.Zvedove[i], t) == Na)) {
      return true;
    }
  }
  return false;
}

// The MaxRozmer bounds keep the Pole index in range even when Sirka or Vyska exceed it.
bool JeVolna(const TBludisteData& D, TPoint P) {
  return P.X >= 0 && P.X < D.Sirka && P.Y >= 0 && P.Y < D.Vyska && P.X < MaxRozmer &&
         P.Y < MaxRozmer && D.Pole[P.X][P.Y] == u'.';
}

// '.' means waiting, so the target is the current cell; any other character gives nullopt, which
// Tahni rejects as invalid.
std::optional<TPoint> CilTahu(TPoint P, char16_t Tah) {
  switch (Tah) {
    case u'<':
      return TPoint{P.X - 1, P.Y};
    case u'>':
      return TPoint{P.X + 1, P.Y};
    case u'^':
      return TPoint{P.X, P.Y - 1};
    case u'v':
      return TPoint{P.X, P.Y + 1};
    case u'.':
      return P;
    default:
      return std::nullopt;
  }
}

THra::THra(const TBludisteData& D) : Data_(std::make_unique<TBludisteData>(D)) {
  Cesta_.push_back(TPoint{D.OrvelaX, D.OrvelaY});
  Stav_ = Vyhodnot();
}

TStavHry THra::Vyhodnot() const {
  const TBludisteData& D = *Data_;
  const std::int64_t t = Krok();
  const TPoint P = Bunka();
  // At step 0 there is no previous move, so only a scout on her start cell catches her. Catching
  // is checked before the television, so being caught on it counts as caught.
  const bool Chycena =
      t == 0 ? StojiZved(D, P, 0) : JeChycena(D, Cesta_[Cesta_.size() - 2], P, t - 1);
  if (Chycena) {
    return TStavHry::Chycena;
  }
  return P == TPoint{D.TelevizorX, D.TelevizorY} ? TStavHry::Dosazeno : TStavHry::Hraje;
}

TTahHry THra::Tahni(char16_t Tah) {
  // A finished game takes no more moves, and an invalid move leaves the path and state unchanged.
  if (Stav_ != TStavHry::Hraje) {
    return TTahHry::Skoncena;
  }
  const std::optional<TPoint> Na = CilTahu(Bunka(), Tah);
  if (!Na || !JeVolna(*Data_, *Na)) {
    return TTahHry::Neplatny;
  }
  Cesta_.push_back(*Na);
  Stav_ = Vyhodnot();
  return TTahHry::Proveden;
}

bool THra::Zpet() {
  // The start cell is never popped, and undoing a finishing move makes the game playable again.
  if (Cesta_.size() < 2) {
    return false;
  }
  Cesta_.pop_back();
  Stav_ = Vyhodnot();
  return true;
}

std::optional<TPoint> THra::Napoveda() const {
  if (Stav_ != TStavHry::Hraje) {
    return std::nullopt;
  }
  const TBezpecnaCesta C = FindBezpecnaCestaOd(*Data_, Bunka(), Krok());
  if (C.Kroku < 1) {
    return std::nullopt;
  }
  return C.Body[1];
}

std::int32_t THra::NejmeneKroku() const {
  // Counted from the start cell at step 0, whatever moves have been made.
  return FindBezpecnaCestaOd(*Data_, TPoint{Data_->OrvelaX, Data_->OrvelaY}, 0).Kroku;
}

TPrehrani PlayTahy(const TBludisteData& D, std::string_view Tahy) {
  THra Hra(D);
  TPrehrani V;
  for (const char Tah : Tahy) {
    // Moves after the game ends are ignored.
    if (Hra.Stav() != TStavHry::Hraje) {
      break;
    }
    if (Hra.Tahni(static_cast<char16_t>(static_cast<unsigned char>(Tah))) == TTahHry::Neplatny) {
      V.Vysledek = TVysledekHry::Neplatny;
      // The step the rejected move would have made, and the cell it was tried from.
      V.Kroku = Hra.Krok() + 1;
      V.Bunka = Hra.Bunka();
      return V;
    }
  }
  V.Vysledek = Hra.Stav() == TStavHry::Dosazeno  ? TVysledekHry::Dosazeno
               : Hra.Stav() == TStavHry::Chycena ? TVysledekHry::Chycena
                                                 : TVysledekHry::Nedokonceno;
  V.Kroku = Hra.Krok();
  V.Bunka = Hra.Bunka();
  return V;
}

}  // namespace orvela
