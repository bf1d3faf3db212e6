// orvela-cli: checks, solves, draws and generates maze files from the command line.
// Exit status: 0 done, 1 done but no path (or obstacles to clear), 2 an error or wrong
// arguments.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Miniatura.h"
#include "cli/Navrh.h"
#include "cli/Obraz.h"
#include "cli/Prikazy.h"
#include "maze/FileIo.h"

namespace {

// The command that was being parsed: the deepest one given, or the tool itself.
const CLI::App& Parsovany(const CLI::App& App) {
  // Without arguments CLI11 lists only the subcommands that were parsed; following the first one
  // down reaches the deepest command given, or App itself when none was.
  const auto Dane = App.get_subcommands();
  return Dane.empty() ? App : Parsovany(*Dane.front());
}

// Text of CLI11's message after Pred and before Po (Po empty: to the end), or all of it.
std::string Cast(const std::string& Text, const std::string& Pred, const std::string& Po) {
  // E.g. Text "x: --seed = abc" with Pred ": " and Po " = " gives "--seed"; with Pred " = " and Po
  // empty it gives "abc". When Pred is absent the whole Text comes back, which callers test for.
  const std::size_t Od = Pred.empty() ? 0 : Text.find(Pred);
  if (Od == std::string::npos) {
    return Text;
  }
  const std::size_t Zacatek = Od + Pred.size();
  const std::size_t Konec = Po.empty() ? std::string::npos : Text.find(Po, Zacatek);
  return Text.substr(Zacatek, Konec == std::string::npos ? std::string::npos : Konec - Zacatek);
}

// One Czech sentence naming what is wrong with the arguments; no English text of CLI11 is shown,
// only the names of options and arguments taken from it.
std::string CeskaChyba(const CLI::ParseError& E, const CLI::App& App) {
  const CLI::App& Prikaz = Parsovany(App);
  const std::string Text = E.what();
  // The first leftover argument decides the wording: one starting with '-' is taken for an unknown
  // option, except "-" alone, which names standard input and so reads as a surplus argument.
  if (dynamic_cast<const CLI::ExtrasError*>(&E) != nullptr) {
    const std::vector<std::string> Navic = App.remaining(true);
    const std::string Prvni = Navic.empty() ? std::string() : Navic.front();
    if (!Prvni.empty() && Prvni[0] == '-' && Prvni != "-") {
      return "neznama volba '" + Prvni + "'";
    }
    return "nadbytecny argument '" + Prvni + "'";
  }
  if (dynamic_cast<const CLI::RequiredError*>(&E) != nullptr) {
    // At the top level the only required item is the command, since require_subcommand asks for
    // one; inside a command the first required option with no value is named.
    if (&Prikaz == &App) {
      return "chybi povinny argument PRIKAZ";
    }
    for (const CLI::Option* O : Prikaz.get_options()) {
      if (O->get_required() && O->count() == 0) {
        return "chybi povinny argument " + O->get_name();
      }
    }
    return "chybi povinny argument";
  }
  if (dynamic_cast<const CLI::ValidationError*>(&E) != nullptr) {
    // A range or a choice (Rozsah, Jedno): "NAME musi ...".
    const std::size_t Musi = Text.find(": musi ");
    if (Musi != std::string::npos) {
      return Text.substr(0, Musi) + Text.substr(Musi + 1);
    }
    // The other validators' own messages are Czech: "NAME: 'value' neni ...".
    return "chybna hodnota " + Text;
  }
  if (dynamic_cast<const CLI::ConversionError*>(&E) != nullptr) {
    // When ": " is absent Cast returns the whole text and the sentence names no option, so no
    // English wording leaks out.
    const std::string Jmeno = Cast(Text, ": ", " = ");
    return Jmeno == Text ? std::string("chybna hodnota")
                         : "chybna hodnota " + Jmeno + ": '" + Cast(Text, " = ", "") + "'";
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&E) != nullptr) {
    // The option's name is taken as the text before the first colon.
    return "volba " + Cast(Text, "", ":") + " chce jednu hodnotu";
  }
  if (dynamic_cast<const CLI::RequiresError*>(&E) != nullptr) {
    // The two names are the text on either side of " requires "; the excludes case below splits
    // the same way.
    return "volba " + Cast(Text, "", " requires ") + " potrebuje volbu " +
           Cast(Text, " requires ", "");
  }
  if (dynamic_cast<const CLI::ExcludesError*>(&E) != nullptr) {
    return "volby " + Cast(Text, "", " excludes ") + " a " + Cast(Text, " excludes ", "") +
           " nelze pouzit spolu";
  }
  // Every other kind of parse error gets this one generic sentence.
  return "chybne argumenty";
}

// The usage line of the command being parsed, then the sentence, then where the help is.
void VypisChybu(const CLI::App& App, const std::string& Veta, std::ostream& Err) {
  const CLI::App& Prikaz = Parsovany(App);
  // A command's help is asked for with "orvela-cli" as prefix so its usage line names tool and
  // command; only the line starting at the relabelled "Pouziti:" heading is printed.
  const std::string Pomoc = &Prikaz == &App ? App.help() : Prikaz.help("orvela-cli");
  const std::size_t Od = Pomoc.find("Pouziti:");
  if (Od != std::string::npos) {
    Err << Pomoc.substr(Od, Pomoc.find('\n', Od) - Od) << '\n';
  }
  const std::string Jmeno = &Prikaz == &App ? "orvela-cli" : "orvela-cli " + Prikaz.get_name();
  // Veta may quote the user's arguments, so it is escaped like every other message.
  Err << "orvela-cli: " << orvela::cli::EscapeControl(Veta) << '\n'
      << "Napoveda: " << Jmeno << " --help\n";
}

void CeskaNapoveda(CLI::App& App) {
  // Replaces CLI11's English headings with Czech ones; the version text takes ORVELA_VERSION from
  // the build.
  auto F = std::make_shared<CLI::Formatter>();
  F->label("Usage", "Pouziti");
  F->label("OPTIONS", "VOLBY");
  F->label("SUBCOMMAND", "PRIKAZ");
  F->label("SUBCOMMANDS", "PRIKAZY");
  F->label("Positionals", "Argumenty");
  F->label("REQUIRED", "(povinne)");
  F->label("Excludes", "Vylucuje");
  F->label("Needs", "Potrebuje");
  F->column_width(28);
  App.formatter(F);
  App.option_defaults()->group("Volby");
  App.set_help_flag("-h,--help", "Vypise tuto napovedu a skonci");
  App.set_version_flag("--version", std::string("orvela-cli ") + ORVELA_VERSION,
                       "Vypise verzi nastroje a skonci");
}

// A decimal number without sign up to Nejvic: CLI11's own unsigned conversion would take "-1"
// for 2^64 - 1 and let a larger number wrap.
CLI::Validator CisloDo(std::uint64_t Nejvic) {
  return CLI::Validator(
      [Nejvic](std::string& Text) {
        std::uint64_t Hodnota = 0;
        const char* Konec = Text.data() + Text.size();
        const auto [Kde, Chyba] = std::from_chars(Text.data(), Konec, Hodnota);
        const bool Ok = !Text.empty() && Text[0] != '-' && Chyba == std::errc() && Kde == Konec &&
                        Hodnota <= Nejvic;
        return Ok ? std::string() : "'" + Text + "' neni cislo 0.." + std::to_string(Nejvic);
      },
      "");
}

// A whole decimal number of 32 bits with an optional sign, said in Czech when it is none.
CLI::Validator CeleCislo() {
  return CLI::Validator(
      [](std::string& Text) {
        std::int32_t Hodnota = 0;
        // One leading '+' is skipped before from_chars, which itself accepts '-'; values beyond 32
        // bits fail, and the 1..80 range is left to RunGenerate.
        const char* Zacatek = Text.data() + (Text.starts_with('+') ? 1 : 0);
        const char* Konec = Text.data() + Text.size();
        const auto [Kde, Chyba] = std::from_chars(Zacatek, Konec, Hodnota);
        const bool Ok = Zacatek != Konec && Chyba == std::errc() && Kde == Konec;
        return Ok ? std::string() : "'" + Text + "' neni cele cislo";
      },
      "");
}

// The upper bounds that keep every command within 30 s and 300 MB on an 80 x 80 maze: a level
// candidate with 64 scouts takes up to some 4 ms (6 to 7 ms of processor time on a busy
// machine, where 5000 of them took 31 s), an animation frame at a scale of N some N^2 times a
// frame at 1.
constexpr std::int64_t MaxPokusu = 2000;
constexpr std::int64_t MaxMeritkaAnimace = 2;

// A whole decimal number in Min..Max (a '+' allowed before it), else "musi lezet v rozsahu
// Min..Max". Popis: the validator's text in the help.
CLI::Validator Rozsah(std::int64_t Min, std::int64_t Max, const std::string& Popis = "") {
  return CLI::Validator(
      [Min, Max](std::string& Text) {
        // Parsing into 64 bits lets bounds up to the 32-bit maximum compare exactly; e.g. "+9"
        // against 1..8 parses but fails the bound, and "abc" fails the parse, both with the same
        // range sentence.
        std::int64_t Hodnota = 0;
        const char* Zacatek = Text.data() + (Text.starts_with('+') ? 1 : 0);
        const char* Konec = Text.data() + Text.size();
        const auto [Kde, Chyba] = std::from_chars(Zacatek, Konec, Hodnota);
        const bool Ok = Zacatek != Konec && Chyba == std::errc() && Kde == Konec &&
                        Hodnota >= Min && Hodnota <= Max;
        return Ok ? std::string()
                  : "musi lezet v rozsahu " + std::to_string(Min) + ".." + std::to_string(Max);
      },
      Popis);
}

// One of Moznosti, else "musi byt jedno z: a, b, c".
CLI::Validator Jedno(const std::vector<std::string>& Moznosti) {
  return CLI::Validator(
      [Moznosti](std::string& Text) {
        // The match is exact and case-sensitive; the message lists the choices in their given
        // order, e.g. "musi byt jedno z: png, svg, pdf".
        if (std::find(Moznosti.begin(), Moznosti.end(), Text) != Moznosti.end()) {
          return std::string();
        }
        std::string Seznam;
        for (const std::string& M : Moznosti) {
          Seznam += (Seznam.empty() ? "" : ", ") + M;
        }
        return "musi byt jedno z: " + Seznam;
      },
      "");
}

// A first argument that is no option and no command.
bool NeznamyPrikaz(const CLI::App& App, int argc, char** argv) {
  // A first argument starting with '-' is an option such as --help and is left to CLI11; any other
  // word is compared with the names of the commands made, which are all of them when the word
  // names none.
  if (argc < 2 || argv[1][0] == '-') {
    return false;
  }
  for (const CLI::App* P : App.get_subcommands({})) {
    if (P->get_name() == argv[1]) {
      return false;
    }
  }
  return true;
}

CLI::App* Prikaz(CLI::App& App, const std::string& Jmeno, const std::string& Popis) {
  CLI::App* P = App.add_subcommand(Jmeno, Popis);
  // The group puts every command under one heading in the help, and each gets the Czech help flag.
  P->group("Prikazy");
  P->set_help_flag("-h,--help", "Vypise tuto napovedu a skonci");
  return P;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orvela::cli;
  // Unties the C++ streams from C stdio; output here goes through std::cout and std::cerr.
  std::ios::sync_with_stdio(false);
  // Past a file size limit a write fails with EFBIG and is reported; the signal would kill the
  // tool without a word.
  orvela::IgnoreSigXfsz();

  CLI::App App{"Kontroluje, resi, kresli a vytvari bludiste pro Orvelu.", "orvela-cli"};
  CeskaNapoveda(App);
  // Exactly one command is required; with none, CLI11 raises a RequiredError, which CeskaChyba
  // reports as a missing PRIKAZ.
  App.require_subcommand(1);
  App.footer(
      "Navratovy kod: 0 hotovo, 1 cesta nenalezena (blockers: zbyvaji prekazky), 2 chyba souboru\n"
      "nebo argumentu.\n"
      "Napoveda k prikazu: orvela-cli PRIKAZ --help\n"
      "In English: this tool speaks Czech only; see the manual page orvela-cli(1).");

  // Only the command named by the first argument is made, with its options and arguments (every
  // command when the first argument names none, for the tool's own help and errors): making
  // every command was most of the tool's start. A command's help and errors need only its own.
  const std::string Prvni = argc >= 2 ? argv[1] : "";
  // These names must match those given to PrikazKdyzTreba: a first argument found here makes that
  // command alone, any other makes them all.
  static constexpr const char* Prikazy[] = {"check",    "solve",  "blockers", "safe",
                                            "generate", "render", "animate",  "play",
                                            "danger",   "stats",  "level",    "thumbnail"};
  const bool Vsechny =
      std::find(std::begin(Prikazy), std::end(Prikazy), Prvni) == std::end(Prikazy);
  const auto Potreba = [&](const char* Jmeno) { return Vsechny || Prvni == Jmeno; };
  // The other commands are not made either: once a command is given, a later argument that
  // names another one is taken as an argument of the first.
  const auto PrikazKdyzTreba = [&](const char* Jmeno, const std::string& Popis) {
    // Returns nullptr for a command that was not made, so every later use of a command's pointer
    // is guarded by Potreba or Zadan.
    return Potreba(Jmeno) ? Prikaz(App, Jmeno, Popis) : nullptr;
  };
  // A command counts as given only when it was made and CLI11 parsed it.
  const auto Zadan = [](const CLI::App* P) { return P != nullptr && *P; };

  // Options shared by several commands bind to one variable each; this works because only one
  // command runs.
  bool Json = false;

  // Filled by check and by stats, the two commands that take several files.
  std::vector<std::string> Soubory;
  CLI::App* Check = PrikazKdyzTreba("check", "Nacte bludiste a vypise delku nejkratsi cesty");
  bool Reseni = false;
  if (Potreba("check")) {
    Check->add_option("SOUBOR", Soubory, "Soubory bludiste ('-' cte standardni vstup)")
        ->required()
        ->type_name("");
    Check->add_flag("--json", Json, "Jeden objekt JSON na soubor a radek (JSON Lines)");
    Check->add_flag("--solutions", Reseni,
                    "Zahraje ulozene reseni (radek Reseni:) a vypise, zda plati");
  }

  // The single file of solve, blockers, safe, render, animate, play and danger.
  std::string Soubor;
  CLI::App* Solve =
      PrikazKdyzTreba("solve", "Vypise bludiste s nejkratsi cestou od Orvely k televizi ('*')");
  if (Potreba("solve")) {
    Solve->add_option("SOUBOR", Soubor, "Soubor bludiste ('-' cte standardni vstup)")
        ->required()
        ->type_name("");
    Solve->add_flag("--json", Json, "Vysledek jako jeden objekt JSON");
  }

  CLI::App* Blockers = PrikazKdyzTreba(
      "blockers",
      "Vypise nejmene prekazek k odstraneni na ceste od Orvely k televizi ('!', cesta '*')");
  if (Potreba("blockers")) {
    Blockers->add_option("SOUBOR", Soubor, "Soubor bludiste ('-' cte standardni vstup)")
        ->required()
        ->type_name("");
    Blockers->add_flag("--json", Json, "Vysledek jako jeden objekt JSON");
  }

  CLI::App* Safe =
      PrikazKdyzTreba("safe", "Vypise nejkratsi cestu k televizi, na ktere Orvelu nechyti zvedove");
  if (Potreba("safe")) {
    Safe->add_option("SOUBOR", Soubor, "Soubor bludiste ('-' cte standardni vstup)")
        ->required()
        ->type_name("");
    Safe->add_flag("--json", Json, "Vysledek jako jeden objekt JSON");
  }

  std::int32_t Sirka = 0;
  std::int32_t Vyska = 0;
  // Stays empty unless --seed is given, so RunGenerate can tell a seed of 0 from none and take one
  // from the clock.
  std::optional<std::uint64_t> Seed;
  std::string Vystup;
  CLI::App* Generate = PrikazKdyzTreba("generate", "Vytvori nahodne dokonale bludiste");
  if (Potreba("generate")) {
    Generate->add_option("SIRKA", Sirka, "Sirka bludiste, 1..80")
        ->required()
        ->type_name("")
        ->check(CeleCislo());
    Generate->add_option("VYSKA", Vyska, "Vyska bludiste, 1..80")
        ->required()
        ->type_name("")
        ->check(CeleCislo());
    // The validator sees the text before conversion, so the whole 64-bit range is accepted while
    // signs and overflow are refused.
    Generate->add_option("--seed", Seed, "Seminko nahody, 0..18446744073709551615")
        ->type_name("N")
        ->check(CisloDo(std::numeric_limits<std::uint64_t>::max()));
    Generate
        ->add_option("-o,--output", Vystup,
                     "Vystupni soubor ('-' nebo bez volby: standardni vystup)")
        ->type_name("SOUBOR");
  }

  std::string Obrazek;
  TRezimObrazu Rezim;
  CLI::App* Render =
      PrikazKdyzTreba("render", "Nakresli obraz bludiste 820 x 820 jako v okne do souboru PNG");
  bool RenderCesta = false;
  bool RenderBezpecne = false;
  bool RenderPrekazky = false;
  bool RenderSireni = false;
  bool RenderDosah = false;
  std::string FormatObrazu;
  if (Potreba("render")) {
    Render->add_option("SOUBOR", Soubor, "Soubor bludiste ('-' cte standardni vstup)")
        ->required()
        ->type_name("");
    // Unless --format is given, the output format is taken later from this name.
    Render->add_option("-o,--output", Obrazek, "Vystupni soubor PNG")
        ->required()
        ->type_name("SOUBOR.png");
    CLI::Option* VolbaCesta = Render->add_flag("--path", RenderCesta,
                                               "Obraz po \"Nalezt cestu\": cesta, se zvedy hlidky");
    CLI::Option* VolbaBezpecne =
        Render->add_flag("--safe", RenderBezpecne, "Cesta mimo zvedy (s --step jeji krok)");
    CLI::Option* VolbaPrekazky = Render->add_flag(
        "--obstacles", RenderPrekazky, "Cesta s nejmene prekazkami (s --step jeji krok)");
    CLI::Option* VolbaSireni = Render->add_flag(
        "--spread", RenderSireni, "Prubeh hledani cesty od televize (s --step jeho krok)");
    CLI::Option* VolbaDosah = Render->add_flag(
        "--reach", RenderDosah, "Dosah v case: kde muze Orvela bezpecne stat (s --step krok)");
    // Each pair among the five timeline flags is listed once, so at most one of them can be given.
    VolbaBezpecne->excludes(VolbaCesta);
    VolbaPrekazky->excludes(VolbaCesta)->excludes(VolbaBezpecne);
    VolbaSireni->excludes(VolbaCesta)->excludes(VolbaBezpecne)->excludes(VolbaPrekazky);
    VolbaDosah->excludes(VolbaCesta)
        ->excludes(VolbaBezpecne)
        ->excludes(VolbaPrekazky)
        ->excludes(VolbaSireni);
    // CisloDo with the 32-bit maximum admits only non-negative steps that fit Rezim.Krok; --step
    // with no timeline flag shows the path's timeline, as chosen after parsing.
    Render
        ->add_option("--step", Rezim.Krok,
                     "Obraz po krocich \"Vpred\" az na krok K (od 0), po nalezeni cesty")
        ->type_name("K")
        ->check(CisloDo(std::numeric_limits<std::int32_t>::max()))
        ->excludes(VolbaCesta);
    Render->add_option("--scale", Rezim.Meritko, "Kazdy pixel jako ctverec N x N, 1..8")
        ->type_name("N")
        ->check(Rozsah(1, 8, "INT in [1 - 8]"));
    Render->add_flag("--crop", Rezim.Orez, "Jen kreslena plocha bludiste");
    Render->add_flag("--routes", Rezim.Trasy, "Trasy vsech zvedu pres obraz");
    // Left empty when absent, letting the extension of -o decide.
    Render
        ->add_option("--format", FormatObrazu,
                     "Format obrazu: png, nebo svg a pdf jako tvary (vychozi podle pripony -o)")
        ->type_name("png|svg|pdf")
        ->check(Jedno({"png", "svg", "pdf"}));
  }

  std::string Animace;
  TRezimObrazu RezimAnimace;
  // Used when --delay is not given.
  int Zpozdeni = 100;
  bool AnimaceCesta = false;
  bool AnimaceBezpecne = false;
  bool AnimacePrekazky = false;
  CLI::App* Animate =
      PrikazKdyzTreba("animate", "Ulozi prubeh (cely, pak kroky od 0) jako animovany obrazek GIF");
  bool AnimaceSireni = false;
  bool AnimaceDosah = false;
  if (Potreba("animate")) {
    Animate->add_option("SOUBOR", Soubor, "Soubor bludiste")->required()->type_name("");
    Animate->add_option("-o,--output", Animace, "Vystupni soubor GIF")
        ->required()
        ->type_name("SOUBOR.gif");
    // With none of the five flags the path's timeline is animated anyway, so this flag only names
    // the default.
    CLI::Option* AnimCesta =
        Animate->add_flag("--path", AnimaceCesta, "Cesta, se zvedy hlidky (vychozi)");
    CLI::Option* AnimBezpecne = Animate->add_flag("--safe", AnimaceBezpecne, "Cesta mimo zvedy");
    CLI::Option* AnimPrekazky =
        Animate->add_flag("--obstacles", AnimacePrekazky, "Cesta s nejmene prekazkami");
    CLI::Option* AnimSireni =
        Animate->add_flag("--spread", AnimaceSireni, "Prubeh hledani cesty od televize");
    CLI::Option* AnimDosah = Animate->add_flag("--reach", AnimaceDosah, "Dosah v case");
    AnimBezpecne->excludes(AnimCesta);
    AnimPrekazky->excludes(AnimCesta)->excludes(AnimBezpecne);
    AnimSireni->excludes(AnimCesta)->excludes(AnimBezpecne)->excludes(AnimPrekazky);
    AnimDosah->excludes(AnimCesta)
        ->excludes(AnimBezpecne)
        ->excludes(AnimPrekazky)
        ->excludes(AnimSireni);
    Animate->add_option("--delay", Zpozdeni, "Doba jednoho snimku v milisekundach (vychozi 100)")
        ->type_name("MS")
        ->check(Rozsah(10, 655350, "INT in [10 - 655350]"));
    Animate
        ->add_option("--scale", RezimAnimace.Meritko,
                     "Kazdy pixel jako ctverec N x N, 1.." + std::to_string(MaxMeritkaAnimace))
        ->type_name("N")
        ->check(
            Rozsah(1, MaxMeritkaAnimace, "INT in [1 - " + std::to_string(MaxMeritkaAnimace) + "]"));
    Animate->add_flag("--crop", RezimAnimace.Orez, "Jen kreslena plocha bludiste");
    Animate->add_flag("--trail", RezimAnimace.Stopa,
                      "Drive prosle kroky zustavaji ve svetlejsi barve");
  }

  // Level design: play, danger, stats, level, and generate's kind of maze.
  std::string Tahy;
  // The algorithm used when --algorithm is absent, for generate and level alike.
  std::string Algoritmus = "wilson";
  int Braid = 0;
  TVolbyUrovne Uroven;
  // Built once and copied into generate and level, so both accept the same five names.
  const auto Algoritmy = Jedno({"wilson", "backtracker", "prim", "kruskal", "division"});
  // Binds --algorithm to the shared Algoritmus and --braid to the caller's own percentage:
  // generate's Braid or level's Uroven.Braid.
  const auto Druh = [&](CLI::App* P, int& Procent) {
    P->add_option("--algorithm", Algoritmus,
                  "Algoritmus: wilson, backtracker, prim, kruskal, division")
        ->type_name("NAZEV")
        ->check(Algoritmy);
    P->add_option("--braid", Procent, "Procento slepych ulicek k otevreni, 0..100 (jinak 0)")
        ->type_name("P")
        ->check(Rozsah(0, 100));
  };
  if (Potreba("generate")) {
    Druh(Generate, Braid);
  }
  CLI::App* Play = PrikazKdyzTreba("play", "Zahraje tahy od kroku 0 a vypise, jak hra skoncila");
  // Stays null unless play was made; its count later tells TAHY absent, which plays the stored
  // solution, from TAHY given.
  CLI::Option* PlayTahy = nullptr;
  if (Potreba("play")) {
    Play->add_option("SOUBOR", Soubor, "Soubor bludiste")->required()->type_name("");
    PlayTahy =
        Play->add_option("TAHY", Tahy, "Tahy: < > ^ v pohyb, . cekani (jinak ulozene reseni)")
            ->type_name("");
    Play->add_flag("--json", Json, "Vysledek jako jeden objekt JSON");
  }
  CLI::App* Danger = PrikazKdyzTreba("danger", "Vypise, jak casto stoji zvedove na kazdem policku");
  if (Potreba("danger")) {
    Danger->add_option("SOUBOR", Soubor, "Soubor bludiste")->required()->type_name("");
    Danger->add_flag("--json", Json, "Vysledek jako jeden objekt JSON");
  }
  CLI::App* Stats = PrikazKdyzTreba("stats", "Vypise ukazatele bludiste");
  bool Csv = false;
  if (Potreba("stats")) {
    Stats->add_option("SOUBOR", Soubory, "Soubory bludist")->required()->type_name("");
    CLI::Option* StatsJson = Stats->add_flag("--json", Json, "Kazdy soubor jako jeden objekt JSON");
    // --csv and --json cannot be given together for stats.
    Stats->add_flag("--csv", Csv, "Jedna tabulka CSV: radek zahlavi a radek za kazdy soubor")
        ->excludes(StatsJson);
  }
  CLI::App* Level = PrikazKdyzTreba("level", "Vytvori uroven se zvedy dane obtiznosti");
  CLI::Option* LevelSirka = nullptr;
  CLI::Option* LevelVyska = nullptr;
  CLI::Option* LevelZvedu = nullptr;
  CLI::Option* LevelDo = nullptr;
  if (Potreba("level")) {
    // SIRKA, VYSKA and --scouts are required without --into; main checks them after parsing.
    LevelSirka = Level->add_option("SIRKA", Uroven.Sirka, "Sirka bludiste, 1..80, bez volby --into")
                     ->type_name("");
    LevelVyska = Level->add_option("VYSKA", Uroven.Vyska, "Vyska bludiste, 1..80, bez volby --into")
                     ->type_name("");
    LevelZvedu = Level
                     ->add_option("--scouts", Uroven.Zvedu,
                                  "Pocet zvedu, 0..64; s --into novych zvedu, vychozi 0")
                     ->type_name("N")
                     ->check(Rozsah(0, orvela::MaxZvedu));
    // Must run before the excludes below: get_option finds --algorithm and --braid by name, and
    // they exist only after Druh adds them.
    Druh(Level, Uroven.Braid);
    LevelDo = Level
                  ->add_option("--into", Uroven.Do,
                               "Zvedy do bludiste ze SOUBORU: jeho zdi a postavy zustanou")
                  ->type_name("SOUBOR");
    // With --into the maze's size and kind come from the file, so giving size, algorithm or braid
    // as well is refused.
    LevelDo->excludes(LevelSirka)
        ->excludes(LevelVyska)
        ->excludes(Level->get_option("--algorithm"))
        ->excludes(Level->get_option("--braid"));
    // --keep-scouts is refused without --into.
    Level
        ->add_flag("--keep-scouts", Uroven.PonechatZvedy,
                   "S --into zvedove souboru zustanou (prvni, v poradi), nove az za nimi")
        ->needs(LevelDo);
    Level->add_option("--min-steps", Uroven.MinKroku, "Nejmene kroku mimo zvedy (jinak 0)")
        ->type_name("S")
        ->check(Rozsah(0, std::numeric_limits<std::int32_t>::max()));
    Level->add_option("--min-delay", Uroven.MinZdrzeni, "Nejmensi zdrzeni zvedy (jinak 0)")
        ->type_name("D")
        ->check(Rozsah(0, std::numeric_limits<std::int32_t>::max()));
    Level
        ->add_option("--tries", Uroven.Pokusu,
                     "Nejvic pokusu, 1.." + std::to_string(MaxPokusu) + " (jinak 1000)")
        ->type_name("T")
        ->check(Rozsah(1, MaxPokusu));
    Level->add_option("--seed", Uroven.Seed, "Seminko nahody, 0..18446744073709551615")
        ->type_name("N")
        ->check(CisloDo(std::numeric_limits<std::uint64_t>::max()));
    Level->add_option("-o,--output", Uroven.Vystup, "Vystupni soubor (jinak standardni vystup)")
        ->type_name("SOUBOR");
    Level->add_flag("--json", Uroven.Json, "Ukazatele jako jeden objekt JSON (potrebuje -o)");

    // level --jobs: the threads that draw the candidates.
    Level->add_option("--jobs", Uroven.Vlaken, "Pocet vlaken (jinak pocet jader)")
        ->type_name("N")
        ->check(Rozsah(1, MaxVlakenUrovne));
  }

  // The thumbnail that the desktop's file managers show for a maze file (the installed
  // orvela.thumbnailer runs it).
  std::string NahledSoubor;
  std::string NahledVystup;
  int NahledVelikost = 0;
  CLI::App* Thumbnail = PrikazKdyzTreba(
      "thumbnail", "Ulozi nahled bludiste do souboru PNG nejvys VELIKOST x VELIKOST");
  if (Potreba("thumbnail")) {
    Thumbnail->add_option("SOUBOR", NahledSoubor, "Soubor bludiste")->required()->type_name("");
    Thumbnail->add_option("VYSTUP", NahledVystup, "Vystupni soubor PNG")->required()->type_name("");
    Thumbnail
        ->add_option("VELIKOST", NahledVelikost,
                     "Nejvetsi sirka a vyska nahledu v pixelech, 1..4096")
        ->required()
        ->type_name("")
        ->check(CLI::Validator(
            [](std::string& Text) {
              // Unlike Rozsah no '+' is skipped; "-1" parses but fails the lower bound.
              int Hodnota = 0;
              const char* Konec = Text.data() + Text.size();
              const auto [Kde, Chyba] = std::from_chars(Text.data(), Konec, Hodnota);
              const bool Ok = Chyba == std::errc() && Kde == Konec && Hodnota >= 1 &&
                              Hodnota <= MaxVelikostMiniatury;
              return Ok ? std::string() : "'" + Text + "' neni cislo 1..4096";
            },
            ""));
  }

  // Tested before parsing, so an unknown first word gets its own sentence rather than CLI11's
  // surplus-argument error.
  if (NeznamyPrikaz(App, argc, argv)) {
    VypisChybu(App, std::string("neznamy prikaz '") + argv[1] + "'", std::cerr);
    return KodChyba;
  }
  try {
    App.parse(argc, argv);
  } catch (const CLI::Success& E) {
    // Help and version end parsing by throwing CLI::Success; App.exit prints them and returns 0.
    return App.exit(E);
  } catch (const CLI::ParseError& E) {
    VypisChybu(App, CeskaChyba(E, App), std::cerr);
    return KodChyba;
  }

  // level without --into: its size and scouts, as CLI11 would have required them.
  if (Zadan(Level) && LevelDo->count() == 0) {
    // All three pointers are set, since level was made when it was given; the first one without a
    // value is reported: width, then height, then scouts.
    for (const CLI::Option* O : {LevelSirka, LevelVyska, LevelZvedu}) {
      if (O->count() == 0) {
        VypisChybu(App, "chybi povinny argument " + O->get_name(), std::cerr);
        return KodChyba;
      }
    }
  }

  // Stays 2 when no branch below matches.
  int Kod = KodChyba;
  // --solutions turns check into a different run, so it is tested before plain check.
  if (Zadan(Check) && Reseni) {
    Kod = RunCheckReseni(Soubory, Json, std::cout, std::cerr);
  } else if (Zadan(Check)) {
    Kod = RunCheck(Soubory, Json, std::cout, std::cerr);
  } else if (Zadan(Solve)) {
    Kod = RunSolve(Soubor, Json, std::cout, std::cerr);
  } else if (Zadan(Blockers)) {
    Kod = RunBlockers(Soubor, Json, std::cout, std::cerr);
  } else if (Zadan(Safe)) {
    Kod = RunSafe(Soubor, Json, std::cout, std::cerr);
  } else if (Zadan(Render)) {
    // The flags exclude one another, so at most one of the first four holds; --path or --step
    // alone gives the path, nothing gives no timeline.
    Rezim.Osa = RenderBezpecne                ? TOsa::Bezpecne
                : RenderPrekazky              ? TOsa::Prekazky
                : RenderSireni                ? TOsa::Sireni
                : RenderDosah                 ? TOsa::Dosah
                : (RenderCesta || Rezim.Krok) ? TOsa::Cesta
                                              : TOsa::Zadna;
    // An explicit --format wins over the name; without it, e.g. "out.PDF" gives PDF, as
    // FormatPodleJmena ignores case.
    Rezim.Format = FormatObrazu == "svg"   ? TFormat::Svg
                   : FormatObrazu == "pdf" ? TFormat::Pdf
                   : FormatObrazu == "png" ? TFormat::Png
                                           : FormatPodleJmena(Obrazek);
    Kod = RunRender(Soubor, Obrazek, Rezim, std::cout, std::cerr);
  } else if (Zadan(Animate)) {
    RezimAnimace.Osa = AnimaceBezpecne   ? TOsa::Bezpecne
                       : AnimacePrekazky ? TOsa::Prekazky
                       : AnimaceSireni   ? TOsa::Sireni
                       : AnimaceDosah    ? TOsa::Dosah
                                         : TOsa::Cesta;
    Kod = RunAnimate(Soubor, Animace, RezimAnimace, Zpozdeni, std::cout, std::cerr);
  } else if (Zadan(Generate)) {
    // AlgoritmusOfName's result is dereferenced; Algoritmus is either "wilson" or a name Jedno
    // accepted.
    Kod = RunGenerate(Sirka, Vyska, Seed, Vystup, std::cout, std::cerr,
                      *orvela::AlgoritmusOfName(Algoritmus), Braid);
  } else if (Zadan(Play)) {
    Kod = RunPlay(Soubor, PlayTahy->count() > 0 ? std::optional<std::string>(Tahy) : std::nullopt,
                  Json, std::cout, std::cerr);
  } else if (Zadan(Danger)) {
    Kod = RunDanger(Soubor, Json, std::cout, std::cerr);
  } else if (Zadan(Stats)) {
    Kod = RunStats(Soubory, Json, Csv, std::cout, std::cerr);
  } else if (Zadan(Thumbnail)) {
    Kod = RunThumbnail(NahledSoubor, NahledVystup, NahledVelikost, std::cerr);
  } else if (Zadan(Level)) {
    Uroven.Algoritmus = *orvela::AlgoritmusOfName(Algoritmus);
    Kod = RunLevel(Uroven, std::cout, std::cerr);
  }
  std::cout.flush();
  // The commands leave failures of Out to this point: a failed write or flush turns any result
  // into 2 with this message.
  if (!std::cout) {
    std::cerr << "orvela-cli: Standardni vystup nelze zapsat\n";
    return KodChyba;
  }
  return Kod;
}
