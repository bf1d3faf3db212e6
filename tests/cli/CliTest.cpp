// The real orvela-cli executable run on small maze files: its output, its exit status and its
// error messages. ORVELA_CLI is the executable, ORVELA_CLI_FIXTURES the folder of the files.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "maze/Blud.h"
#include "maze/Hlidky.h"
#include "tests/cli/CliSpust.h"
#include "tests/support/PngDecode.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The fixture folder comes from the build; Fixture joins a name onto it, so expected messages are
// built from the exact path the tool is given.
const fs::path Fixtures = ORVELA_CLI_FIXTURES;

std::string Fixture(const std::string& Jmeno) {
  return (Fixtures / Jmeno).string();
}

using cli_test::PrectiSoubor;
using cli_test::Spust;
using cli_test::TBeh;
using cli_test::TSlozka;

// Splits text at newlines: "a\nb\n" gives two lines and no empty third one, so the count equals
// the number of printed lines.
std::vector<std::string> Radky(const std::string& Text) {
  std::vector<std::string> R;
  std::istringstream S(Text);
  for (std::string Radek; std::getline(S, Radek);) {
    R.push_back(Radek);
  }
  return R;
}

// ---------------------------------------------------------------------------------------------
// Usage

TEST(CliUsage, HelpOfTheToolAndOfEachCommandGoesToStandardOutput) {
  // The tool's help goes to standard output with exit status 0 and an empty error stream; each
  // command listed here must appear in it and answer its own --help with a usage line naming it.
  const TBeh Beh = Spust({"--help"});
  EXPECT_EQ(Beh.Kod, 0);
  EXPECT_EQ(Beh.Err, "");
  for (const char* Prikaz : {"check", "solve", "blockers", "safe", "render", "generate"}) {
    EXPECT_NE(Beh.Out.find(Prikaz), std::string::npos) << Prikaz;
    const TBeh Pomoc = Spust({Prikaz, "--help"});
    EXPECT_EQ(Pomoc.Kod, 0) << Prikaz;
    EXPECT_NE(Pomoc.Out.find(std::string("Pouziti: orvela-cli ") + Prikaz), std::string::npos)
        << Pomoc.Out;
  }
  // generate's help must document its seed option.
  EXPECT_NE(Spust({"generate", "--help"}).Out.find("--seed"), std::string::npos);
  // One line says in English that the tool speaks Czech, for those who cannot read the rest.
  EXPECT_NE(Beh.Out.find("\nIn English: this tool speaks Czech only"), std::string::npos)
      << Beh.Out;
}

// Every command and every long option that a command's help lists is in the manual page.
TEST(CliUsage, ManualPageCoversEveryCommandAndOption) {
  // An unreadable manual reads as empty; the assert stops the test here instead of reporting one
  // failure per command and option.
  const std::string Manual = PrectiSoubor(ORVELA_CLI_MAN);
  ASSERT_FALSE(Manual.empty());
  for (const char* Prikaz : {"check", "solve", "blockers", "safe", "render", "animate", "generate",
                             "play", "danger", "level", "stats"}) {
    // Each command must appear in the page as a ".B" line with its name.
    EXPECT_NE(Manual.find(std::string(".B ") + Prikaz), std::string::npos) << Prikaz;
    const std::string Pomoc = Spust({Prikaz, "--help"}).Out;
    // Scans the help text for every "--". The option's name runs up to the next space, comma or
    // newline, so "--seed N" gives "seed"; when none of those follows, npos makes substr take the
    // rest of the text. The search resumes two characters further on, past the dashes just found.
    for (std::size_t I = Pomoc.find("--"); I != std::string::npos; I = Pomoc.find("--", I + 2)) {
      const std::size_t Konec = Pomoc.find_first_of(" ,\n", I);
      const std::string Volba = Pomoc.substr(I + 2, Konec - I - 2);
      // A hyphen inside the option's name may be written plain or escaped.
      std::string Escaped;
      // A name such as x-y becomes x\-y, so the page may write the inner hyphen plain or escaped,
      // always after an escaped \-\-.
      for (const char C : Volba) {
        Escaped += C == '-' ? std::string("\\-") : std::string(1, C);
      }
      EXPECT_TRUE(Manual.find("\\-\\-" + Volba) != std::string::npos ||
                  Manual.find("\\-\\-" + Escaped) != std::string::npos)
          << Prikaz << " --" << Volba;
    }
  }
}

// One wrong command line: its arguments and the sentence expected after "orvela-cli: " on the
// second line of standard error.
struct TChybneVolani {
  const char* Nazev;
  std::vector<std::string> Argumenty;
  const char* Hlaseni;
};

class CliWrongUsage : public ::testing::TestWithParam<TChybneVolani> {};

// Three lines in Czech alone: the usage of the command, one sentence naming what is wrong, and
// where the help is; the parser's own English texts never show.
TEST_P(CliWrongUsage, PrintsUsageOnStandardErrorAndExits2) {
  // Wrong usage exits with 2 and leaves standard output empty.
  const TBeh Beh = Spust(GetParam().Argumenty);
  EXPECT_EQ(Beh.Kod, 2);
  EXPECT_EQ(Beh.Out, "");
  const std::vector<std::string> R = Radky(Beh.Err);
  // Exactly three lines: the usage, the reason and where to find the help.
  ASSERT_EQ(R.size(), 3u) << Beh.Err;
  // The usage names a command only when it exists; with no arguments, or with the unknown command
  // "vyres", it is the tool's own usage.
  const std::string Prikaz = GetParam().Argumenty.empty() || GetParam().Argumenty[0] == "vyres"
                                 ? std::string("orvela-cli")
                                 : "orvela-cli " + GetParam().Argumenty[0];
  // rfind at position 0 is a starts-with test, so the usage line may go on after "[VOLBY]".
  EXPECT_EQ(R[0].rfind("Pouziti: " + Prikaz + " [VOLBY]", 0), 0u) << R[0];
  EXPECT_EQ(R[1], std::string("orvela-cli: ") + GetParam().Hlaseni);
  EXPECT_EQ(R[2], "Napoveda: " + Prikaz + " --help");
  // Words of the argument parser's English messages; none of them may show on standard error.
  for (const char* Anglicky : {"required", "expected", "convert", "excludes", "missing", "Usage",
                               "argument was", "OPTIONS"}) {
    EXPECT_EQ(Beh.Err.find(Anglicky), std::string::npos) << Anglicky << " in " << Beh.Err;
  }
}

// The cases cover missing and extra positional arguments, an unknown option, values that do not
// parse, a flag given a value, two options that exclude each other, and the seed's unsigned 64-bit
// range, where 18446744073709551616 is one past the largest value.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliWrongUsage,
    ::testing::Values(
        TChybneVolani{"NoCommand", {}, "chybi povinny argument PRIKAZ"},
        TChybneVolani{"UnknownCommand", {"vyres", "a.txt"}, "neznamy prikaz 'vyres'"},
        TChybneVolani{"UnknownOption", {"check", "--xml", "a.txt"}, "neznama volba '--xml'"},
        TChybneVolani{"CheckWithoutFile", {"check"}, "chybi povinny argument SOUBOR"},
        TChybneVolani{"SolveTwoFiles", {"solve", "a.txt", "b.txt"}, "nadbytecny argument 'b.txt'"},
        TChybneVolani{
            "BlockersWithoutFile", {"blockers", "--json"}, "chybi povinny argument SOUBOR"},
        TChybneVolani{"SafeTwoFiles", {"safe", "a.txt", "b.txt"}, "nadbytecny argument 'b.txt'"},
        TChybneVolani{"GenerateOneSide", {"generate", "5"}, "chybi povinny argument VYSKA"},
        TChybneVolani{"GenerateWordSide",
                      {"generate", "5", "pet"},
                      "chybna hodnota VYSKA: 'pet' neni cele cislo"},
        TChybneVolani{"NegativeSeed",
                      {"generate", "5", "5", "--seed", "-1"},
                      "chybna hodnota --seed: '-1' neni cislo 0..18446744073709551615"},
        TChybneVolani{"SeedBeyond64Bits",
                      {"generate", "5", "5", "--seed", "18446744073709551616"},
                      "chybna hodnota --seed: '18446744073709551616' neni cislo "
                      "0..18446744073709551615"},
        TChybneVolani{"SeedWithoutValue",
                      {"generate", "5", "5", "--seed"},
                      "volba --seed chce jednu hodnotu"},
        TChybneVolani{
            "RenderWithoutOutput", {"render", "a.txt"}, "chybi povinny argument --output"},
        TChybneVolani{"PathAndStep",
                      {"render", "a.txt", "--path", "--step", "1", "-o", "a.png"},
                      "volby --path a --step nelze pouzit spolu"},
        TChybneVolani{
            "FlagWithValue", {"check", "--json=ano", "a.txt"}, "chybna hodnota --json: 'ano'"}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

// The version line is "orvela-cli ", the project's ORVELA_VERSION and a newline, with nothing on
// standard error.
TEST(CliUsage, VersionFromTheProject) {
  const TBeh Beh = Spust({"--version"});
  EXPECT_EQ(Beh.Kod, 0);
  EXPECT_EQ(Beh.Out, std::string("orvela-cli ") + ORVELA_VERSION + "\n");
  EXPECT_EQ(Beh.Err, "");
}

// The install rules of the tool, run alone into a fresh prefix, install the manual page with
// the program; nothing but the default targets is needed.
TEST(CliUsage, InstallPutsTheManualPageInPlace) {
  TSlozka Prefix;
  // CMake in script mode (-P) runs the install script with the prefix pointing into the temporary
  // folder; its output is discarded, and std::system's status is 0 only when the script succeeds.
  const TBeh Beh = [&] {
    TBeh B;
    const std::string Prikaz = std::string("'") + ORVELA_CMAKE + "' -DCMAKE_INSTALL_PREFIX='" +
                               Prefix.Cesta.string() + "' -P '" + ORVELA_CLI_INSTALL + "'" +
                               " >/dev/null 2>&1";
    B.Kod = std::system(Prikaz.c_str());
    return B;
  }();
  EXPECT_EQ(Beh.Kod, 0);
  // The installed page must be a byte-for-byte copy of the source page, and the program must be
  // installed next to it.
  EXPECT_EQ(PrectiSoubor(Prefix / "share/man/man1/orvela-cli.1"), PrectiSoubor(ORVELA_CLI_MAN));
  EXPECT_TRUE(fs::is_regular_file(Prefix / "bin/orvela-cli"));
}

// "-" reads the maze from standard input, with the same output as its file gives.
TEST(CliStandardStreams, DashReadsStandardInput) {
  // The fixture zvedove.txt is fed once by name and once through "-" as standard input, to every
  // command in both text and JSON form.
  const std::string Soubor = Fixture("zvedove.txt");
  TSlozka Slozka;
  const std::vector<std::vector<std::string>> Prikazy = {
      {"check"},    {"check", "--json"},    {"solve"}, {"solve", "--json"},
      {"blockers"}, {"blockers", "--json"}, {"safe"},  {"safe", "--json"}};
  for (const auto& Prikaz : Prikazy) {
    SCOPED_TRACE(Prikaz[0] + (Prikaz.size() > 1 ? " --json" : ""));
    std::vector<std::string> ZeSouboru = Prikaz;
    ZeSouboru.push_back(Soubor);
    std::vector<std::string> ZeVstupu = Prikaz;
    ZeVstupu.push_back("-");
    // The by-name run reads /dev/null as standard input by default, so only the second run reads
    // the maze through its descriptor.
    const TBeh Ocekavany = Spust(ZeSouboru);
    const TBeh Beh = Spust(ZeVstupu, "", Soubor);
    EXPECT_EQ(Beh.Kod, Ocekavany.Kod);
    std::string Vystup = Ocekavany.Out;
    // Every mention of the fixture's path in the by-name output becomes "-", the name that the
    // standard-input run prints; the loop stops once no occurrence is left.
    for (std::size_t I; (I = Vystup.find(Soubor)) != std::string::npos;) {
      Vystup.replace(I, Soubor.size(), "-");
    }
    EXPECT_EQ(Beh.Out, Vystup);
    EXPECT_EQ(Beh.Err, Ocekavany.Err);
  }
  const std::string Obraz = (Slozka / "a.png").string();
  const std::string ObrazVstupu = (Slozka / "b.png").string();
  // render must produce the same PNG bytes from either source.
  EXPECT_EQ(Spust({"render", Soubor, "--path", "-o", Obraz}).Kod, 0);
  EXPECT_EQ(Spust({"render", "-", "--path", "-o", ObrazVstupu}, "", Soubor).Kod, 0);
  EXPECT_EQ(PrectiSoubor(ObrazVstupu), PrectiSoubor(Obraz));

  // An unreadable input names "-" as its file.
  const TBeh Kratky = Spust({"check", "-"}, "", Fixture("kratky.txt"));
  EXPECT_EQ(Kratky.Kod, 2);
  // The short file's error shows twice: as check's result line on standard output and as a message
  // on standard error, both naming "-".
  EXPECT_EQ(Kratky.Out, "-: soubor konci pred poslednim radkem\n");
  EXPECT_EQ(Kratky.Err, "orvela-cli: Soubor \"-\" konci pred poslednim radkem bludiste\n");
}

TEST(CliStandardStreams, GenerateToDashWritesStandardOutput) {
  // "-o -" must give the same bytes as no -o at all, and the same as the recorded fixture.
  const TBeh Beh = Spust({"generate", "21", "15", "--seed", "42", "-o", "-"});
  EXPECT_EQ(Beh.Kod, 0);
  EXPECT_EQ(Beh.Out, Spust({"generate", "21", "15", "--seed", "42"}).Out);
  EXPECT_EQ(Beh.Out, PrectiSoubor(Fixture("generated_21x15_seed42.txt")));
  // The relative path "-" is looked up in the test's working directory, where a mistaken write to
  // a file of that name would land.
  EXPECT_FALSE(fs::exists("-"));
}

// Every command that writes a file writes standard output for "-o -": the same bytes as the
// file it writes for "-o FILE", and no file named "-".
TEST(CliStandardStreams, DashWritesTheFilesBytesToStandardOutput) {
  // Taken from the examples folder rather than the fixtures.
  const std::string Maze = std::string(ORVELA_EXAMPLES) + "/small.txt";
  struct TCase {
    const char* Nazev;
    std::vector<std::string> Argumenty;  // "-o" and its name follow them
  };
  // Each case's arguments end just before "-o"; the loop adds either a file name or "-".
  const TCase Cases[] = {
      {"render", {"render", Maze, "--path"}},
      {"render of a step, scaled", {"render", Maze, "--step", "3", "--scale", "2"}},
      {"animate", {"animate", Maze, "--spread", "--trail"}},
      {"level", {"level", "21", "15", "--seed", "7", "--scouts", "2", "--jobs", "2"}},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Nazev);
    TSlozka Slozka;
    std::vector<std::string> DoSouboru = C.Argumenty;
    DoSouboru.insert(DoSouboru.end(), {"-o", (Slozka / "soubor").string()});
    const TBeh Soubor = Spust(DoSouboru);
    ASSERT_EQ(Soubor.Kod, 0) << Soubor.Err;
    const std::string Bajty = PrectiSoubor(Slozka / "soubor");
    // A non-empty file shows that the file run wrote something before the two outputs are
    // compared; writing to a file must leave standard output empty.
    ASSERT_FALSE(Bajty.empty());
    EXPECT_EQ(Soubor.Out, "");

    std::vector<std::string> NaVystup = C.Argumenty;
    NaVystup.insert(NaVystup.end(), {"-o", "-"});
    const TBeh Vystup = Spust(NaVystup);
    EXPECT_EQ(Vystup.Kod, 0) << Vystup.Err;
    // Comparing the sizes first gives a readable number on a mismatch; the bytes themselves are
    // compared inside EXPECT_TRUE so that two binary strings are not printed.
    EXPECT_EQ(Vystup.Out.size(), Bajty.size());
    EXPECT_TRUE(Vystup.Out == Bajty);
    EXPECT_FALSE(fs::exists("-"));
  }
}

// Control characters of a file name are escaped in text output; JSON escapes them itself.
TEST(CliOutput, ControlCharactersInFileNamesAreEscaped) {
  TSlozka Slozka;
  // The name holds a newline, the byte 0x01 and an escape byte; no such file is created, so every
  // command reports it as missing, and text output must show these bytes as \n and \x escapes.
  const std::string Jmeno = (Slozka / "a\nb\x01\x1b[31mc.txt").string();
  const std::string Escapovane = (Slozka / "a\\nb\\x01\\x1b[31mc.txt").string();
  const TBeh Beh = Spust({"check", Jmeno});
  EXPECT_EQ(Beh.Kod, 2);
  EXPECT_EQ(Beh.Out, Escapovane + ": soubor neexistuje\n");
  EXPECT_EQ(Beh.Err, "orvela-cli: Soubor \"" + Escapovane + "\" neexistuje\n");
  // json::parse undoes JSON's own escaping, so the "file" field must equal the raw name.
  EXPECT_EQ(json::parse(Spust({"check", "--json", Jmeno}).Out).at("file"), Jmeno);
  for (const char* Prikaz : {"solve", "blockers", "safe"}) {
    EXPECT_EQ(Spust({Prikaz, Jmeno}).Err, "orvela-cli: Soubor \"" + Escapovane + "\" neexistuje\n")
        << Prikaz;
  }
  const TBeh Obraz = Spust({"render", Jmeno, "-o", (Slozka / "x.png").string()});
  EXPECT_EQ(Obraz.Err, "orvela-cli: Soubor \"" + Escapovane + "\" neexistuje\n");
  // Writing below a path that does not exist fails; the message must be one line whose only
  // newline is its last byte, and it must show the escaped name.
  const TBeh Zapis = Spust({"generate", "3", "3", "--seed", "1", "-o", Jmeno + "/m.txt"});
  EXPECT_EQ(Zapis.Kod, 2);
  EXPECT_EQ(Zapis.Err.find('\n'), Zapis.Err.size() - 1) << Zapis.Err;
  EXPECT_NE(Zapis.Err.find(Escapovane), std::string::npos) << Zapis.Err;
}

// ---------------------------------------------------------------------------------------------
// check

TEST(CliCheck, OneLinePerFileInOrder) {
  // One line per file in argument order; the file without a path makes the exit status 1.
  const TBeh Beh =
      Spust({"check", Fixture("otevrene.txt"), Fixture("zvedove.txt"), Fixture("bez_cesty.txt")});
  EXPECT_EQ(Beh.Kod, 1);
  EXPECT_EQ(Beh.Out, Fixture("otevrene.txt") + ": 6x4, 0 zvedu, delka cesty 9\n" +
                         Fixture("zvedove.txt") + ": 7x3, 2 zvedu, delka cesty 9\n" +
                         Fixture("bez_cesty.txt") + ": 5x3, 0 zvedu, cesta nenalezena\n");
  EXPECT_EQ(Beh.Err, "");
}

// The files of one check call and the exit status expected for them.
struct TKontrolaSouboru {
  const char* Nazev;
  std::vector<std::string> Soubory;
  int Kod;
};

class CliCheckStatus : public ::testing::TestWithParam<TKontrolaSouboru> {};

// The worst file decides whatever the order: 0 when every file has a path, 1 when one has none, 2
// when any cannot be read.
TEST_P(CliCheckStatus, WorstFileDecides) {
  std::vector<std::string> Argumenty{"check"};
  for (const std::string& S : GetParam().Soubory) {
    Argumenty.push_back(Fixture(S));
  }
  const TBeh Beh = Spust(Argumenty);
  EXPECT_EQ(Beh.Kod, GetParam().Kod);
  // Every file, unreadable ones included, gets exactly one line.
  EXPECT_EQ(Radky(Beh.Out).size(), GetParam().Soubory.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliCheckStatus,
    ::testing::Values(TKontrolaSouboru{"AllWithPath", {"otevrene.txt", "zvedove.txt"}, 0},
                      TKontrolaSouboru{"OneWithoutPath", {"otevrene.txt", "bez_cesty.txt"}, 1},
                      TKontrolaSouboru{"UnreadableFirst", {"kratky.txt", "otevrene.txt"}, 2},
                      TKontrolaSouboru{"UnreadableAndNoPath", {"bez_cesty.txt", "velky.txt"}, 2},
                      TKontrolaSouboru{"MissingFile", {"neni.txt"}, 2}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

// Each way a file can fail to be read, with the line check prints for it and the message on
// standard error.
struct TNecitelny {
  const char* Nazev;
  std::string Soubor;
  std::string Chyba;    // the text after "FILE: ", the reason in words
  std::string Hlaseni;  // a part of the message on standard error
  int Kod = 0;          // the reader's result, JSON's "code"; 0 when there is none
};

class CliCheckUnreadable : public ::testing::TestWithParam<TNecitelny> {};

// Each unreadable file exits with 2, and the text line and the JSON object carry the same reason.
TEST_P(CliCheckUnreadable, LineAndJsonCarryTheReadersVerdict) {
  const TNecitelny& P = GetParam();
  const TBeh Text = Spust({"check", P.Soubor});
  EXPECT_EQ(Text.Kod, 2);
  EXPECT_EQ(Text.Out, P.Soubor + ": " + P.Chyba + "\n");
  EXPECT_NE(Text.Err.find(P.Hlaseni), std::string::npos) << Text.Err;
  // The message on standard error must also name the file.
  EXPECT_NE(Text.Err.find(P.Soubor), std::string::npos) << Text.Err;

  const TBeh Json = Spust({"check", "--json", P.Soubor});
  EXPECT_EQ(Json.Kod, 2);
  const json J = json::parse(Json.Out);
  // Exact equality: the object holds only file, error and, when the reader gives one, code.
  json Ocekavany{{"file", P.Soubor}, {"error", P.Chyba}};
  if (P.Kod != 0) {
    Ocekavany["code"] = P.Kod;
  }
  EXPECT_EQ(J, Ocekavany);
}

// Failures that the reader reports carry its result 1, 2 or 3 as the code; header problems and a
// folder carry none, and their reason already holds the quoted file name, so it appears twice in
// check's line.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliCheckUnreadable,
    ::testing::Values(
        TNecitelny{"Missing", Fixture("neni.txt"), "soubor neexistuje", "neexistuje", 1},
        TNecitelny{"MissingFolder", Fixture("neni/neni.txt"), "soubor neexistuje", "neexistuje", 1},
        TNecitelny{"TooFewRows", Fixture("kratky.txt"), "soubor konci pred poslednim radkem",
                   "konci pred poslednim", 2},
        TNecitelny{"WiderThan80", Fixture("velky.txt"), "sirka nebo vyska bludiste je vetsi nez 80",
                   "vetsi nez 80", 3},
        TNecitelny{
            "HeaderWithoutHeight", Fixture("bez_vysky.txt"),
            "Soubor \"" + Fixture("bez_vysky.txt") + "\": hlavicka neobsahuje vysku bludiste",
            "hlavicka neobsahuje vysku"},
        TNecitelny{"EmptyFile", Fixture("prazdny.txt"),
                   "Soubor \"" + Fixture("prazdny.txt") + "\": hlavicka neobsahuje sirku bludiste",
                   "hlavicka neobsahuje sirku"},
        TNecitelny{"Folder", Fixtures.string(),
                   "Soubor \"" + Fixtures.string() + "\" nelze otevrit: Is a directory",
                   "nelze otevrit"}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

// --json prints one object per line in file order; the mix of a readable file, one without a path
// and one unreadable file gives exit status 2.
TEST(CliCheck, JsonLinesOneObjectPerFile) {
  const TBeh Beh = Spust(
      {"check", "--json", Fixture("zvedove.txt"), Fixture("bez_cesty.txt"), Fixture("kratky.txt")});
  EXPECT_EQ(Beh.Kod, 2);
  const auto R = Radky(Beh.Out);
  ASSERT_EQ(R.size(), 3u);
  EXPECT_EQ(json::parse(R[0]), (json{{"file", Fixture("zvedove.txt")},
                                     {"width", 7},
                                     {"height", 3},
                                     {"scouts", 2},
                                     {"length", 9}}));
  const json BezCesty = json::parse(R[1]);
  EXPECT_EQ(BezCesty.at("length"), -1);
  // A missing path is a result, not an error: length -1 and no error key.
  EXPECT_FALSE(BezCesty.contains("error"));
  EXPECT_EQ(json::parse(R[2]), (json{{"file", Fixture("kratky.txt")},
                                     {"error", "soubor konci pred poslednim radkem"},
                                     {"code", 2}}));
}

// A file without markers read after one with them must not inherit the figures.
TEST(CliCheck, EachFileIsReadIntoAFreshMaze) {
  TSlozka Slozka;
  const fs::path SFigurami = Slozka / "s_figurami.txt";
  const fs::path BezFigur = Slozka / "bez_figur.txt";
  // CRLF rows after a "width height" header; the first maze has '&' at (0, 0) and '#' at (2, 0),
  // the second only free cells.
  std::ofstream(SFigurami, std::ios::binary) << "3 1\r\n&.#\r\n";
  std::ofstream(BezFigur, std::ios::binary) << "3 1\r\n...\r\n";
  // Fresh, the second maze has the heroine and the television both at (0, 0): no path. With
  // the first file's television at (2, 0) left over it would have one of 3 cells.
  const TBeh Beh = Spust({"check", SFigurami.string(), BezFigur.string()});
  // Status 1 comes from the second file alone.
  EXPECT_EQ(Beh.Kod, 1);
  EXPECT_EQ(Beh.Out, SFigurami.string() + ": 3x1, 0 zvedu, delka cesty 3\n" + BezFigur.string() +
                         ": 3x1, 0 zvedu, cesta nenalezena\n");
}

// ---------------------------------------------------------------------------------------------
// solve

TEST(CliSolve, RowsWithThePathAndItsLength) {
  // solve marks the path with '*' and counts its cells, ends included: '#' at (0, 0), three stars,
  // then two, two and the '&' at (5, 3) make 9 cells for a Manhattan distance of 8 moves.
  const TBeh Beh = Spust({"solve", Fixture("otevrene.txt")});
  EXPECT_EQ(Beh.Kod, 0);
  EXPECT_EQ(Beh.Out,
            "#***..\n"
            "...**.\n"
            "....**\n"
            ".....&\n"
            "Delka cesty: 9\n");
  EXPECT_EQ(Beh.Err, "");
}

// The scouts start on path cells: their marks win over the path's; the Windows-1250 byte 0xE8
// comes out as the UTF-8 of U+010D.
TEST(CliSolve, FiguresOverPathMarksAndCellsInUtf8) {
  const TBeh Beh = Spust({"solve", Fixture("zvedove.txt")});
  EXPECT_EQ(Beh.Kod, 0);
  // Each row is 7 cells and a newline; the two-byte UTF-8 sequence stands for one cell.
  EXPECT_EQ(Beh.Out,
            "&*@**X.\n"
            ".X\xC4\x8DX*X.\n"
            ".X..@*#\n"
            "Delka cesty: 9\n");
}

// Without a path: exit status 1, the rows unmarked, and the line "Cesta nenalezena!" where the
// length would be.
TEST(CliSolve, NoPath) {
  const TBeh Beh = Spust({"solve", Fixture("bez_cesty.txt")});
  EXPECT_EQ(Beh.Kod, 1);
  EXPECT_EQ(Beh.Out, "&.X..\n..X..\n..X.#\nCesta nenalezena!\n");
}

TEST(CliSolve, JsonPathFromHeroineToTelevision) {
  const TBeh Beh = Spust({"solve", "--json", Fixture("zvedove.txt")});
  EXPECT_EQ(Beh.Kod, 0);
  // The path starts on the heroine's cell (0, 0) and ends on the television's (6, 2); its 9
  // points, each [x, y], match the length.
  const json J = json::parse(Beh.Out);
  EXPECT_EQ(
      J,
      (json{{"width", 7},
            {"height", 3},
            {"length", 9},
            {"path", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {5, 2}, {6, 2}}}}));

  const TBeh Bez = Spust({"solve", "--json", Fixture("bez_cesty.txt")});
  EXPECT_EQ(Bez.Kod, 1);
  // Without a path the key is still present: length -1 and an empty array.
  EXPECT_EQ(json::parse(Bez.Out),
            (json{{"width", 5}, {"height", 3}, {"length", -1}, {"path", json::array()}}));
}

// ---------------------------------------------------------------------------------------------
// blockers

// The cheapest route crosses the wall and the Windows-1250 obstacle on row 0; every other route
// needs more of them. The scout's start cell on the route keeps its '@'.
TEST(CliBlockers, RowsMarkTheObstaclesToClear) {
  // Exit status 1 because the route needs clearing; the two cleared cells show '!' on a route of 7
  // cells along row 0.
  const TBeh Beh = Spust({"blockers", Fixture("prekazky.txt")});
  EXPECT_EQ(Beh.Kod, 1);
  EXPECT_EQ(Beh.Out,
            "&@!*!*#\n"
            ".XXXXX.\n"
            ".XXXXX.\n"
            "Prekazek k odstraneni: 2\n");
  EXPECT_EQ(Beh.Err, "");

  const TBeh Json = Spust({"blockers", "--json", Fixture("prekazky.txt")});
  EXPECT_EQ(Json.Kod, 1);
  // The obstacles are the route's '!' cells in route order.
  EXPECT_EQ(json::parse(Json.Out),
            (json{{"count", 2},
                  {"route", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}},
                  {"obstacles", {{2, 0}, {4, 0}}}}));
}

// Of the routes through one wall cell, the shortest: down the first column and along the last
// row through (2, 2).
TEST(CliBlockers, WallBetweenTheFiguresCountsAsAnObstacle) {
  const TBeh Beh = Spust({"blockers", Fixture("bez_cesty.txt")});
  EXPECT_EQ(Beh.Kod, 1);
  // The route runs (0, 0), (0, 1), (0, 2), (1, 2), then through the wall at (2, 2) to (3, 2) and
  // (4, 2): 7 cells and one obstacle.
  EXPECT_EQ(Beh.Out, "&.X..\n*.X..\n**!*#\nPrekazek k odstraneni: 1\n");
}

// Where a path exists nothing needs clearing and the route is a shortest path, its cells as
// many as solve's. The route's cells in JSON are neighbours, each obstacle one of them.
class CliBlockersRoute : public ::testing::TestWithParam<const char*> {};

// Checks the tool's JSON against the model's own reading of the fixture: TBludiste loads it, and
// FindCesta gives solve's length, positive when a path exists.
TEST_P(CliBlockersRoute, RouteLeadsFromTheHeroineToTheTelevision) {
  auto B = std::make_unique<orvela::TBludiste>();
  ASSERT_EQ(B->LoadFromFile(Fixture(GetParam())), 0);
  const int Delka = B->FindCesta().Delka;

  const TBeh Beh = Spust({"blockers", "--json", Fixture(GetParam())});
  const json J = json::parse(Beh.Out);
  const int Pocet = J.at("count");
  // Exit status 1 exactly when something has to be cleared.
  EXPECT_EQ(Beh.Kod, Pocet > 0 ? 1 : 0);
  EXPECT_EQ(Pocet == 0, Delka > 0) << "count 0 exactly when solve finds a path";
  const json& Trasa = J.at("route");
  ASSERT_FALSE(Trasa.empty());
  // The ends come from the model: the heroine's cell first, the television's cell last.
  EXPECT_EQ(Trasa.front(), (json{B->OrvelaX, B->OrvelaY}));
  EXPECT_EQ(Trasa.back(), (json{B->TelevizorX, B->TelevizorY}));
  // With a path the route has solve's cell count, so it is a shortest one.
  if (Delka > 0) {
    EXPECT_EQ(static_cast<int>(Trasa.size()), Delka);
  }
  json Prekazky = json::array();
  // Walks the route: each cell must lie inside the maze, each pair of consecutive cells must be
  // side neighbours (Manhattan distance 1), and every cell that is not '.' is collected, in route
  // order, as an obstacle.
  for (std::size_t i = 0; i < Trasa.size(); ++i) {
    const int X = Trasa[i][0];
    const int Y = Trasa[i][1];
    ASSERT_TRUE(X >= 0 && X < B->Sirka && Y >= 0 && Y < B->Vyska) << i;
    if (B->Pole[X][Y] != u'.') {
      Prekazky.push_back(Trasa[i]);
    }
    if (i > 0) {
      const int Krok = std::abs(X - int{Trasa[i - 1][0]}) + std::abs(Y - int{Trasa[i - 1][1]});
      EXPECT_EQ(Krok, 1) << i;
    }
  }
  // The reported obstacles must be exactly these non-free cells, in the same order, and as many as
  // the count.
  EXPECT_EQ(J.at("obstacles"), Prekazky);
  EXPECT_EQ(static_cast<int>(Prekazky.size()), Pocet);

  // The text marks exactly the route: '!' on its obstacles, '*' or a figure on the rest.
  const auto R = Radky(Spust({"blockers", Fixture(GetParam())}).Out);
  // Text form: one line per maze row, then the count line.
  ASSERT_EQ(static_cast<int>(R.size()), B->Vyska + 1);
  EXPECT_EQ(R.back(), "Prekazek k odstraneni: " + std::to_string(Pocet));
  int Vykricniku = 0;
  int Hvezdicek = 0;
  for (int y = 0; y < B->Vyska; ++y) {
    // Only the row lines are counted, so characters of the count line cannot add to the totals.
    Vykricniku += static_cast<int>(std::count(R[y].begin(), R[y].end(), '!'));
    Hvezdicek += static_cast<int>(std::count(R[y].begin(), R[y].end(), '*'));
  }
  EXPECT_EQ(Vykricniku, Pocet);
  // Route cells under no figure: the heroine's and the television's are the two ends, and
  // a scout's start cell is free, so never an obstacle.
  std::set<std::pair<int, int>> Zvedove;
  for (int i = 0; i < B->PocetZvedu; ++i) {
    Zvedove.insert({B->Zvedove[i].Pos.X, B->Zvedove[i].Pos.Y});
  }
  int Volnych = 0;
  // Only the inner cells, indices 1 to size - 2, can show '*'; a free cell under a scout's start
  // shows '@' instead.
  for (std::size_t i = 1; i + 1 < Trasa.size(); ++i) {
    const int X = Trasa[i][0];
    const int Y = Trasa[i][1];
    Volnych += B->Pole[X][Y] == u'.' && Zvedove.count({X, Y}) == 0 ? 1 : 0;
  }
  EXPECT_EQ(Hvezdicek, Volnych);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CliBlockersRoute,
                         ::testing::Values("otevrene.txt", "zvedove.txt", "bez_cesty.txt",
                                           "prekazky.txt", "hlidka.txt"),
                         [](const auto& Info) {
                           const std::string N = Info.param;
                           return N.substr(0, N.find('.'));
                         });

// A 0x0 header fails for blockers in both forms: exit status 2, empty standard output and the
// range message.
TEST(CliBlockers, SizesOutOfRangeAreAnError) {
  for (const bool Json : {false, true}) {
    const TBeh Beh = Json ? Spust({"blockers", "--json", Fixture("nulova.txt")})
                          : Spust({"blockers", Fixture("nulova.txt")});
    EXPECT_EQ(Beh.Kod, 2);
    EXPECT_EQ(Beh.Out, "");
    EXPECT_EQ(Beh.Err, "orvela-cli: Soubor \"" + Fixture("nulova.txt") +
                           "\": sirka a vyska bludiste musi lezet v rozsahu 1..80, ne 0x0\n");
  }
}

// Headers whose sizes lie outside 1..80 are read, but every command of the tool calls such a
// file an error, naming the range; check's line and JSON object carry the same words.
struct TRozmerHlavicky {
  const char* Nazev;
  std::string Obsah;
  const char* Rozmer;  // as the message shows it
};

class CliOutOfRangeSizes : public ::testing::TestWithParam<TRozmerHlavicky> {};

// Each header goes into a fresh file that every reading command is run on; all must exit with 2
// and the same message, which names the range and the sizes as they were read.
TEST_P(CliOutOfRangeSizes, EveryCommandReportsTheRange) {
  const TRozmerHlavicky& P = GetParam();
  TSlozka Slozka;
  const std::string Soubor = (Slozka / "m.txt").string();
  std::ofstream(Soubor, std::ios::binary) << P.Obsah;
  const std::string Duvod =
      std::string("sirka a vyska bludiste musi lezet v rozsahu 1..80, ne ") + P.Rozmer;
  const std::string Obraz = (Slozka / "m.png").string();
  const std::vector<std::vector<std::string>> Prikazy = {
      {"check", Soubor},           {"check", "--json", Soubor},    {"solve", Soubor},
      {"solve", "--json", Soubor}, {"blockers", Soubor},           {"safe", Soubor},
      {"safe", "--json", Soubor},  {"render", Soubor, "-o", Obraz}};
  for (const auto& Argumenty : Prikazy) {
    SCOPED_TRACE(Argumenty[0] + " " + Argumenty[1]);
    const TBeh Beh = Spust(Argumenty);
    EXPECT_EQ(Beh.Kod, 2);
    EXPECT_EQ(Beh.Err, "orvela-cli: Soubor \"" + Soubor + "\": " + Duvod + "\n");
    // Only check prints its verdict on standard output, as a line or as the JSON error; the other
    // commands print nothing there.
    if (Argumenty[0] != "check") {
      EXPECT_EQ(Beh.Out, "");
    } else if (Argumenty[1] == "--json") {
      EXPECT_EQ(json::parse(Beh.Out).at("error"), Duvod);
    } else {
      EXPECT_EQ(Beh.Out, Soubor + ": " + Duvod + "\n");
    }
  }
  // render must not create the picture.
  EXPECT_FALSE(fs::exists(Obraz));
}

// The sizes in the message show how the header was read: words give 0x0, the smallest int is kept
// as it is, and a UTF-8 byte order mark before the width makes the width 0 while the height 2 is
// still read.
INSTANTIATE_TEST_SUITE_P(
    Headers, CliOutOfRangeSizes,
    ::testing::Values(TRozmerHlavicky{"NegativeWidth", "-1 3\r\n&.#\r\n...\r\n...\r\n", "-1x3"},
                      TRozmerHlavicky{"ZeroByZero", "0 0\r\n&#\r\n", "0x0"},
                      TRozmerHlavicky{"SmallestInt", "-2147483648 -2147483648\r\n&#\r\n",
                                      "-2147483648x-2147483648"},
                      TRozmerHlavicky{"NotANumber", "sirka vyska\r\n&#\r\n", "0x0"},
                      TRozmerHlavicky{"ByteOrderMark",
                                      "\xEF\xBB\xBF"
                                      "3 2\r\n&.#\r\n...\r\n",
                                      "0x2"}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

// ---------------------------------------------------------------------------------------------
// safe

// The scout steps up into the corridor at every odd step, onto (3, 0) when she would reach it
// at step 3: she has to lose one step on the way.
TEST(CliSafe, WayWaitsForThePatrol) {
  // The row has 6 cells, so 5 moves would reach the television; 6 steps mean exactly one step
  // spent waiting.
  const TBeh Beh = Spust({"safe", Fixture("hlidka.txt")});
  EXPECT_EQ(Beh.Kod, 0);
  EXPECT_EQ(Beh.Out, "&****#\nXXX@XX\nKroku mimo zvedy: 6\n");
  EXPECT_EQ(Beh.Err, "");
}

// The way in JSON: her cells at steps 0..steps, each a free neighbour of the one before or the
// same, never a scout's cell at that step nor swapped with a scout between two steps.
class CliSafeWay : public ::testing::TestWithParam<const char*> {};

// Compares safe's JSON way with the model of the same fixture, step by step.
TEST_P(CliSafeWay, CellsAvoidTheScoutsStepByStep) {
  auto B = std::make_unique<orvela::TBludiste>();
  ASSERT_EQ(B->LoadFromFile(Fixture(GetParam())), 0);
  const TBeh Beh = Spust({"safe", "--json", Fixture(GetParam())});
  EXPECT_EQ(Beh.Kod, 0);
  const json J = json::parse(Beh.Out);
  const int Kroku = J.at("steps");
  const json& Body = J.at("cells");
  // A way of Kroku steps visits Kroku + 1 cells, counting the start.
  ASSERT_EQ(static_cast<int>(Body.size()), Kroku + 1);
  EXPECT_EQ(Body.front(), (json{B->OrvelaX, B->OrvelaY}));
  EXPECT_EQ(Body.back(), (json{B->TelevizorX, B->TelevizorY}));
  // Since it visits Kroku + 1 cells, the way can be no shorter than the shortest path's cell
  // count.
  EXPECT_GE(Kroku + 1, B->FindCesta().Delka);
  const auto Bunka = [&](int t) { return orvela::TPoint{Body[t][0], Body[t][1]}; };
  for (int t = 0; t <= Kroku; ++t) {
    const orvela::TPoint P = Bunka(t);
    ASSERT_TRUE(P.X >= 0 && P.X < B->Sirka && P.Y >= 0 && P.Y < B->Vyska) << t;
    // The way may cross only free '.' cells, never a wall or an obstacle.
    EXPECT_EQ(B->Pole[P.X][P.Y], u'.') << t;
    if (t > 0) {
      EXPECT_LE(std::abs(P.X - Bunka(t - 1).X) + std::abs(P.Y - Bunka(t - 1).Y), 1) << t;
    }
    for (int i = 0; i < B->PocetZvedu; ++i) {
      const orvela::TZved& Z = B->Zvedove[i];
      // ZvedNaKroku gives a scout's cell at step t; she may not share it.
      EXPECT_NE(orvela::ZvedNaKroku(Z, t), P) << "scout " << i << " at step " << t;
      if (t > 0) {
        // A swap is the two passing through each other between steps t - 1 and t, which the cell
        // check at either step alone would miss.
        EXPECT_FALSE(orvela::ZvedNaKroku(Z, t) == Bunka(t - 1) &&
                     orvela::ZvedNaKroku(Z, t - 1) == P)
            << "swapped with scout " << i << " at step " << t;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CliSafeWay, ::testing::Values("hlidka.txt", "otevrene.txt"),
                         [](const auto& Info) {
                           const std::string N = Info.param;
                           return N.substr(0, N.find('.'));
                         });

// The scout without a patrol stands on the only way's cell (4, 2); the rows show no marks.
TEST(CliSafe, NoWayPastAStandingScout) {
  // No way: exit status 1 and rows without '*'; the JSON form has steps -1 and an empty cells
  // array.
  const TBeh Beh = Spust({"safe", Fixture("zvedove.txt")});
  EXPECT_EQ(Beh.Kod, 1);
  EXPECT_EQ(Beh.Out,
            "&.@..X.\n"
            ".X\xC4\x8DX.X.\n"
            ".X..@.#\n"
            "Bezpecna cesta nenalezena!\n");
  const TBeh Json = Spust({"safe", "--json", Fixture("zvedove.txt")});
  EXPECT_EQ(Json.Kod, 1);
  EXPECT_EQ(json::parse(Json.Out), (json{{"steps", -1}, {"cells", json::array()}}));
}

// She starts on the television's cell: no step for safe, a route of that one cell for blockers.
TEST(CliSafe, HeroineOnTheTelevision) {
  TSlozka Slozka;
  const fs::path Soubor = Slozka / "jedna.txt";
  // A 1x1 maze of only '&', so the heroine's cell is also the television's.
  std::ofstream(Soubor, std::ios::binary) << "1 1\r\n&\r\n";
  const TBeh Safe = Spust({"safe", "--json", Soubor.string()});
  EXPECT_EQ(Safe.Kod, 0);
  EXPECT_EQ(json::parse(Safe.Out), (json{{"steps", 0}, {"cells", {{0, 0}}}}));
  // The text form shows the single row and zero steps.
  EXPECT_EQ(Spust({"safe", Soubor.string()}).Out, "&\nKroku mimo zvedy: 0\n");
  const TBeh Blockers = Spust({"blockers", "--json", Soubor.string()});
  EXPECT_EQ(Blockers.Kod, 0);
  EXPECT_EQ(json::parse(Blockers.Out),
            (json{{"count", 0}, {"route", {{0, 0}}}, {"obstacles", json::array()}}));
}

// ---------------------------------------------------------------------------------------------
// Unreadable files for the commands of one file

class CliUnreadableMaze : public ::testing::TestWithParam<const char*> {};

TEST_P(CliUnreadableMaze, FileNamedOnStandardError) {
  // Missing, too short, empty and a folder: each fails with 2, prints nothing on standard output
  // and begins standard error with the quoted file name, in both forms.
  for (const std::string& Soubor :
       {Fixture("neni.txt"), Fixture("kratky.txt"), Fixture("prazdny.txt"), Fixtures.string()}) {
    for (const bool Json : {false, true}) {
      const TBeh Beh = Json ? Spust({GetParam(), "--json", Soubor}) : Spust({GetParam(), Soubor});
      EXPECT_EQ(Beh.Kod, 2) << Soubor;
      EXPECT_EQ(Beh.Out, "") << Soubor;
      EXPECT_EQ(Beh.Err.rfind("orvela-cli: Soubor \"" + Soubor + "\"", 0), 0u) << Beh.Err;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Commands, CliUnreadableMaze,
                         ::testing::Values("solve", "blockers", "safe"),
                         [](const auto& Info) { return std::string(Info.param); });

// ---------------------------------------------------------------------------------------------
// render

// The colour at the middle of cell (x, y)'s square.
platform::TPixel Stred(const platform::TBitmapa& Obraz, int X, int Y) {
  // Cells are 10 pixels, so (10 x + 5, 10 y + 5) is the middle of the square; the mask keeps only
  // the low three bytes.
  return Obraz.Pixel(10 * X + 5, 10 * Y + 5) & 0xFFFFFF;
}

constexpr platform::TPixel Bila = 0xFFFFFF;
constexpr platform::TPixel Cervena = 0xFF0000;
constexpr platform::TPixel Akvamarinova = 0x00FFFF;
constexpr platform::TPixel Kastanova = 0x800000;

// Runs render with the options into a temporary PNG, checks the exit status and an empty standard
// output, and returns the decoded picture, which must be 820 x 820 for any maze. The folder and
// file are removed on return and only the bitmap survives; a failed decode is reported but still
// returned, so callers assert it is not null.
platform::TBitmapa Nakresli(const std::vector<std::string>& Volby, int Kod) {
  TSlozka Slozka;
  const fs::path Vystup = Slozka / "obraz.png";
  std::vector<std::string> Argumenty{"render"};
  Argumenty.insert(Argumenty.end(), Volby.begin(), Volby.end());
  Argumenty.insert(Argumenty.end(), {"-o", Vystup.string()});
  const TBeh Beh = Spust(Argumenty);
  EXPECT_EQ(Beh.Kod, Kod) << Beh.Err;
  EXPECT_EQ(Beh.Out, "");
  const testing_support::TPng Png = testing_support::DecodePng(PrectiSoubor(Vystup));
  EXPECT_EQ(Png.Error, "");
  EXPECT_EQ(Png.Obraz.Width(), 820);
  EXPECT_EQ(Png.Obraz.Height(), 820);
  return Png.Obraz;
}

TEST(CliRender, OpenedMazeShowsWallsOnly) {
  // Walls are Cervena in the middle of their cells; free cells and cells beyond the maze are Bila,
  // and pixel (0, 5), on the first grid line, is 0.
  const platform::TBitmapa Obraz = Nakresli({Fixture("zvedove.txt")}, 0);
  ASSERT_FALSE(Obraz.IsNull());
  EXPECT_EQ(Stred(Obraz, 1, 1), Cervena);
  EXPECT_EQ(Stred(Obraz, 5, 0), Cervena);
  EXPECT_EQ(Stred(Obraz, 3, 0), Bila);
  EXPECT_EQ(Stred(Obraz, 20, 20), Bila);
  EXPECT_EQ(Obraz.Pixel(0, 5) & 0xFFFFFF, 0u) << "grid line";
}

TEST(CliRender, PathInAquaUnderTheIcons) {
  // The path cells from (5, 2) to (1, 0) are aqua; (0, 1) and (5, 1), off the path, stay white.
  const platform::TBitmapa Obraz = Nakresli({Fixture("otevrene.txt"), "--path"}, 0);
  ASSERT_FALSE(Obraz.IsNull());
  for (const auto& [X, Y] : {std::pair{5, 2}, std::pair{4, 2}, std::pair{4, 1}, std::pair{3, 1},
                             std::pair{3, 0}, std::pair{2, 0}, std::pair{1, 0}}) {
    EXPECT_EQ(Stred(Obraz, X, Y), Akvamarinova) << X << "," << Y;
  }
  EXPECT_EQ(Stred(Obraz, 0, 1), Bila);
  EXPECT_EQ(Stred(Obraz, 5, 1), Bila);
}

TEST(CliRender, StepShowsItsCellAlone) {
  // Step 0 is the heroine's cell (5, 3), so step 2 is (4, 2), two moves along the path; the path's
  // cells on either side of it stay white.
  const platform::TBitmapa Obraz = Nakresli({Fixture("otevrene.txt"), "--step", "2"}, 0);
  ASSERT_FALSE(Obraz.IsNull());
  EXPECT_EQ(Stred(Obraz, 4, 2), Akvamarinova);
  EXPECT_EQ(Stred(Obraz, 5, 2), Bila);
  EXPECT_EQ(Stred(Obraz, 4, 1), Bila);
}

// With scouts the search's picture and the steps show the patrols: scout 0 starts at (2, 0)
// with '>v', its patrol (3, 0), (3, 1) drawn over the wall; scout 1 at (4, 2) has none.
TEST(CliRender, ScoutsShowTheirPatrols) {
  const platform::TBitmapa Hlidky = Nakresli({Fixture("zvedove.txt"), "--path"}, 0);
  ASSERT_FALSE(Hlidky.IsNull());
  // Scout 0's patrol cells are Kastanova even though the one at (3, 1) is a wall.
  EXPECT_EQ(Stred(Hlidky, 3, 0), Kastanova);
  EXPECT_EQ(Stred(Hlidky, 3, 1), Kastanova);
  EXPECT_EQ(Stred(Hlidky, 1, 0), Bila) << "a path cell is not drawn when there are scouts";

  // Step 7 is the patrols' last; at it only (3, 1) is coloured and (3, 0) is white again.
  const platform::TBitmapa Krok = Nakresli({Fixture("zvedove.txt"), "--step", "7"}, 0);
  ASSERT_FALSE(Krok.IsNull());
  EXPECT_EQ(Stred(Krok, 3, 0), Bila);
  EXPECT_EQ(Stred(Krok, 3, 1), Kastanova);
}

// --routes draws every scout's route over the picture the options give, in the routes' strong
// colour: scout 0 of zvedove.txt from its start (2, 0) through (3, 0) to (3, 1), a line through
// the cells' centres; scout 1 has no moves and a maze without scouts none, so nothing else of the
// picture changes.
TEST(CliRender, RoutesDrawEveryScoutsRouteOverThePicture) {
  // BarvaVybraneTrasy's components 0, 0, 160.
  constexpr platform::TPixel Trasa = 0x0000A0;
  struct TCase {
    const char* Soubor;
    std::vector<std::string> Volby;
    bool Zvedove;
  };
  const TCase Cases[] = {{"zvedove.txt", {}, true},
                         {"zvedove.txt", {"--path"}, true},
                         {"zvedove.txt", {"--step", "3"}, true},
                         {"otevrene.txt", {"--path"}, false}};
  for (const TCase& C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Soubor << " " << C.Volby.size());
    std::vector<std::string> Volby{Fixture(C.Soubor)};
    Volby.insert(Volby.end(), C.Volby.begin(), C.Volby.end());
    // Each case renders twice, without and with --routes, and compares every pixel.
    const platform::TBitmapa Bez = Nakresli(Volby, 0);
    Volby.push_back("--routes");
    const platform::TBitmapa S = Nakresli(Volby, 0);
    ASSERT_FALSE(Bez.IsNull());
    ASSERT_FALSE(S.IsNull());
    int Ruzne = 0;
    for (int Y = 0; Y < 820; ++Y) {
      for (int X = 0; X < 820; ++X) {
        if (Bez.Pixel(X, Y) == S.Pixel(X, Y)) {
          continue;
        }
        ++Ruzne;
        // Only around the route's cells, and only in the route's colour.
        EXPECT_TRUE(X >= 20 && X <= 40 && Y >= 0 && Y <= 20) << X << ", " << Y;
        EXPECT_EQ(S.Pixel(X, Y) & 0xFFFFFF, Trasa) << X << ", " << Y;
      }
    }
    if (!C.Zvedove) {
      EXPECT_EQ(Ruzne, 0);
      continue;
    }
    EXPECT_GT(Ruzne, 0);
    // Cell centres sit at 10 x + 5: (25, 5) in (2, 0), (35, 5) in (3, 0), (35, 15) in (3, 1), and
    // (30, 5) and (35, 10) on the lines between them.
    for (const auto& [X, Y] : {std::pair{25, 5}, std::pair{30, 5}, std::pair{35, 5},
                               std::pair{35, 10}, std::pair{35, 15}}) {
      EXPECT_EQ(S.Pixel(X, Y) & 0xFFFFFF, Trasa)
          << "the line through the centres " << X << ", " << Y;
    }
  }
}

TEST(CliRender, NoPathLeavesThePictureOfTheOpenedMaze) {
  // Without a path, --path exits with 1 yet still writes a picture equal to the plain render.
  const platform::TBitmapa Otevreny = Nakresli({Fixture("bez_cesty.txt")}, 0);
  const platform::TBitmapa SCestou = Nakresli({Fixture("bez_cesty.txt"), "--path"}, 1);
  EXPECT_EQ(Otevreny, SCestou);
}

struct TChybnyObraz {
  const char* Nazev;
  std::vector<std::string> Argumenty;
  int Kod;
  const char* Hlaseni;
};

class CliRenderFails : public ::testing::TestWithParam<TChybnyObraz> {};

// Nothing is written, and an existing picture stays as it was.
TEST_P(CliRenderFails, LeavesTheOutputAlone) {
  TSlozka Slozka;
  const fs::path Vystup = Slozka / "obraz.png";
  // A file of known text stands at the output path; it must survive the failed run unchanged and
  // remain the folder's only entry, so no temporary file is left behind.
  std::ofstream(Vystup) << "stary obraz";
  std::vector<std::string> Argumenty{"render"};
  Argumenty.insert(Argumenty.end(), GetParam().Argumenty.begin(), GetParam().Argumenty.end());
  Argumenty.insert(Argumenty.end(), {"-o", Vystup.string()});
  const TBeh Beh = Spust(Argumenty);
  EXPECT_EQ(Beh.Kod, GetParam().Kod);
  EXPECT_NE(Beh.Err.find(GetParam().Hlaseni), std::string::npos) << Beh.Err;
  EXPECT_EQ(PrectiSoubor(Vystup), "stary obraz");
  EXPECT_EQ(std::distance(fs::directory_iterator(Slozka.Cesta), fs::directory_iterator()), 1);
}

// otevrene.txt's path has 9 cells, steps 0..8, so 9 is one past the last; zvedove.txt's patrols
// end at step 7. A step without a path fails with 1, while bad values and conflicting options are
// usage errors with 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliRenderFails,
    ::testing::Values(
        TChybnyObraz{"MissingMaze", {Fixture("neni.txt")}, 2, "neni.txt\" neexistuje"},
        TChybnyObraz{"UnreadableMaze", {Fixture("kratky.txt")}, 2, "kratky.txt"},
        TChybnyObraz{"StepBeyondThePath",
                     {Fixture("otevrene.txt"), "--step", "9"},
                     2,
                     "krok 9 neexistuje, posledni krok je 8"},
        TChybnyObraz{"StepBeyondThePatrols",
                     {Fixture("zvedove.txt"), "--step", "8"},
                     2,
                     "posledni krok je 7"},
        TChybnyObraz{
            "StepWithoutPath", {Fixture("bez_cesty.txt"), "--step", "0"}, 1, "Cesta nenalezena!"},
        TChybnyObraz{
            "NegativeStep", {Fixture("otevrene.txt"), "--step", "-1"}, 2, "chybna hodnota"},
        TChybnyObraz{"PathAndStep",
                     {Fixture("otevrene.txt"), "--path", "--step", "1"},
                     2,
                     "Pouziti: orvela-cli render"}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

// A picture the disk cannot take (here a file size limit of the process) is an error, and the
// old picture stays whole, with its mode and owner.
TEST(CliRender, WriteFailingHalfWayKeepsTheOldPicture) {
  TSlozka Slozka;
  const fs::path Vystup = Slozka / "obraz.png";
  std::ofstream(Vystup) << "stary obraz";
  ASSERT_EQ(::chmod(Vystup.c_str(), 0640), 0);
  rlimit Puvodni{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Puvodni), 0);
  // SIGXFSZ is ignored so that a write past the limit fails with an error instead of killing the
  // child; the ignored disposition and the 1000-byte RLIMIT_FSIZE both carry over to the spawned
  // program.
  const auto StaryHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit Male = Puvodni;
  Male.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Male), 0);
  const TBeh Beh = Spust({"render", Fixture("zvedove.txt"), "-o", Vystup.string()});
  ::setrlimit(RLIMIT_FSIZE, &Puvodni);
  std::signal(SIGXFSZ, StaryHandler);
  EXPECT_EQ(Beh.Kod, 2);
  EXPECT_EQ(Beh.Err, "orvela-cli: Soubor \"" + Vystup.string() +
                         "\" nelze zapsat: soubor by prekrocil povolenou velikost\n");
  // On a mismatch only the size is printed, not the bytes.
  EXPECT_TRUE(PrectiSoubor(Vystup) == "stary obraz") << PrectiSoubor(Vystup).size() << " bytes";
  EXPECT_EQ(std::distance(fs::directory_iterator(Slozka.Cesta), fs::directory_iterator()), 1);
}

// A new picture over an existing one keeps the old file's mode, and its owner where the user may
// set it; a target that is not a regular file (a device, here) is refused and stays.
TEST(CliRender, ReplacedPictureKeepsModeAndOwner) {
  TSlozka Slozka;
  const fs::path Vystup = Slozka / "obraz.png";
  std::ofstream(Vystup) << "stary obraz";
  ASSERT_EQ(::chmod(Vystup.c_str(), 0604), 0);
  const bool Root = ::geteuid() == 0;
  if (Root) {
    // Only root may change a file's owner, so ownership is set and checked only then.
    ASSERT_EQ(::chown(Vystup.c_str(), 65534, 65534), 0);
  }
  const TBeh Beh = Spust({"render", Fixture("zvedove.txt"), "-o", Vystup.string()});
  EXPECT_EQ(Beh.Kod, 0) << Beh.Err;
  EXPECT_EQ(testing_support::DecodePng(PrectiSoubor(Vystup)).Error, "");
  struct stat St {};
  ASSERT_EQ(::stat(Vystup.c_str(), &St), 0);
  // The mask keeps the permission and special bits and drops the file type.
  EXPECT_EQ(St.st_mode & 07777, 0604u);
  if (Root) {
    EXPECT_EQ(St.st_uid, 65534u);
    EXPECT_EQ(St.st_gid, 65534u);
  }

  // A device of its own (the null device's numbers) and a link to it.
  if (!Root) {
    return;
  }
  const fs::path Zarizeni = Slozka / "nula";
  ASSERT_EQ(::mknod(Zarizeni.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  const fs::path Odkaz = Slozka / "nula.png";
  fs::create_symlink("nula", Odkaz);
  // The device and a symlink to it are both refused with the same message; afterwards the device
  // is still a character file and the link still a link, so neither was replaced.
  for (const fs::path& Cil : {Zarizeni, Odkaz}) {
    const TBeh NaZarizeni = Spust({"render", Fixture("zvedove.txt"), "-o", Cil.string()});
    EXPECT_EQ(NaZarizeni.Kod, 2);
    EXPECT_EQ(NaZarizeni.Err,
              "orvela-cli: Soubor \"" + Cil.string() + "\" nelze zapsat: neni obycejny soubor\n");
    EXPECT_TRUE(fs::is_character_file(Zarizeni));
  }
  EXPECT_TRUE(fs::is_symlink(Odkaz));
}

TEST(CliRender, UnwritableOutputNamed) {
  TSlozka Slozka;
  const fs::path VNeexistujici = Slozka / "neni" / "obraz.png";
  const TBeh Beh = Spust({"render", Fixture("otevrene.txt"), "-o", VNeexistujici.string()});
  EXPECT_EQ(Beh.Kod, 2);
  // As a maze file's save says it: the file cannot be made in a folder that does not exist.
  EXPECT_EQ(Beh.Err, "orvela-cli: Soubor \"" + VNeexistujici.string() +
                         "\" nelze vytvorit: No such file or directory\n");
  // The missing folder is not created on the way.
  EXPECT_FALSE(fs::exists(VNeexistujici.parent_path()));

  const TBeh NaSlozku = Spust({"render", Fixture("otevrene.txt"), "-o", Slozka.Cesta.string()});
  EXPECT_EQ(NaSlozku.Kod, 2);
  EXPECT_TRUE(fs::is_directory(Slozka.Cesta));
  // A folder given as the output is refused and stays empty, with no temporary file left in it.
  EXPECT_EQ(std::distance(fs::directory_iterator(Slozka.Cesta), fs::directory_iterator()), 0);
}

// ---------------------------------------------------------------------------------------------
// generate

TEST(CliGenerate, FixedSeedGivesTheRecordedFile) {
  // The recorded output of seed 42 at 21 x 15; an empty read means the fixture is missing.
  const std::string Ocekavany = PrectiSoubor(Fixtures / "generated_21x15_seed42.txt");
  ASSERT_FALSE(Ocekavany.empty());
  const TBeh Beh = Spust({"generate", "21", "15", "--seed", "42"});
  EXPECT_EQ(Beh.Kod, 0);
  EXPECT_EQ(Beh.Out, Ocekavany);
  EXPECT_EQ(Beh.Err, "");

  TSlozka Slozka;
  const fs::path Vystup = Slozka / "g.txt";
  // An existing file is overwritten in full, and nothing goes to standard output.
  std::ofstream(Vystup) << "stary obsah";
  const TBeh DoSouboru = Spust({"generate", "21", "15", "--seed", "42", "-o", Vystup.string()});
  EXPECT_EQ(DoSouboru.Kod, 0);
  EXPECT_EQ(DoSouboru.Out, "");
  EXPECT_EQ(PrectiSoubor(Vystup), Ocekavany);
}

TEST(CliGenerate, ClockSeedIsPrintedAndReproducesTheMaze) {
  const TBeh Beh = Spust({"generate", "31", "17"});
  ASSERT_EQ(Beh.Kod, 0);
  ASSERT_EQ(Beh.Err.rfind("Seed: ", 0), 0u) << Beh.Err;
  ASSERT_EQ(Beh.Err.back(), '\n');
  // Without --seed the seed is printed as "Seed: N" and a newline on standard error; substr(6,
  // size - 7) drops the six-character prefix and the final newline, and N must give the same maze
  // again.
  const std::string Seed = Beh.Err.substr(6, Beh.Err.size() - 7);
  const TBeh Znovu = Spust({"generate", "31", "17", "--seed", Seed});
  EXPECT_EQ(Znovu.Kod, 0);
  EXPECT_EQ(Znovu.Out, Beh.Out);
}

class CliGenerateSize : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

// A size outside 1..80 exits with 2, whether written to standard output or to a file, and creates
// no file.
TEST_P(CliGenerateSize, OutOfRangeWritesNothing) {
  TSlozka Slozka;
  const fs::path Vystup = Slozka / "g.txt";
  const auto [W, H] = GetParam();
  for (const bool DoSouboru : {false, true}) {
    const TBeh Beh = DoSouboru ? Spust({"generate", W, H, "--seed", "1", "-o", Vystup.string()})
                               : Spust({"generate", W, H, "--seed", "1"});
    EXPECT_EQ(Beh.Kod, 2);
    EXPECT_EQ(Beh.Out, "");
    EXPECT_NE(Beh.Err.find("1..80"), std::string::npos) << Beh.Err;
    EXPECT_FALSE(fs::exists(Vystup));
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CliGenerateSize,
                         ::testing::Values(std::pair{"0", "5"}, std::pair{"5", "0"},
                                           std::pair{"81", "5"}, std::pair{"5", "81"},
                                           std::pair{"-3", "5"}),
                         [](const auto& Info) {
                           // Names such as 0x5; '-' is not allowed in a test name, so -3x5 becomes
                           // m3x5.
                           std::string N = std::string(Info.param.first) + "x" + Info.param.second;
                           std::replace(N.begin(), N.end(), '-', 'm');
                           return N;
                         });

TEST(CliGenerate, UnwritableOutputLeavesNoFile) {
  TSlozka Slozka;
  const fs::path VNeexistujici = Slozka / "neni" / "g.txt";
  const TBeh Beh = Spust({"generate", "9", "9", "--seed", "3", "-o", VNeexistujici.string()});
  EXPECT_EQ(Beh.Kod, 2);
  // The message names the path, and no file appears.
  EXPECT_NE(Beh.Err.find(VNeexistujici.string()), std::string::npos) << Beh.Err;
  EXPECT_FALSE(fs::exists(VNeexistujici));

  // An existing folder in the output's place is not replaced, and no temporary file stays.
  const fs::path Podslozka = Slozka / "podslozka";
  fs::create_directory(Podslozka);
  std::ofstream(Podslozka / "a.txt") << "a";
  const TBeh NaSlozku = Spust({"generate", "9", "9", "--seed", "3", "-o", Podslozka.string()});
  EXPECT_EQ(NaSlozku.Kod, 2);
  EXPECT_NE(NaSlozku.Err.find(Podslozka.string()), std::string::npos) << NaSlozku.Err;
  EXPECT_EQ(PrectiSoubor(Podslozka / "a.txt"), "a");
  // The one entry left is the subfolder, with its a.txt unchanged.
  EXPECT_EQ(std::distance(fs::directory_iterator(Slozka.Cesta), fs::directory_iterator()), 1);
}

TEST(CliGenerate, ReadOnlyFolderKeepsTheOldFile) {
  TSlozka Slozka;
  if (::geteuid() == 0) {
    GTEST_SKIP() << "a read-only folder does not stop root";
  }
  const fs::path Stary = Slozka / "stary.txt";
  std::ofstream(Stary) << "stary obsah";
  // With the write bit removed nothing can be created in the folder, a temporary file included;
  // the permissions are restored at once, before the checks.
  fs::permissions(Slozka.Cesta, fs::perms::owner_read | fs::perms::owner_exec);
  const TBeh ReadOnly = Spust({"generate", "9", "9", "--seed", "3", "-o", Stary.string()});
  fs::permissions(Slozka.Cesta, fs::perms::owner_all);
  EXPECT_EQ(ReadOnly.Kod, 2);
  EXPECT_NE(ReadOnly.Err.find(Stary.string()), std::string::npos) << ReadOnly.Err;
  EXPECT_EQ(PrectiSoubor(Stary), "stary obsah");
  // The old file keeps its content and stays the folder's only entry.
  EXPECT_EQ(std::distance(fs::directory_iterator(Slozka.Cesta), fs::directory_iterator()), 1);
}

TEST(CliOutput, FullStandardOutputIsAnError) {
  for (const std::vector<std::string>& Argumenty :
       {std::vector<std::string>{"check", Fixture("otevrene.txt")},
        std::vector<std::string>{"solve", "--json", Fixture("otevrene.txt")},
        std::vector<std::string>{"blockers", Fixture("otevrene.txt")},
        std::vector<std::string>{"safe", "--json", Fixture("otevrene.txt")},
        std::vector<std::string>{"generate", "80", "80", "--seed", "1"}}) {
    // /dev/full opens fine but every write to it fails; each command must then exit with 2 and
    // print this one message.
    const TBeh Beh = Spust(Argumenty, "/dev/full");
    EXPECT_EQ(Beh.Kod, 2) << Argumenty[0];
    EXPECT_EQ(Beh.Err, "orvela-cli: Standardni vystup nelze zapsat\n") << Argumenty[0];
  }
}

// The file the tool writes, read back by the model: every free cell reachable from every other
// by exactly one path, rooms free, odd-odd cells walls, and check agrees on the path.
class CliGeneratePerfect
    : public ::testing::TestWithParam<std::tuple<std::pair<int, int>, std::uint64_t>> {};

TEST_P(CliGeneratePerfect, WrittenMazeIsPerfect) {
  const auto [Velikost, Seed] = GetParam();
  const int W = Velikost.first;
  const int H = Velikost.second;
  TSlozka Slozka;
  const fs::path Vystup = Slozka / "g.txt";
  const TBeh Beh = Spust({"generate", std::to_string(W), std::to_string(H), "--seed",
                          std::to_string(Seed), "-o", Vystup.string()});
  ASSERT_EQ(Beh.Kod, 0) << Beh.Err;
  auto B = std::make_unique<orvela::TBludiste>();
  // The generator's file is read back with the model: the size asked for, no scouts, the heroine
  // at (0, 0) and the television on even coordinates.
  ASSERT_EQ(B->LoadFromFile(Vystup), 0);
  ASSERT_EQ(B->Sirka, W);
  ASSERT_EQ(B->Vyska, H);
  EXPECT_EQ(B->PocetZvedu, 0);
  EXPECT_EQ(B->OrvelaX, 0);
  EXPECT_EQ(B->OrvelaY, 0);
  EXPECT_EQ(B->TelevizorX % 2, 0);
  EXPECT_EQ(B->TelevizorY % 2, 0);

  const auto Volna = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < W && y < H && B->Pole[x][y] == u'.';
  };
  int Volnych = 0;
  int Hran = 0;
  for (int x = 0; x < W; ++x) {
    for (int y = 0; y < H; ++y) {
      // Even-even cells are rooms and must be free; odd-odd cells must be 'X' walls.
      if (x % 2 == 0 && y % 2 == 0) {
        EXPECT_TRUE(Volna(x, y)) << x << "," << y;
      }
      if (x % 2 == 1 && y % 2 == 1) {
        EXPECT_EQ(B->Pole[x][y], u'X') << x << "," << y;
      }
      if (Volna(x, y)) {
        ++Volnych;
        // Each free cell adds its links to the free cells on its right and below, so every link
        // between free cells is counted once; the bools add as 0 or 1.
        Hran += Volna(x + 1, y) + Volna(x, y + 1);
      }
    }
  }
  // Free cells with one link fewer than their number form a tree once they are connected, giving
  // exactly one path between any two; the search below checks that they are connected.
  EXPECT_EQ(Hran, Volnych - 1);
  // Breadth-first search from (0, 0), which the room rule makes free; the vector serves as the
  // queue, with i walking it while new cells are appended.
  std::vector<orvela::TPoint> Fronta{{0, 0}};
  // Videno is indexed as x * H + y, so (0, 0) is index 0.
  std::vector<char> Videno(static_cast<std::size_t>(W * H), 0);
  Videno[0] = 1;
  for (std::size_t i = 0; i < Fronta.size(); ++i) {
    const auto [x, y] = Fronta[i];
    for (const orvela::TPoint S : {orvela::TPoint{x, y - 1}, orvela::TPoint{x, y + 1},
                                   orvela::TPoint{x - 1, y}, orvela::TPoint{x + 1, y}}) {
      if (Volna(S.X, S.Y) && !Videno[static_cast<std::size_t>(S.X * H + S.Y)]) {
        Videno[static_cast<std::size_t>(S.X * H + S.Y)] = 1;
        Fronta.push_back(S);
      }
    }
  }
  // Every free cell was reached, so the free cells are connected.
  EXPECT_EQ(static_cast<int>(Fronta.size()), Volnych);

  const TBeh Check = Spust({"check", "--json", Vystup.string()});
  // check's JSON length must equal the model's own search.
  EXPECT_EQ(json::parse(Check.Out).at("length"), B->FindCesta().Delka);
  // A maze of at most 2 x 2 has its only room at (0, 0), so the television's even coordinates put
  // it on the heroine's cell and check finds no path; every larger size has a path and exits with
  // 0.
  EXPECT_EQ(Check.Kod, W <= 2 && H <= 2 ? 1 : 0);
}

std::string JmenoVelikosti(const ::testing::TestParamInfo<CliGeneratePerfect::ParamType>& Info) {
  const std::pair<int, int> V = std::get<0>(Info.param);
  // Names such as 21x15_0; Combine varies the seed fastest, three seeds per size, so index % 3 is
  // the seed's position.
  return std::to_string(V.first) + "x" + std::to_string(V.second) + "_" +
         std::to_string(Info.index % 3);
}

// Sizes from 1 x 1 up to the 80 limit, even and odd, each with seeds 0, 7 and the largest 64-bit
// value.
INSTANTIATE_TEST_SUITE_P(
    Sizes, CliGeneratePerfect,
    ::testing::Combine(::testing::Values(std::pair{1, 1}, std::pair{2, 2}, std::pair{1, 9},
                                         std::pair{10, 3}, std::pair{21, 15}, std::pair{80, 80},
                                         std::pair{79, 79}),
                       ::testing::Values(std::uint64_t{0}, std::uint64_t{7}, ~std::uint64_t{0})),
    JmenoVelikosti);

}  // namespace
