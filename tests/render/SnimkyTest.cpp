// The animation of a timeline, whose frames from step 1 on are drawn as changes of the previous
// frame, against the animation of the same frames each drawn afresh by the scene: the same GIF
// bytes for every timeline, with and without the trail, whole, cropped and scaled.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "maze/Generator.h"
#include "maze/Uroven.h"
#include "platform/graphics/Gif.h"
#include "render/Hledani.h"

namespace orvela {
namespace {

// A 21 x 15 level with 4 scouts that has a way past them, or the same maze without scouts.
std::unique_ptr<TBludiste> Uroven(bool Zvedove) {
  auto B = std::make_unique<TBludiste>();
  TZadaniUrovne Zadani;
  Zadani.Zvedu = Zvedove ? 4 : 0;
  GenerateUroven(*B, TPoint{21, 15}, 7, Zadani);
  return B;
}

struct TSnimkyCase {
  const char* Name;
  bool Zvedove;
  THledani Hledani;
  bool Stopa;
  bool Orez;
  int Meritko;
};

void PrintTo(const TSnimkyCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class SnimkyTest : public testing::TestWithParam<TSnimkyCase> {};

TEST_P(SnimkyTest, AnimationIsTheGifOfEveryFrameDrawnAfresh) {
  const TSnimkyCase& Case = GetParam();
  const auto B = Uroven(Case.Zvedove);
  ASSERT_EQ(B->PocetZvedu, Case.Zvedove ? 4 : 0);
  bool Nalezeno = false;
  const auto Osa = NajdiOsu(*B, Case.Hledani, &Nalezeno);
  ASSERT_NE(Osa, nullptr);
  ASSERT_GE(Osa->PosledniKrok(*B), 2);
  TSnimky Snimky;
  Snimky.Stopa = Case.Stopa;
  Snimky.Orez = Case.Orez;
  Snimky.Meritko = Case.Meritko;

  std::vector<platform::TBitmapa> Znovu;
  for (std::int32_t Krok = -1; Krok <= Osa->PosledniKrok(*B); ++Krok) {
    Znovu.push_back(DrawSnimek(*B, Osa.get(), Krok, Snimky));
  }
  const platform::TGifVysledek Cekane = platform::EncodeGif(Znovu, 100);
  ASSERT_TRUE(Cekane.Ok()) << Cekane.Chyba;

  std::string Chyba;
  const std::string Gif = AnimaceOsy(*B, *Osa, Snimky, 100, Chyba);
  EXPECT_EQ(Chyba, "");
  EXPECT_TRUE(Gif == Cekane.Data) << "the animation differs from its frames drawn afresh";
}

INSTANTIATE_TEST_SUITE_P(
    Osy, SnimkyTest,
    testing::Values(TSnimkyCase{"Path", false, THledani::Cesta, false, false, 1},
                    TSnimkyCase{"PathTrail", false, THledani::Cesta, true, false, 1},
                    TSnimkyCase{"Patrols", true, THledani::Cesta, false, false, 1},
                    TSnimkyCase{"PatrolsTrail", true, THledani::Cesta, true, false, 1},
                    TSnimkyCase{"SafeWay", true, THledani::Bezpecne, false, false, 1},
                    TSnimkyCase{"SafeWayTrail", true, THledani::Bezpecne, true, false, 1},
                    TSnimkyCase{"Obstacles", true, THledani::Prekazky, false, false, 1},
                    TSnimkyCase{"ObstaclesTrail", true, THledani::Prekazky, true, false, 1},
                    TSnimkyCase{"Spread", false, THledani::Sireni, false, false, 1},
                    TSnimkyCase{"SpreadTrail", false, THledani::Sireni, true, false, 1},
                    TSnimkyCase{"Reach", true, THledani::Dosah, false, false, 1},
                    TSnimkyCase{"ReachTrail", true, THledani::Dosah, true, false, 1},
                    TSnimkyCase{"SpreadTrailCropped", false, THledani::Sireni, true, true, 1},
                    TSnimkyCase{"SafeWayCroppedScaled", true, THledani::Bezpecne, false, true, 2},
                    TSnimkyCase{"ReachTrailCroppedScaled", true, THledani::Dosah, true, true, 2}),
    [](const testing::TestParamInfo<TSnimkyCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace orvela
