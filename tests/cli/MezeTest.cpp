// The tool at its edges: a file size limit reported as a write error instead of a silent death,
// the option parser's ranges and choices said in Czech, the largest accepted values within
// 300 MB, and a file name's control characters escaped in every command's messages.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "tests/cli/CliSpust.h"

namespace cli_test {
namespace {

std::string Fixture(const std::string& Jmeno) {
  return std::string(ORVELA_CLI_FIXTURES) + "/" + Jmeno;
}

std::string Example(const std::string& Jmeno) {
  return std::string(ORVELA_EXAMPLES) + "/" + Jmeno;
}

// How one run of the tool in a child process of its own ended.
struct TKonec {
  int Kod = -1;       // the exit status, -1 when a signal ended it
  int Signal = 0;     // the signal that ended it
  long MaxRssKb = 0;  // its peak memory
  double Sekund = 0;  // the processor time of all its threads, user and system
  std::string Err;
};

// Runs the tool with SIGXFSZ at its default action and, when Limit > 0, a file size limit of
// Limit bytes; standard output goes to /dev/null, standard error to a file read back.
TKonec SpustSLimitem(const std::vector<std::string>& Argumenty, rlim_t Limit, const fs::path& Err) {
  const pid_t Dite = ::fork();
  if (Dite == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    if (Limit > 0) {
      rlimit R{};
      ::getrlimit(RLIMIT_FSIZE, &R);
      R.rlim_cur = Limit;
      ::setrlimit(RLIMIT_FSIZE, &R);
    }
    const int Nula = ::open("/dev/null", O_RDWR);
    const int Chyby = ::open(Err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(Nula, 0);
    ::dup2(Nula, 1);
    ::dup2(Chyby, 2);
    std::vector<char*> Argv{const_cast<char*>(ORVELA_CLI)};
    for (const std::string& A : Argumenty) {
      Argv.push_back(const_cast<char*>(A.c_str()));
    }
    Argv.push_back(nullptr);
    ::execv(ORVELA_CLI, Argv.data());
    ::_exit(127);
  }
  int Stav = 0;
  rusage Spotreba{};
  ::wait4(Dite, &Stav, 0, &Spotreba);
  TKonec K;
  K.Kod = WIFEXITED(Stav) ? WEXITSTATUS(Stav) : -1;
  K.Signal = WIFSIGNALED(Stav) ? WTERMSIG(Stav) : 0;
  K.MaxRssKb = Spotreba.ru_maxrss;
  const auto Cas = [](const timeval& T) { return static_cast<double>(T.tv_sec) + T.tv_usec / 1e6; };
  K.Sekund = Cas(Spotreba.ru_utime) + Cas(Spotreba.ru_stime);
  K.Err = PrectiSoubor(Err);
  return K;
}

// Each command that writes a file, under a limit of 1 kB: exit status 2 and the limit named,
// never SIGXFSZ; the old file stays whole and nothing is left beside it.
TEST(CliFileSizeLimit, EveryWritingCommandReportsTheLimit) {
  TSlozka Slozka;
  const struct {
    const char* Prikaz;
    std::vector<std::string> Argumenty;
  } Pripady[] = {
      {"render", {"render", Fixture("zvedove.txt")}},
      {"animate", {"animate", Fixture("zvedove.txt")}},
      {"generate", {"generate", "80", "80", "--seed", "1"}},
      {"level", {"level", "80", "80", "--scouts", "1", "--seed", "1"}},
  };
  for (const auto& P : Pripady) {
    SCOPED_TRACE(P.Prikaz);
    const fs::path Vystup = Slozka / (std::string(P.Prikaz) + ".out");
    std::ofstream(Vystup) << "stary";
    std::vector<std::string> A = P.Argumenty;
    A.insert(A.end(), {"-o", Vystup.string()});
    const TKonec K = SpustSLimitem(A, 1024, Slozka / "err.txt");
    EXPECT_EQ(K.Signal, 0) << "killed by signal " << K.Signal;
    EXPECT_EQ(K.Kod, 2);
    EXPECT_NE(K.Err.find("orvela-cli: Soubor \"" + Vystup.string() +
                         "\" nelze zapsat: soubor by prekrocil povolenou velikost\n"),
              std::string::npos)
        << K.Err;
    EXPECT_EQ(PrectiSoubor(Vystup), "stary");
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(Slozka.Cesta), fs::directory_iterator()), 5);
}

// Every range and choice of the options, said in Czech with the option's name and its range.
struct TRozsah {
  const char* Nazev;
  std::vector<std::string> Argumenty;
  std::string Veta;
};

void PrintTo(const TRozsah& P, std::ostream* Os) {
  *Os << P.Nazev;
}

class CliRanges : public ::testing::TestWithParam<TRozsah> {};

TEST_P(CliRanges, SaidInCzech) {
  const TBeh Beh = Spust(GetParam().Argumenty);
  EXPECT_EQ(Beh.Kod, 2);
  EXPECT_EQ(Beh.Out, "");
  const std::string Radek = "orvela-cli: " + GetParam().Veta + "\n";
  EXPECT_NE(Beh.Err.find(Radek), std::string::npos) << Beh.Err;
  for (const char* Anglicky : {"Value", "not in", "range", "to "}) {
    EXPECT_EQ(Beh.Err.find(Anglicky), std::string::npos) << Beh.Err;
  }
}

const std::vector<std::string> Level = {"level", "9", "9", "--scouts", "1"};

std::vector<std::string> S(std::vector<std::string> A, const std::vector<std::string>& B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliRanges,
    ::testing::Values(
        TRozsah{"ScoutsAbove",
                {"level", "9", "9", "--scouts", "1000000"},
                "--scouts musi lezet v rozsahu 0..64"},
        TRozsah{"ScoutsNotANumber",
                {"level", "9", "9", "--scouts", "x"},
                "--scouts musi lezet v rozsahu 0..64"},
        TRozsah{"TriesZero", S(Level, {"--tries", "0"}), "--tries musi lezet v rozsahu 1..2000"},
        TRozsah{"TriesAbove", S(Level, {"--tries", "2001"}),
                "--tries musi lezet v rozsahu 1..2000"},
        TRozsah{"TriesHuge", S(Level, {"--tries", "2147483647"}),
                "--tries musi lezet v rozsahu 1..2000"},
        TRozsah{"JobsAbove", S(Level, {"--jobs", "17"}), "--jobs musi lezet v rozsahu 1..16"},
        TRozsah{"JobsHuge", S(Level, {"--jobs", "1024"}), "--jobs musi lezet v rozsahu 1..16"},
        TRozsah{"MinStepsNegative", S(Level, {"--min-steps", "-1"}),
                "--min-steps musi lezet v rozsahu 0..2147483647"},
        TRozsah{"MinDelayAbove", S(Level, {"--min-delay", "2147483648"}),
                "--min-delay musi lezet v rozsahu 0..2147483647"},
        TRozsah{"LevelBraid", S(Level, {"--braid", "101"}), "--braid musi lezet v rozsahu 0..100"},
        TRozsah{"GenerateBraid",
                {"generate", "5", "5", "--braid", "-1"},
                "--braid musi lezet v rozsahu 0..100"},
        TRozsah{"Algorithm",
                {"generate", "5", "5", "--algorithm", "eller"},
                "--algorithm musi byt jedno z: wilson, backtracker, prim, kruskal, division"},
        TRozsah{"LevelAlgorithm", S(Level, {"--algorithm", ""}),
                "--algorithm musi byt jedno z: wilson, backtracker, prim, kruskal, division"},
        TRozsah{"RenderScale",
                {"render", "a.txt", "-o", "a.png", "--scale", "9"},
                "--scale musi lezet v rozsahu 1..8"},
        TRozsah{"AnimateScale",
                {"animate", "a.txt", "-o", "a.gif", "--scale", "3"},
                "--scale musi lezet v rozsahu 1..2"},
        TRozsah{"AnimateDelay",
                {"animate", "a.txt", "-o", "a.gif", "--delay", "9"},
                "--delay musi lezet v rozsahu 10..655350"}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

// The largest pictures the tool accepts, of the examples' longest timeline, stay within 300 MB.
TEST(CliBounds, LargestScalesStayWithin300Mb) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
  GTEST_SKIP() << "the bounds are the normal build's; the sanitizers multiply time and memory";
#endif
  TSlozka Slozka;
  const std::vector<std::string> Pripady[] = {
      {"render", Example("labyrinth.txt"), "--path", "--scale", "8", "-o",
       (Slozka / "a.png").string()},
      {"animate", Example("serpentine.txt"), "--scale", "2", "-o", (Slozka / "a.gif").string()},
  };
  for (const auto& A : Pripady) {
    SCOPED_TRACE(A.front());
    const TKonec K = SpustSLimitem(A, 0, Slozka / "err.txt");
    EXPECT_EQ(K.Signal, 0);
    EXPECT_LE(K.Kod, 1) << K.Err;
    EXPECT_LT(K.MaxRssKb, 300 * 1024);
  }
}

// A level at every largest value level accepts, 80 x 80 with 64 scouts, targets no candidate
// meets and the most threads: every candidate is drawn and measured, within 30 s of processor
// time (of all its threads together, so that a busy machine does not stretch it) and 300 MB.
TEST(CliBounds, LevelAtItsLargestValuesStaysWithin30SecondsAnd300Mb) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
  GTEST_SKIP() << "the bounds are the normal build's; the sanitizers multiply time and memory";
#endif
  TSlozka Slozka;
  const TKonec K =
      SpustSLimitem({"level", "80", "80", "--scouts", "64", "--min-steps", "2147483647",
                     "--min-delay", "2147483647", "--tries", "2000", "--jobs", "16", "--seed",
                     "18446744073709551615", "-o", (Slozka / "l.txt").string()},
                    0, Slozka / "err.txt");
  EXPECT_EQ(K.Signal, 0);
  EXPECT_EQ(K.Kod, 1) << K.Err;
  EXPECT_NE(K.Err.find("Zadny z 2000 pokusu nesplnil zadani"), std::string::npos) << K.Err;
  EXPECT_LT(K.Sekund, 30.0);
  EXPECT_LT(K.MaxRssKb, 300 * 1024);
}

// A file name with control characters is written escaped in every command's message about it,
// as check and solve always did.
TEST(CliEscapedName, EveryCommandEscapesTheFileName) {
  TSlozka Slozka;
  const std::string Jmeno = (Slozka / "no\nsuch\x01.txt").string();
  std::string Uniknute = Jmeno;
  Uniknute.replace(Uniknute.find('\n'), 1, "\\n");
  Uniknute.replace(Uniknute.find('\x01'), 1, "\\x01");
  const std::string Zprava = "orvela-cli: Soubor \"" + Uniknute + "\" neexistuje\n";
  const std::string Png = (Slozka / "a.png").string();
  const std::vector<std::vector<std::string>> Prikazy = {{"check", Jmeno},
                                                         {"solve", Jmeno},
                                                         {"blockers", Jmeno},
                                                         {"safe", Jmeno},
                                                         {"play", Jmeno, ">"},
                                                         {"danger", Jmeno},
                                                         {"stats", Jmeno},
                                                         {"stats", "--json", Jmeno},
                                                         {"render", Jmeno, "-o", Png},
                                                         {"animate", Jmeno, "-o", Png}};
  for (const auto& A : Prikazy) {
    SCOPED_TRACE(A.front());
    const TBeh Beh = Spust(A);
    EXPECT_EQ(Beh.Kod, 2);
    EXPECT_EQ(Beh.Err, Zprava);
  }
  // A file that cannot be written, in generate and level.
  const std::string Vystup = (Slozka / "no\nfolder" / "m.txt").string();
  std::string VystupUniknuty = Vystup;
  VystupUniknuty.replace(VystupUniknuty.find('\n'), 1, "\\n");
  for (const std::vector<std::string>& A :
       {std::vector<std::string>{"generate", "5", "5", "--seed", "1", "-o", Vystup},
        std::vector<std::string>{"level", "9", "9", "--scouts", "1", "--seed", "1", "-o",
                                 Vystup}}) {
    SCOPED_TRACE(A.front());
    const TBeh Beh = Spust(A);
    EXPECT_EQ(Beh.Kod, 2);
    EXPECT_EQ(Beh.Err.find("orvela-cli: Soubor \"" + VystupUniknuty + "\" nelze "), 0u) << Beh.Err;
    EXPECT_EQ(Beh.Err.find('\n'), Beh.Err.size() - 1) << "one line";
  }
}

}  // namespace
}  // namespace cli_test
