// A fuzz target's harness, built without the fuzzer, run on its corpus, the examples and the
// headers whose sizes are far outside the maze's range: each input returns, and the checks the
// harness makes (which abort on a broken invariant) hold. The test's time limit catches a
// harness that loops.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);

namespace {

namespace fs = std::filesystem;

int Spust(const std::string& Bajty) {
  return LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(Bajty.data()), Bajty.size());
}

std::string Precti(const fs::path& Cesta) {
  std::ifstream In(Cesta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

// Sizes of every sign and magnitude, the first the input that made the searches' target loop:
// two negative sizes whose product stays above the checks' bound of states whatever scouts
// are dropped.
TEST(FuzzHarness, HeadersOfAnySizeReturn) {
  const char* const Hlavicky[] = {
      " -21774836 -21774848",
      " -21774836 -21774848\r\n&.#\r\n",
      "-1 -1\r\n&#\r\n",
      "-80 -80 1 1 2 2\r\n",
      "0 0\r\n",
      "0 5\r\n&\r\n#\r\n",
      "81 81\r\n&#\r\n",
      "2147483647 2147483647\r\n&#\r\n",
      "-2147483648 -2147483648\r\n",
      "-2147483648 2147483647 0 0 1 0\r\n&#\r\n",
      "80 -2147483648\r\n",
      "3 2 0 0 2 1 1 1 >>v\r\n&..\r\n..#\r\n",
  };
  for (const char* H : Hlavicky) {
    SCOPED_TRACE(H);
    EXPECT_EQ(Spust(H), 0);
  }
}

// The target's own corpus and the example mazes.
TEST(FuzzHarness, CorpusAndExamplesReturn) {
  std::vector<fs::path> Soubory;
  for (const char* Slozka : {ORVELA_FUZZ_CORPUS, ORVELA_EXAMPLES}) {
    for (const fs::directory_entry& E : fs::directory_iterator(Slozka)) {
      if (E.is_regular_file()) {
        Soubory.push_back(E.path());
      }
    }
  }
  ASSERT_GE(Soubory.size(), 4u);
  for (const fs::path& P : Soubory) {
    SCOPED_TRACE(P.string());
    const std::string Bajty = Precti(P);
    ASSERT_FALSE(Bajty.empty());
    EXPECT_EQ(Spust(Bajty), 0);
  }
}

}  // namespace
