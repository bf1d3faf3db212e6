// The icon list: the three icons' exact glyphs and drawing through the mask with clipping.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/graphics/ImageList.h"
#include "platform/graphics/Surface.h"
#include "render/Renderer.h"
#include "tests/platform/PixelPicture.h"

namespace {

using orvela::MakeOrvelaIcons;
using platform::TDirectDrawSurface;
using platform::TImageList;
using platform_test::Black;
using platform_test::Green;
using platform_test::PictureOf;
using platform_test::Red;
using platform_test::TPicture;
using platform_test::White;

// The icon drawn alone at (0, 0) on a white 9 x 9 surface; '#' black, '.' untouched.
TPicture IconPicture(int Index) {
  // The 9 x 9 surface holds a whole icon drawn at (0, 0). PictureOf turns any pixel that is
  // neither white nor black into '?', so an icon that leaves some other colour cannot match an
  // expected picture.
  TDirectDrawSurface Surface(9, 9);
  Surface.Fill(0xFFFFFF);
  MakeOrvelaIcons().Draw(Surface.Canvas(), 0, 0, Index);
  return PictureOf(Surface.Image(), {{White, '.'}, {Black, '#'}});
}

// Counts only the '#' cells, as a second check beside the row comparison. A glyph with a '#' cell
// in the wrong place keeps the same count, but one with a cell too many or too few does not.
int CountVisible(const TPicture& Picture) {
  int Count = 0;
  for (const std::string& Row : Picture) {
    for (char C : Row) {
      Count += C == '#' ? 1 : 0;
    }
  }
  return Count;
}

// The three icons take indices 0 to 2, so index 3 in IndexOutsideTheListDrawsNothing is the first
// index past the end.
TEST(OrvelaIcons, ThereAreThree) {
  EXPECT_EQ(MakeOrvelaIcons().Count(), 3);
}

TEST(OrvelaIcons, TelevisionIsAScreenOnAStand) {
  const TPicture Expected = {
      ".........", ".#######.", ".#.....#.", ".#.....#.", ".#.....#.",
      ".#######.", "....#....", "....#....", ".........",
  };
  const TPicture Actual = IconPicture(1);
  EXPECT_EQ(Actual, Expected);
  // 22 = 7 (top of the screen) + 3 × 2 (its sides) + 7 (bottom) + 1 + 1 (the stand).
  EXPECT_EQ(CountVisible(Actual), 22);
}

TEST(OrvelaIcons, ScoutIsALetterZ) {
  const TPicture Expected = {
      ".........", ".#######.", "......##.", ".....##..", "....##...",
      "...##....", "..##.....", ".#######.", ".........",
  };
  const TPicture Actual = IconPicture(2);
  EXPECT_EQ(Actual, Expected);
  // 24 = 7 (top bar) + 5 × 2 (the diagonal, two pixels per row) + 7 (bottom bar).
  EXPECT_EQ(CountVisible(Actual), 24);
}

TEST(OrvelaIcons, HeroineIsALetterOInsideTheInnerSevenBySeven) {
  const TPicture Actual = IconPicture(0);
  ASSERT_EQ(Actual.size(), 9u);
  // Nothing but black and untouched pixels, the outermost ring untouched.
  for (int Y = 0; Y < 9; ++Y) {
    SCOPED_TRACE(Y);
    // npos means the row has no '?', so no pixel took a colour other than white or black.
    EXPECT_EQ(Actual[Y].find('?'), std::string::npos);
    EXPECT_EQ(Actual[Y][0], '.');
    EXPECT_EQ(Actual[Y][8], '.');
  }
  EXPECT_EQ(Actual[0], ".........");
  EXPECT_EQ(Actual[8], ".........");
  // An O: a closed ring around an open centre, the same seen from all four sides.
  EXPECT_EQ(Actual[4][4], '.');
  EXPECT_EQ(Actual[1][4], '#');
  EXPECT_EQ(Actual[7][4], '#');
  EXPECT_EQ(Actual[4][1], '#');
  EXPECT_EQ(Actual[4][7], '#');
  for (int Y = 0; Y < 9; ++Y) {
    // Comparing each row with its reverse checks left–right symmetry. The next check, row Y
    // against row 8 − Y, checks top–bottom symmetry. Together with the four '#' cells above, this
    // describes a closed ring.
    EXPECT_EQ(Actual[Y], std::string(Actual[Y].rbegin(), Actual[Y].rend())) << "row " << Y;
    EXPECT_EQ(Actual[Y], Actual[8 - Y]) << "row " << Y;
  }
  // Index 0 must not draw the television glyph.
  EXPECT_NE(Actual, IconPicture(1));
}

struct TPlacementCase {
  const char* Name;
  int X, Y;
  // The television is 9 x 9 but the surface is 8 x 6. Glyph pixel (gx, gy) lands at (X + gx, Y +
  // gy), and anything outside the surface is dropped. Transparent glyph pixels leave the green in
  // place.
  TPicture Expected;  // 8 x 6 green surface: '#' black, 'g' untouched green
};

void PrintTo(const TPlacementCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class TelevisionPlacement : public testing::TestWithParam<TPlacementCase> {};

TEST_P(TelevisionPlacement, DrawsThroughTheMaskAndClips) {
  const TPlacementCase& Case = GetParam();
  // For NegativePosition (-3, -2), surface row 3 shows glyph row 5 from glyph column 3 on. That
  // gives "####." from the glyph, and then "ggg" for the three columns that fall past the glyph's
  // end.
  TDirectDrawSurface Surface(8, 6);
  Surface.Fill(0x00FF00);
  MakeOrvelaIcons().Draw(Surface.Canvas(), Case.X, Case.Y, 1);
  EXPECT_EQ(PictureOf(Surface.Image(), {{Green, 'g'}, {Black, '#'}}), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    OrvelaIcons, TelevisionPlacement,
    testing::Values(
        TPlacementCase{"AtTheOrigin",
                       0,
                       0,
                       {"gggggggg", "g#######", "g#ggggg#", "g#ggggg#", "g#ggggg#", "g#######"}},
        TPlacementCase{"NegativePosition",
                       -3,
                       -2,
                       {"gggg#ggg", "gggg#ggg", "gggg#ggg", "#####ggg", "g#gggggg", "g#gggggg"}},
        TPlacementCase{"PastTheBottomRight",
                       4,
                       2,
                       {"gggggggg", "gggggggg", "gggggggg", "ggggg###", "ggggg#gg", "ggggg#gg"}},
        TPlacementCase{"FarOutside", -100, 50, TPicture(6, "gggggggg")}),
    [](const testing::TestParamInfo<TPlacementCase>& Info) {
      // The case name becomes the test's name suffix.
      return std::string(Info.param.Name);
    });

TEST(ImageList, IndexOutsideTheListDrawsNothing) {
  const TImageList Icons = MakeOrvelaIcons();
  // The indices tried are one below the list, exactly one past its end, and far past it.
  for (int Index : {-1, 3, 100}) {
    SCOPED_TRACE(Index);
    TDirectDrawSurface Surface(9, 9);
    Surface.Fill(0xFFFFFF);
    Icons.Draw(Surface.Canvas(), 0, 0, Index);
    // The legend has only white, so any pixel Draw changed shows up as '?'.
    EXPECT_EQ(PictureOf(Surface.Image(), {{White, '.'}}), TPicture(9, "........."));
  }
}

TEST(ImageList, VisiblePixelsTakeTheImagesColourOverWhatWasThere) {
  // A 3 x 2 image of three colours whose mask shows the left and right column only.
  platform::TBitmapa Image(3, 2, platform::PixelRgb(255, 0, 0));
  // Image row 0 is red, black, red; row 1 is red, red, green. The mask is white (visible) only in
  // columns 0 and 2.
  Image.SetPixel(1, 0, platform::PixelRgb(0, 0, 0));
  Image.SetPixel(2, 1, platform::PixelRgb(0, 255, 0));
  platform::TBitmapa Mask(3, 2, platform::PixelRgb(0, 0, 0));
  for (int Y = 0; Y < 2; ++Y) {
    Mask.SetPixel(0, Y, platform::PixelRgb(255, 255, 255));
    Mask.SetPixel(2, Y, platform::PixelRgb(255, 255, 255));
  }
  TImageList List;
  List.Add(Image, Mask);

  TDirectDrawSurface Surface(5, 3);
  Surface.Fill(0xFFFFFF);
  auto& Canvas = Surface.Canvas();
  // The canvas is released before Draw. The test then expects Draw to leave it held again.
  Canvas.Release();
  // Drawn at (1, 1): surface (1, 1) gets red, (2, 1) keeps white because the black middle pixel is
  // masked out, and (3, 1) gets red. Row 2 likewise gives red, white, green.
  List.Draw(Canvas, 1, 1, 0);
  EXPECT_TRUE(Canvas.Holding());
  EXPECT_EQ(PictureOf(Surface.Image(), {{White, '.'}, {Red, 'r'}, {Green, 'g'}, {Black, '#'}}),
            (TPicture{".....", ".r.r.", ".r.g."}));
}

TEST(OrvelaIcons, LaterIconsLieOverEarlierOnesOnlyWhereVisible) {
  TDirectDrawSurface Surface(9, 9);
  Surface.Fill(0xFF0000);
  const TImageList Icons = MakeOrvelaIcons();
  // The Z drawn second turns only its own mask's pixels black. Everywhere its mask is transparent,
  // the television's black and the red background both stay.
  Icons.Draw(Surface.Canvas(), 0, 0, 1);
  Icons.Draw(Surface.Canvas(), 0, 0, 2);
  // The union of both glyphs is black; everything else keeps its red.
  const TPicture Expected = {
      ".........", ".#######.", ".#....##.", ".#...###.", ".#..##.#.",
      ".#######.", "..###....", ".#######.", ".........",
  };
  EXPECT_EQ(PictureOf(Surface.Image(), {{Red, '.'}, {Black, '#'}}), Expected);
}

}  // namespace
