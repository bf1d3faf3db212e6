/*
 * Builds random mazes and computes slow, direct reference answers about them: the fewest blocked
 * cells to clear between the heroine and the television, a route that minimizes that count, the
 * earliest arrival that avoids the moving scouts, and such a path itself. Two checkers, OverTrasu
 * and OverBezpecnou, take a result and return an empty string when it fits the maze, or a message
 * naming the first mismatch. Scout positions over time come from ZvedVCase, and Perioda, Obsazena,
 * Vymena and both breadth-first searches are built on it. No state is shared between calls; each
 * function keeps its own arrays, indexed either x * MaxRozmer + y or y * Sirka + x.
 */
#include "AnalyzaOracles.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <numeric>
#include <queue>
#include <sstream>
#include <tuple>
#include <utility>

namespace orvela::test {
namespace {

bool Uvnitr(const TBludisteData& D, TPoint P) {
  return P.X >= 0 && P.X < D.Sirka && P.Y >= 0 && P.Y < D.Vyska;
}

// True when both sides are in 1..MaxRozmer and both endpoints lie inside; BrutePrekazky,
// DijkstraPrekazky and BfsBezpecna return their no-answer value otherwise, before any Pole access.
bool RozmeryPlati(const TBludisteData& D) {
  return D.Sirka >= 1 && D.Sirka <= MaxRozmer && D.Vyska >= 1 && D.Vyska <= MaxRozmer &&
         Uvnitr(D, TPoint{D.OrvelaX, D.OrvelaY}) && Uvnitr(D, TPoint{D.TelevizorX, D.TelevizorY});
}

// Only '.' counts as free; 'X', '~' and any other character block, and cells outside the maze are
// never free.
bool Volna(const TBludisteData& D, TPoint P) {
  return Uvnitr(D, P) && D.Pole[P.X][P.Y] == u'.';
}

// Up, down, left, right, with no bounds check; every caller filters the result through Uvnitr or
// Volna.
std::vector<TPoint> Sousede(TPoint P) {
  return {TPoint{P.X, P.Y - 1}, TPoint{P.X, P.Y + 1}, TPoint{P.X - 1, P.Y}, TPoint{P.X + 1, P.Y}};
}

// Manhattan distance exactly 1, so a cell is not its own neighbour and callers allow a wait
// separately.
bool JsouSousede(TPoint A, TPoint B) {
  return std::abs(A.X - B.X) + std::abs(A.Y - B.Y) == 1;
}

std::string Bod(TPoint P) {
  std::ostringstream T;
  T << '(' << P.X << ',' << P.Y << ')';
  return T.str();
}

}  // namespace

// Sides are drawn from 1..MaxStrana, then each cell from Gen() % 12: values 0 to 2 give 'X', 3
// gives '~' and 4 to 11 give '.', so about a quarter walls, a twelfth '~' and two thirds free. The
// endpoints may coincide and may land on blocked cells.
std::unique_ptr<TBludiste> NahodneBludiste(std::mt19937& Gen, int MaxStrana, int MaxZvedu,
                                           int MaxTahu) {
  auto B = std::make_unique<TBludiste>();
  std::uniform_int_distribution<int> Strana(1, MaxStrana);
  B->NewBludiste(TPoint{Strana(Gen), Strana(Gen)});
  for (int x = 0; x < B->Sirka; ++x) {
    for (int y = 0; y < B->Vyska; ++y) {
      const unsigned Los = Gen() % 12;
      B->Pole[x][y] = Los < 3 ? u'X' : Los == 3 ? u'~' : u'.';
    }
  }
  std::uniform_int_distribution<int> Sloupec(0, B->Sirka - 1);
  std::uniform_int_distribution<int> Radek(0, B->Vyska - 1);
  B->OrvelaX = Sloupec(Gen);
  B->OrvelaY = Radek(Gen);
  B->TelevizorX = Sloupec(Gen);
  B->TelevizorY = Radek(Gen);
  // Mostly free endpoints, so that most mazes have an answer to compare.
  if (Gen() % 4 != 0) {
    B->Pole[B->OrvelaX][B->OrvelaY] = u'.';
    B->Pole[B->TelevizorX][B->TelevizorY] = u'.';
  }
  // Between 0 and MaxZvedu scouts, each given 0 to MaxTahu moves.
  const int Zvedu = static_cast<int>(Gen() % static_cast<unsigned>(MaxZvedu + 1));
  for (int i = 0; i < Zvedu; ++i) {
    TPoint Start{Sloupec(Gen), Radek(Gen)};
    // About one scout in sixteen gets a start column of -1, so AddZved also receives a start
    // outside the maze.
    if (Gen() % 16 == 0) {
      Start.X = -1;
    }
    std::u16string Tahy;
    const int Delka = static_cast<int>(Gen() % static_cast<unsigned>(MaxTahu + 1));
    for (int k = 0; k < Delka; ++k) {
      // Eight of the nine picks are direction signs; index 8 yields 'a', a character outside that
      // set.
      static constexpr char16_t Znaky[] = u"<>^v<>^va";
      Tahy += Znaky[Gen() % 9];
    }
    B->AddZved(Start, Tahy);
  }
  return B;
}

// Tries every set of 0, then 1, up to MaxSada blocked cells and returns the size of the first set
// whose clearing joins the endpoints, or -1. Example: a 3 x 1 maze with endpoints (0,0) and (2,0)
// and 'X' at (1,0) fails at size 0 and succeeds at 1 by clearing (1,0). The run time grows with
// the number of subsets of each size, so it climbs fast with MaxSada.
int BrutePrekazky(const TBludisteData& D, int MaxSada) {
  if (!RozmeryPlati(D)) {
    return -1;
  }
  const TPoint Orvela{D.OrvelaX, D.OrvelaY};
  const TPoint Tv{D.TelevizorX, D.TelevizorY};
  // The endpoints are never candidates: the search starts on Orvela and accepts Tv whatever those
  // cells hold.
  std::vector<TPoint> Kandidati;
  for (int x = 0; x < D.Sirka; ++x) {
    for (int y = 0; y < D.Vyska; ++y) {
      const TPoint P{x, y};
      if (D.Pole[x][y] != u'.' && !(P == Orvela) && !(P == Tv)) {
        Kandidati.push_back(P);
      }
    }
  }
  // Joined through free cells once the chosen cells are cleared.
  std::vector<bool> Uvolnena(static_cast<std::size_t>(MaxRozmer * MaxRozmer), false);
  // Sized MaxRozmer squared, so this index fits any maze that passed RozmeryPlati.
  const auto I = [](TPoint P) { return static_cast<std::size_t>(P.X * MaxRozmer + P.Y); };
  const auto Spojene = [&] {
    std::vector<bool> Videna(static_cast<std::size_t>(MaxRozmer * MaxRozmer), false);
    std::deque<TPoint> Fronta{Orvela};
    Videna[I(Orvela)] = true;
    while (!Fronta.empty()) {
      const TPoint P = Fronta.front();
      Fronta.pop_front();
      if (P == Tv) {
        return true;
      }
      for (const TPoint N : Sousede(P)) {
        if (Uvnitr(D, N) && !Videna[I(N)] &&
            (D.Pole[N.X][N.Y] == u'.' || Uvolnena[I(N)] || N == Tv)) {
          Videna[I(N)] = true;
          Fronta.push_back(N);
        }
      }
    }
    return false;
  };
  // Clears every set of Zbyva more candidates taken from index Od on, until one joins them.
  const std::function<bool(int, int)> Zkus = [&](int Od, int Zbyva) {
    if (Zbyva == 0) {
      return Spojene();
    }
    for (int i = Od; i < static_cast<int>(Kandidati.size()); ++i) {
      // Each candidate is set before the deeper call and reset after it, so Uvolnena holds exactly
      // the current set; indices only increase, so each set is tried once.
      Uvolnena[I(Kandidati[static_cast<std::size_t>(i)])] = true;
      const bool Ano = Zkus(i + 1, Zbyva - 1);
      Uvolnena[I(Kandidati[static_cast<std::size_t>(i)])] = false;
      if (Ano) {
        return true;
      }
    }
    return false;
  };
  for (int Velikost = 0; Velikost <= MaxSada; ++Velikost) {
    if (Zkus(0, Velikost)) {
      return Velikost;
    }
  }
  return -1;
}

// Dijkstra on the pair (obstacles entered, cells on the route), compared lexicographically, so
// among routes with the fewest obstacles it keeps the shortest. Entering a cell adds one cell, and
// one obstacle too when the cell is not '.' and is neither endpoint. Example: the 3 x 1 maze with
// 'X' in the middle gives {1, 3}.
TCena DijkstraPrekazky(const TBludisteData& D) {
  if (!RozmeryPlati(D)) {
    return {};
  }
  const TPoint Orvela{D.OrvelaX, D.OrvelaY};
  const TPoint Tv{D.TelevizorX, D.TelevizorY};
  using TPolozka = std::tuple<int, int, int, int>;  // obstacles, cells, x, y
  std::priority_queue<TPolozka, std::vector<TPolozka>, std::greater<>> Fronta;
  std::vector<std::pair<int, int>> Nejlepsi(static_cast<std::size_t>(MaxRozmer * MaxRozmer),
                                            {1 << 30, 1 << 30});
  const auto I = [](int x, int y) { return static_cast<std::size_t>(x * MaxRozmer + y); };
  // The length counts the starting cell, so when Orvela and Tv coincide the answer is {0, 1}.
  Fronta.emplace(0, 1, Orvela.X, Orvela.Y);
  Nejlepsi[I(Orvela.X, Orvela.Y)] = {0, 1};
  while (!Fronta.empty()) {
    const auto [Pocet, Delka, x, y] = Fronta.top();
    Fronta.pop();
    // An entry that no longer matches its cell's best cost is a stale copy left when a cheaper one
    // was pushed; skipping it stands in for a decrease-key.
    if (std::make_pair(Pocet, Delka) != Nejlepsi[I(x, y)]) {
      continue;
    }
    // The heap pops costs in increasing order, so the first time Tv comes out its cost is minimal.
    if (TPoint{x, y} == Tv) {
      return {Pocet, Delka};
    }
    for (const TPoint N : Sousede(TPoint{x, y})) {
      if (!Uvnitr(D, N)) {
        continue;
      }
      const bool Prekazka = D.Pole[N.X][N.Y] != u'.' && !(N == Tv) && !(N == Orvela);
      const std::pair<int, int> Cena{Pocet + (Prekazka ? 1 : 0), Delka + 1};
      if (Cena < Nejlepsi[I(N.X, N.Y)]) {
        Nejlepsi[I(N.X, N.Y)] = Cena;
        Fronta.emplace(Cena.first, Cena.second, N.X, N.Y);
      }
    }
  }
  return {};
}

// Checks consistency only: a route from the heroine to the television through neighbouring cells
// inside the maze, marks on exactly the non-free cells other than the two ends, and Pocet equal to
// those marks. It does not check that Pocet is minimal. A negative Pocet means no route and passes
// only with Delka 0.
std::string OverTrasu(const TBludisteData& D, const TPrekazky& R) {
  if (R.Pocet < 0) {
    return R.Delka == 0 ? "" : "no route, yet Delka is not 0";
  }
  if (R.Delka < 1 || R.Delka > MaxBodu) {
    return "Delka outside 1..6400";
  }
  const TPoint Orvela{D.OrvelaX, D.OrvelaY};
  const TPoint Tv{D.TelevizorX, D.TelevizorY};
  if (!(R.Body[0] == Orvela)) {
    return "starts at " + Bod(R.Body[0]) + ", not at the heroine";
  }
  if (!(R.Body[R.Delka - 1] == Tv)) {
    return "ends at " + Bod(R.Body[R.Delka - 1]) + ", not at the television";
  }
  int Pocet = 0;
  for (int i = 0; i < R.Delka; ++i) {
    const TPoint P = R.Body[i];
    if (!Uvnitr(D, P)) {
      return Bod(P) + " lies outside the maze";
    }
    if (i > 0 && !JsouSousede(R.Body[i - 1], P)) {
      return Bod(R.Body[i - 1]) + " and " + Bod(P) + " are not neighbours";
    }
    // The first and last cells are never marked, the same rule DijkstraPrekazky uses when it
    // counts obstacles.
    const bool Prekazka = D.Pole[P.X][P.Y] != u'.' && i != 0 && i != R.Delka - 1;
    if (R.Prekazka[i] != Prekazka) {
      return "mark of " + Bod(P) + " is wrong";
    }
    Pocet += Prekazka ? 1 : 0;
  }
  if (Pocet != R.Pocet) {
    return "Pocet " + std::to_string(R.Pocet) + " but " + std::to_string(Pocet) + " marked";
  }
  return "";
}

// Builds one full cycle of 2L positions and indexes it by t modulo that length. Example with L =
// 3: Pos, Trasa[0], Trasa[1], Trasa[2], Trasa[1], Trasa[0], so t = 4 gives Trasa[1] and t = 6
// gives Pos again. t must not be negative, since a negative remainder would index before the
// vector.
TPoint ZvedVCase(const TZved& Z, std::int64_t t) {
  std::vector<TPoint> Kolo{Z.Pos};
  const int L = std::clamp(Z.DelkaTrasy, 0, MaxTrasa);
  for (int k = 0; k < L; ++k) {
    Kolo.push_back(Z.Trasa[k]);
  }
  for (int k = L - 2; k >= 0; --k) {
    Kolo.push_back(Z.Trasa[k]);
  }
  if (L > 0) {
    // Forth and back: Pos ... Trasa[L-1] ... Trasa[0], then Pos again.
    return Kolo[static_cast<std::size_t>(t % static_cast<std::int64_t>(Kolo.size()))];
  }
  return Z.Pos;
}

// Least common multiple of the cycle lengths 2L of the moving scouts; a scout with no moves stands
// still and adds nothing. Example: route lengths 2 and 3 give lcm(4, 6) = 12, after which every
// scout is back where it started.
std::int64_t Perioda(const TBludisteData& D) {
  std::int64_t P = 1;
  for (int i = 0; i < std::clamp(D.PocetZvedu, 0, MaxZvedu); ++i) {
    const int L = std::clamp(D.Zvedove[i].DelkaTrasy, 0, MaxTrasa);
    if (L > 0) {
      P = std::lcm(P, std::int64_t{2} * L);
    }
  }
  return P;
}

namespace {

// A scout stands on P at step t.
bool Obsazena(const TBludisteData& D, TPoint P, std::int64_t t) {
  for (int i = 0; i < std::clamp(D.PocetZvedu, 0, MaxZvedu); ++i) {
    if (ZvedVCase(D.Zvedove[i], t) == P) {
      return true;
    }
  }
  return false;
}

// A scout goes from Na to Z while she goes from Z to Na, between steps t and t + 1.
bool Vymena(const TBludisteData& D, TPoint Z, TPoint Na, std::int64_t t) {
  for (int i = 0; i < std::clamp(D.PocetZvedu, 0, MaxZvedu); ++i) {
    if (ZvedVCase(D.Zvedove[i], t) == Na && ZvedVCase(D.Zvedove[i], t + 1) == Z) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Earliest step at which the heroine can stand on the television. Each step she moves to a free
// neighbour or waits, may not end on a cell a scout holds at the next step, and may not swap cells
// with a scout. Tady is the set of cells she can occupy at step t, each listed once thanks to
// Bude. Returns -1 for an invalid maze, a blocked or occupied start, a set that empties, or
// Horizont passed.
std::int64_t BfsBezpecna(const TBludisteData& D, std::int64_t Horizont) {
  const TPoint Orvela{D.OrvelaX, D.OrvelaY};
  const TPoint Tv{D.TelevizorX, D.TelevizorY};
  if (!RozmeryPlati(D) || !Volna(D, Orvela) || Obsazena(D, Orvela, 0)) {
    return -1;
  }
  const int Zvedu = std::clamp(D.PocetZvedu, 0, MaxZvedu);
  const auto Bunky = [&](std::int64_t t) {
    std::vector<TPoint> Kde;
    for (int i = 0; i < Zvedu; ++i) {
      Kde.push_back(ZvedVCase(D.Zvedove[i], t));
    }
    return Kde;
  };
  std::vector<TPoint> Tady{Orvela};
  std::vector<TPoint> Ted = Bunky(0);
  for (std::int64_t t = 0; t <= Horizont; ++t) {
    if (std::find(Tady.begin(), Tady.end(), Tv) != Tady.end()) {
      return t;
    }
    const std::vector<TPoint> Pak = Bunky(t + 1);
    std::vector<bool> Bude(static_cast<std::size_t>(MaxRozmer * MaxRozmer), false);
    std::vector<TPoint> Dalsi;
    for (const TPoint Z : Tady) {
      std::vector<TPoint> Kam = Sousede(Z);
      Kam.push_back(Z);
      for (const TPoint N : Kam) {
        const auto I = static_cast<std::size_t>(N.X * MaxRozmer + N.Y);
        bool Chycena = std::find(Pak.begin(), Pak.end(), N) != Pak.end();
        // A wait, where Z equals N, cannot be a swap, so only moves are checked against a scout
        // going from N to Z.
        for (int i = 0; i < Zvedu && !(Z == N); ++i) {
          Chycena = Chycena || (Ted[static_cast<std::size_t>(i)] == N &&
                                Pak[static_cast<std::size_t>(i)] == Z);
        }
        if (Volna(D, N) && !Bude[I] && !Chycena) {
          Bude[I] = true;
          Dalsi.push_back(N);
        }
      }
    }
    if (Dalsi.empty()) {
      return -1;
    }
    Tady = std::move(Dalsi);
    // Pak becomes Ted, so scout positions are computed once per step.
    Ted = Pak;
  }
  return -1;
}

// Shortest safe path from Odkud to the television, starting at step Krok of the scout cycle,
// returned with every cell. It first limits the search to free cells connected to Odkud, finds a
// period over those cells only, then runs a layered search over pairs of cell and step modulo that
// period. Returns an empty result when a side is out of range, Odkud or the television is not
// free, a scout stands on Odkud at the start, or no state is left.
TBezpecnaCesta BfsBezpecnaCesta(const TBludisteData& D, TPoint Odkud, std::int64_t Krok) {
  const TPoint Tv{D.TelevizorX, D.TelevizorY};
  if (D.Sirka < 1 || D.Sirka > MaxRozmer || D.Vyska < 1 || D.Vyska > MaxRozmer ||
      !Volna(D, Odkud) || !Volna(D, Tv)) {
    return {};
  }
  const auto Index = [&](TPoint P) { return static_cast<std::size_t>(P.Y * D.Sirka + P.X); };
  const std::size_t Bunek = static_cast<std::size_t>(D.Sirka * D.Vyska);
  // The cells reached from Odkud through free cells.
  std::vector<bool> Dosah(Bunek, false);
  std::deque<TPoint> Fronta{Odkud};
  Dosah[Index(Odkud)] = true;
  while (!Fronta.empty()) {
    const TPoint P = Fronta.front();
    Fronta.pop_front();
    for (const TPoint N : Sousede(P)) {
      if (Volna(D, N) && !Dosah[Index(N)]) {
        Dosah[Index(N)] = true;
        Fronta.push_back(N);
      }
    }
  }
  // A scout on any other cell can neither catch her nor swap with her, so only these cells decide
  // when the scene repeats.
  const auto Pocita = [&](TPoint P) { return Volna(D, P) && Dosah[Index(P)]; };
  // The period of the cells that count.
  const int Zvedu = std::clamp(D.PocetZvedu, 0, MaxZvedu);
  std::int64_t Perioda = 1;
  for (int i = 0; i < Zvedu; ++i) {
    const int L = std::clamp(D.Zvedove[i].DelkaTrasy, 0, MaxTrasa);
    // A scout with no moves has a one-entry cycle.
    const int Kolo = L > 0 ? 2 * L : 1;
    std::vector<std::int64_t> Bunky;
    for (int k = 0; k < Kolo; ++k) {
      const TPoint P = ZvedVCase(D.Zvedove[i], k);
      Bunky.push_back(Pocita(P) ? static_cast<std::int64_t>(Index(P)) : -1);
    }
    if (std::all_of(Bunky.begin(), Bunky.end(), [](std::int64_t B) { return B < 0; })) {
      continue;
    }
    // Smallest p dividing the cycle under which the sequence repeats; p = Kolo always qualifies.
    // Example with L = 2: the cycle is Pos, Trasa[0], Trasa[1], Trasa[0]; if only Trasa[0] counts,
    // the sequence is -1, i, -1, i and p = 2 instead of 4.
    for (int p = 1; p <= Kolo; ++p) {
      bool Opakuje = Kolo % p == 0;
      for (int k = 0; Opakuje && k < Kolo; ++k) {
        Opakuje = Bunky[static_cast<std::size_t>(k)] == Bunky[static_cast<std::size_t>(k % p)];
      }
      if (Opakuje) {
        Perioda = std::lcm(Perioda, std::int64_t{p});
        break;
      }
    }
  }
  // Folds Krok into 0..1679, so a negative Krok works too: -1 gives 1679.
  const std::int64_t Od = ((Krok % 1680) + 1680) % 1680;
  const auto Kde = [&](std::int64_t t) {
    std::vector<TPoint> Z;
    for (int i = 0; i < Zvedu; ++i) {
      Z.push_back(ZvedVCase(D.Zvedove[i], Od + t));
    }
    return Z;
  };
  const std::vector<TPoint> Zacatek = Kde(0);
  if (std::find(Zacatek.begin(), Zacatek.end(), Odkud) != Zacatek.end()) {
    return {};
  }
  // Odkudy[t]: the cells first reached at step t, each with the cell it came from.
  std::vector<std::vector<std::pair<TPoint, TPoint>>> Odkudy{{{Odkud, Odkud}}};
  // One visited flag per cell per phase of the period; the start is marked in phase 0, the phase
  // of its own wave.
  std::vector<bool> Navstiveno(Bunek * static_cast<std::size_t>(Perioda), false);
  Navstiveno[Index(Odkud)] = true;
  // Each new wave holds only unmarked pairs of cell and phase and marks them, so after at most
  // Bunek * Perioda non-empty waves one comes out empty and the loop ends.
  for (std::int64_t t = 0; !Odkudy.back().empty(); ++t) {
    const auto& Vlna = Odkudy.back();
    if (std::any_of(Vlna.begin(), Vlna.end(), [&](const auto& S) { return S.first == Tv; })) {
      TBezpecnaCesta C;
      C.Kroku = static_cast<std::int32_t>(t);
      C.Body.resize(static_cast<std::size_t>(t) + 1);
      // Walks back from the television, each wave naming the cell a cell came from; the scan below
      // adds a cell to a wave at most once, so the first match is the only one, and wave 0 maps
      // Odkud to itself.
      TPoint P = Tv;
      for (std::int64_t k = t; k >= 0; --k) {
        C.Body[static_cast<std::size_t>(k)] = P;
        for (const auto& S : Odkudy[static_cast<std::size_t>(k)]) {
          if (S.first == P) {
            P = S.second;
            break;
          }
        }
      }
      return C;
    }
    std::vector<bool> VeVlne(Bunek, false);
    for (const auto& S : Vlna) {
      VeVlne[Index(S.first)] = true;
    }
    const std::vector<TPoint> Ted = Kde(t);
    const std::vector<TPoint> Pak = Kde(t + 1);
    // The phase of step t + 1; reaching a cell again in a phase already seen adds nothing, since
    // the counted scout positions repeat from there.
    const std::size_t Vrstva = static_cast<std::size_t>((t + 1) % Perioda) * Bunek;
    std::vector<std::pair<TPoint, TPoint>> Dalsi;
    for (int y = 0; y < D.Vyska; ++y) {
      for (int x = 0; x < D.Sirka; ++x) {
        const TPoint N{x, y};
        if (!Pocita(N) || Navstiveno[Vrstva + Index(N)] ||
            std::find(Pak.begin(), Pak.end(), N) != Pak.end()) {
          continue;
        }
        // Sources are tried in this fixed order, so when several wave cells lead to N the first
        // listed becomes its parent, which decides which of several shortest paths is reported.
        const TPoint Zdroje[5] = {{x, y + 1}, {x, y - 1}, {x + 1, y}, {x - 1, y}, {x, y}};
        for (const TPoint Z : Zdroje) {
          bool Vymena = false;
          for (std::size_t i = 0; i < Ted.size() && !(Z == N); ++i) {
            Vymena = Vymena || (Ted[i] == N && Pak[i] == Z);
          }
          if (Uvnitr(D, Z) && VeVlne[Index(Z)] && !Vymena) {
            Navstiveno[Vrstva + Index(N)] = true;
            Dalsi.emplace_back(N, Z);
            break;
          }
        }
      }
    }
    Odkudy.push_back(std::move(Dalsi));
  }
  return {};
}

// Cells times period plus one, each side clamped to 0..MaxRozmer. Example: a 4 x 3 maze with
// period 12 gives 12 * 12 + 1 = 145.
std::int64_t HorizontBezpecne(const TBludisteData& D) {
  const std::int64_t Bunek =
      std::int64_t{std::clamp(D.Sirka, 0, MaxRozmer)} * std::clamp(D.Vyska, 0, MaxRozmer);
  return Bunek * Perioda(D) + 1;
}

// Replays the path from step 0 against ZvedVCase: every cell free and unoccupied at its step, each
// move to a neighbour or a wait, and no swap with a scout between consecutive steps. A negative
// Kroku means no way and passes only as -1 with no cells.
std::string OverBezpecnou(const TBludisteData& D, const TBezpecnaCesta& C) {
  if (C.Kroku < 0) {
    return C.Kroku == -1 && C.Body.empty() ? "" : "no way, yet Kroku or Body is set";
  }
  if (C.Body.size() != static_cast<std::size_t>(C.Kroku) + 1) {
    return "Body does not hold Kroku + 1 cells";
  }
  if (!(C.Body.front() == TPoint{D.OrvelaX, D.OrvelaY})) {
    return "starts at " + Bod(C.Body.front()) + ", not at the heroine";
  }
  if (!(C.Body.back() == TPoint{D.TelevizorX, D.TelevizorY})) {
    return "ends at " + Bod(C.Body.back()) + ", not at the television";
  }
  for (std::size_t t = 0; t < C.Body.size(); ++t) {
    const TPoint P = C.Body[t];
    const auto Krok = static_cast<std::int64_t>(t);
    if (!Volna(D, P)) {
      return "step " + std::to_string(t) + " stands on " + Bod(P) + ", not a free cell";
    }
    if (Obsazena(D, P, Krok)) {
      return "caught on " + Bod(P) + " at step " + std::to_string(t);
    }
    if (t > 0) {
      const TPoint Z = C.Body[t - 1];
      if (!(Z == P) && !JsouSousede(Z, P)) {
        return "step " + std::to_string(t) + " jumps from " + Bod(Z) + " to " + Bod(P);
      }
      // Vymena gets t - 1 because the move being checked happens between steps t - 1 and t.
      if (!(Z == P) && Vymena(D, Z, P, Krok - 1)) {
        return "swapped cells with a scout at step " + std::to_string(t);
      }
    }
  }
  return "";
}

}  // namespace orvela::test
