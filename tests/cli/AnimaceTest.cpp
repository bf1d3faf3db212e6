// orvela-cli animate run as a program: the GIF it writes, decoded back, holds the timeline's whole
// and then each of its steps, each frame pixel for pixel the picture that render gives for that
// step with the same options; and the failures leave no file behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/CliSpust.h"
#include "tests/support/GifDecode.h"
#include "tests/support/PngDecode.h"

namespace {

using cli_test::PrectiSoubor;
using cli_test::Spust;
using cli_test::TBeh;
using cli_test::TSlozka;
using TArgumenty = std::vector<std::string>;

std::string Priklad(const char* Jmeno) {
  return std::string(ORVELA_EXAMPLES "/") + Jmeno;
}

bool Obsahuje(const TArgumenty& A, const std::string& Volba) {
  return std::find(A.begin(), A.end(), Volba) != A.end();
}

// Removes every Volba from A; whether there was one.
bool Odeber(TArgumenty& A, const std::string& Volba) {
  const auto Konec = std::remove(A.begin(), A.end(), Volba);
  const bool Bylo = Konec != A.end();
  A.erase(Konec, A.end());
  return Bylo;
}

struct TAnimace {
  const char* Nazev;
  const char* Soubor;
  TArgumenty Volby;  // the timeline and the picture's options, shared by both commands
  int Snimku;        // the whole and the steps 0..last
};

void PrintTo(const TAnimace& A, std::ostream* Out) {
  *Out << A.Nazev;
}

class CliAnimate : public ::testing::TestWithParam<TAnimace> {};

TEST_P(CliAnimate, EveryFrameIsTheRenderOfItsStep) {
  const TAnimace& A = GetParam();
  TSlozka Slozka;
  const std::string Gif = (Slozka / "animace.gif").string();
  TArgumenty Argumenty{"animate", Priklad(A.Soubor), "-o", Gif};
  Argumenty.insert(Argumenty.end(), A.Volby.begin(), A.Volby.end());
  Argumenty.insert(Argumenty.end(), {"--delay", "40"});
  const TBeh Beh = Spust(Argumenty);
  ASSERT_EQ(Beh.Kod, 0) << Beh.Err;

  const testing_support::TDecoded D = testing_support::Decode(PrectiSoubor(Gif));
  ASSERT_EQ(D.Error, "");
  ASSERT_EQ(static_cast<int>(D.Frames.size()), A.Snimku);
  EXPECT_TRUE(D.LoopsForever);
  for (const int Delay : D.Delays) {
    EXPECT_EQ(Delay, 4);
  }

  // The path's option of render is --path; a step along it takes --step alone.
  TArgumenty Obraz = A.Volby;
  Odeber(Obraz, "--trail");
  const bool Cesta =
      Odeber(Obraz, "--path") || (!Obsahuje(Obraz, "--safe") && !Obsahuje(Obraz, "--obstacles") &&
                                  !Obsahuje(Obraz, "--spread") && !Obsahuje(Obraz, "--reach"));
  for (int Snimek = 0; Snimek < A.Snimku; ++Snimek) {
    SCOPED_TRACE("frame " + std::to_string(Snimek));
    const int Krok = Snimek - 1;
    const std::string Png = (Slozka / ("krok" + std::to_string(Krok) + ".png")).string();
    TArgumenty Render{"render", Priklad(A.Soubor), "-o", Png};
    Render.insert(Render.end(), Obraz.begin(), Obraz.end());
    if (Krok < 0) {
      if (Cesta) {
        Render.push_back("--path");
      }
    } else {
      Render.insert(Render.end(), {"--step", std::to_string(Krok)});
    }
    const TBeh Obrazek = Spust(Render);
    ASSERT_EQ(Obrazek.Kod, 0) << Obrazek.Err;
    const testing_support::TPng Ocekavany = testing_support::DecodePng(PrectiSoubor(Png));
    ASSERT_EQ(Ocekavany.Error, "");
    const platform::TBitmapa& Frame = D.Frames[static_cast<std::size_t>(Snimek)];
    ASSERT_EQ(Frame.Width(), Ocekavany.Obraz.Width());
    ASSERT_EQ(Frame.Height(), Ocekavany.Obraz.Height());
    EXPECT_TRUE(Frame == Ocekavany.Obraz);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, CliAnimate,
    ::testing::Values(
        TAnimace{"Path", "small.txt", {"--path"}, 27},
        TAnimace{"PathByDefaultCropped", "small.txt", {"--crop"}, 27},
        TAnimace{"Patrols", "scouts.txt", {}, 9},
        TAnimace{"PatrolsScaled", "scouts.txt", {"--scale", "2"}, 9},
        TAnimace{"SafeWay", "scouts.txt", {"--safe", "--crop"}, 23},
        TAnimace{"Obstacles", "no_path.txt", {"--obstacles"}, 12},
        // The path search's spread: the whole, then distances 0..25 from the television.
        TAnimace{"Spread", "small.txt", {"--spread", "--crop"}, 27},
        TAnimace{"Reach", "scouts.txt", {"--reach"}, 23}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

TEST(CliAnimate, TrailKeepsTheEarlierStepsLighter) {
  TSlozka Slozka;
  const std::string Gif = (Slozka / "stopa.gif").string();
  const TBeh Beh = Spust({"animate", Priklad("small.txt"), "-o", Gif, "--trail"});
  ASSERT_EQ(Beh.Kod, 0) << Beh.Err;
  const testing_support::TDecoded D = testing_support::Decode(PrectiSoubor(Gif));
  ASSERT_EQ(D.Error, "");
  ASSERT_EQ(D.Frames.size(), 27u);
  // small.txt's path leaves the heroine's cell (0, 0) downwards: at step 2, cells (0, 0) and
  // (0, 1) are light aqua, (0, 2) aqua, (0, 3) white.
  const platform::TBitmapa& Krok2 = D.Frames[3];
  EXPECT_EQ(Krok2.Pixel(9, 9) & 0xFFFFFF, 0x80FFFFu);
  EXPECT_EQ(Krok2.Pixel(9, 19) & 0xFFFFFF, 0x80FFFFu);
  EXPECT_EQ(Krok2.Pixel(9, 29) & 0xFFFFFF, 0x00FFFFu);
  EXPECT_EQ(Krok2.Pixel(9, 39) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(CliAnimate, FailuresWriteNothing) {
  TSlozka Slozka;
  struct TCase {
    const char* Nazev;
    TArgumenty Argumenty;
    int Kod;
  };
  const std::string Gif = (Slozka / "nic.gif").string();
  const TCase Cases[] = {
      {"no path", {Priklad("no_path.txt"), "--path"}, 1},
      {"no safe way", {Priklad("no_path.txt"), "--safe"}, 1},
      {"no path to spread", {Priklad("no_path.txt"), "--spread"}, 1},
      {"spread and reach", {Priklad("small.txt"), "--spread", "--reach"}, 2},
      {"missing file", {(Slozka / "neni.txt").string()}, 2},
      {"scale 9", {Priklad("small.txt"), "--scale", "9"}, 2},
      {"two timelines", {Priklad("small.txt"), "--safe", "--obstacles"}, 2},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Nazev);
    TArgumenty Argumenty{"animate"};
    Argumenty.insert(Argumenty.end(), C.Argumenty.begin(), C.Argumenty.end());
    Argumenty.insert(Argumenty.end(), {"-o", Gif});
    EXPECT_EQ(Spust(Argumenty).Kod, C.Kod);
    EXPECT_FALSE(std::filesystem::exists(Gif));
  }
  EXPECT_TRUE(std::filesystem::is_empty(Slozka.Cesta));
}

}  // namespace
