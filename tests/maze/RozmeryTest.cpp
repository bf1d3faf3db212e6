// Headers whose sizes lie outside 1..80 load as the reader documents; the searches and the
// writer then handle the maze without undefined behaviour (the sanitizer build runs these).
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "maze/Blud.h"
#include "maze/Cesta.h"
#include "maze/Krokovani.h"

namespace orvela {
namespace {

// One header case: the bytes to load, and the width and height the loader should keep, which may
// lie outside 1..80 or be zero.
struct THlavicka {
  const char* Nazev;
  std::string Soubor;
  std::int32_t Sirka, Vyska;  // as the reader takes them
};

// Shows the case's name in gtest messages instead of the struct's bytes.
void PrintTo(const THlavicka& P, std::ostream* Os) {
  *Os << P.Nazev;
}

class OutOfRangeSizes : public ::testing::TestWithParam<THlavicka> {};

TEST_P(OutOfRangeSizes, LoadAndEverySearchStayDefined) {
  const THlavicka& P = GetParam();
  auto B = std::make_unique<TBludiste>();
  ASSERT_EQ(B->LoadFromBytes(P.Soubor, "m.txt"), 0);
  EXPECT_EQ(B->Sirka, P.Sirka);
  EXPECT_EQ(B->Vyska, P.Vyska);
  // A scout with a four-move patrol is added after the load, so the searches also walk a patrol on
  // the odd-sized maze.
  B->AddZved({0, 0}, u">v<^");
  EXPECT_EQ(B->FindCesta().Delka, -1);
  const auto Prekazky = std::make_unique<TPrekazky>(B->FindPrekazky());
  EXPECT_EQ(Prekazky->Pocet, -1);
  EXPECT_EQ(Prekazky->Delka, 0);
  EXPECT_EQ(B->FindBezpecnaCesta().Kroku, -1);
  auto Pamet = std::make_unique<TPracovniPamet>();
  EXPECT_FALSE(PrepareVzdalenost(*B, *Pamet));
  auto Cesta = std::make_unique<TCesta>();
  // Delka -1 stands for no path; counting cells at steps 0 and 7 must still give zero or more.
  Cesta->Delka = -1;
  for (std::int32_t Krok : {0, 7}) {
    EXPECT_GE(BunkyKroku(*B, *Cesta, Krok).Pocet, 0);
  }
  const std::string Zapsane = B->SaveToBytes();
  // The saved header is the text before the first carriage return and must repeat the sizes, e.g.
  // "-1 3" for NegativeWidth.
  EXPECT_EQ(Zapsane.substr(0, Zapsane.find('\r')),
            std::to_string(P.Sirka) + " " + std::to_string(P.Vyska));
  auto Znovu = std::make_unique<TBludiste>();
  // Loading the saved bytes must succeed and keep the same sizes, so the writer and reader agree
  // even outside the usual range.
  EXPECT_EQ(Znovu->LoadFromBytes(Zapsane, "m.txt"), 0);
  EXPECT_EQ(Znovu->Sirka, P.Sirka);
  EXPECT_EQ(Znovu->Vyska, P.Vyska);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, OutOfRangeSizes,
    ::testing::Values(THlavicka{"NegativeWidth", "-1 3\r\n&.#\r\n...\r\n...\r\n", -1, 3},
                      THlavicka{"ZeroByZero", "0 0\r\n&#\r\n", 0, 0},
                      THlavicka{"SmallestInt", "-2147483648 -2147483648\r\n&#\r\n", INT32_MIN,
                                INT32_MIN},
                      THlavicka{"NotANumber", "sirka vyska\r\n&#\r\n", 0, 0},
                      THlavicka{"ByteOrderMark",
                                "\xEF\xBB\xBF"
                                "3 2\r\n&.#\r\n...\r\n",
                                0, 2}),
    [](const auto& Info) { return std::string(Info.param.Nazev); });

}  // namespace
}  // namespace orvela
