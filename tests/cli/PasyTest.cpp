// render's picture drawn band by band (render/Pasy.h) against the whole picture: the bands' rows
// are DrawSnimek's and the PNG file is the whole picture's, byte for byte, for every timeline,
// step, trail, crop, scale and routes, at band heights from one row to more than the picture. And
// the encoder of bands (platform::EncodePng of bands) gives the file of the whole picture for
// pictures of any colours cut anywhere, and nothing for bands that do not make up the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Prikazy.h"
#include "platform/graphics/PngBytes.h"
#include "render/Hledani.h"
#include "render/Pasy.h"
#include "tests/support/PngDecode.h"

namespace {

using orvela::THledani;
using orvela::TSnimky;
using platform::PixelRgb;
using platform::TBitmapa;

struct TPasyCase {
  const char* Name;
  const char* Soubor;  // in examples/
  THledani Hledani;
  std::int32_t Krok;  // -1: the timeline's whole; else its step, or the last step when past it
  bool Stopa;
  bool Orez;
  int Meritko;
  bool Trasy;
};

void PrintTo(const TPasyCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

// The rows of every band that DrawSnimekPoPasech gives at Radku rows a band, one after another,
// and the bands' heights.
TBitmapa ZPasu(const orvela::TBludisteData& B, const orvela::TCasovaOsa* Osa, std::int32_t Krok,
               const TSnimky& Snimky, int Radku, std::vector<int>& Vysky) {
  const platform::TBod Velikost = orvela::VelikostSnimku(B, Snimky);
  TBitmapa Obraz(Velikost.X, Velikost.Y, PixelRgb(1, 2, 3));
  int Y = 0;
  const bool Cele = orvela::DrawSnimekPoPasech(
      B, Osa, Krok, Snimky,
      [&](const TBitmapa& Pas, int Pocet) {
        Vysky.push_back(Pocet);
        if (Pas.Width() != Obraz.Width() || Pocet > Pas.Height() || Y + Pocet > Obraz.Height()) {
          ADD_FAILURE() << "a band of " << Pas.Width() << " x " << Pocet << " at row " << Y;
          return false;
        }
        for (int R = 0; R < Pocet; ++R, ++Y) {
          std::copy(Pas.Row(R), Pas.Row(R) + Pas.Width(), Obraz.Row(Y));
        }
        return true;
      },
      Radku);
  EXPECT_TRUE(Cele);
  EXPECT_EQ(Y, Obraz.Height()) << "the bands end before the picture";
  return Obraz;
}

class PasyTest : public testing::TestWithParam<TPasyCase> {};

TEST_P(PasyTest, BandsGiveTheWholePicturesRowsAndPngBytes) {
  const TPasyCase& Case = GetParam();
  auto B = std::make_unique<orvela::TBludiste>();
  ASSERT_TRUE(orvela::cli::LoadBludiste(std::string(ORVELA_EXAMPLES "/") + Case.Soubor, *B).Ok());
  bool Nalezeno = false;
  const auto Osa = orvela::NajdiOsu(*B, Case.Hledani, &Nalezeno);
  ASSERT_EQ(Osa != nullptr, Case.Hledani != THledani::Zadna);
  const std::int32_t Krok =
      Osa != nullptr && Case.Krok >= 0 ? std::min(Case.Krok, Osa->PosledniKrok(*B)) : -1;
  TSnimky Snimky;
  Snimky.Stopa = Case.Stopa;
  Snimky.Orez = Case.Orez;
  Snimky.Meritko = Case.Meritko;
  Snimky.Trasy = Case.Trasy;

  const TBitmapa Cely = orvela::DrawSnimek(*B, Osa.get(), Krok, Snimky);
  const platform::TBod Velikost = orvela::VelikostSnimku(*B, Snimky);
  EXPECT_EQ(Velikost, (platform::TBod{Cely.Width(), Cely.Height()}));
  const std::string Png = platform::EncodePng(Cely);
  const testing_support::TPng Zpet = testing_support::DecodePng(Png);
  ASSERT_EQ(Zpet.Error, "");
  EXPECT_EQ(Zpet.Obraz, Cely);
  for (const int Radku : {1, 7, orvela::VyskaPasu, 100, 820, 5000}) {
    SCOPED_TRACE("bands of " + std::to_string(Radku) + " rows");
    std::vector<int> Vysky;
    EXPECT_EQ(ZPasu(*B, Osa.get(), Krok, Snimky, Radku, Vysky), Cely);
    // Every band but the last as high as asked (whole scene rows at a scale), none higher.
    const int Meritko = std::max(1, Case.Meritko);
    const int Cekana = Case.Trasy ? Cely.Height()
                                  : std::min(Cely.Height(), std::max(1, Radku / Meritko) * Meritko);
    ASSERT_FALSE(Vysky.empty());
    for (std::size_t I = 0; I + 1 < Vysky.size(); ++I) {
      EXPECT_EQ(Vysky[I], Cekana) << "band " << I;
    }
    EXPECT_LE(Vysky.back(), Cekana);
    EXPECT_TRUE(orvela::ObrazekPngPoPasech(*B, Osa.get(), Krok, Snimky, Radku) == Png)
        << "the PNG of the bands differs from the whole picture's";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Snimky, PasyTest,
    testing::Values(
        TPasyCase{"Opened", "labyrinth.txt", THledani::Zadna, -1, false, false, 1, false},
        TPasyCase{"OpenedScouts", "scouts.txt", THledani::Zadna, -1, false, false, 1, false},
        TPasyCase{"Path", "labyrinth.txt", THledani::Cesta, -1, false, false, 1, false},
        TPasyCase{"PathStepTrail", "labyrinth.txt", THledani::Cesta, 40, true, false, 1, false},
        TPasyCase{"Patrols", "scouts.txt", THledani::Cesta, 3, false, false, 1, false},
        TPasyCase{"SafeWay", "scouts.txt", THledani::Bezpecne, -1, false, false, 1, false},
        TPasyCase{"SafeWayStepTrail", "scouts.txt", THledani::Bezpecne, 5, true, false, 1, false},
        TPasyCase{"Obstacles", "no_path.txt", THledani::Prekazky, -1, false, false, 1, false},
        TPasyCase{"Spread", "serpentine.txt", THledani::Sireni, -1, false, false, 1, false},
        TPasyCase{"SpreadStepTrail", "serpentine.txt", THledani::Sireni, 300, true, false, 1,
                  false},
        TPasyCase{"Reach", "scouts.txt", THledani::Dosah, 4, true, false, 1, false},
        TPasyCase{"Crop", "small.txt", THledani::Cesta, -1, false, true, 1, false},
        TPasyCase{"CropStep", "scouts.txt", THledani::Cesta, 2, false, true, 1, false},
        TPasyCase{"Scale3", "small.txt", THledani::Cesta, -1, false, false, 3, false},
        TPasyCase{"CropScale2Trail", "labyrinth.txt", THledani::Sireni, 20, true, true, 2, false},
        TPasyCase{"Routes", "scouts.txt", THledani::Zadna, -1, false, false, 1, true},
        TPasyCase{"RoutesCropScale2", "scouts.txt", THledani::Cesta, -1, false, true, 2, true}),
    [](const testing::TestParamInfo<TPasyCase>& Info) { return std::string(Info.param.Name); });

// Count colours over a 300 x 23 picture, more of them row by row (row Y's pixel X colour
// (7 X + Y) % K, K = 2 + Y Count / 10 up to Count), so that the rows met first need fewer bits
// an index than the later ones; rows 2, 7, 12, ... repeat the row above.
TBitmapa Barevny(int Count) {
  TBitmapa Obraz(300, 23);
  for (int Y = 0; Y < Obraz.Height(); ++Y) {
    const int Vzor = Y % 5 == 2 ? Y - 1 : Y;
    const int K = std::min(Count, 2 + Vzor * Count / 10);
    for (int X = 0; X < Obraz.Width(); ++X) {
      const int I = (X * 7 + Vzor) % K;
      Obraz.SetPixel(X, Y, PixelRgb(I % 256, I / 256 * 40, 9));
    }
  }
  return Obraz;
}

// The bands of Radku rows of Obraz, each band a picture of its own of Radku rows (the last one's
// rows past the picture left black).
platform::TPasy Pasy(const TBitmapa& Obraz, int Radku) {
  return [&Obraz, Radku](const platform::TPouzijPas& Pouzij) {
    for (int Y = 0; Y < Obraz.Height(); Y += Radku) {
      const int Pocet = std::min(Radku, Obraz.Height() - Y);
      if (!Pouzij(Obraz.Copy(0, Y, Obraz.Width(), Radku), Pocet)) {
        return false;
      }
    }
    return true;
  };
}

TEST(EncodePngOfBands, EveryCutGivesTheFileOfTheWholePicture) {
  // 1-, 2-, 4- and 8-bit palettes, and true colour.
  struct TBarvy {
    int Barev;
    int Bitu;
  };
  for (const TBarvy B : {TBarvy{2, 1}, {3, 2}, {9, 4}, {200, 8}, {700, 8}}) {
    const int Barev = B.Barev;
    const TBitmapa Obraz = Barevny(Barev);
    const std::string Cely = platform::EncodePng(Obraz);
    const testing_support::TPng Zpet = testing_support::DecodePng(Cely);
    ASSERT_EQ(Zpet.Error, "");
    EXPECT_EQ(Zpet.Obraz, Obraz) << Barev << " colours";
    ASSERT_EQ(Zpet.Paleta, Barev <= 256) << Barev << " colours";
    EXPECT_EQ(Zpet.BitDepth, B.Bitu) << Barev << " colours";
    for (const int Radku : {1, 2, 5, 22, 23, 40}) {
      EXPECT_TRUE(platform::EncodePng(Obraz.Width(), Obraz.Height(), Pasy(Obraz, Radku)) == Cely)
          << Barev << " colours in bands of " << Radku << " rows";
    }
  }
}

// Palette and true colour alike.
TEST(EncodePngOfBands, BandsThatDoNotMakeUpThePictureGiveNothing) {
  for (const int Barev : {3, 700}) {
    const TBitmapa Obraz = Barevny(Barev);
    const int W = Obraz.Width();
    const int H = Obraz.Height();
    struct TPripad {
      const char* Name;
      int Sirka;
      int Vyska;
      platform::TPasy Pasy;
    };
    const std::vector<TPripad> Pripady = {
        {"FewerRows", W, H + 1, Pasy(Obraz, 4)},
        {"MoreRows", W, H - 1, Pasy(Obraz, 4)},
        {"OtherWidth", W + 1, H, Pasy(Obraz, 4)},
        {"NoRows", W, H, [](const platform::TPouzijPas&) { return true; }},
        {"BandPastItsPicture", W, H,
         [&Obraz](const platform::TPouzijPas& Pouzij) {
           return Pouzij(Obraz, Obraz.Height() + 1);
         }},
        {"SourceFails", W, H,
         [&Obraz](const platform::TPouzijPas& Pouzij) {
           Pouzij(Obraz.Copy(0, 0, Obraz.Width(), 5), 5);
           return false;
         }},
        {"NoWidth", 0, H, Pasy(Obraz, 4)},
        {"NoHeight", W, 0, Pasy(Obraz, 4)},
    };
    for (const TPripad& P : Pripady) {
      EXPECT_EQ(platform::EncodePng(P.Sirka, P.Vyska, P.Pasy), "")
          << P.Name << ", " << Barev << " colours";
    }
    // The same source over the right size does make the file.
    EXPECT_FALSE(platform::EncodePng(W, H, Pasy(Obraz, 4)).empty());
  }
}

}  // namespace
