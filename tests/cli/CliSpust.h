// Running the real orvela-cli from the tests: a fresh folder per test, and one run of the program
// with its exit status and both output streams.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace cli_test {

namespace fs = std::filesystem;

// The whole content of a file; empty when it cannot be read.
std::string PrectiSoubor(const fs::path& P);

// A fresh folder for one test, removed with the object (its permissions restored first).
class TSlozka {
 public:
  TSlozka();
  ~TSlozka();
  TSlozka(const TSlozka&) = delete;
  TSlozka& operator=(const TSlozka&) = delete;
  fs::path operator/(const std::string& Jmeno) const { return Cesta / Jmeno; }
  fs::path Cesta;
};

struct TBeh {
  int Kod = -1;
  std::string Out;
  std::string Err;
};

// Runs orvela-cli with Argumenty, standard input from Vstup (/dev/null unless given), the output
// streams caught in files of a temporary folder; standard output goes to Vystup instead when one
// is given.
TBeh Spust(const std::vector<std::string>& Argumenty, const std::string& Vystup = "",
           const std::string& Vstup = "/dev/null");

}  // namespace cli_test
