#include "maze/Generator.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace orvela {
namespace {

constexpr int MaxPokoju = (MaxRozmer + 1) / 2 * ((MaxRozmer + 1) / 2);

// The room lattice of one maze: room (i, j) stands on cell (2i, 2j) and has the index
// i + j * Sloupcu.
struct TMrizka {
  int Sloupcu = 0;
  int Radku = 0;

  int Pocet() const { return Sloupcu * Radku; }
  TPoint Bunka(int Pokoj) const { return {Pokoj % Sloupcu * 2, Pokoj / Sloupcu * 2}; }

  // The neighbours of every room in the order up, down, left, right, those that exist:
  // Kam[p][0..Pocet[p]-1].
  void Sousede(std::int16_t (*Kam)[4], std::uint8_t* PocetSousedu) const {
    for (int J = 0; J < Radku; ++J) {
      for (int I = 0; I < Sloupcu; ++I) {
        const int P = I + J * Sloupcu;
        int N = 0;
        if (J > 0) {
          Kam[P][N++] = static_cast<std::int16_t>(P - Sloupcu);
        }
        if (J < Radku - 1) {
          Kam[P][N++] = static_cast<std::int16_t>(P + Sloupcu);
        }
        if (I > 0) {
          Kam[P][N++] = static_cast<std::int16_t>(P - 1);
        }
        if (I < Sloupcu - 1) {
          Kam[P][N++] = static_cast<std::int16_t>(P + 1);
        }
        PocetSousedu[P] = static_cast<std::uint8_t>(N);
      }
    }
  }
};

// Opens the passage between two neighbouring rooms.
void Propoj(TBludiste& B, const TMrizka& M, int Odkud, int Kam) {
  const TPoint A = M.Bunka(Odkud);
  const TPoint C = M.Bunka(Kam);
  B.Pole[(A.X + C.X) / 2][(A.Y + C.Y) / 2] = u'.';
}

// The free cell farthest from (0, 0) along the maze's passages that is a room; of several,
// the one with the lowest row, then the lowest column. The free cells are joined, so a
// breadth-first walk from (0, 0) reaches every one of them.
TPoint NejvzdalenejsiPokoj(const TBludiste& B) {
  std::int16_t Vzdalenost[MaxRozmer][MaxRozmer];
  std::int16_t Fronta[MaxRozmer * MaxRozmer][2];
  for (int x = 0; x < B.Sirka; ++x) {
    for (int y = 0; y < B.Vyska; ++y) {
      Vzdalenost[x][y] = -1;
    }
  }
  int Zacatek = 0;
  int Konec = 0;
  Vzdalenost[0][0] = 0;
  Fronta[Konec][0] = 0;
  Fronta[Konec][1] = 0;
  ++Konec;
  while (Zacatek < Konec) {
    const int X = Fronta[Zacatek][0];
    const int Y = Fronta[Zacatek][1];
    ++Zacatek;
    const int Smery[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (const auto& S : Smery) {
      const int NX = X + S[0];
      const int NY = Y + S[1];
      if (NX >= 0 && NX < B.Sirka && NY >= 0 && NY < B.Vyska && B.Pole[NX][NY] == u'.' &&
          Vzdalenost[NX][NY] < 0) {
        Vzdalenost[NX][NY] = static_cast<std::int16_t>(Vzdalenost[X][Y] + 1);
        Fronta[Konec][0] = static_cast<std::int16_t>(NX);
        Fronta[Konec][1] = static_cast<std::int16_t>(NY);
        ++Konec;
      }
    }
  }
  TPoint Nej{0, 0};
  int NejD = 0;
  for (int y = 0; y < B.Vyska; y += 2) {
    for (int x = 0; x < B.Sirka; x += 2) {
      if (Vzdalenost[x][y] > NejD) {
        NejD = Vzdalenost[x][y];
        Nej = {x, y};
      }
    }
  }
  return Nej;
}

// Whether the passage between two neighbouring rooms is open.
bool Otevreno(const TBludiste& B, const TMrizka& M, int Odkud, int Kam) {
  const TPoint A = M.Bunka(Odkud);
  const TPoint C = M.Bunka(Kam);
  return B.Pole[(A.X + C.X) / 2][(A.Y + C.Y) / 2] == u'.';
}

// The lattice's neighbour lists, shared by the algorithms.
struct TSousede {
  std::int16_t Kam[MaxPokoju][4];
  std::uint8_t Pocet[MaxPokoju];
};

// Wilson's algorithm. VeStromu marks the rooms joined so far; from each room outside the tree a
// random walk runs until it meets the tree, Dalsi[p] keeping the exit last taken from room p, so
// that following Dalsi from the walk's start traces the walk with its loops erased.
void Wilson(TBludiste& B, const TMrizka& M, const TSousede& S, TSplitMix64& Nahoda) {
  bool VeStromu[MaxPokoju];
  std::int16_t Dalsi[MaxPokoju];
  std::fill(VeStromu, VeStromu + M.Pocet(), false);
  VeStromu[Nahoda.Below(static_cast<std::uint32_t>(M.Pocet()))] = true;
  for (int Start = 0; Start < M.Pocet(); ++Start) {
    for (int P = Start; !VeStromu[P]; P = Dalsi[P]) {
      Dalsi[P] = S.Kam[P][Nahoda.Below(S.Pocet[P])];
    }
    for (int P = Start; !VeStromu[P]; P = Dalsi[P]) {
      VeStromu[P] = true;
      Propoj(B, M, P, Dalsi[P]);
    }
  }
}

// Randomized depth-first search from a random room: the latest room of the stack joins one of
// its neighbours outside the tree, drawn at random, and that one is pushed; a room without such
// a neighbour is popped.
void Backtracker(TBludiste& B, const TMrizka& M, const TSousede& S, TSplitMix64& Nahoda) {
  std::vector<bool> VeStromu(static_cast<std::size_t>(M.Pocet()), false);
  std::vector<std::int16_t> Zasobnik;
  Zasobnik.reserve(static_cast<std::size_t>(M.Pocet()));
  const auto Prvni = static_cast<std::int16_t>(Nahoda.Below(static_cast<std::uint32_t>(M.Pocet())));
  VeStromu[static_cast<std::size_t>(Prvni)] = true;
  Zasobnik.push_back(Prvni);
  while (!Zasobnik.empty()) {
    const int P = Zasobnik.back();
    std::int16_t Volni[4] = {};
    std::uint32_t N = 0;
    for (int k = 0; k < S.Pocet[P]; ++k) {
      if (!VeStromu[static_cast<std::size_t>(S.Kam[P][k])]) {
        Volni[N++] = S.Kam[P][k];
      }
    }
    if (N == 0) {
      Zasobnik.pop_back();
      continue;
    }
    const std::int16_t Q = Volni[Nahoda.Below(N)];
    VeStromu[static_cast<std::size_t>(Q)] = true;
    Propoj(B, M, P, Q);
    Zasobnik.push_back(Q);
  }
}

// Randomized Prim: from a random room, a room drawn at random among those beside the tree joins
// it through a passage to one of its tree neighbours, drawn at random.
void Prim(TBludiste& B, const TMrizka& M, const TSousede& S, TSplitMix64& Nahoda) {
  // 0 outside, 1 beside the tree, 2 in it.
  std::vector<std::uint8_t> Stav(static_cast<std::size_t>(M.Pocet()), 0);
  std::vector<std::int16_t> Okraj;
  const auto Pridej = [&](int P) {
    Stav[static_cast<std::size_t>(P)] = 2;
    for (int k = 0; k < S.Pocet[P]; ++k) {
      const std::int16_t Q = S.Kam[P][k];
      if (Stav[static_cast<std::size_t>(Q)] == 0) {
        Stav[static_cast<std::size_t>(Q)] = 1;
        Okraj.push_back(Q);
      }
    }
  };
  Pridej(static_cast<int>(Nahoda.Below(static_cast<std::uint32_t>(M.Pocet()))));
  while (!Okraj.empty()) {
    const std::uint32_t i = Nahoda.Below(static_cast<std::uint32_t>(Okraj.size()));
    const int P = Okraj[i];
    Okraj[i] = Okraj.back();
    Okraj.pop_back();
    std::int16_t Ve[4] = {};
    std::uint32_t N = 0;
    for (int k = 0; k < S.Pocet[P]; ++k) {
      if (Stav[static_cast<std::size_t>(S.Kam[P][k])] == 2) {
        Ve[N++] = S.Kam[P][k];
      }
    }
    Propoj(B, M, P, Ve[Nahoda.Below(N)]);
    Pridej(P);
  }
}

// Randomized Kruskal: every passage of the lattice (each room's to the right, then down) in an
// order shuffled by Fisher and Yates; a passage is opened when it joins two different trees.
void Kruskal(TBludiste& B, const TMrizka& M, TSplitMix64& Nahoda) {
  std::vector<std::array<std::int16_t, 2>> Hrany;
  for (int J = 0; J < M.Radku; ++J) {
    for (int I = 0; I < M.Sloupcu; ++I) {
      const auto P = static_cast<std::int16_t>(I + J * M.Sloupcu);
      if (I + 1 < M.Sloupcu) {
        Hrany.push_back({P, static_cast<std::int16_t>(P + 1)});
      }
      if (J + 1 < M.Radku) {
        Hrany.push_back({P, static_cast<std::int16_t>(P + M.Sloupcu)});
      }
    }
  }
  for (std::size_t i = Hrany.size(); i > 1; --i) {
    std::swap(Hrany[i - 1], Hrany[Nahoda.Below(static_cast<std::uint32_t>(i))]);
  }
  std::vector<std::int16_t> Rodic(static_cast<std::size_t>(M.Pocet()));
  for (int P = 0; P < M.Pocet(); ++P) {
    Rodic[static_cast<std::size_t>(P)] = static_cast<std::int16_t>(P);
  }
  const auto Koren = [&](int P) {
    while (Rodic[static_cast<std::size_t>(P)] != P) {
      Rodic[static_cast<std::size_t>(P)] =
          Rodic[static_cast<std::size_t>(Rodic[static_cast<std::size_t>(P)])];
      P = Rodic[static_cast<std::size_t>(P)];
    }
    return P;
  };
  for (const auto& [A, C] : Hrany) {
    const int RA = Koren(A);
    const int RC = Koren(C);
    if (RA != RC) {
      Rodic[static_cast<std::size_t>(RA)] = static_cast<std::int16_t>(RC);
      Propoj(B, M, A, C);
    }
  }
}

// Recursive division of the rooms I0..I0+W-1 x J0..J0+H-1: a straight wall across the longer
// side (either, drawn at random, for a square) at a random place, with one gap at a random place
// along it; then each side alike. Each gap joins the trees of the two sides into one.
void Division(TBludiste& B, const TMrizka& M, TSplitMix64& Nahoda, int I0, int J0, int W, int H) {
  if (W * H <= 1) {
    return;
  }
  const bool Svisla = W > H || (W == H && Nahoda.Below(2) == 0);
  if (Svisla) {
    const int K = 1 + static_cast<int>(Nahoda.Below(static_cast<std::uint32_t>(W - 1)));
    const int J = J0 + static_cast<int>(Nahoda.Below(static_cast<std::uint32_t>(H)));
    Propoj(B, M, I0 + K - 1 + J * M.Sloupcu, I0 + K + J * M.Sloupcu);
    Division(B, M, Nahoda, I0, J0, K, H);
    Division(B, M, Nahoda, I0 + K, J0, W - K, H);
  } else {
    const int K = 1 + static_cast<int>(Nahoda.Below(static_cast<std::uint32_t>(H - 1)));
    const int I = I0 + static_cast<int>(Nahoda.Below(static_cast<std::uint32_t>(W)));
    Propoj(B, M, I + (J0 + K - 1) * M.Sloupcu, I + (J0 + K) * M.Sloupcu);
    Division(B, M, Nahoda, I0, J0, W, K);
    Division(B, M, Nahoda, I0, J0 + K, W, H - K);
  }
}

// Opens Procent % of the dead ends (see GenerateBludiste).
void Braid(TBludiste& B, const TMrizka& M, const TSousede& S, TSplitMix64& Nahoda, int Procent) {
  const auto Stupen = [&](int P) {
    int N = 0;
    for (int k = 0; k < S.Pocet[P]; ++k) {
      N += Otevreno(B, M, P, S.Kam[P][k]) ? 1 : 0;
    }
    return N;
  };
  std::vector<std::int16_t> Slepe;
  for (int P = 0; P < M.Pocet(); ++P) {
    if (Stupen(P) == 1) {
      Slepe.push_back(static_cast<std::int16_t>(P));
    }
  }
  const std::size_t Kolik = Slepe.size() * static_cast<std::size_t>(Procent) / 100;
  for (std::size_t i = 0; i < Kolik; ++i) {
    const std::size_t j = i + Nahoda.Below(static_cast<std::uint32_t>(Slepe.size() - i));
    std::swap(Slepe[i], Slepe[j]);
    const int P = Slepe[i];
    if (Stupen(P) != 1) {
      continue;
    }
    std::int16_t Zed[4] = {};
    std::int16_t Slepa[4] = {};
    std::uint32_t NZed = 0;
    std::uint32_t NSlepa = 0;
    for (int k = 0; k < S.Pocet[P]; ++k) {
      const std::int16_t Q = S.Kam[P][k];
      if (!Otevreno(B, M, P, Q)) {
        Zed[NZed++] = Q;
        if (Stupen(Q) == 1) {
          Slepa[NSlepa++] = Q;
        }
      }
    }
    if (NSlepa > 0) {
      Propoj(B, M, P, Slepa[Nahoda.Below(NSlepa)]);
    } else if (NZed > 0) {
      Propoj(B, M, P, Zed[Nahoda.Below(NZed)]);
    }
  }
}

}  // namespace

std::string_view NameOfAlgoritmus(TAlgoritmus A) {
  switch (A) {
    case TAlgoritmus::Backtracker:
      return "backtracker";
    case TAlgoritmus::Prim:
      return "prim";
    case TAlgoritmus::Kruskal:
      return "kruskal";
    case TAlgoritmus::Division:
      return "division";
    case TAlgoritmus::Wilson:
      break;
  }
  return "wilson";
}

std::optional<TAlgoritmus> AlgoritmusOfName(std::string_view Jmeno) {
  for (const TAlgoritmus A : {TAlgoritmus::Wilson, TAlgoritmus::Backtracker, TAlgoritmus::Prim,
                              TAlgoritmus::Kruskal, TAlgoritmus::Division}) {
    if (NameOfAlgoritmus(A) == Jmeno) {
      return A;
    }
  }
  return std::nullopt;
}

std::uint8_t GenerateBludiste(TBludiste& B, TPoint Size, std::uint64_t Seed) {
  return GenerateBludiste(B, Size, Seed, TAlgoritmus::Wilson, 0);
}

std::uint8_t GenerateBludiste(TBludiste& B, TPoint Size, std::uint64_t Seed, TAlgoritmus Algoritmus,
                              int Procent) {
  if (Size.X < 1 || Size.X > MaxRozmer || Size.Y < 1 || Size.Y > MaxRozmer) {
    return 1;
  }
  if (Procent < 0 || Procent > 100) {
    return 2;
  }
  B.NewBludiste(Size);
  for (int x = 0; x < B.Sirka; ++x) {
    for (int y = 0; y < B.Vyska; ++y) {
      if (x % 2 != 0 || y % 2 != 0) {
        B.Pole[x][y] = u'X';
      }
    }
  }

  const TMrizka M{(B.Sirka + 1) / 2, (B.Vyska + 1) / 2};
  TSplitMix64 Nahoda(Seed);
  auto S = std::make_unique<TSousede>();
  M.Sousede(S->Kam, S->Pocet);
  switch (Algoritmus) {
    case TAlgoritmus::Wilson:
      Wilson(B, M, *S, Nahoda);
      break;
    case TAlgoritmus::Backtracker:
      Backtracker(B, M, *S, Nahoda);
      break;
    case TAlgoritmus::Prim:
      Prim(B, M, *S, Nahoda);
      break;
    case TAlgoritmus::Kruskal:
      Kruskal(B, M, Nahoda);
      break;
    case TAlgoritmus::Division:
      Division(B, M, Nahoda, 0, 0, M.Sloupcu, M.Radku);
      break;
  }
  if (Procent > 0) {
    Braid(B, M, *S, Nahoda, Procent);
  }

  const TPoint Televizor = NejvzdalenejsiPokoj(B);
  B.TelevizorX = Televizor.X;
  B.TelevizorY = Televizor.Y;
  return 0;
}

}  // namespace orvela
