/*
 * Implements the tool's maze commands on top of the maze reader and its searches. LoadBludiste
 * turns a file, or standard input for "-", into a freshly cleared maze plus a TNacteni verdict.
 * Each Run function loads the maze, runs one search, then prints either one JSON line through
 * JsonRadek or the maze rows through FormatRadky with a TZnacky overlay of marks. Every message to
 * standard error passes through Hlaseni, which escapes control characters coming from file names.
 */
#include "cli/Prikazy.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>

#include "maze/FileIo.h"
#include "maze/Generator.h"

namespace orvela::cli {
namespace {

// Prefix on every message Hlaseni writes, so the tool's lines on standard error stand apart from
// others.
const char* const Program = "orvela-cli: ";

}  // namespace

std::string JsonRadek(const nlohmann::ordered_json& J) {
  return J.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Hlaseni(std::ostream& Err, std::string_view Text) {
  Err << Program << EscapeControl(Text) << '\n';
}

// Nanoseconds since the clock's epoch, so runs a moment apart get different seeds; it is printed
// before use so the same maze can be made again with --seed.
std::uint64_t SemenoZHodin(std::ostream& Err) {
  const auto Semeno = static_cast<std::uint64_t>(
      std::chrono::system_clock::now().time_since_epoch() / std::chrono::nanoseconds(1));
  Err << "Seed: " << Semeno << '\n';
  return Semeno;
}

namespace {

// The name is quoted raw; it reaches standard error through Hlaseni, which escapes control
// characters then.
std::string Uvozene(const std::string& Soubor) {
  return "Soubor \"" + Soubor + "\"";
}

// All of standard input, or one byte more than the reader takes; throws EMazeFileError.
std::string PrectiVstup(const std::string& Jmeno) {
  std::string Bajty;
  char Buffer[16384];
  // Reading continues while at most MaxVelikostSouboru bytes are held: input exactly that long
  // reaches end of input and is returned, one byte more ends the loop and throws, so the reader
  // never receives oversized input.
  while (Bajty.size() <= static_cast<std::size_t>(MaxVelikostSouboru)) {
    const ssize_t N = ::read(STDIN_FILENO, Buffer, sizeof Buffer);
    if (N == 0) {
      return Bajty;
    }
    // A read interrupted by a signal returns -1 with EINTR; that is no error, and the max below
    // appends nothing for it, so the loop simply reads again.
    if (N < 0 && errno != EINTR) {
      throw EMazeFileError("Soubor \"" + Jmeno + "\" nelze cist: " + std::strerror(errno));
    }
    Bajty.append(Buffer, static_cast<std::size_t>(std::max<ssize_t>(N, 0)));
  }
  throw EMazeFileError("Soubor \"" + Jmeno + "\" nelze otevrit: soubor je prilis velky");
}

// A point as the two-element JSON array [X, Y].
nlohmann::ordered_json Bod(TPoint P) {
  return nlohmann::ordered_json::array({P.X, P.Y});
}

bool VBludisti(const TBludisteData& B, std::int32_t X, std::int32_t Y) {
  // Checks against both the maze's own sizes and MaxRozmer, so an overlay index built from the
  // cell stays inside a TZnacky even when Sirka or Vyska exceed its side.
  return X >= 0 && X < B.Sirka && Y >= 0 && Y < B.Vyska && X < MaxRozmer && Y < MaxRozmer;
}

// Marks cell P with Znacka when it lies inside B.
void Oznac(TZnacky& Z, const TBludisteData& B, TPoint P, char Znacka) {
  // Points outside the maze are dropped silently rather than written past the overlay.
  if (VBludisti(B, P.X, P.Y)) {
    Z[static_cast<std::size_t>(P.X * MaxRozmer + P.Y)] = Znacka;
  }
}

}  // namespace

std::string EscapeControl(std::string_view Text) {
  static constexpr char Cifry[] = "0123456789abcdef";
  std::string Vysledek;
  Vysledek.reserve(Text.size());
  for (const char C : Text) {
    const auto B = static_cast<unsigned char>(C);
    // Bytes from 0x80 up pass through, so UTF-8 in a name stays readable; only 0..31 and 127
    // change, e.g. byte 0x1B becomes the four characters \x1b, its two nibbles looked up in Cifry.
    if (B >= 0x20 && B != 0x7F) {
      Vysledek += C;
    } else if (C == '\n') {
      Vysledek += "\\n";
    } else if (C == '\r') {
      Vysledek += "\\r";
    } else if (C == '\t') {
      Vysledek += "\\t";
    } else {
      Vysledek += "\\x";
      Vysledek += Cifry[B >> 4];
      Vysledek += Cifry[B & 15];
    }
  }
  return Vysledek;
}

TNacteni LoadBludiste(const std::filesystem::path& FileName, TBludiste& B) {
  // Resets only the TBludisteData part of B, so nothing of a maze read earlier into the same
  // object survives a short or failed read.
  static_cast<TBludisteData&>(B) = TBludisteData{};
  const std::string Jmeno = FileName.string();
  TNacteni N;
  try {
    const std::uint8_t Kod = Jmeno == StandardniProud ? B.LoadFromBytes(PrectiVstup(Jmeno), Jmeno)
                                                      : B.LoadFromFile(FileName);
    // Kod is kept whatever its value; when the reader throws instead, Kod stays 0, so
    // KontrolaToJson writes no code for exception messages.
    N.Kod = Kod;
    switch (Kod) {
      case 0:
        break;
      case 1:
        N.Chyba = "soubor neexistuje";
        N.Popis = Uvozene(Jmeno) + " neexistuje";
        break;
      case 2:
        N.Chyba = "soubor konci pred poslednim radkem";
        N.Popis = Uvozene(Jmeno) + " konci pred poslednim radkem bludiste";
        break;
      case 3:
        N.Chyba = "sirka nebo vyska bludiste je vetsi nez 80";
        N.Popis = Uvozene(Jmeno) + ": " + N.Chyba;
        break;
      default:
        N.Chyba = "chyba " + std::to_string(Kod);
        N.Popis = Uvozene(Jmeno) + ": " + N.Chyba;
        break;
    }
    // Runs after the switch, so a read reported as complete but with sizes outside 1..MaxRozmer
    // still fails, Kod staying 0; e.g. sizes 0 by 5 give "... ne 0x5".
    if (Kod == 0 && (B.Sirka < 1 || B.Sirka > MaxRozmer || B.Vyska < 1 || B.Vyska > MaxRozmer)) {
      N.Chyba = "sirka a vyska bludiste musi lezet v rozsahu 1..80, ne " + std::to_string(B.Sirka) +
                "x" + std::to_string(B.Vyska);
      N.Popis = Uvozene(Jmeno) + ": " + N.Chyba;
    }
  } catch (const std::exception& E) {
    // EMazeFileError and EMazeHeaderError name the file themselves.
    N.Chyba = E.what();
    N.Popis = E.what();
  }
  return N;
}

TKontrola CheckFile(const std::string& Soubor, TBludiste& B) {
  TKontrola K;
  K.Soubor = Soubor;
  K.Nacteni = LoadBludiste(Soubor, B);
  if (K.Nacteni.Ok()) {
    K.Sirka = B.Sirka;
    K.Vyska = B.Vyska;
    K.Zvedu = B.PocetZvedu;
    // The path is searched only after a complete read; otherwise Delka keeps -1 and the sizes stay
    // 0.
    K.Delka = B.FindCesta().Delka;
  }
  return K;
}

std::string FormatKontrola(const TKontrola& K) {
  // E.g. "a.txt: 12x9, 3 zvedu, delka cesty 40", or "a.txt: soubor neexistuje" after a failed
  // read.
  std::string Radek = EscapeControl(K.Soubor) + ": ";
  if (!K.Nacteni.Ok()) {
    return Radek + EscapeControl(K.Nacteni.Chyba);
  }
  Radek += std::to_string(K.Sirka) + 'x' + std::to_string(K.Vyska) + ", " +
           std::to_string(K.Zvedu) + " zvedu, ";
  if (K.Delka < 0) {
    return Radek + "cesta nenalezena";
  }
  return Radek + "delka cesty " + std::to_string(K.Delka);
}

nlohmann::ordered_json KontrolaToJson(const TKontrola& K) {
  nlohmann::ordered_json J = {{"file", K.Soubor}};
  if (!K.Nacteni.Ok()) {
    J["error"] = K.Nacteni.Chyba;
    // Size errors found after a complete read and thrown errors leave Kod at 0, so only the
    // reader's own nonzero results add a code key.
    if (K.Nacteni.Kod != 0) {
      J["code"] = K.Nacteni.Kod;
    }
    return J;
  }
  J["width"] = K.Sirka;
  J["height"] = K.Vyska;
  J["scouts"] = K.Zvedu;
  J["length"] = K.Delka;
  return J;
}

TZnacky PrazdneZnacky() {
  return TZnacky(static_cast<std::size_t>(MaxRozmer) * MaxRozmer, 0);
}

void AppendUtf8(std::string& Kam, char16_t C) {
  // A char16_t is at most 0xFFFF, so three bytes always suffice; e.g. U+00E9: 0xE9 >> 6 = 3 gives
  // 0xC3, then 0x80 | 0x29 gives 0xA9.
  const unsigned U = (C >= 0xD800 && C <= 0xDFFF) ? 0xFFFDu : C;
  if (U < 0x80) {
    Kam += static_cast<char>(U);
  } else if (U < 0x800) {
    Kam += static_cast<char>(0xC0 | (U >> 6));
    Kam += static_cast<char>(0x80 | (U & 0x3F));
  } else {
    Kam += static_cast<char>(0xE0 | (U >> 12));
    Kam += static_cast<char>(0x80 | ((U >> 6) & 0x3F));
    Kam += static_cast<char>(0x80 | (U & 0x3F));
  }
}

std::string FormatRadky(const TBludisteData& B, const TZnacky& Znacky) {
  // Works on a copy, leaving the caller's marks as they were.
  TZnacky Z = Znacky;
  // Later writes win: scouts go last to first, so the lowest index holds a shared cell, then the
  // television and finally the heroine overwrite scouts and marks.
  for (int S = std::clamp(B.PocetZvedu, 0, MaxZvedu) - 1; S >= 0; --S) {
    const TPoint P = B.Zvedove[S].Pos;
    if (VBludisti(B, P.X, P.Y)) {
      Z[static_cast<std::size_t>(P.X * MaxRozmer + P.Y)] = '@';
    }
  }
  if (VBludisti(B, B.TelevizorX, B.TelevizorY)) {
    Z[static_cast<std::size_t>(B.TelevizorX * MaxRozmer + B.TelevizorY)] = '#';
  }
  if (VBludisti(B, B.OrvelaX, B.OrvelaY)) {
    Z[static_cast<std::size_t>(B.OrvelaX * MaxRozmer + B.OrvelaY)] = '&';
  }
  // Clamped sizes keep both loops inside the overlay and the cell array even after a bad read.
  const int W = std::clamp(B.Sirka, 0, MaxRozmer);
  const int H = std::clamp(B.Vyska, 0, MaxRozmer);
  std::string Text;
  Text.reserve(static_cast<std::size_t>(H) * (W + 1));
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      // Rows step over y and columns over x, so one printed row reads the overlay at a stride of
      // MaxRozmer.
      const char M = Z[static_cast<std::size_t>(x * MaxRozmer + y)];
      if (M != 0) {
        Text += M;
      } else {
        AppendUtf8(Text, B.Pole[x][y]);
      }
    }
    Text += '\n';
  }
  return Text;
}

int RunCheck(const std::vector<std::string>& Soubory, bool Json, std::ostream& Out,
             std::ostream& Err) {
  // One working maze serves every file; LoadBludiste clears it before each read.
  auto B = std::make_unique<TBludiste>();
  bool Necteny = false;
  bool BezCesty = false;
  // Every file gets an output line, failed ones included, and a failure does not stop the files
  // after it.
  for (const std::string& Soubor : Soubory) {
    const TKontrola K = CheckFile(Soubor, *B);
    if (!K.Nacteni.Ok()) {
      Necteny = true;
      Hlaseni(Err, K.Nacteni.Popis);
    } else if (K.Delka < 0) {
      BezCesty = true;
    }
    Out << (Json ? JsonRadek(KontrolaToJson(K)) : FormatKontrola(K)) << '\n';
  }
  Out.flush();
  // A read failure anywhere outranks a missing path anywhere: one unreadable file and one without
  // a path give 2.
  return Necteny ? KodChyba : BezCesty ? KodNenalezeno : KodUspech;
}

int RunSolve(const std::string& Soubor, bool Json, std::ostream& Out, std::ostream& Err) {
  auto B = std::make_unique<TBludiste>();
  const TNacteni N = LoadBludiste(Soubor, *B);
  if (!N.Ok()) {
    Hlaseni(Err, N.Popis);
    return KodChyba;
  }
  const auto Cesta = std::make_unique<TCesta>(B->FindCesta());
  const int Delka = Cesta->Delka;
  if (Json) {
    nlohmann::ordered_json Body = nlohmann::ordered_json::array();
    // With no path Delka is negative and both loops run zero times: an empty JSON path, unmarked
    // rows.
    for (int i = 0; i < Delka; ++i) {
      Body.push_back(Bod(Cesta->Body[i]));
    }
    Out << JsonRadek({{"width", B->Sirka},
                      {"height", B->Vyska},
                      {"length", Delka},
                      {"path", std::move(Body)}})
        << '\n';
  } else {
    TZnacky Z = PrazdneZnacky();
    for (int i = 0; i < Delka; ++i) {
      Oznac(Z, *B, Cesta->Body[i], '*');
    }
    Out << FormatRadky(*B, Z);
    if (Delka < 0) {
      Out << "Cesta nenalezena!\n";
    } else {
      Out << "Delka cesty: " << Delka << '\n';
    }
  }
  Out.flush();
  return Delka < 0 ? KodNenalezeno : KodUspech;
}

int RunBlockers(const std::string& Soubor, bool Json, std::ostream& Out, std::ostream& Err) {
  auto B = std::make_unique<TBludiste>();
  const TNacteni N = LoadBludiste(Soubor, *B);
  if (!N.Ok()) {
    Hlaseni(Err, N.Popis);
    return KodChyba;
  }
  const auto P = std::make_unique<TPrekazky>(B->FindPrekazky());
  if (P->Pocet < 0) {
    // The reader takes the figures' cells from the rows, so only the sizes can be out of range.
    Hlaseni(Err, Uvozene(Soubor) + ": sirka a vyska bludiste musi lezet v rozsahu 1..80, ne " +
                     std::to_string(B->Sirka) + "x" + std::to_string(B->Vyska));
    return KodChyba;
  }
  // The clamp keeps the loops inside the route's arrays whatever Delka the search reports.
  const int Delka = std::clamp(P->Delka, 0, MaxBodu);
  if (Json) {
    nlohmann::ordered_json Trasa = nlohmann::ordered_json::array();
    nlohmann::ordered_json Prekazky = nlohmann::ordered_json::array();
    for (int i = 0; i < Delka; ++i) {
      Trasa.push_back(Bod(P->Body[i]));
      if (P->Prekazka[i]) {
        Prekazky.push_back(Bod(P->Body[i]));
      }
    }
    Out << JsonRadek({{"count", P->Pocet},
                      {"route", std::move(Trasa)},
                      {"obstacles", std::move(Prekazky)}})
        << '\n';
  } else {
    TZnacky Z = PrazdneZnacky();
    for (int i = 0; i < Delka; ++i) {
      Oznac(Z, *B, P->Body[i], P->Prekazka[i] ? '!' : '*');
    }
    Out << FormatRadky(*B, Z) << "Prekazek k odstraneni: " << P->Pocet << '\n';
  }
  Out.flush();
  // 1 here means obstacles remain to be cleared; 0 means the route is already open.
  return P->Pocet > 0 ? KodNenalezeno : KodUspech;
}

int RunSafe(const std::string& Soubor, bool Json, std::ostream& Out, std::ostream& Err) {
  auto B = std::make_unique<TBludiste>();
  const TNacteni N = LoadBludiste(Soubor, *B);
  if (!N.Ok()) {
    Hlaseni(Err, N.Popis);
    return KodChyba;
  }
  const TBezpecnaCesta Cesta = B->FindBezpecnaCesta();
  if (Json) {
    nlohmann::ordered_json Body = nlohmann::ordered_json::array();
    for (const TPoint P : Cesta.Body) {
      Body.push_back(Bod(P));
    }
    Out << JsonRadek({{"steps", Cesta.Kroku}, {"cells", std::move(Body)}}) << '\n';
  } else {
    TZnacky Z = PrazdneZnacky();
    for (const TPoint P : Cesta.Body) {
      Oznac(Z, *B, P, '*');
    }
    Out << FormatRadky(*B, Z);
    if (Cesta.Kroku < 0) {
      Out << "Bezpecna cesta nenalezena!\n";
    } else {
      Out << "Kroku mimo zvedy: " << Cesta.Kroku << '\n';
    }
  }
  Out.flush();
  return Cesta.Kroku < 0 ? KodNenalezeno : KodUspech;
}

int RunGenerate(std::int32_t Sirka, std::int32_t Vyska, std::optional<std::uint64_t> Seed,
                const std::string& Vystup, std::ostream& Out, std::ostream& Err,
                TAlgoritmus Algoritmus, int Braid) {
  // Sizes are checked before a seed is drawn, so a bad size prints no "Seed:" line.
  if (Sirka < 1 || Sirka > MaxRozmer || Vyska < 1 || Vyska > MaxRozmer) {
    Hlaseni(Err, "Sirka a vyska bludiste musi lezet v rozsahu 1..80, ne " + std::to_string(Sirka) +
                     "x" + std::to_string(Vyska));
    return KodChyba;
  }
  if (!Seed) {
    // The seed goes to Err, so Out carries only the maze file's bytes.
    Seed = SemenoZHodin(Err);
  }
  auto B = std::make_unique<TBludiste>();
  GenerateBludiste(*B, {Sirka, Vyska}, *Seed, Algoritmus, Braid);
  try {
    // No -o leaves Vystup empty, which also writes to Out; errors from either way of saving are
    // caught and reported with exit 2.
    if (Vystup.empty() || Vystup == StandardniProud) {
      const std::string Obsah = B->SaveToBytes();
      Out.write(Obsah.data(), static_cast<std::streamsize>(Obsah.size()));
      Out.flush();
    } else {
      B->SaveToFile(Vystup);
    }
  } catch (const std::exception& E) {
    Hlaseni(Err, E.what());
    return KodChyba;
  }
  return KodUspech;
}

}  // namespace orvela::cli
