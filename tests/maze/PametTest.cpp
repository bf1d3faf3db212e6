// The searches' working storage lives outside the maze: a maze object is its content alone, and
// searches of different mazes in different threads do not share scratch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "maze/Blud.h"
#include "maze/Generator.h"

namespace orvela {
namespace {

// A new maze (each reader input of the fuzzer makes one) clears only its content, not the
// search's 52 kB of scratch: the object is the plain record and the file's trailing lines.
TEST(WorkingStorage, MazeObjectHoldsItsContentAlone) {
  struct TJenObsah : TBludisteData {
    std::string Dodatek;
  };
  EXPECT_EQ(sizeof(TBludiste), sizeof(TJenObsah));
  EXPECT_GT(sizeof(TPracovniPamet), 50000u);
}

// Two threads search their own mazes at once, each many times: every path equals the one found
// alone.
TEST(WorkingStorage, SearchesInTwoThreadsKeepTheirOwnResults) {
  std::vector<std::unique_ptr<TBludiste>> Bludiste;
  std::vector<TCesta> Ocekavane;
  for (const TPoint Rozmer : {TPoint{79, 61}, TPoint{41, 80}}) {
    auto B = std::make_unique<TBludiste>();
    GenerateBludiste(*B, Rozmer, static_cast<std::uint64_t>(Rozmer.X));
    Ocekavane.push_back(B->FindCesta());
    ASSERT_GT(Ocekavane.back().Delka, 1);
    Bludiste.push_back(std::move(B));
  }
  bool Shoda[2] = {true, true};
  const auto Hledej = [&](int i) {
    for (int k = 0; k < 200 && Shoda[i]; ++k) {
      const TCesta C = Bludiste[static_cast<std::size_t>(i)]->FindCesta();
      const TCesta& O = Ocekavane[static_cast<std::size_t>(i)];
      Shoda[i] = C.Delka == O.Delka;
      for (int j = 0; Shoda[i] && j < C.Delka; ++j) {
        Shoda[i] = C.Body[j] == O.Body[j];
      }
    }
  };
  std::thread Prvni(Hledej, 0);
  std::thread Druhy(Hledej, 1);
  Prvni.join();
  Druhy.join();
  EXPECT_TRUE(Shoda[0]);
  EXPECT_TRUE(Shoda[1]);
}

}  // namespace
}  // namespace orvela
