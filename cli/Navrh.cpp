#include "cli/Navrh.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "cli/Prikazy.h"
#include "maze/Hra.h"
#include "maze/Nebezpeci.h"
#include "maze/Reseni.h"
#include "maze/Ukazatele.h"
#include "maze/Uroven.h"

namespace orvela::cli {
namespace {

// Reads Soubor into a fresh maze; nullptr, with the reason on Err, when it cannot be read.
std::unique_ptr<TBludiste> Nacti(const std::string& Soubor, std::ostream& Err) {
  auto B = std::make_unique<TBludiste>();
  const TNacteni N = LoadBludiste(Soubor, *B);
  if (!N.Ok()) {
    Hlaseni(Err, N.Popis);
    return nullptr;
  }
  return B;
}

bool Volna(const TBludisteData& B, int X, int Y) {
  return X >= 0 && X < B.Sirka && Y >= 0 && Y < B.Vyska && B.Pole[X][Y] == u'.';
}

}  // namespace

int RunPlay(const std::string& Soubor, const std::optional<std::string>& Dane, bool Json,
            std::ostream& Out, std::ostream& Err) {
  if (Dane && Dane->find_first_not_of("<>^v.") != std::string::npos) {
    Hlaseni(Err, "Tahy smi obsahovat jen znaky < > ^ v . (ne '" +
                     std::string(1, (*Dane)[Dane->find_first_not_of("<>^v.")]) + "')");
    return KodChyba;
  }
  const auto B = Nacti(Soubor, Err);
  if (!B) {
    return KodChyba;
  }
  const std::optional<std::string> Ulozene = Dane ? std::nullopt : ReseniUrovne(*B);
  if (!Dane && !Ulozene) {
    Hlaseni(Err, "Soubor \"" + Soubor + "\" nema ulozene reseni (radek \"Reseni:\"); zadejte TAHY");
    return KodChyba;
  }
  // The stored moves are played as check --solutions plays them: a character that is no move
  // is an invalid move at its step.
  const std::string& Tahy = Dane ? *Dane : *Ulozene;
  const TPrehrani P = PlayTahy(*B, Tahy);
  if (Json) {
    const char* const Jmena[] = {"reached", "caught", "invalid", "unfinished"};
    Out << JsonRadek({{"result", Jmena[static_cast<int>(P.Vysledek)]},
                      {"steps", P.Kroku},
                      {"cell", {P.Bunka.X, P.Bunka.Y}}})
        << '\n';
  } else {
    switch (P.Vysledek) {
      case TVysledekHry::Dosazeno:
        Out << "Dosazeno za " << P.Kroku << " kroku\n";
        break;
      case TVysledekHry::Chycena:
        Out << "Chycena v kroku " << P.Kroku << " na " << P.Bunka.X << ',' << P.Bunka.Y << '\n';
        break;
      case TVysledekHry::Neplatny:
        Out << "Neplatny tah v kroku " << P.Kroku << '\n';
        break;
      case TVysledekHry::Nedokonceno:
        Out << "Nedokonceno po " << P.Kroku << " krocich\n";
        break;
    }
  }
  Out.flush();
  return P.Vysledek == TVysledekHry::Dosazeno ? KodUspech : KodNenalezeno;
}

namespace {

// PopisReseni's sentence begun with a small letter, as a part of a line.
std::string MalymPismenem(std::string Veta) {
  if (!Veta.empty() && Veta[0] >= 'A' && Veta[0] <= 'Z') {
    Veta[0] = static_cast<char>(Veta[0] - 'A' + 'a');
  }
  return Veta;
}

}  // namespace

int RunCheckReseni(const std::vector<std::string>& Soubory, bool Json, std::ostream& Out,
                   std::ostream& Err) {
  auto B = std::make_unique<TBludiste>();
  bool Necteny = false;
  bool Neplati = false;
  for (const std::string& Soubor : Soubory) {
    const TNacteni N = LoadBludiste(Soubor, *B);
    if (!N.Ok()) {
      Necteny = true;
      Hlaseni(Err, N.Popis);
      Out << (Json ? JsonRadek({{"file", Soubor}, {"error", N.Chyba}})
                   : EscapeControl(Soubor) + ": " + EscapeControl(N.Chyba))
          << '\n';
      continue;
    }
    const TKontrolaReseni K = CheckReseni(*B);
    const bool Chybi = K.Selhani == TSelhaniReseni::Chybi;
    Neplati = Neplati || !K.Plati() || K.ExistujeKratsi();
    if (Json) {
      nlohmann::ordered_json J = {{"file", Soubor},
                                  {"solution", Chybi                ? "none"
                                               : !K.Plati()         ? "fails"
                                               : K.ExistujeKratsi() ? "shorter"
                                                                    : "valid"},
                                  {"steps", Chybi ? -1 : K.Krok},
                                  {"fewest", K.Nejmene}};
      if (!Chybi && !K.Plati()) {
        J["reason"] = PopisReseni(K);
        J["cell"] = {K.Bunka.X, K.Bunka.Y};
      }
      Out << JsonRadek(J) << '\n';
      continue;
    }
    std::string Radek = EscapeControl(Soubor) + ": ";
    if (Chybi) {
      Radek += "bez reseni";
    } else {
      Radek += MalymPismenem(PopisReseni(K));
      if (K.ExistujeKratsi()) {
        Radek += ", " + MalymPismenem(PopisKratsi(K));
      }
    }
    Out << Radek << '\n';
  }
  Out.flush();
  return Necteny ? KodChyba : Neplati ? KodNenalezeno : KodUspech;
}

int RunDanger(const std::string& Soubor, bool Json, std::ostream& Out, std::ostream& Err) {
  const auto B = Nacti(Soubor, Err);
  if (!B) {
    return KodChyba;
  }
  const TNebezpeci N = CountNebezpeci(*B);
  if (Json) {
    nlohmann::ordered_json Bunky = nlohmann::ordered_json::array();
    for (int y = 0; y < N.Vyska; ++y) {
      for (int x = 0; x < N.Sirka; ++x) {
        if (N.At(x, y) > 0) {
          Bunky.push_back({x, y, N.At(x, y)});
        }
      }
    }
    Out << JsonRadek({{"period", N.Perioda}, {"cells", std::move(Bunky)}}) << '\n';
  } else {
    TZnacky Z = PrazdneZnacky();
    for (int y = 0; y < N.Vyska; ++y) {
      for (int x = 0; x < N.Sirka; ++x) {
        if (N.At(x, y) > 0 && Volna(*B, x, y)) {
          const int Cislice = (9 * N.At(x, y) + N.Perioda - 1) / N.Perioda;
          Z[static_cast<std::size_t>(x * MaxRozmer + y)] = static_cast<char>('0' + Cislice);
        }
      }
    }
    Out << FormatRadky(*B, Z) << "Perioda hlidek: " << N.Perioda << '\n';
  }
  Out.flush();
  return KodUspech;
}

nlohmann::ordered_json StatsOfBludiste(TBludiste& B) {
  // Every figure from the one measurement of the level: its searches run once.
  const TUkazatele U = MeasureUkazatele(B);
  return {{"sirka", B.Sirka},
          {"vyska", B.Vyska},
          {"volnych", U.Volnych},
          {"slepych", U.Slepych},
          {"krizovatek", U.Krizovatek},
          {"smycek", U.Smycek},
          {"delka_cesty", U.DelkaCesty},
          {"prekazek", U.Prekazek},
          {"zvedu", B.PocetZvedu},
          {"perioda", U.Perioda},
          {"kroku_mimo_zvedy", U.Kroku},
          {"zdrzeni", U.Zdrzeni},
          {"odboceni", U.Odboceni},
          {"rozhodnuti", U.Rozhodnuti},
          {"cekani", U.Cekani},
          {"nejblize", U.Nejblize},
          {"bezpecnych_cest", U.BezpecnychCest}};
}

namespace {

// One field of a CSV row: in double quotes, its quotes doubled, when it holds a comma, a quote
// or a line end.
std::string PoleCsv(const std::string& Text) {
  if (Text.find_first_of(",\"\r\n") == std::string::npos) {
    return Text;
  }
  std::string Pole = "\"";
  for (const char C : Text) {
    Pole += C == '"' ? std::string("\"\"") : std::string(1, C);
  }
  return Pole + "\"";
}

}  // namespace

int RunStats(const std::vector<std::string>& Soubory, bool Json, bool Csv, std::ostream& Out,
             std::ostream& Err) {
  int Kod = KodUspech;
  bool Hlavicka = false;
  for (const std::string& Soubor : Soubory) {
    const auto B = Nacti(Soubor, Err);
    if (!B) {
      Kod = KodChyba;
      continue;
    }
    nlohmann::ordered_json J = StatsOfBludiste(*B);
    if (Csv) {
      std::string Radek;
      if (!Hlavicka) {
        Hlavicka = true;
        Radek = "soubor";
        for (const auto& [Jmeno, Hodnota] : J.items()) {
          Radek += "," + Jmeno;
        }
        Out << Radek << '\n';
      }
      Radek = PoleCsv(Soubor);
      for (const auto& [Jmeno, Hodnota] : J.items()) {
        Radek += "," + Hodnota.dump();
      }
      Out << Radek << '\n';
      continue;
    }
    // Of several files, each one's figures begin with its name.
    if (Soubory.size() > 1) {
      nlohmann::ordered_json S = {{"soubor", Soubor}};
      S.update(J);
      J = std::move(S);
    }
    if (Json) {
      Out << JsonRadek(J) << '\n';
    } else {
      if (Soubory.size() > 1 && &Soubor != &Soubory.front()) {
        Out << '\n';
      }
      for (const auto& [Jmeno, Hodnota] : J.items()) {
        Out << Jmeno << ": " << (Jmeno == "soubor" ? Soubor : Hodnota.dump()) << '\n';
      }
    }
  }
  Out.flush();
  return Kod;
}

int VlakenUrovne(int Vlaken) {
  if (Vlaken >= 1) {
    return std::min(Vlaken, MaxVlakenUrovne);
  }
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MaxVlakenUrovne);
}

namespace {

// Candidates 0..Pokusu - 1 drawn by Kandidat on Vlakna threads, each thread on the maze Nova
// gives it. They are handed out in increasing k, so once candidate k ended the search (its
// result is not 1), every lower one has been handed out and is still measured, and no higher
// one is started: the lowest k that ends the search wins, whatever the number of threads. That
// candidate, or the last one, is drawn again into B.
template <class TNova, class TKandidat>
TUroven NajdiNaVlaknech(TBludiste& B, std::int32_t Pokusu, int Vlakna, const TNova& Nova,
                        const TKandidat& Kandidat) {
  std::atomic<std::int32_t> Dalsi{0};
  std::atomic<std::int32_t> Konec{Pokusu};
  const auto Pracuj = [&] {
    const std::unique_ptr<TBludiste> Moje = Nova();
    for (;;) {
      const std::int32_t k = Dalsi.fetch_add(1);
      if (k >= Konec.load()) {
        return;
      }
      if (Kandidat(*Moje, k).Vysledek != 1) {
        std::int32_t Dosud = Konec.load();
        while (k < Dosud && !Konec.compare_exchange_weak(Dosud, k)) {
        }
        // Every later k this thread could take lies above k.
        return;
      }
    }
  };
  std::vector<std::thread> Vlakno;
  for (int i = 1; i < Vlakna; ++i) {
    Vlakno.emplace_back(Pracuj);
  }
  Pracuj();
  for (std::thread& T : Vlakno) {
    T.join();
  }
  const std::int32_t Posledni = std::min(Konec.load(), Pokusu - 1);
  TUroven U = Kandidat(B, Posledni);
  U.Pokusu = Posledni + 1;
  return U;
}

}  // namespace

TUroven GenerateUrovenNaVlaknech(TBludiste& B, TPoint Size, std::uint64_t Seed,
                                 const TZadaniUrovne& Zadani, int Vlaken) {
  // Arguments out of range are answered at once, as GenerateUroven answers them.
  const bool VRozsahu = Zadani.Zvedu >= 0 && Zadani.Zvedu <= MaxZvedu && Zadani.Pokusu >= 1 &&
                        Zadani.Braid >= 0 && Zadani.Braid <= 100 && Size.X >= 1 &&
                        Size.X <= MaxRozmer && Size.Y >= 1 && Size.Y <= MaxRozmer;
  const int Vlakna = std::min(Vlaken, Zadani.Pokusu);
  if (!VRozsahu || Vlakna <= 1) {
    return GenerateUroven(B, Size, Seed, Zadani);
  }
  // Candidate k alone is GenerateUroven with seed Seed + k and one try. It ends the search
  // when it meets the targets (0) or its scouts do not fit (2).
  TZadaniUrovne Jeden = Zadani;
  Jeden.Pokusu = 1;
  const auto Kandidat = [&](TBludiste& Cil, std::int32_t k) {
    return GenerateUroven(Cil, Size, Seed + static_cast<std::uint64_t>(k), Jeden);
  };
  return NajdiNaVlaknech(
      B, Zadani.Pokusu, Vlakna, [] { return std::make_unique<TBludiste>(); }, Kandidat);
}

TUroven GenerateZvedyNaVlaknech(TBludiste& B, std::uint64_t Seed, const TZadaniUrovne& Zadani,
                                bool PonechatZvedy, int Vlaken) {
  const int Vlakna = std::min(Vlaken, Zadani.Pokusu);
  if (Vlakna <= 1) {
    return GenerateZvedy(B, Seed, Zadani, PonechatZvedy);
  }
  // Candidate k alone is GenerateZvedy with seed Seed + k and one try, on a copy of B: B's
  // scouts are what each candidate starts from. It ends the search when it meets the targets
  // (0) or the arguments or scouts do not fit (2), the same for every k.
  TZadaniUrovne Jeden = Zadani;
  Jeden.Pokusu = 1;
  const auto Kandidat = [&](TBludiste& Cil, std::int32_t k) {
    return GenerateZvedy(Cil, Seed + static_cast<std::uint64_t>(k), Jeden, PonechatZvedy);
  };
  // Each thread's maze is a copy of B: B's scouts are what each candidate starts from.
  const TBludiste& Puvodni = B;
  return NajdiNaVlaknech(
      B, Zadani.Pokusu, Vlakna, [&] { return std::make_unique<TBludiste>(Puvodni); }, Kandidat);
}

namespace {

// Writes B as SaveToFile writes it, to Out when Vystup is empty or "-"; false, with the
// reason on Err, when it could not be written.
bool Zapis(const TBludiste& B, const std::string& Vystup, std::ostream& Out, std::ostream& Err) {
  try {
    if (Vystup.empty() || Vystup == StandardniProud) {
      const std::string Obsah = B.SaveToBytes();
      Out.write(Obsah.data(), static_cast<std::streamsize>(Obsah.size()));
    } else {
      B.SaveToFile(Vystup);
    }
  } catch (const std::exception& E) {
    Hlaseni(Err, E.what());
    return false;
  }
  return true;
}

// The end of level and level --into: the maze of a search that met its targets written as V
// says, the figures on Err (or as one JSON line on Out with --json), the exit status.
int HlasUroven(const TUroven& U, const TBludiste& B, const TVolbyUrovne& V, std::uint64_t Seed,
               std::ostream& Out, std::ostream& Err) {
  const bool Splneno = U.Vysledek == 0;
  const TFiguryUrovne F = Splneno ? U.Figury : TFiguryUrovne{};
  if (!Splneno) {
    Hlaseni(Err, "Zadny z " + std::to_string(U.Pokusu) + " pokusu nesplnil zadani");
  } else {
    if (!Zapis(B, V.Vystup, Out, Err)) {
      return KodChyba;
    }
    if (!V.Json) {
      Err << "Kroku mimo zvedy: " << F.Kroku << ", zdrzeni: " << F.Zdrzeni
          << ", pokusu: " << U.Pokusu << '\n';
    }
  }
  if (V.Json) {
    Out << JsonRadek(
               {{"steps", F.Kroku}, {"delay", F.Zdrzeni}, {"tries", U.Pokusu}, {"seed", Seed}})
        << '\n';
  }
  Out.flush();
  return Splneno ? KodUspech : KodNenalezeno;
}

// level --into: the scouts drawn into the maze of V.Do.
int RunZvedyDo(const TVolbyUrovne& V, std::ostream& Out, std::ostream& Err) {
  const bool NaVystup = V.Vystup.empty() || V.Vystup == StandardniProud;
  if (V.Json && NaVystup) {
    Hlaseni(Err, "S volbou --json je treba zadat vystupni soubor (-o)");
    return KodChyba;
  }
  const auto B = Nacti(V.Do, Err);
  if (!B) {
    return KodChyba;
  }
  const int Ponechanych = V.PonechatZvedy ? std::clamp(B->PocetZvedu, 0, MaxZvedu) : 0;
  if (V.Zvedu > MaxZvedu - Ponechanych) {
    Hlaseni(Err, "Bludiste uz ma " + std::to_string(Ponechanych) + " zvedu; s --keep-scouts lze " +
                     "pridat nejvys " + std::to_string(MaxZvedu - Ponechanych));
    return KodChyba;
  }
  const std::uint64_t Seed = V.Seed ? *V.Seed : SemenoZHodin(Err);
  TZadaniUrovne Z;
  Z.Zvedu = V.Zvedu;
  Z.MinKroku = V.MinKroku;
  Z.MinZdrzeni = V.MinZdrzeni;
  Z.Pokusu = V.Pokusu;
  const TUroven U = GenerateZvedyNaVlaknech(*B, Seed, Z, V.PonechatZvedy, VlakenUrovne(V.Vlaken));
  if (U.Vysledek == 2) {
    Hlaseni(Err, "V bludisti " + std::to_string(B->Sirka) + "x" + std::to_string(B->Vyska) +
                     " neni dost volnych policek pro " + std::to_string(V.Zvedu) + " zvedu");
    return KodChyba;
  }
  return HlasUroven(U, *B, V, Seed, Out, Err);
}

}  // namespace

int RunLevel(const TVolbyUrovne& V, std::ostream& Out, std::ostream& Err) {
  if (!V.Do.empty()) {
    return RunZvedyDo(V, Out, Err);
  }
  if (V.Sirka < 1 || V.Sirka > MaxRozmer || V.Vyska < 1 || V.Vyska > MaxRozmer) {
    Hlaseni(Err, "Sirka a vyska bludiste musi lezet v rozsahu 1..80, ne " +
                     std::to_string(V.Sirka) + "x" + std::to_string(V.Vyska));
    return KodChyba;
  }
  // The maze's bytes and the JSON line would share standard output.
  const bool NaVystup = V.Vystup.empty() || V.Vystup == StandardniProud;
  if (V.Json && NaVystup) {
    Hlaseni(Err, "S volbou --json je treba zadat vystupni soubor (-o)");
    return KodChyba;
  }
  const std::uint64_t Seed = V.Seed ? *V.Seed : SemenoZHodin(Err);
  TZadaniUrovne Z;
  Z.Zvedu = V.Zvedu;
  Z.Algoritmus = V.Algoritmus;
  Z.Braid = V.Braid;
  Z.MinKroku = V.MinKroku;
  Z.MinZdrzeni = V.MinZdrzeni;
  Z.Pokusu = V.Pokusu;
  auto B = std::make_unique<TBludiste>();
  const TUroven U =
      GenerateUrovenNaVlaknech(*B, {V.Sirka, V.Vyska}, Seed, Z, VlakenUrovne(V.Vlaken));
  if (U.Vysledek == 2) {
    Hlaseni(Err, "V bludisti " + std::to_string(V.Sirka) + "x" + std::to_string(V.Vyska) +
                     " neni dost volnych policek pro " + std::to_string(V.Zvedu) + " zvedu");
    return KodChyba;
  }
  return HlasUroven(U, *B, V, Seed, Out, Err);
}

}  // namespace orvela::cli
