// orvela-cli: checks, solves, draws and generates maze files from the command line.
// Exit status: 0 done, 1 done but no path (or obstacles to clear), 2 an error or wrong
// arguments.
#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdint>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Obraz.h"
#include "cli/Prikazy.h"

namespace {

// The command that was being parsed: the deepest one given, or the tool itself.
const CLI::App& Parsovany(const CLI::App& App) {
  const auto Dane = App.get_subcommands();
  return Dane.empty() ? App : Parsovany(*Dane.front());
}

// Text of CLI11's message after Pred and before Po (Po empty: to the end), or all of it.
std::string Cast(const std::string& Text, const std::string& Pred, const std::string& Po) {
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
  if (dynamic_cast<const CLI::ExtrasError*>(&E) != nullptr) {
    const std::vector<std::string> Navic = App.remaining(true);
    const std::string Prvni = Navic.empty() ? std::string() : Navic.front();
    if (!Prvni.empty() && Prvni[0] == '-' && Prvni != "-") {
      return "neznama volba '" + Prvni + "'";
    }
    return "nadbytecny argument '" + Prvni + "'";
  }
  if (dynamic_cast<const CLI::RequiredError*>(&E) != nullptr) {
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
    // The validators' own messages are Czech: "NAME: 'value' neni ...".
    return "chybna hodnota " + Text;
  }
  if (dynamic_cast<const CLI::ConversionError*>(&E) != nullptr) {
    const std::string Jmeno = Cast(Text, ": ", " = ");
    return Jmeno == Text ? std::string("chybna hodnota")
                         : "chybna hodnota " + Jmeno + ": '" + Cast(Text, " = ", "") + "'";
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&E) != nullptr) {
    return "volba " + Cast(Text, "", ":") + " chce jednu hodnotu";
  }
  if (dynamic_cast<const CLI::ExcludesError*>(&E) != nullptr) {
    return "volby " + Cast(Text, "", " excludes ") + " a " + Cast(Text, " excludes ", "") +
           " nelze pouzit spolu";
  }
  return "chybne argumenty";
}

// The usage line of the command being parsed, then the sentence, then where the help is.
void VypisChybu(const CLI::App& App, const std::string& Veta, std::ostream& Err) {
  const CLI::App& Prikaz = Parsovany(App);
  const std::string Pomoc = &Prikaz == &App ? App.help() : Prikaz.help("orvela-cli");
  const std::size_t Od = Pomoc.find("Pouziti:");
  if (Od != std::string::npos) {
    Err << Pomoc.substr(Od, Pomoc.find('\n', Od) - Od) << '\n';
  }
  const std::string Jmeno = &Prikaz == &App ? "orvela-cli" : "orvela-cli " + Prikaz.get_name();
  Err << "orvela-cli: " << orvela::cli::EscapeControl(Veta) << '\n'
      << "Napoveda: " << Jmeno << " --help\n";
}

void CeskaNapoveda(CLI::App& App) {
  auto F = std::make_shared<CLI::Formatter>();
  F->label("Usage", "Pouziti");
  F->label("OPTIONS", "VOLBY");
  F->label("SUBCOMMAND", "PRIKAZ");
  F->label("SUBCOMMANDS", "PRIKAZY");
  F->label("Positionals", "Argumenty");
  F->label("REQUIRED", "(povinne)");
  F->label("Excludes", "Vylucuje");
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
        const char* Zacatek = Text.data() + (Text.starts_with('+') ? 1 : 0);
        const char* Konec = Text.data() + Text.size();
        const auto [Kde, Chyba] = std::from_chars(Zacatek, Konec, Hodnota);
        const bool Ok = Zacatek != Konec && Chyba == std::errc() && Kde == Konec;
        return Ok ? std::string() : "'" + Text + "' neni cele cislo";
      },
      "");
}

// A first argument that is no option and no command.
bool NeznamyPrikaz(const CLI::App& App, int argc, char** argv) {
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
  P->group("Prikazy");
  P->set_help_flag("-h,--help", "Vypise tuto napovedu a skonci");
  return P;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orvela::cli;
  std::ios::sync_with_stdio(false);

  CLI::App App{"Kontroluje, resi, kresli a vytvari bludiste pro Orvelu.", "orvela-cli"};
  CeskaNapoveda(App);
  App.require_subcommand(1);
  App.footer(
      "Navratovy kod: 0 hotovo, 1 cesta nenalezena (blockers: zbyvaji prekazky), 2 chyba souboru\n"
      "nebo argumentu.\n"
      "Napoveda k prikazu: orvela-cli PRIKAZ --help");

  bool Json = false;

  std::vector<std::string> Soubory;
  CLI::App* Check = Prikaz(App, "check", "Nacte bludiste a vypise delku nejkratsi cesty");
  Check->add_option("SOUBOR", Soubory, "Soubory bludiste ('-' cte standardni vstup)")
      ->required()
      ->type_name("");
  Check->add_flag("--json", Json, "Jeden objekt JSON na soubor a radek (JSON Lines)");

  std::string Soubor;
  CLI::App* Solve =
      Prikaz(App, "solve", "Vypise bludiste s nejkratsi cestou od Orvely k televizi ('*')");
  Solve->add_option("SOUBOR", Soubor, "Soubor bludiste ('-' cte standardni vstup)")
      ->required()
      ->type_name("");
  Solve->add_flag("--json", Json, "Vysledek jako jeden objekt JSON");

  CLI::App* Blockers =
      Prikaz(App, "blockers",
             "Vypise nejmene prekazek k odstraneni na ceste od Orvely k televizi ('!', cesta '*')");
  Blockers->add_option("SOUBOR", Soubor, "Soubor bludiste ('-' cte standardni vstup)")
      ->required()
      ->type_name("");
  Blockers->add_flag("--json", Json, "Vysledek jako jeden objekt JSON");

  CLI::App* Safe =
      Prikaz(App, "safe", "Vypise nejkratsi cestu k televizi, na ktere Orvelu nechyti zvedove");
  Safe->add_option("SOUBOR", Soubor, "Soubor bludiste ('-' cte standardni vstup)")
      ->required()
      ->type_name("");
  Safe->add_flag("--json", Json, "Vysledek jako jeden objekt JSON");

  std::int32_t Sirka = 0;
  std::int32_t Vyska = 0;
  std::optional<std::uint64_t> Seed;
  std::string Vystup;
  CLI::App* Generate = Prikaz(App, "generate", "Vytvori nahodne dokonale bludiste");
  Generate->add_option("SIRKA", Sirka, "Sirka bludiste, 1..80")
      ->required()
      ->type_name("")
      ->check(CeleCislo());
  Generate->add_option("VYSKA", Vyska, "Vyska bludiste, 1..80")
      ->required()
      ->type_name("")
      ->check(CeleCislo());
  Generate->add_option("--seed", Seed, "Seminko nahody, 0..18446744073709551615")
      ->type_name("N")
      ->check(CisloDo(std::numeric_limits<std::uint64_t>::max()));
  Generate
      ->add_option("-o,--output", Vystup, "Vystupni soubor ('-' nebo bez volby: standardni vystup)")
      ->type_name("SOUBOR");

  std::string Obrazek;
  TRezimObrazu Rezim;
  CLI::App* Render =
      Prikaz(App, "render", "Nakresli obraz bludiste 820 x 820 jako v okne do souboru PNG");
  Render->add_option("SOUBOR", Soubor, "Soubor bludiste ('-' cte standardni vstup)")
      ->required()
      ->type_name("");
  Render->add_option("-o,--output", Obrazek, "Vystupni soubor PNG")
      ->required()
      ->type_name("SOUBOR.png");
  CLI::Option* VolbaCesta =
      Render->add_flag("--path", Rezim.Cesta, "Obraz po \"Nalezt cestu\": cesta, se zvedy hlidky");
  Render
      ->add_option("--step", Rezim.Krok,
                   "Obraz po krocich \"Vpred\" az na krok K (od 0), po nalezeni cesty")
      ->type_name("K")
      ->check(CisloDo(std::numeric_limits<std::int32_t>::max()))
      ->excludes(VolbaCesta);

  if (NeznamyPrikaz(App, argc, argv)) {
    VypisChybu(App, std::string("neznamy prikaz '") + argv[1] + "'", std::cerr);
    return KodChyba;
  }
  try {
    App.parse(argc, argv);
  } catch (const CLI::Success& E) {
    return App.exit(E);
  } catch (const CLI::ParseError& E) {
    VypisChybu(App, CeskaChyba(E, App), std::cerr);
    return KodChyba;
  }

  int Kod = KodChyba;
  if (*Check) {
    Kod = RunCheck(Soubory, Json, std::cout, std::cerr);
  } else if (*Solve) {
    Kod = RunSolve(Soubor, Json, std::cout, std::cerr);
  } else if (*Blockers) {
    Kod = RunBlockers(Soubor, Json, std::cout, std::cerr);
  } else if (*Safe) {
    Kod = RunSafe(Soubor, Json, std::cout, std::cerr);
  } else if (*Render) {
    Kod = RunRender(Soubor, Obrazek, Rezim, std::cerr);
  } else if (*Generate) {
    Kod = RunGenerate(Sirka, Vyska, Seed, Vystup, std::cout, std::cerr);
  }
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "orvela-cli: Standardni vystup nelze zapsat\n";
    return KodChyba;
  }
  return Kod;
}
