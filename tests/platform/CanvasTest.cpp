// The surface's fill and its canvas: exact pixels of lines and rectangles, clipping, the hold.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/graphics/Surface.h"
#include "tests/platform/PixelPicture.h"

namespace {

using platform::TDirectDrawSurface;
using platform_test::Black;
using platform_test::PictureOf;
using platform_test::Red;
using platform_test::TPicture;
using platform_test::White;

// A new surface is all black, with a stride in pixels equal to its width, so its rows have no
// padding.
TEST(Surface, IsBlackRgb32WhenMade) {
  TDirectDrawSurface Surface(7, 5);
  ASSERT_EQ(Surface.Image().Stride(), 7);
  EXPECT_EQ(Surface.Width(), 7);
  EXPECT_EQ(Surface.Height(), 5);
  EXPECT_EQ(PictureOf(Surface.Image(), {{Black, '#'}}), TPicture(5, std::string(7, '#')));
}

TEST(Surface, FillSetsEveryPixelToTheOpaqueValue) {
  struct TCase {
    std::uint32_t Value;
    platform::TPixel Pixel;
  };
  // Fill forces the top byte to 0xFF and keeps the low 24 bits, so 0x123456 is stored as
  // 0xFF123456.
  const TCase Cases[] = {
      {0xFFFFFF, 0xFFFFFFFFu},
      {0x123456, 0xFF123456u},
      {0x000000, 0xFF000000u},
      {0xAB00FF00, 0xFF00FF00u},  // only the low 24 bits are the colour
  };
  TDirectDrawSurface Surface(6, 4);
  for (const TCase& Case : Cases) {
    // The trace prints the value in hex, so a failure names the case as it is written in the
    // table.
    SCOPED_TRACE(testing::Message() << std::hex << Case.Value);
    // One surface is refilled for every case, so each fill must overwrite all of the previous one.
    Surface.Fill(Case.Value);
    EXPECT_EQ(PictureOf(Surface.Image(), {{Case.Pixel, '*'}}), TPicture(4, std::string(6, '*')));
  }
}

// ---- lines

struct TLineCase {
  const char* Name;
  std::vector<std::pair<int, int>> Points;  // MoveTo the first, LineTo each further one
  TPicture Expected;                        // 12 x 8, '#' black over white
};

// gtest prints only the case name for a parameter in failure messages; the rectangle cases below
// do the same.
void PrintTo(const TLineCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class LineTo : public testing::TestWithParam<TLineCase> {};

TEST_P(LineTo, CoversExactlyThePixelsWithoutTheEndPoint) {
  const TLineCase& Case = GetParam();
  TDirectDrawSurface Surface(12, 8);
  // A white ground, so every pixel the line touches shows as '#'.
  Surface.Fill(0xFFFFFF);
  auto& Canvas = Surface.Canvas();
  Canvas.SetPenColor(platform::TBarva(0, 0, 0));
  // MoveTo only sets the start; each LineTo then draws from where the previous one ended.
  Canvas.MoveTo(Case.Points.front().first, Case.Points.front().second);
  for (std::size_t I = 1; I < Case.Points.size(); ++I) {
    Canvas.LineTo(Case.Points[I].first, Case.Points[I].second);
  }
  EXPECT_EQ(PictureOf(Surface.Image(), {{White, '.'}, {Black, '#'}}), Case.Expected);
}

// The expectation for lines that leave every pixel white: a zero-length line, whose only pixel is
// its left-out end, and lines wholly outside the surface, such as row -1 or column 12.
const TPicture Empty(8, "............");

// Each line draws its start pixel and leaves out its end, whichever way it runs: (1,2) to (5,2)
// covers x 1 to 4, while (5,2) to (1,2) covers x 5 to 2. An end just past the edge, (12,0) on the
// 12-wide surface, thus fills the whole row. Clipping keeps the pixels of the unclipped line:
// (-2,-2) to (10,10) draws (0,0) to (7,7), as does a diagonal from near INT_MIN. In the polyline
// each segment's end is the next one's start, so only the last end, (1,4), stays white.
INSTANTIATE_TEST_SUITE_P(
    Canvas, LineTo,
    testing::Values(TLineCase{"RightwardsHorizontal",
                              {{1, 2}, {5, 2}},
                              {"............", "............", ".####.......", "............",
                               "............", "............", "............", "............"}},
                    TLineCase{"LeftwardsHorizontal",
                              {{5, 2}, {1, 2}},
                              {"............", "............", "..####......", "............",
                               "............", "............", "............", "............"}},
                    TLineCase{"DownwardsVertical",
                              {{3, 1}, {3, 4}},
                              {"............", "...#........", "...#........", "...#........",
                               "............", "............", "............", "............"}},
                    TLineCase{"UpwardsVertical",
                              {{3, 4}, {3, 1}},
                              {"............", "............", "...#........", "...#........",
                               "...#........", "............", "............", "............"}},
                    TLineCase{"ZeroLength", {{3, 3}, {3, 3}}, Empty},
                    TLineCase{"LengthOne",
                              {{3, 3}, {4, 3}},
                              {"............", "............", "............", "...#........",
                               "............", "............", "............", "............"}},
                    TLineCase{"EndOnTheRightEdgeCoversTheWholeRow",
                              {{0, 0}, {12, 0}},
                              {"############", "............", "............", "............",
                               "............", "............", "............", "............"}},
                    TLineCase{"EndOnTheBottomEdgeCoversTheWholeColumn",
                              {{11, 0}, {11, 8}},
                              {"...........#", "...........#", "...........#", "...........#",
                               "...........#", "...........#", "...........#", "...........#"}},
                    TLineCase{"ClippedAtTheLeft",
                              {{-3, 1}, {2, 1}},
                              {"............", "##..........", "............", "............",
                               "............", "............", "............", "............"}},
                    TLineCase{"ClippedAtTheRight",
                              {{9, 1}, {15, 1}},
                              {"............", ".........###", "............", "............",
                               "............", "............", "............", "............"}},
                    TLineCase{"ClippedAtTheTop",
                              {{2, 6}, {2, -4}},
                              {"..#.........", "..#.........", "..#.........", "..#.........",
                               "..#.........", "..#.........", "..#.........", "............"}},
                    TLineCase{"AcrossTheWholeRowFromFarOutside",
                              {{INT_MIN, 5}, {INT_MAX, 5}},
                              {"............", "............", "............", "............",
                               "............", "############", "............", "............"}},
                    TLineCase{"AboveTheSurface", {{0, -1}, {12, -1}}, Empty},
                    TLineCase{"RightOfTheSurface", {{12, 0}, {12, 8}}, Empty},
                    TLineCase{"FullyOutsideDiagonal", {{-9, 2}, {-1, 7}}, Empty},
                    TLineCase{"Diagonal",
                              {{0, 0}, {4, 4}},
                              {"#...........", ".#..........", "..#.........", "...#........",
                               "............", "............", "............", "............"}},
                    TLineCase{"DiagonalBackwards",
                              {{4, 4}, {0, 0}},
                              {"............", ".#..........", "..#.........", "...#........",
                               "....#.......", "............", "............", "............"}},
                    TLineCase{"Steep",
                              {{0, 0}, {2, 6}},
                              {"#...........", "#...........", ".#..........", ".#..........",
                               ".#..........", "..#.........", "............", "............"}},
                    TLineCase{"ShallowUpwards",
                              {{0, 7}, {6, 5}},
                              {"............", "............", "............", "............",
                               "............", ".....#......", "..###.......", "##.........."}},
                    TLineCase{"DiagonalClippedAtBothEnds",
                              {{-2, -2}, {10, 10}},
                              {"#...........", ".#..........", "..#.........", "...#........",
                               "....#.......", ".....#......", "......#.....", ".......#...."}},
                    TLineCase{"DiagonalFromFarOutside",
                              {{INT_MIN + 1, INT_MIN + 1}, {INT_MAX, INT_MAX}},
                              {"#...........", ".#..........", "..#.........", "...#........",
                               "....#.......", ".....#......", "......#.....", ".......#...."}},
                    TLineCase{"PolylineContinuesFromTheLastEnd",
                              {{1, 1}, {5, 1}, {5, 4}, {1, 4}},
                              {"............", ".#####......", ".....#......", ".....#......",
                               "..####......", "............", "............", "............"}}),
    [](const testing::TestParamInfo<TLineCase>& Info) { return std::string(Info.param.Name); });

// ---- rectangles

struct TRectangleCase {
  const char* Name;
  // X2 and Y2 lie one past the last covered pixel: (2,1) to (6,4) covers x 2 to 5 and y 1 to 3.
  int X1, Y1, X2, Y2;
  TPicture Expected;  // 10 x 6: '.' untouched white, 'P' pen (black), 'B' brush (red)
};

void PrintTo(const TRectangleCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class Rectangle : public testing::TestWithParam<TRectangleCase> {};

TEST_P(Rectangle, OutlineInPenInteriorInBrushRightAndBottomLeftOut) {
  const TRectangleCase& Case = GetParam();
  TDirectDrawSurface Surface(10, 6);
  Surface.Fill(0xFFFFFF);
  auto& Canvas = Surface.Canvas();
  Canvas.SetPenColor(platform::TBarva(0, 0, 0));
  Canvas.SetBrushColor(platform::TBarva(255, 0, 0));
  Canvas.Rectangle(Case.X1, Case.Y1, Case.X2, Case.Y2);
  EXPECT_EQ(PictureOf(Surface.Image(), {{White, '.'}, {Black, 'P'}, {Red, 'B'}}), Case.Expected);
}

// The expectation for rectangles that draw nothing: zero width or height, corners given in reverse
// order, or a rectangle wholly outside the 10 x 6 surface.
const TPicture Untouched(6, "..........");

// FourByThree's 4 x 3 pixels leave a 2 x 1 brush interior, while a rectangle one pixel wide or two
// high has no interior and is all pen. Clipping does not move the edges:
// ClippedTopLeftHidesThoseEdges covers -2 to 2, so its left and top edges fall outside and only
// its right column and bottom row show in pen. A rectangle larger than the surface therefore shows
// only brush.
INSTANTIATE_TEST_SUITE_P(Canvas, Rectangle,
                         testing::Values(TRectangleCase{"FourByThree",
                                                        2,
                                                        1,
                                                        6,
                                                        4,
                                                        {"..........", "..PPPP....", "..PBBP....",
                                                         "..PPPP....", "..........", ".........."}},
                                         TRectangleCase{"FiveByFive",
                                                        0,
                                                        0,
                                                        5,
                                                        5,
                                                        {"PPPPP.....", "PBBBP.....", "PBBBP.....",
                                                         "PBBBP.....", "PPPPP.....", ".........."}},
                                         TRectangleCase{"OneWide",
                                                        3,
                                                        1,
                                                        4,
                                                        5,
                                                        {"..........", "...P......", "...P......",
                                                         "...P......", "...P......", ".........."}},
                                         TRectangleCase{"TwoHigh",
                                                        1,
                                                        2,
                                                        5,
                                                        4,
                                                        {"..........", "..........", ".PPPP.....",
                                                         ".PPPP.....", "..........", ".........."}},
                                         TRectangleCase{"EmptyWidth", 3, 1, 3, 5, Untouched},
                                         TRectangleCase{"EmptyHeight", 1, 2, 6, 2, Untouched},
                                         TRectangleCase{"Inverted", 6, 4, 2, 1, Untouched},
                                         TRectangleCase{"ClippedTopLeftHidesThoseEdges",
                                                        -2,
                                                        -2,
                                                        3,
                                                        3,
                                                        {"BBP.......", "BBP.......", "PPP.......",
                                                         "..........", "..........", ".........."}},
                                         TRectangleCase{"ClippedBottomRightHidesThoseEdges",
                                                        7,
                                                        3,
                                                        13,
                                                        9,
                                                        {"..........", "..........", "..........",
                                                         ".......PPP", ".......PBB", ".......PBB"}},
                                         TRectangleCase{"LargerThanTheSurfaceIsAllInterior",
                                                        -1,
                                                        -1,
                                                        11,
                                                        7,
                                                        {"BBBBBBBBBB", "BBBBBBBBBB", "BBBBBBBBBB",
                                                         "BBBBBBBBBB", "BBBBBBBBBB", "BBBBBBBBBB"}},
                                         TRectangleCase{"ExactlyTheSurface",
                                                        0,
                                                        0,
                                                        10,
                                                        6,
                                                        {"PPPPPPPPPP", "PBBBBBBBBP", "PBBBBBBBBP",
                                                         "PBBBBBBBBP", "PBBBBBBBBP", "PPPPPPPPPP"}},
                                         TRectangleCase{"FullyOutside", 10, 0, 14, 6, Untouched},
                                         TRectangleCase{"FarOutsideCoordinates", INT_MIN, INT_MIN,
                                                        INT_MAX, 0, Untouched}),
                         [](const testing::TestParamInfo<TRectangleCase>& Info) {
                           return std::string(Info.param.Name);
                         });

TEST(Canvas, WallSquareWithPenEqualToBrushIsOneSolidNineByNine) {
  TDirectDrawSurface Surface(12, 12);
  Surface.Fill(0xFFFFFF);
  auto& Canvas = Surface.Canvas();
  Canvas.SetPenColor(platform::TBarva(255, 0, 0));
  Canvas.SetBrushColor(platform::TBarva(255, 0, 0));
  // (1,1) to (10,10) covers x and y from 1 to 9, nine pixels each way. With pen and brush equal,
  // outline and interior merge into one solid square.
  Canvas.Rectangle(1, 1, 10, 10);
  TPicture Expected(12, "............");
  for (int Y = 1; Y <= 9; ++Y) {
    Expected[Y] = ".#########..";
  }
  EXPECT_EQ(PictureOf(Surface.Image(), {{White, '.'}, {Red, '#'}}), Expected);
}

// Long spans are written in blocks: every length, from every start, covers its pixels and no
// others, as a line (the first row) and as a one-colour rectangle (the second).
TEST(Canvas, SpansOfEveryLengthCoverExactlyTheirPixels) {
  // The surface is 48 pixels wide, so the longest span, start 9 plus length 37, still ends inside
  // the row.
  TDirectDrawSurface Surface(48, 3);
  auto& Canvas = Surface.Canvas();
  for (int Start = 0; Start < 10; ++Start) {
    for (int Length = 0; Length <= 37; ++Length) {
      SCOPED_TRACE(testing::Message() << "start " << Start << ", length " << Length);
      Surface.Fill(0xFFFFFF);
      Canvas.SetPenColor(platform::TBarva(0, 0, 0));
      Canvas.MoveTo(Start, 0);
      // A line of this length covers exactly Length pixels, since its end is left out.
      Canvas.LineTo(Start + Length, 0);
      Canvas.SetPenColor(platform::TBarva(255, 0, 0));
      Canvas.SetBrushColor(platform::TBarva(255, 0, 0));
      // One row high, this covers row 1 from Start for Length pixels in red, whichever of pen or
      // brush paints it; a length of 0 covers nothing.
      Canvas.Rectangle(Start, 1, Start + Length, 2);
      std::string Line(48, '.');
      std::string Area(48, '.');
      // string::replace(pos, count, n, ch) swaps Length characters for Length marks, which builds
      // the expected row; the third row stays white.
      Line.replace(Start, Length, Length, '#');
      Area.replace(Start, Length, Length, 'R');
      EXPECT_EQ(PictureOf(Surface.Image(), {{White, '.'}, {Black, '#'}, {Red, 'R'}}),
                (TPicture{Line, Area, std::string(48, '.')}));
    }
  }
}

TEST(Canvas, ColoursAreWrittenOpaqueAndExact) {
  TDirectDrawSurface Surface(4, 1);
  auto& Canvas = Surface.Canvas();
  Canvas.SetPenColor(platform::TBarva(0, 255, 255));
  Canvas.MoveTo(0, 0);
  Canvas.LineTo(2, 0);
  Canvas.SetPenColor(platform::TBarva(128, 0, 0));  // written opaque, not blended
  // Continues from (2,0), where the first line ended, so pixels 2 and 3 take the second colour.
  Canvas.LineTo(4, 0);
  // TBarva(r, g, b) is stored as 0xFFRRGGBB: (0, 255, 255) gives 0xFF00FFFF and (128, 0, 0) gives
  // 0xFF800000.
  EXPECT_EQ(Surface.Image().Pixel(0, 0), 0xFF00FFFFu);
  EXPECT_EQ(Surface.Image().Pixel(1, 0), 0xFF00FFFFu);
  EXPECT_EQ(Surface.Image().Pixel(2, 0), 0xFF800000u);
  EXPECT_EQ(Surface.Image().Pixel(3, 0), 0xFF800000u);
}

// ---- the canvas and its hold

TEST(Canvas, IsMadeOnceAndReused) {
  TDirectDrawSurface Surface(4, 4);
  auto* First = &Surface.Canvas();
  EXPECT_EQ(&Surface.Canvas(), First);
  // Drawing after a Release uses the same canvas object, and the surface goes on handing out that
  // object.
  First->Release();
  First->LineTo(2, 0);
  EXPECT_EQ(&Surface.Canvas(), First);
}

TEST(Canvas, DrawingTakesAHoldAndReleaseEndsIt) {
  TDirectDrawSurface Surface(4, 4);
  auto& Canvas = Surface.Canvas();
  // A fresh canvas holds nothing and has counted no releases.
  EXPECT_FALSE(Canvas.Holding());
  EXPECT_EQ(Canvas.Releases(), 0);

  struct TStep {
    const char* Name;
    void (*Draw)(platform::TDirectDrawSurfaceCanvas&);
  };
  // Each step takes the hold, even a bare Target call and a zero-size rectangle that draws
  // nothing.
  const TStep Steps[] = {
      {"LineTo", [](platform::TDirectDrawSurfaceCanvas& C) { C.LineTo(3, 3); }},
      {"Rectangle", [](platform::TDirectDrawSurfaceCanvas& C) { C.Rectangle(0, 0, 2, 2); }},
      {"Target", [](platform::TDirectDrawSurfaceCanvas& C) { C.Target(); }},
      {"EmptyRectangle", [](platform::TDirectDrawSurfaceCanvas& C) { C.Rectangle(2, 2, 2, 2); }},
  };
  int Released = 0;
  for (const TStep& Step : Steps) {
    SCOPED_TRACE(Step.Name);
    Step.Draw(Canvas);
    EXPECT_TRUE(Canvas.Holding());
    Canvas.Release();
    ++Released;
    EXPECT_FALSE(Canvas.Holding());
    // Every Release adds one to the count, so after the k-th step the count is k.
    EXPECT_EQ(Canvas.Releases(), Released);
  }
}

TEST(Canvas, SettingColoursAndMovingDrawNothing) {
  TDirectDrawSurface Surface(4, 4);
  Surface.Fill(0xFFFFFF);
  auto& Canvas = Surface.Canvas();
  Canvas.SetPenColor(platform::TBarva(0, 0, 0));
  Canvas.SetBrushColor(platform::TBarva(0, 0, 0));
  Canvas.MoveTo(1, 1);
  // Nothing above touches a pixel: setting colours and MoveTo leave the white fill intact.
  EXPECT_EQ(PictureOf(Surface.Image(), {{White, '.'}}), TPicture(4, "...."));
}

TEST(Canvas, FollowsTheSurfaceImageWhenItIsReplaced) {
  TDirectDrawSurface Surface(20, 20);
  auto& Canvas = Surface.Canvas();
  Canvas.SetPenColor(platform::TBarva(0, 0, 0));
  Canvas.SetBrushColor(platform::TBarva(255, 0, 0));
  // This first rectangle fills the old 20 x 20 image, which the assignment below throws away.
  Canvas.Rectangle(0, 0, 20, 20);
  // A smaller image in place of the old one: drawing is clipped to it.
  Surface.Pixels() = platform::TBitmapa(5, 4, White);
  // Over the 5 x 4 image, the rectangle's right and bottom edges at 19 fall outside, so only its
  // left column and top row show in pen around the brush.
  Canvas.Rectangle(0, 0, 20, 20);
  // The line along row 3 then paints the bottom row in pen; without it, that row would show brush.
  Canvas.MoveTo(0, 3);
  Canvas.LineTo(30, 3);
  EXPECT_EQ(PictureOf(Surface.Image(), {{Black, 'P'}, {Red, 'B'}}),
            (TPicture{"PPPPP", "PBBBB", "PBBBB", "PPPPP"}));
}

TEST(Canvas, DrawingDoesNotChangeACopyOfTheImage) {
  TDirectDrawSurface Surface(6, 6);
  auto& Canvas = Surface.Canvas();
  Canvas.SetPenColor(platform::TBarva(255, 0, 0));
  Canvas.Rectangle(0, 0, 2, 2);  // the canvas holds the unshared pixels
  const platform::TBitmapa Copy = Surface.Image();
  const platform::TBitmapa Before = Copy;
  Canvas.Rectangle(2, 2, 6, 6);
  Canvas.MoveTo(0, 5);
  Canvas.LineTo(6, 0);
  // The copy keeps what it had while the surface's own image changed.
  EXPECT_EQ(Copy, Before);
  EXPECT_NE(Surface.Image(), Before);
}

TEST(Canvas, TargetIsTheSurfacesOwnPixels) {
  TDirectDrawSurface Surface(4, 4);
  // Pixels set through Target show in the surface's image, so Target gives the surface's pixels
  // themselves rather than a copy.
  Surface.Canvas().Target().SetPixel(2, 3, platform::PixelRgb(1, 2, 3));
  EXPECT_EQ(Surface.Image().Pixel(2, 3), platform::PixelRgb(1, 2, 3));
}

// A surface over a part of a larger picture (the window's image, for one): it draws, fills and
// clips within that part alone, the pixels between its rows stay as they were, and a copy of it
// has pixels of its own.
TEST(Canvas, OverForeignPixelsDrawsWithinThemAlone) {
  platform::TBitmapa Velky(9, 6, White);
  // The surface covers the 5 x 4 block of Velky starting at column 2 of row 1 and steps its rows
  // by Velky's stride of 9. Columns 0, 1, 7 and 8, and rows 0 and 5, lie outside it.
  TDirectDrawSurface Surface(platform::TBitmapa::Over(Velky.Row(1) + 2, 5, 4, Velky.Stride()));
  EXPECT_FALSE(Surface.Image().OwnsPixels());
  EXPECT_EQ(Surface.Width(), 5);
  EXPECT_EQ(Surface.Height(), 4);
  // The fill blackens only columns 2 to 6 of Velky's rows 1 to 4.
  Surface.Fill(0x000000);
  auto& Canvas = Surface.Canvas();
  Canvas.SetPenColor(platform::TBarva(255, 0, 0));
  Canvas.SetBrushColor(platform::TBarva(255, 0, 0));
  // Clipped to the surface, the rectangle covers its x 3 to 4 and y 2 to 3, which are Velky's x 5
  // to 6 and y 3 to 4, all red since pen and brush match. The line covers the surface's row 0,
  // which is Velky's row 1 from x 2 to 6.
  Canvas.Rectangle(3, 2, 40, 40);
  Canvas.MoveTo(-5, 0);
  Canvas.LineTo(50, 0);
  Canvas.Release();
  EXPECT_EQ(
      PictureOf(Velky, {{White, '.'}, {Black, '#'}, {Red, 'R'}}),
      (TPicture{".........", "..RRRRR..", "..#####..", "..###RR..", "..###RR..", "........."}));

  platform::TBitmapa Kopie = Surface.Image();
  EXPECT_TRUE(Kopie.OwnsPixels());
  // The copy owns packed pixels: its stride is its width of 5, not Velky's 9.
  EXPECT_EQ(Kopie.Stride(), 5);
  EXPECT_EQ(Kopie, Surface.Image());
  Kopie.Fill(platform::PixelRgb(0, 0, 255));
  EXPECT_EQ(Velky.Pixel(2, 2), Black) << "a copy's fill leaves the foreign pixels alone";
  // A move keeps the pixels where they are.
  platform::TBitmapa Presun = std::move(Surface.Pixels());
  // The moved-to image points at the same foreign pixels, Velky's row 1 at column 2, and the
  // surface is left with a null image.
  EXPECT_EQ(Presun.Data(), Velky.Row(1) + 2);
  EXPECT_TRUE(Surface.Image().IsNull());
}

}  // namespace
