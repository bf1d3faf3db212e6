/*
 * Runs the orvela-cli executable as a child process for the tests. Spust starts it with
 * posix_spawn, points its three standard streams at files in a TSlozka temporary folder, waits for
 * it, and reads the captured files back with PrectiSoubor. Each TSlozka is made with mkdtemp and
 * removed recursively with its contents when it goes out of scope, so a run's capture files are
 * gone once Spust returns.
 */
#include "tests/cli/CliSpust.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

// Passed to posix_spawn so the child inherits the test process's environment.
extern char** environ;

namespace cli_test {

std::string PrectiSoubor(const fs::path& P) {
  std::ifstream F(P, std::ios::binary);
  return {std::istreambuf_iterator<char>(F), std::istreambuf_iterator<char>()};
}

TSlozka::TSlozka() {
  std::string Vzor = (fs::temp_directory_path() / "orvela-cli-test-XXXXXX").string();
  // mkdtemp fills in the trailing X's of Vzor's buffer in place; if it fails, throwing keeps the
  // object from ever holding an empty path.
  if (::mkdtemp(Vzor.data()) == nullptr) {
    throw std::runtime_error("mkdtemp");
  }
  Cesta = Vzor;
}

TSlozka::~TSlozka() {
  std::error_code Chyba;
  // Owner permissions are added back first, because a test may have made the folder read-only and
  // remove_all could then fail; the error_code overloads keep the destructor from throwing.
  fs::permissions(Cesta, fs::perms::owner_all, fs::perm_options::add, Chyba);
  fs::remove_all(Cesta, Chyba);
}

// Runs orvela-cli with Argumenty, standard input from Vstup (/dev/null unless given), the output
// streams caught in files of a temporary folder; standard output goes to Vystup instead when one
// is given.
TBeh Spust(const std::vector<std::string>& Argumenty, const std::string& Vystup,
           const std::string& Vstup) {
  TSlozka Slozka;
  const std::string Out = Vystup.empty() ? (Slozka / "out").string() : Vystup;
  const std::string Err = (Slozka / "err").string();
  posix_spawn_file_actions_t Akce;
  posix_spawn_file_actions_init(&Akce);
  posix_spawn_file_actions_addopen(&Akce, 0, Vstup.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&Akce, 1, Out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&Akce, 2, Err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> Vse{ORVELA_CLI};
  Vse.insert(Vse.end(), Argumenty.begin(), Argumenty.end());
  std::vector<char*> Argv;
  for (std::string& A : Vse) {
    Argv.push_back(A.data());
  }
  Argv.push_back(nullptr);
  pid_t Pid = 0;
  TBeh Beh;
  // posix_spawn returns an error number rather than setting errno; on failure the test is marked
  // failed and Beh keeps its default Kod of -1.
  const int Chyba = posix_spawn(&Pid, ORVELA_CLI, &Akce, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Akce);
  if (Chyba != 0) {
    ADD_FAILURE() << "posix_spawn: " << Chyba;
    return Beh;
  }
  int Stav = 0;
  waitpid(Pid, &Stav, 0);
  // A child killed by a signal reports -1, the same as TBeh's default.
  Beh.Kod = WIFEXITED(Stav) ? WEXITSTATUS(Stav) : -1;
  Beh.Out = Vystup.empty() ? PrectiSoubor(Out) : "";
  Beh.Err = PrectiSoubor(Err);
  return Beh;
}

}  // namespace cli_test
