// A patrol reads back as the moves it was given, wherever it starts: AddZved's steps past a
// coordinate's limit wrap, and ZvedTrasaToStr reads them back with the same arithmetic.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <ostream>
#include <string>

#include "maze/Blud.h"

namespace orvela {
namespace {

// One case: the start handed to AddZved, the moves, and the name gtest shows for it.
struct THlidka {
  const char* Nazev;
  TPoint Start;
  std::u16string Tahy;
};

void PrintTo(const THlidka& P, std::ostream* Os) {
  *Os << P.Nazev;
}

class PatrolReadBack : public ::testing::TestWithParam<THlidka> {};

TEST_P(PatrolReadBack, MovesReadBackAsGiven) {
  const THlidka& P = GetParam();
  auto B = std::make_unique<TBludiste>();
  // The first scout of an empty maze takes slot 0, the one read back below.
  ASSERT_EQ(B->AddZved(P.Start, P.Tahy), 0);
  EXPECT_TRUE(B->ZvedTrasaToStr(0) == P.Tahy)
      << std::string(B->ZvedTrasaToStr(0).begin(), B->ZvedTrasaToStr(0).end());
}

// Each start sits on or next to a coordinate limit, so an early step crosses it. From X =
// INT32_MAX, for example, the move '>' must still read back as '>'.
INSTANTIATE_TEST_SUITE_P(
    Starts, PatrolReadBack,
    ::testing::Values(THlidka{"RightPastLargestX", {INT32_MAX, 0}, u">"},
                      THlidka{"LeftPastSmallestX", {INT32_MIN, 5}, u"<"},
                      THlidka{"DownPastLargestY", {3, INT32_MAX}, u"v"},
                      THlidka{"UpPastSmallestY", {3, INT32_MIN}, u"^"},
                      THlidka{"BackAndForthOverTheLimit", {INT32_MAX, INT32_MIN}, u"><^v^v<>"},
                      THlidka{"AroundTheCornerOfTheLimits", {INT32_MAX, INT32_MAX}, u">v<^>v<^"},
                      THlidka{"LeftFromZero", {0, 0}, u"<<^^>>vv"},
                      THlidka{"InsideTheMaze", {4, 7}, u">>v<^"},
                      THlidka{"NearTheLargestX", {INT32_MAX - 1, -1}, u">>>^"}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

// Every patrol of up to three of the four moves, from each corner of the coordinates.
TEST(PatrolReadBackAll, EveryShortPatrolFromEveryLimit) {
  const std::u16string Tahy = u"<>^v";
  const TPoint Rohy[] = {{INT32_MAX, INT32_MAX},
                         {INT32_MIN, INT32_MIN},
                         {INT32_MAX, INT32_MIN},
                         {INT32_MIN, INT32_MAX},
                         {0, 0}};
  for (const TPoint Start : Rohy) {
    for (int Delka = 1; Delka <= 3; ++Delka) {
      // 4 to the power Delka gives 4, 16 and 64 patrols, 84 per start and 420 over the five
      // starts.
      int Pocet = 1;
      for (int i = 0; i < Delka; ++i) {
        Pocet *= 4;
      }
      for (int Kod = 0; Kod < Pocet; ++Kod) {
        std::u16string Hlidka;
        // Kod, read in base 4 with the lowest digit first, picks each move: Kod 6 at length 2
        // gives digits 2 and 1, the patrol "^>".
        for (int i = 0, K = Kod; i < Delka; ++i, K /= 4) {
          Hlidka += Tahy[static_cast<std::size_t>(K % 4)];
        }
        auto B = std::make_unique<TBludiste>();
        ASSERT_EQ(B->AddZved(Start, Hlidka), 0);
        ASSERT_TRUE(B->ZvedTrasaToStr(0) == Hlidka)
            << Start.X << ", " << Start.Y << ": " << std::string(Hlidka.begin(), Hlidka.end());
      }
    }
  }
}

}  // namespace
}  // namespace orvela
