// orvela-cli thumbnail run as a program: the picture fits the size asked for, at the largest
// whole cell pitch that fits, each cell's pixels taken from that cell of render --crop's picture;
// the failures write nothing; and the installed thumbnailer's command line runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/CliSpust.h"
#include "tests/support/PngDecode.h"

namespace {

using cli_test::Spust;
using cli_test::TBeh;
using cli_test::TSlozka;

std::string Priklad(const std::string& Jmeno) {
  return std::string(ORVELA_EXAMPLES "/") + Jmeno;
}

platform::TBitmapa Nacti(const cli_test::fs::path& P) {
  const testing_support::TPng Png = testing_support::DecodePng(cli_test::PrectiSoubor(P));
  EXPECT_EQ(Png.Error, "");
  return Png.Obraz;
}

// render --crop's picture of the file: the drawn area at the pitch of 10.
platform::TBitmapa Plocha(const std::string& Soubor, const TSlozka& Slozka) {
  const TBeh Beh = Spust({"render", Soubor, "--crop", "-o", (Slozka / "plocha.png").string()});
  EXPECT_EQ(Beh.Kod, 0) << Beh.Err;
  return Nacti(Slozka / "plocha.png");
}

// The colours of cell (X, Y)'s 9 x 9 square in a picture at the pitch of 10.
std::set<platform::TPixel> BarvyCtverce(const platform::TBitmapa& Obraz, int X, int Y) {
  std::set<platform::TPixel> Barvy;
  for (int y = 10 * Y + 1; y < 10 * Y + 10; ++y) {
    for (int x = 10 * X + 1; x < 10 * X + 10; ++x) {
      Barvy.insert(Obraz.Pixel(x, y));
    }
  }
  return Barvy;
}

struct TNahled {
  const char* Nazev;
  const char* Soubor;
  int Velikost;
  int Sirka, Vyska;  // of the thumbnail
  int Roztec;        // its cell pitch: 10 k for k times the drawn area, 0 below one pixel a cell
};

void PrintTo(const TNahled& N, std::ostream* Out) {
  *Out << N.Nazev;
}

class CliThumbnail : public ::testing::TestWithParam<TNahled> {};

TEST_P(CliThumbnail, FitsTheSizeAtTheLargestWholePitchWithEachCellsOwnPixels) {
  const TNahled& N = GetParam();
  TSlozka Slozka;
  const std::string Vystup = (Slozka / "nahled.png").string();
  const TBeh Beh = Spust({"thumbnail", Priklad(N.Soubor), Vystup, std::to_string(N.Velikost)});
  ASSERT_EQ(Beh.Kod, 0) << Beh.Err;
  EXPECT_EQ(Beh.Out, "");
  EXPECT_EQ(Beh.Err, "");
  const platform::TBitmapa Nahled = Nacti(Vystup);
  ASSERT_FALSE(Nahled.IsNull());
  EXPECT_EQ(Nahled.Width(), N.Sirka);
  EXPECT_EQ(Nahled.Height(), N.Vyska);
  EXPECT_LE(std::max(Nahled.Width(), Nahled.Height()), N.Velikost);

  const platform::TBitmapa P = Plocha(Priklad(N.Soubor), Slozka);
  const int W = (P.Width() - 1) / 10;
  const int H = (P.Height() - 1) / 10;
  if (N.Roztec >= 10) {
    // The drawn area itself, each pixel a square of k x k.
    const int K = N.Roztec / 10;
    ASSERT_EQ(Nahled.Width(), P.Width() * K);
    ASSERT_EQ(Nahled.Height(), P.Height() * K);
    for (int y = 0; y < Nahled.Height(); ++y) {
      for (int x = 0; x < Nahled.Width(); ++x) {
        ASSERT_EQ(Nahled.Pixel(x, y), P.Pixel(x / K, y / K)) << x << ", " << y;
      }
    }
  } else if (N.Roztec >= 2) {
    // Every cell's grid lines at its start, its other pixels taken from its own square: each
    // pixel a colour of that part of that cell in the drawn area.
    ASSERT_EQ(Nahled.Width(), N.Roztec * W + 1);
    ASSERT_EQ(Nahled.Height(), N.Roztec * H + 1);
    for (int y = 0; y < Nahled.Height(); ++y) {
      for (int x = 0; x < Nahled.Width(); ++x) {
        const int X = x / N.Roztec;
        const int Y = y / N.Roztec;
        std::set<platform::TPixel> Mozne;
        if (x % N.Roztec == 0 && y % N.Roztec == 0) {
          Mozne.insert(P.Pixel(10 * X, 10 * Y));
        } else if (x % N.Roztec == 0) {
          for (int I = 1; I < 10; ++I) {
            Mozne.insert(P.Pixel(10 * X, 10 * Y + I));
          }
        } else if (y % N.Roztec == 0) {
          for (int I = 1; I < 10; ++I) {
            Mozne.insert(P.Pixel(10 * X + I, 10 * Y));
          }
        } else {
          Mozne = BarvyCtverce(P, X, Y);
        }
        ASSERT_TRUE(Mozne.contains(Nahled.Pixel(x, y))) << x << ", " << y;
      }
    }
    EXPECT_EQ(Nahled.Pixel(N.Roztec, 1), platform::PixelRgb(0, 0, 0)) << "a grid line";
  } else {
    // One pixel a cell, or fewer: each a colour of the square of the cell under it.
    for (int y = 0; y < Nahled.Height(); ++y) {
      for (int x = 0; x < Nahled.Width(); ++x) {
        const int X = x * W / Nahled.Width();
        const int Y = y * H / Nahled.Height();
        ASSERT_TRUE(BarvyCtverce(P, X, Y).contains(Nahled.Pixel(x, y))) << x << ", " << y;
        if (N.Roztec == 1 && BarvyCtverce(P, X, Y).size() == 1) {
          ASSERT_EQ(Nahled.Pixel(x, y), P.Pixel(10 * X + 5, 10 * Y + 5));
        }
      }
    }
  }
}

// small.txt is 12 x 7 cells (121 x 71 pixels drawn), labyrinth.txt 41 x 31 (411 x 311),
// serpentine.txt 80 x 80 (801 x 801).
INSTANTIATE_TEST_SUITE_P(
    Sizes, CliThumbnail,
    ::testing::Values(TNahled{"ExactlyTheDrawnArea", "small.txt", 121, 121, 71, 10},
                      TNahled{"TwiceWhenItFits", "small.txt", 256, 242, 142, 20},
                      TNahled{"ThreeTimesWithScouts", "scouts.txt", 500, 483, 213, 30},
                      TNahled{"OnePixelShortGoesToPitch9", "small.txt", 120, 109, 64, 9},
                      TNahled{"Pitch3", "labyrinth.txt", 128, 124, 94, 3},
                      TNahled{"Pitch2", "labyrinth.txt", 83, 83, 63, 2},
                      TNahled{"Pitch6OfTheLargestMaze", "serpentine.txt", 512, 481, 481, 6},
                      TNahled{"OnePixelACell", "labyrinth.txt", 82, 41, 31, 1},
                      TNahled{"OnePixelACellExactly", "labyrinth.txt", 41, 41, 31, 1},
                      TNahled{"FewerPixelsThanCells", "serpentine.txt", 32, 32, 32, 0},
                      TNahled{"TheSmallestSize", "labyrinth.txt", 1, 1, 1, 0}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

TEST(CliThumbnailErrors, BadSizesAndUnreadableFilesWriteNothing) {
  TSlozka Slozka;
  const std::string Vystup = (Slozka / "nahled.png").string();
  const struct {
    const char* Nazev;
    std::vector<std::string> Argumenty;
    const char* Chyba;  // part of the message on standard error
  } Pripady[] = {
      {"Zero", {"thumbnail", Priklad("small.txt"), Vystup, "0"}, "neni cislo 1..4096"},
      {"TooLarge", {"thumbnail", Priklad("small.txt"), Vystup, "4097"}, "neni cislo 1..4096"},
      {"Negative", {"thumbnail", Priklad("small.txt"), Vystup, "-5"}, "neni cislo 1..4096"},
      {"NotANumber", {"thumbnail", Priklad("small.txt"), Vystup, "128px"}, "neni cislo 1..4096"},
      {"NoSize", {"thumbnail", Priklad("small.txt"), Vystup}, "chybi povinny argument VELIKOST"},
      {"MissingMaze", {"thumbnail", (Slozka / "chybi.txt").string(), Vystup, "128"}, "chybi.txt"},
      {"NotAMaze", {"thumbnail", ORVELA_EXAMPLES, Vystup, "128"}, "orvela-cli: "},
  };
  for (const auto& P : Pripady) {
    SCOPED_TRACE(P.Nazev);
    const TBeh Beh = Spust(P.Argumenty);
    EXPECT_EQ(Beh.Kod, 2);
    EXPECT_NE(Beh.Err.find(P.Chyba), std::string::npos) << Beh.Err;
    EXPECT_FALSE(cli_test::fs::exists(Vystup));
  }
  // An output that cannot be written is an error too.
  const TBeh Beh =
      Spust({"thumbnail", Priklad("small.txt"), (Slozka / "chybi" / "nahled.png").string(), "64"});
  EXPECT_EQ(Beh.Kod, 2);
  EXPECT_NE(Beh.Err.find("nahled.png"), std::string::npos) << Beh.Err;
}

TEST(CliThumbnailUsage, TheHelpAndTheManualPageNameTheCommand) {
  EXPECT_NE(Spust({"--help"}).Out.find("thumbnail"), std::string::npos);
  const TBeh Pomoc = Spust({"thumbnail", "--help"});
  EXPECT_EQ(Pomoc.Kod, 0);
  EXPECT_NE(Pomoc.Out.find("Pouziti: orvela-cli thumbnail"), std::string::npos) << Pomoc.Out;
  const std::string Manual = cli_test::PrectiSoubor(ORVELA_CLI_MAN);
  EXPECT_NE(Manual.find(".B thumbnail\n.I SOUBOR VYSTUP VELIKOST"), std::string::npos);
  EXPECT_NE(Manual.find(".BI \"thumbnail \" \"SOUBOR VYSTUP VELIKOST\""), std::string::npos);
}

// The desktop's thumbnailers run the Exec line of the installed file with %i the maze, %o the
// picture and %s the size: the same command run that way writes the thumbnail.
TEST(CliThumbnailer, TheThumbnailersCommandLineWritesTheThumbnail) {
  std::ifstream Soubor(ORVELA_THUMBNAILER);
  ASSERT_TRUE(Soubor.good());
  std::string Radek;
  std::vector<std::string> Exec;
  std::string MimeType;
  while (std::getline(Soubor, Radek)) {
    if (Radek.starts_with("Exec=")) {
      std::istringstream Slova(Radek.substr(5));
      for (std::string Slovo; Slova >> Slovo;) {
        Exec.push_back(Slovo);
      }
    } else if (Radek.starts_with("MimeType=")) {
      MimeType = Radek.substr(9);
    }
  }
  EXPECT_EQ(MimeType, "application/x-orvela-bludiste;");
  ASSERT_EQ(Exec.size(), 5u);
  EXPECT_EQ(Exec[0], "orvela-cli");
  TSlozka Slozka;
  const std::string Vystup = (Slozka / "nahled.png").string();
  std::vector<std::string> Argumenty;
  for (std::size_t I = 1; I < Exec.size(); ++I) {
    Argumenty.push_back(Exec[I] == "%i"   ? Priklad("labyrinth.txt")
                        : Exec[I] == "%o" ? Vystup
                        : Exec[I] == "%s" ? "256"
                                          : Exec[I]);
  }
  const TBeh Beh = Spust(Argumenty);
  ASSERT_EQ(Beh.Kod, 0) << Beh.Err;
  const platform::TBitmapa Nahled = Nacti(Vystup);
  EXPECT_EQ(Nahled.Width(), 6 * 41 + 1);
  EXPECT_EQ(Nahled.Height(), 6 * 31 + 1);
}

}  // namespace
