// The maze files shipped in examples/: each one reads without error, has the path (or the lack
// of one) that the README promises, and is written back byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "maze/Blud.h"
#include "tests/maze/MazeTestFiles.h"

namespace orvela {
namespace {

struct TExample {
  const char* File;
  std::int32_t Delka;  // -1: no path
  std::int32_t Zvedu;
};

void PrintTo(const TExample& E, std::ostream* Out) {
  *Out << E.File;
}

class Examples : public ::testing::TestWithParam<TExample> {};

TEST_P(Examples, LoadSolveAndWriteBackUnchanged) {
  const TExample& E = GetParam();
  const std::filesystem::path Source = std::filesystem::path(ORVELA_EXAMPLES) / E.File;
  auto B = std::make_unique<TBludiste>();
  ASSERT_EQ(B->LoadFromFile(Source), 0);
  EXPECT_EQ(B->PocetZvedu, E.Zvedu);
  EXPECT_EQ(B->FindCesta().Delka, E.Delka);

  test::TTempDir Folder;
  const std::filesystem::path Copy = Folder.Path() / E.File;
  B->SaveToFile(Copy);
  EXPECT_EQ(test::ReadBytes(Copy), test::ReadBytes(Source));
}

INSTANTIATE_TEST_SUITE_P(Shipped, Examples,
                         ::testing::Values(TExample{"small.txt", 26, 0},
                                           TExample{"labyrinth.txt", 161, 0},
                                           TExample{"no_path.txt", -1, 0},
                                           TExample{"scouts.txt", 22, 3},
                                           TExample{"serpentine.txt", 3239, 0}),
                         [](const ::testing::TestParamInfo<TExample>& Info) {
                           const std::string Name = Info.param.File;
                           return Name.substr(0, Name.find('.'));
                         });

}  // namespace
}  // namespace orvela
