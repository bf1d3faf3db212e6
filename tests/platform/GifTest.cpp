// Animated GIFs in memory: each animation is decoded back with giflib and composed as GIF
// prescribes, and every frame must be its input pixel for pixel, with the delay, the loop
// extension and the palettes' limits checked.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "maze/Blud.h"
#include "platform/graphics/Gif.h"
#include "platform/graphics/Surface.h"
#include "render/CasoveOsy.h"
#include "render/Renderer.h"
#include "tests/support/GifDecode.h"
#include "tests/support/maze/MazeBuilders.h"

namespace {

using platform::EncodeGif;
using platform::GifDelay;
using platform::TBitmapa;
using platform::TGifAnimace;
using platform::TGifVysledek;
using platform::TObdelnik;
using platform::TPixel;

using testing_support::Decode;
using testing_support::TDecoded;

// The first pixel where two pictures differ in colour, or "" when they are equal.
std::string Difference(const TBitmapa& Decoded, const TBitmapa& Input) {
  if (Decoded.Width() != Input.Width() || Decoded.Height() != Input.Height()) {
    return "the sizes differ";
  }
  for (int Y = 0; Y < Input.Height(); ++Y) {
    for (int X = 0; X < Input.Width(); ++X) {
      if ((Decoded.Pixel(X, Y) & 0xFFFFFFu) != (Input.Pixel(X, Y) & 0xFFFFFFu)) {
        return "pixel " + std::to_string(X) + ", " + std::to_string(Y);
      }
    }
  }
  return "";
}

// Checks that Gif decodes to exactly Frames, each shown for Delay hundredths, looped forever.
void ExpectAnimation(const std::string& Gif, const std::vector<TBitmapa>& Frames, int Delay) {
  const TDecoded D = Decode(Gif);
  ASSERT_EQ(D.Error, "");
  ASSERT_FALSE(Frames.empty());
  EXPECT_EQ(D.Width, Frames.front().Width());
  EXPECT_EQ(D.Height, Frames.front().Height());
  EXPECT_TRUE(D.LoopsForever);
  EXPECT_EQ(D.Delays, std::vector<int>(Frames.size(), Delay));
  ASSERT_EQ(D.Frames.size(), Frames.size());
  for (std::size_t I = 0; I < Frames.size(); ++I) {
    EXPECT_EQ(Difference(D.Frames[I], Frames[I]), "") << "frame " << I;
  }
}

// ---- pictures

TBitmapa Plain(int Width, int Height, TPixel Colour) {
  return TBitmapa(Width, Height, Colour);
}

TBitmapa WithPixel(TBitmapa Image, int X, int Y, TPixel Colour) {
  Image.SetPixel(X, Y, Colour);
  return Image;
}

// Count different colours, one per pixel in rows of 16, from Offset on in steps of 0x010203.
TBitmapa Colours(int Count, TPixel Offset) {
  TBitmapa Image = Plain(16, (Count + 15) / 16, 0xFF000000u | Offset);
  for (int I = 0; I < Count; ++I) {
    Image.SetPixel(I % 16, I / 16, 0xFF000000u | ((Offset + 0x010203u * I) & 0xFFFFFFu));
  }
  return Image;
}

// The product's pictures: a small maze with walls, its whole path, then each step's cell.
std::vector<TBitmapa> StepsOfAMaze() {
  const auto B = orvela::test::MazeFromRows({"&.X...", "..X...", "....X.", "....X#"});
  const auto Cesta = std::make_unique<orvela::TCesta>(B->FindCesta());
  const orvela::TRenderer Renderer;
  platform::TDirectDrawSurface Surface(orvela::VelikostPlochy, orvela::VelikostPlochy);
  std::vector<TBitmapa> Frames;
  const orvela::TOsaCesty Osa(*Cesta);
  Renderer.DrawBludiste(Surface, *B);
  Osa.DrawCelek(Renderer, Surface.Canvas(), *B);
  Frames.push_back(Surface.Image());
  for (int K = 0; K < Cesta->Delka; ++K) {
    Renderer.DrawBludiste(Surface, *B);
    orvela::DrawBarevne(Renderer, Surface.Canvas(), Osa.BunkyKroku(*B, K), false);
    Renderer.DrawFigures(Surface.Canvas(), *B);
    Frames.push_back(Surface.Image());
  }
  return Frames;
}

// ---- animations that decode to their frames

struct TAnimationCase {
  const char* Name;
  std::function<std::vector<TBitmapa>()> Frames;
  int DelayMs;
  int Delay;  // in hundredths of a second
};

void PrintTo(const TAnimationCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class GifAnimation : public testing::TestWithParam<TAnimationCase> {};

TEST_P(GifAnimation, EveryFrameDecodesToItsInput) {
  const TAnimationCase& Case = GetParam();
  const std::vector<TBitmapa> Frames = Case.Frames();
  const TGifVysledek Gif = EncodeGif(Frames, Case.DelayMs);
  ASSERT_TRUE(Gif.Ok()) << Gif.Chyba;
  ExpectAnimation(Gif.Data, Frames, Case.Delay);
}

INSTANTIATE_TEST_SUITE_P(
    Gif, GifAnimation,
    testing::Values(
        TAnimationCase{"OneFrame",
                       [] {
                         return std::vector<TBitmapa>{
                             WithPixel(Plain(5, 3, 0xFF00FFFF), 1, 2, 0xFF800000)};
                       },
                       100, 10},
        TAnimationCase{"OnePixelOneColour",
                       [] { return std::vector<TBitmapa>{Plain(1, 1, 0xFFFFFF00)}; }, 40, 4},
        TAnimationCase{"StepsOfAMaze", StepsOfAMaze, 100, 10},
        // Equal frames still count, each with its delay.
        TAnimationCase{"EqualFrames",
                       [] { return std::vector<TBitmapa>(3, Plain(4, 4, 0xFF0000FF)); }, 250, 25},
        // The changed pixels at opposite corners, then one in the middle, then back.
        TAnimationCase{"ChangesAtTheCornersAndInTheMiddle",
                       [] {
                         const TBitmapa Base = Plain(9, 7, 0xFFFFFFFF);
                         const TBitmapa Corners =
                             WithPixel(WithPixel(Base, 0, 0, 0xFF000000), 8, 6, 0xFFFF0000);
                         return std::vector<TBitmapa>{Base, Corners,
                                                      WithPixel(Corners, 4, 3, 0xFF00FFFF), Base};
                       },
                       5, 1},
        TAnimationCase{"AColourTheFirstFrameLacks",
                       [] {
                         const TBitmapa Base = Plain(6, 5, 0xFFFFFFFF);
                         return std::vector<TBitmapa>{Base, WithPixel(Base, 2, 2, 0xFF123456),
                                                      WithPixel(Base, 3, 4, 0xFF654321)};
                       },
                       14, 1},
        // 256 colours, the most a palette holds, then 256 others none of which the first
        // frame has.
        TAnimationCase{
            "TwoHundredFiftySixColours",
            [] {
              return std::vector<TBitmapa>{Colours(256, 0x000000), Colours(256, 0x808080)};
            },
            0, 0},
        // Over 256 colours in the picture, but never over 256 in what changes.
        TAnimationCase{
            "MoreColoursInThePictureThanInAChange",
            [] {
              // 256 colours in 16 rows and a last row in the first of them.
              const TBitmapa First = Colours(256, 0x000000).Copy(0, 0, 16, 17);
              const TBitmapa Second = WithPixel(First, 0, 16, 0xFFFFFFFF);
              return std::vector<TBitmapa>{First, Second, WithPixel(Second, 1, 16, 0xFFFEFEFE)};
            },
            100, 10},
        // Pixels of other alpha bytes are taken by their colours.
        TAnimationCase{"FramesOfOtherAlphaBytes",
                       [] {
                         const TBitmapa Rgb = WithPixel(Plain(3, 2, 0x00808080), 2, 1, 0x7F00FF00);
                         return std::vector<TBitmapa>{Rgb, Plain(3, 2, 0x120000FF)};
                       },
                       100, 10}),
    [](const testing::TestParamInfo<TAnimationCase>& Info) {
      return std::string(Info.param.Name);
    });

// After the first frame only the rectangle of what changed is stored; an unchanged frame
// stores one pixel.
TEST(GifAnimace, StoresOnlyTheChangedRectangleAfterTheFirstFrame) {
  const TBitmapa Base = Plain(9, 7, 0xFFFFFFFF);
  const TBitmapa Two = WithPixel(WithPixel(Base, 2, 5, 0xFF000000), 6, 1, 0xFF000000);
  const std::vector<TBitmapa> Frames{Base, WithPixel(Base, 4, 3, 0xFFFF0000), Base, Base, Two};
  const TGifVysledek Gif = EncodeGif(Frames, 100);
  ASSERT_TRUE(Gif.Ok()) << Gif.Chyba;
  const TDecoded D = Decode(Gif.Data);
  ASSERT_EQ(D.Error, "");
  EXPECT_EQ(D.Areas, (std::vector<TObdelnik>{
                         {0, 0, 9, 7}, {4, 3, 1, 1}, {4, 3, 1, 1}, {0, 0, 1, 1}, {2, 1, 5, 5}}));
  ExpectAnimation(Gif.Data, Frames, 10);
}

// A frame given with the area outside which it is the previous frame: the change is looked for
// there only and the bytes are those of the frame given alone, whether the area is the change
// itself, larger, partly outside the picture, or holds no change.
TEST(GifAnimace, FrameWithItsChangedAreaGivesTheBytesOfTheFrameAlone) {
  const TBitmapa Base = Plain(9, 7, 0xFFFFFFFF);
  const TBitmapa Two = WithPixel(WithPixel(Base, 2, 5, 0xFF000000), 6, 1, 0xFF000000);
  const TBitmapa Three = WithPixel(Two, 8, 6, 0xFF00FFFF);
  const std::vector<TBitmapa> Frames{Base, WithPixel(Base, 4, 3, 0xFFFF0000), Base, Base, Two,
                                     Three};
  using platform::TZmenenaOblast;
  // The area given with each frame after the first.
  const std::vector<TZmenenaOblast> Oblasti{
      {4, 3, 1, 1}, {0, 0, 9, 7}, {3, 2, 2, 2}, {1, 0, 7, 7}, {-5, 4, 20, 9}};
  const TGifVysledek Samotne = EncodeGif(Frames, 100);
  ASSERT_TRUE(Samotne.Ok()) << Samotne.Chyba;
  TGifAnimace Animace(100);
  ASSERT_TRUE(Animace.AddSnimek(Frames[0], TZmenenaOblast{0, 0, 1, 1}));
  for (std::size_t I = 1; I < Frames.size(); ++I) {
    ASSERT_TRUE(Animace.AddSnimek(Frames[I], Oblasti[I - 1])) << Animace.Chyba();
  }
  const std::string Gif = Animace.Finish();
  EXPECT_TRUE(Gif == Samotne.Data) << "the frames with their areas differ from the frames alone";
  ExpectAnimation(Gif, Frames, 10);
}

// ---- delays

TEST(GifDelay, RoundsMillisecondsToTheNearestHundredthHalvesUp) {
  struct TCase {
    int DelayMs;
    int Delay;
  };
  const TCase Cases[] = {{0, 0},          {4, 0},          {5, 1},          {14, 1},
                         {15, 2},         {100, 10},       {-20, 0},        {INT_MIN, 0},
                         {655344, 65534}, {655345, 65535}, {655354, 65535}, {655355, 65535},
                         {INT_MAX, 65535}};
  for (const TCase& Case : Cases) {
    EXPECT_EQ(GifDelay(Case.DelayMs), Case.Delay) << Case.DelayMs << " ms";
  }
}

// ---- refusals

TEST(GifAnimace, RefusesAFirstFrameOfMoreThan256ColoursAndTakesTheNext) {
  TGifAnimace Animace(100);
  EXPECT_FALSE(Animace.AddSnimek(Colours(257, 0)));
  EXPECT_EQ(Animace.Chyba(), "snimek 1 ma vice nez 256 barev");
  EXPECT_EQ(Animace.Snimku(), 0);
  const TBitmapa Frame = Colours(256, 0);
  ASSERT_TRUE(Animace.AddSnimek(Frame));
  ExpectAnimation(Animace.Finish(), {Frame}, 10);
}

// A later frame is refused when its changed area has more than 256 colours; the animation
// stays as it was and goes on with the next frame.
TEST(GifAnimace, RefusesAChangeOfMoreThan256ColoursAndKeepsTheAnimation) {
  const TBitmapa First = Plain(16, 17, 0xFFFFFFFF);
  const TBitmapa Last = WithPixel(First, 5, 5, 0xFF000000);
  TGifAnimace Animace(30);
  ASSERT_TRUE(Animace.AddSnimek(First));
  EXPECT_FALSE(Animace.AddSnimek(Colours(257, 1)));
  EXPECT_EQ(Animace.Chyba(), "snimek 2 ma vice nez 256 barev");
  ASSERT_TRUE(Animace.AddSnimek(Last));
  EXPECT_EQ(Animace.Snimku(), 2);
  ExpectAnimation(Animace.Finish(), {First, Last}, 3);
}

TEST(GifAnimace, RefusesEmptyAndDifferentlySizedFrames) {
  TGifAnimace Animace(100);
  EXPECT_FALSE(Animace.AddSnimek(TBitmapa()));
  EXPECT_EQ(Animace.Chyba(), "snimek 1 je prazdny");
  const TBitmapa Frame = Plain(5, 3, 0xFF00FF00);
  ASSERT_TRUE(Animace.AddSnimek(Frame));
  EXPECT_FALSE(Animace.AddSnimek(Plain(3, 5, 0xFF00FF00)));
  EXPECT_EQ(Animace.Chyba(), "snimek 2 ma velikost 3 x 5, prvni snimek 5 x 3");
  ExpectAnimation(Animace.Finish(), {Frame}, 10);
}

TEST(GifAnimace, WithoutFramesOrAfterFinishGivesNothing) {
  TGifAnimace Empty(100);
  EXPECT_EQ(Empty.Finish(), "");
  EXPECT_EQ(Empty.Chyba(), "animace nema zadny snimek");

  TGifAnimace Animace(100);
  ASSERT_TRUE(Animace.AddSnimek(Plain(2, 2, 0xFF000000)));
  EXPECT_NE(Animace.Finish(), "");
  EXPECT_FALSE(Animace.AddSnimek(Plain(2, 2, 0xFF000000)));
  EXPECT_EQ(Animace.Chyba(), "animace je uz ukoncena");
  EXPECT_EQ(Animace.Finish(), "");
}

TEST(EncodeGif, ReportsTheFirstRefusedFrameAndGivesNoBytes) {
  const TGifVysledek Refused =
      EncodeGif({Plain(4, 4, 0xFF000000), Plain(4, 5, 0xFF000000), Colours(300, 0)}, 100);
  EXPECT_FALSE(Refused.Ok());
  EXPECT_EQ(Refused.Chyba, "snimek 2 ma velikost 4 x 5, prvni snimek 4 x 4");
  EXPECT_EQ(Refused.Data, "");

  const TGifVysledek None = EncodeGif({}, 100);
  EXPECT_FALSE(None.Ok());
  EXPECT_EQ(None.Chyba, "animace nema zadny snimek");
}

}  // namespace
