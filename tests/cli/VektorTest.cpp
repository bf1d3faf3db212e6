// orvela-cli render to SVG and PDF: the SVG rasterised at 100 % by librsvg gives the PNG's pixels,
// with a difference allowed only on the edges between colours that its antialiasing may blend;
// the PDF is a PDF of the picture's page size; the format follows the extension or --format.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "tests/cli/CliSpust.h"
#include "tests/support/PngDecode.h"

namespace {

using cli_test::PrectiSoubor;
using cli_test::Spust;
using cli_test::TBeh;
using cli_test::TSlozka;

// Joins the bare example name onto the directory the build passes in as ORVELA_EXAMPLES, so the
// tests read the same example levels from any working directory.
std::string Priklad(const std::string& Jmeno) {
  return std::string(ORVELA_EXAMPLES) + "/" + Jmeno;
}

// The pixel (X, Y) of Obraz lies on an edge: its 3 x 3 neighbourhood holds more than one colour.
bool NaHrane(const platform::TBitmapa& Obraz, int X, int Y) {
  // A neighbour outside the picture is skipped instead of counted, so the corner (0, 0) compares
  // itself and only 3 neighbours; the centre compared with itself never counts as a difference.
  const platform::TPixel Stred = Obraz.Pixel(X, Y);
  for (int DY = -1; DY <= 1; ++DY) {
    for (int DX = -1; DX <= 1; ++DX) {
      const int NX = X + DX;
      const int NY = Y + DY;
      if (NX >= 0 && NY >= 0 && NX < Obraz.Width() && NY < Obraz.Height() &&
          Obraz.Pixel(NX, NY) != Stred) {
        return true;
      }
    }
  }
  return false;
}

// Nazev names the test instance, Soubor is the example level, and Volby are the render options
// both runs share.
struct TPripad {
  const char* Nazev;
  const char* Soubor;
  std::vector<std::string> Volby;
};

class CliVektor : public ::testing::TestWithParam<TPripad> {};

// Renders one level twice with the same options, once to PNG and once to SVG, then rasterises the
// SVG with librsvg and compares the two bitmaps pixel by pixel.
TEST_P(CliVektor, SvgRasterisedAtFullSizeGivesThePngsPixels) {
  const TPripad& P = GetParam();
  TSlozka Slozka;
  const std::string Png = (Slozka / "obraz.png").string();
  const std::string Svg = (Slozka / "obraz.svg").string();
  const std::string ZeSvg = (Slozka / "ze_svg.png").string();
  std::vector<std::string> Argumenty = {"render", Priklad(P.Soubor)};
  Argumenty.insert(Argumenty.end(), P.Volby.begin(), P.Volby.end());
  // The two argument lists differ only in the -o target, so the format comes from the extension
  // alone.
  std::vector<std::string> NaPng = Argumenty;
  NaPng.insert(NaPng.end(), {"-o", Png});
  std::vector<std::string> NaSvg = Argumenty;
  NaSvg.insert(NaSvg.end(), {"-o", Svg});
  const TBeh BehPng = Spust(NaPng);
  const TBeh BehSvg = Spust(NaSvg);
  // Both runs must end with the same exit code and the same standard error, so the output format
  // changes nothing else in the run.
  ASSERT_EQ(BehPng.Kod, BehSvg.Kod) << BehSvg.Err;
  EXPECT_EQ(BehPng.Err, BehSvg.Err);

  const std::string Text = PrectiSoubor(Svg);
  // rfind with position 0 matches only at the start, so this checks for an XML prologue as the
  // file's very first bytes.
  ASSERT_EQ(Text.rfind("<?xml", 0), 0u) << Text.substr(0, 80);
  const testing_support::TPng PngSoubor = testing_support::DecodePng(PrectiSoubor(Png));
  ASSERT_EQ(PngSoubor.Error, "");
  const platform::TBitmapa& Ocekavany = PngSoubor.Obraz;
  // The document's size in CSS pixels, the PNG's.
  const std::regex Velikost(R"(<svg[^>]*width="(\d+)px" height="(\d+)px")");
  std::smatch M;
  ASSERT_TRUE(std::regex_search(Text, M, Velikost)) << Text.substr(0, 300);
  EXPECT_EQ(std::stoi(M[1]), Ocekavany.Width());
  EXPECT_EQ(std::stoi(M[2]), Ocekavany.Height());

  // librsvg parses the whole file and draws it at 96 dpi, one CSS pixel a pixel.
  const std::string Prikaz =
      std::string(ORVELA_RSVG) + " --background-color=white -o '" + ZeSvg + "' '" + Svg + "' 2>&1";
  // A nonzero status from the shell means the rasteriser failed; the white background gives a
  // colour to any pixel the SVG leaves transparent, so it can be compared with the PNG.
  ASSERT_EQ(std::system(Prikaz.c_str()), 0) << Prikaz;
  const testing_support::TPng SvgSoubor = testing_support::DecodePng(PrectiSoubor(ZeSvg));
  ASSERT_EQ(SvgSoubor.Error, "");
  const platform::TBitmapa& Nakresleny = SvgSoubor.Obraz;
  // The sizes must match before the loop, because both pictures are indexed with the PNG's width
  // and height.
  ASSERT_EQ(Nakresleny.Width(), Ocekavany.Width());
  ASSERT_EQ(Nakresleny.Height(), Ocekavany.Height());
  int Jinde = 0;
  int NaHranach = 0;
  // Each differing pixel is counted once: on an edge if the PNG shows a colour change around it,
  // elsewhere otherwise; only the second count fails the test.
  for (int Y = 0; Y < Ocekavany.Height(); ++Y) {
    for (int X = 0; X < Ocekavany.Width(); ++X) {
      if (Nakresleny.Pixel(X, Y) != Ocekavany.Pixel(X, Y)) {
        ++(NaHrane(Ocekavany, X, Y) ? NaHranach : Jinde);
      }
    }
  }
  EXPECT_EQ(Jinde, 0) << NaHranach << " differences on edges";
}

// The cases cover path, safe, spread, obstacle and route overlays, cropping, scaling and a level
// without a path, on several example levels.
INSTANTIATE_TEST_SUITE_P(
    Render, CliVektor,
    ::testing::Values(
        TPripad{"Opened", "labyrinth.txt", {}},
        TPripad{"PatrolsCropped", "scouts.txt", {"--path", "--crop"}},
        TPripad{"SafeStep", "scouts.txt", {"--safe", "--step", "3"}},
        TPripad{"ObstaclesScaled", "serpentine.txt", {"--obstacles", "--scale", "3"}},
        TPripad{"SpreadStep", "small.txt", {"--spread", "--step", "2", "--crop"}},
        TPripad{"NoPath", "no_path.txt", {"--path"}},
        TPripad{"RoutesOverPatrols", "scouts.txt", {"--path", "--routes"}},
        TPripad{"RoutesCroppedScaled", "scouts.txt", {"--routes", "--crop", "--scale", "2"}}),
    [](const ::testing::TestParamInfo<TPripad>& Info) { return std::string(Info.param.Nazev); });

// The page size of a one-page PDF, in points, from its MediaBox.
std::vector<double> Stranka(const std::string& Pdf) {
  // The box must start at 0 0; the two captured sizes may be fractional, as in 90.75.
  const std::regex MediaBox(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
  std::smatch M;
  if (!std::regex_search(Pdf, M, MediaBox)) {
    // No MediaBox gives an empty vector, which never equals the expected pair, so the check fails.
    return {};
  }
  return {std::stod(M[1]), std::stod(M[2])};
}

TEST(CliVektorPdf, PdfHasItsHeaderAndThePicturesPageSize) {
  TSlozka Slozka;
  struct TStranka {
    std::vector<std::string> Volby;
    double Sirka;
    double Vyska;
  };
  // small.txt is 12 x 7 cells: cropped, 121 x 71 pixels; each pixel 3/4 of a point.
  const TStranka Stranky[] = {
      {{}, 615, 615}, {{"--crop"}, 90.75, 53.25}, {{"--crop", "--scale", "4"}, 363, 213}};
  // Each size is the picture's pixels times 0.75: cropped 121 x 71 gives 90.75 x 53.25, scaled by
  // 4 it is 484 x 284, so 363 x 213, and 615 means 820 pixels uncropped. Quarters are exact in
  // binary, so an exact double comparison works.
  for (const TStranka& S : Stranky) {
    // All three passes write the same path, so each run overwrites the one before.
    const std::string Pdf = (Slozka / "obraz.pdf").string();
    std::vector<std::string> Argumenty = {"render", Priklad("small.txt"), "-o", Pdf};
    Argumenty.insert(Argumenty.end(), S.Volby.begin(), S.Volby.end());
    const TBeh Beh = Spust(Argumenty);
    ASSERT_EQ(Beh.Kod, 0) << Beh.Err;
    const std::string Bytes = PrectiSoubor(Pdf);
    // The test checks the PDF header, the end-of-file marker and a page tree with one page.
    EXPECT_EQ(Bytes.rfind("%PDF-1.", 0), 0u);
    EXPECT_NE(Bytes.find("%%EOF"), std::string::npos);
    EXPECT_NE(Bytes.find("/Count 1"), std::string::npos);
    EXPECT_EQ(Stranka(Bytes), (std::vector<double>{S.Sirka, S.Vyska})) << S.Volby.size();
  }
}

TEST(CliVektorFormat, ExtensionChoosesTheFormatUnlessFormatIsGiven) {
  TSlozka Slozka;
  struct TVolba {
    const char* Jmeno;
    std::vector<std::string> Volby;
    const char* Zacatek;
  };
  // The extension is matched regardless of case (".SVG", ".Pdf"); an unknown extension or none
  // falls back to PNG; --format overrides the extension either way.
  const TVolba Volby[] = {{"a.SVG", {}, "<?xml"},
                          {"a.Pdf", {}, "%PDF-"},
                          {"a.obraz", {}, "\x89PNG"},
                          {"a.svg", {"--format", "png"}, "\x89PNG"},
                          {"a.png", {"--format", "pdf"}, "%PDF-"},
                          {"a", {"--format", "svg"}, "<?xml"}};
  for (const TVolba& V : Volby) {
    const std::string Vystup = (Slozka / V.Jmeno).string();
    std::vector<std::string> Argumenty = {"render", Priklad("small.txt"), "-o", Vystup};
    Argumenty.insert(Argumenty.end(), V.Volby.begin(), V.Volby.end());
    const TBeh Beh = Spust(Argumenty);
    ASSERT_EQ(Beh.Kod, 0) << V.Jmeno << ": " << Beh.Err;
    EXPECT_EQ(PrectiSoubor(Vystup).rfind(V.Zacatek, 0), 0u) << V.Jmeno;
    // The file is removed once checked, so the folder holds only the current case's output.
    std::filesystem::remove(Vystup);
  }
  // An unknown --format value ends with exit code 2 and lists the allowed values, and the test
  // expects the output file not to exist afterwards.
  const TBeh Chybny =
      Spust({"render", Priklad("small.txt"), "--format", "gif", "-o", (Slozka / "a").string()});
  EXPECT_EQ(Chybny.Kod, 2);
  EXPECT_NE(Chybny.Err.find("musi byt jedno z: png, svg, pdf"), std::string::npos) << Chybny.Err;
  EXPECT_FALSE(std::filesystem::exists(Slozka / "a"));
  EXPECT_NE(Spust({"render", "--help"}).Out.find("--format"), std::string::npos);
}

}  // namespace
