// The lines after the maze's rows: kept by the reader and written back unchanged, the level's
// title and solution read from them and stored into them, and the check of a stored solution
// against the maze as edited since.
#include "maze/Reseni.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "AnalyzaOracles.h"
#include "maze/Blud.h"

namespace orvela {
namespace {

using test::MazeFromRows;

struct TSoubor {
  const char* Jmeno;
  std::string Bajty;    // the file
  std::string Dodatek;  // the lines the reader keeps
  std::string Zapsane;  // what the writer writes after reading it
};

void PrintTo(const TSoubor& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

class DodatekCaseTest : public ::testing::TestWithParam<TSoubor> {};

TEST_P(DodatekCaseTest, ReadKeptAndWrittenBack) {
  const TSoubor& P = GetParam();
  auto B = std::make_unique<TBludiste>();
  B->Dodatek = "Nazev: z minula\r\n";  // an earlier file's lines never show through
  ASSERT_EQ(B->LoadFromBytes(P.Bajty, "a.txt"), 0);
  EXPECT_EQ(B->Dodatek, P.Dodatek);
  EXPECT_EQ(B->SaveToBytes(), P.Zapsane);
  // Written and read again: the same bytes.
  auto Znovu = std::make_unique<TBludiste>();
  ASSERT_EQ(Znovu->LoadFromBytes(B->SaveToBytes(), "b.txt"), 0);
  EXPECT_EQ(Znovu->SaveToBytes(), P.Zapsane);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DodatekCaseTest,
    ::testing::Values(
        // Without lines after the rows, the bytes are those written before there were any.
        TSoubor{"NoTrailingLines", "3 2\r\n&.X\r\n.@>#\r\n", "", "3 2\r\n&.X\r\n.@>#\r\n"},
        TSoubor{"LastRowWithoutLineEnd", "3 1\n&.#", "", "3 1\r\n&.#\r\n"},
        TSoubor{"LfRowsAndExtraColumns", "3 1\n&.#zzz\n", "", "3 1\r\n&.#\r\n"},
        TSoubor{"TitleAndSolution", "3 1\r\n&.#\r\nNazev: Prvni\r\nReseni: >>\r\n",
                "Nazev: Prvni\r\nReseni: >>\r\n", "3 1\r\n&.#\r\nNazev: Prvni\r\nReseni: >>\r\n"},
        // Other lines, LF alone, a lone CR, empty lines and a last line without its end: as
        // they stand.
        TSoubor{"AnyLinesAsTheyStand", "3 1\r\n&.#\nkomentar\n\r\n\rx\r\n\nposledni",
                "komentar\n\r\n\rx\r\n\nposledni", "3 1\r\n&.#\r\nkomentar\n\r\n\rx\r\n\nposledni"},
        // The file ends at Ctrl-Z; nothing from it on is kept.
        TSoubor{"CtrlZEndsThem",
                "3 1\r\n&.#\r\nNazev: A\r\n\x1a"
                "Reseni: >>\r\n",
                "Nazev: A\r\n", "3 1\r\n&.#\r\nNazev: A\r\n"},
        TSoubor{"CtrlZInTheLastRow", "3 1\r\n&.#\x1a\r\nNazev: A\r\n", "", "3 1\r\n&.#\r\n"},
        // Bytes of the code page beyond ASCII come back as they were.
        TSoubor{"CodePageBytes", "3 1\r\n&.#\r\nNazev: \xe8\x9e\xe1\r\n", "Nazev: \xe8\x9e\xe1\r\n",
                "3 1\r\n&.#\r\nNazev: \xe8\x9e\xe1\r\n"}),
    [](const auto& I) { return std::string(I.param.Jmeno); });

TEST(DodatekTest, ShortFileNewMazeAndRefusedHeaderTreatTheLinesApart) {
  auto B = std::make_unique<TBludiste>();
  ASSERT_EQ(B->LoadFromBytes("2 1\r\n&#\r\nNazev: A\r\n", "a.txt"), 0);
  ASSERT_EQ(B->Dodatek, "Nazev: A\r\n");
  // A width above 80 changes nothing, the lines included.
  EXPECT_EQ(B->LoadFromBytes("81 1\r\n&#\r\nNazev: B\r\n", "b.txt"), 3);
  EXPECT_EQ(B->Dodatek, "Nazev: A\r\n");
  // A file that ends before its last row has no lines after it.
  EXPECT_EQ(B->LoadFromBytes("2 3\r\n&#\r\n", "c.txt"), 2);
  EXPECT_EQ(B->Dodatek, "");
  B->Dodatek = "Nazev: A\r\n";
  EXPECT_THROW(B->LoadFromBytes("7", "d.txt"), EMazeHeaderError);
  EXPECT_EQ(B->Dodatek, "");
  B->Dodatek = "Nazev: A\r\n";
  ASSERT_EQ(B->NewBludiste({4, 4}), 0);
  EXPECT_EQ(B->Dodatek, "");
  EXPECT_EQ(B->SaveToBytes(), "4 4\r\n&...\r\n....\r\n....\r\n...#\r\n");
}

TEST(PolozkaTest, FirstLineOfTheNameCountsItsValueTrimmed) {
  const struct {
    const char* Dodatek;
    const char* Klic;
    const char* Hodnota;  // nullptr: none
  } Pripady[] = {
      {"Nazev: Moje uroven\r\n", "Nazev", "Moje uroven"},
      {"Nazev:\tA b \t\r\n", "Nazev", "A b"},
      {"Nazev:\r\n", "Nazev", ""},
      {"x\nReseni: >>v.\nReseni: <<\n", "Reseni", ">>v."},
      {"Reseni: ^^", "Reseni", "^^"},
      {" Nazev: A\r\nnazev: B\r\nNazevx: C\r\nNazev A\r\n", "Nazev", nullptr},
      {"Reseni: >>\r\n", "Nazev", nullptr},
      {"", "Nazev", nullptr},
  };
  for (const auto& P : Pripady) {
    const std::optional<std::string> H = ReadPolozka(P.Dodatek, P.Klic);
    if (P.Hodnota == nullptr) {
      EXPECT_FALSE(H.has_value()) << P.Dodatek;
    } else {
      EXPECT_EQ(H.value_or("(none)"), P.Hodnota) << P.Dodatek;
    }
  }
}

TEST(PolozkaTest, WritingReplacesTheFirstLineOrAppendsOneAndLeavesTheRest) {
  const struct {
    const char* Dodatek;
    const char* Zapsany;
  } Pripady[] = {
      {"", "Reseni: >v\r\n"},
      {"Nazev: A\r\n", "Nazev: A\r\nReseni: >v\r\n"},
      {"Nazev: A", "Nazev: A\r\nReseni: >v\r\n"},
      {"Nazev: A\n", "Nazev: A\nReseni: >v\r\n"},
      {"Reseni: <<<<\nx\n", "Reseni: >v\nx\n"},
      {"a\r\nReseni:\r\nReseni: <\r\nb", "a\r\nReseni: >v\r\nReseni: <\r\nb"},
  };
  for (const auto& P : Pripady) {
    EXPECT_EQ(WritePolozka(P.Dodatek, "Reseni", ">v"), P.Zapsany) << P.Dodatek;
    EXPECT_EQ(ReadPolozka(WritePolozka(P.Dodatek, "Reseni", ">v"), "Reseni"), ">v");
  }
}

TEST(PolozkaTest, TitleIsDecodedFromTheCodePage) {
  auto B = std::make_unique<TBludiste>();
  ASSERT_EQ(B->LoadFromBytes("2 1\r\n&#\r\nNazev: \xe8\x65rn\xe1\r\n", "a.txt"), 0);
  EXPECT_EQ(NazevUrovne(*B), std::u16string(u"\u010dern\u00e1"));
  EXPECT_FALSE(ReseniUrovne(*B).has_value());
  SetReseni(*B, ">");
  EXPECT_EQ(B->SaveToBytes(), "2 1\r\n&#\r\nNazev: \xe8\x65rn\xe1\r\nReseni: >\r\n");
}

// A level with a scout stepping in and out of the corridor at (3, 1) on odd steps: the fewest
// safe steps are 7, one of them a wait before (3, 1).
//   0123456
//   XXX.XXX
//   &.....#
std::unique_ptr<TBludiste> Uroven() {
  return MazeFromRows({"XXX.XXX", "&.....#"}, {{{3, 0}, u"v"}});
}

TEST(CheckReseniTest, EachWayOfFailingNamedWithItsStepAndCell) {
  const struct {
    const char* Tahy;  // nullptr: no Reseni line
    TSelhaniReseni Selhani;
    std::int64_t Krok;
    TPoint Bunka;
    const char* Popis;
    const char* Kratsi;
  } Pripady[] = {
      {">>.>>>>", TSelhaniReseni::Zadne, 7, {6, 1}, "Reseni plati: 7 kroku", ""},
      {">>...>>>>",
       TSelhaniReseni::Zadne,
       9,
       {6, 1},
       "Reseni plati: 9 kroku",
       "Existuje kratsi cesta: 7 kroku"},
      {">>>>>>", TSelhaniReseni::Chycena, 3, {3, 1}, "Reseni selze v kroku 3: chycena na 3,1", ""},
      {">>^", TSelhaniReseni::Zed, 3, {2, 0}, "Reseni selze v kroku 3: tah do zdi na 2,0", ""},
      {"<",
       TSelhaniReseni::MimoBludiste,
       1,
       {-1, 1},
       "Reseni selze v kroku 1: tah mimo bludiste na -1,1",
       ""},
      {">x", TSelhaniReseni::Znak, 2, {1, 1}, "Reseni selze v kroku 2: neplatny znak 'x'", ""},
      {">>",
       TSelhaniReseni::Nedokonceno,
       2,
       {2, 1},
       "Reseni selze v kroku 2: tahy skoncily na 2,1 pred televizi",
       ""},
      {nullptr, TSelhaniReseni::Chybi, 0, {0, 0}, "Reseni chybi", ""},
  };
  for (const auto& P : Pripady) {
    auto B = Uroven();
    if (P.Tahy != nullptr) {
      SetReseni(*B, P.Tahy);
    }
    const TKontrolaReseni K = CheckReseni(*B);
    const std::string Jmeno = P.Tahy != nullptr ? P.Tahy : "(none)";
    EXPECT_EQ(K.Selhani, P.Selhani) << Jmeno;
    EXPECT_EQ(K.Krok, P.Krok) << Jmeno;
    EXPECT_EQ(K.Bunka, P.Bunka) << Jmeno;
    EXPECT_EQ(K.Nejmene, 7) << Jmeno;
    EXPECT_EQ(PopisReseni(K), P.Popis) << Jmeno;
    EXPECT_EQ(PopisKratsi(K), P.Kratsi) << Jmeno;
  }
}

// The solution stored from the fewest-step way holds until an edit breaks it: a wall or an
// obstacle on its way, a scout that now meets her; an edit that opens a shorter way leaves it
// valid but beaten. The file keeps it through all of them.
TEST(CheckReseniTest, EditsAfterStoringBreakOrBeatTheSolution) {
  const auto Ulozena = [] {
    auto B = Uroven();
    SetReseni(*B, TahyCesty(B->FindBezpecnaCesta()));
    return B;
  };
  {
    auto B = Ulozena();
    const TKontrolaReseni K = CheckReseni(*B);
    EXPECT_TRUE(K.Plati());
    EXPECT_EQ(K.Krok, 7);
    EXPECT_FALSE(K.ExistujeKratsi());
  }
  {
    auto B = Ulozena();
    ASSERT_EQ(B->SetBunka({4, 1}, u'X'), 0);
    const TKontrolaReseni K = CheckReseni(*B);
    EXPECT_EQ(K.Selhani, TSelhaniReseni::Zed);
    EXPECT_EQ(K.Krok, 5);  // the wait comes before (3, 1), so (4, 1) is step 5
    EXPECT_EQ(K.Bunka, (TPoint{4, 1}));
    EXPECT_EQ(K.Nejmene, -1);
    EXPECT_EQ(PopisReseni(K), "Reseni selze v kroku 5: tah do zdi na 4,1");
  }
  {
    auto B = Ulozena();
    const std::string Tahy = *ReseniUrovne(*B);
    ASSERT_EQ(B->SetBunka({1, 1}, u'~'), 0);
    const TKontrolaReseni K = CheckReseni(*B);
    EXPECT_EQ(K.Selhani, TSelhaniReseni::Prekazka);
    EXPECT_EQ(K.Krok, static_cast<std::int64_t>(Tahy.find('>')) + 1);
    EXPECT_EQ(K.Bunka, (TPoint{1, 1}));
  }
  {
    auto B = Ulozena();
    ASSERT_EQ(B->AddZved({5, 1}, u""), 0);
    const TKontrolaReseni K = CheckReseni(*B);
    EXPECT_EQ(K.Selhani, TSelhaniReseni::Chycena);
    EXPECT_EQ(K.Krok, 6);
    EXPECT_EQ(K.Bunka, (TPoint{5, 1}));
  }
  {
    auto B = Ulozena();
    ASSERT_EQ(B->RemoveZved(0), 0);
    const TKontrolaReseni K = CheckReseni(*B);
    EXPECT_TRUE(K.Plati());
    EXPECT_TRUE(K.ExistujeKratsi());
    EXPECT_EQ(PopisKratsi(K), "Existuje kratsi cesta: 6 kroku");
    // Saved and read back, the solution is still there, and still beaten.
    auto Znovu = std::make_unique<TBludiste>();
    ASSERT_EQ(Znovu->LoadFromBytes(B->SaveToBytes(), "a.txt"), 0);
    EXPECT_EQ(ReseniUrovne(*Znovu), ReseniUrovne(*B));
    EXPECT_TRUE(CheckReseni(*Znovu).ExistujeKratsi());
  }
}

TEST(TahyCestyTest, MovesOfTheSafeWayReplayToTheTelevision) {
  std::mt19937 Gen(41);
  int Cest = 0;
  for (int i = 0; i < 300; ++i) {
    auto B = test::NahodneBludiste(Gen, 8, 5, 8);
    const TBezpecnaCesta C = B->FindBezpecnaCesta();
    if (C.Kroku < 0) {
      continue;
    }
    const std::string Tahy = TahyCesty(C);
    ASSERT_EQ(Tahy.size(), static_cast<std::size_t>(C.Kroku));
    const TKontrolaReseni K = CheckTahy(*B, Tahy);
    ASSERT_TRUE(K.Plati()) << PopisReseni(K);
    ASSERT_EQ(K.Krok, C.Kroku);
    ASSERT_FALSE(K.ExistujeKratsi());
    ++Cest;
  }
  EXPECT_GT(Cest, 100);
}

}  // namespace
}  // namespace orvela
