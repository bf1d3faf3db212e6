/*
 * Checks how the maze model reads its text file, through both LoadFromBytes and LoadFromFile,
 * against expected return codes, messages and model contents. Most cases start from a model filled
 * by FillWithMarkers, so any cell, position or scout the read leaves alone still shows its marker
 * value and can be told apart from what the file wrote. The codes tested are 0 for a maze read, 1
 * for a missing file, 2 for too few rows and 3 for a size over MaxRozmer. EMazeHeaderError is
 * expected when the header lacks width or height, and EMazeFileError for a path that exists but
 * cannot be read as a file. File cases use a temporary folder, and reads that could hang on
 * special files run in a child process with a time limit.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "MazeTestFiles.h"
#include "maze/Blud.h"
#include "maze/Cisla.h"

namespace orvela {
namespace {

using test::Content;
using test::SameContent;
using test::TTempDir;

// One expected scout: its start cell, its moves as ZvedTrasaToStr spells them back, and the stored
// route length, which LongMoveRunUsedUpKeepsEight shows is cut to 8 even when the file gives more
// moves.
struct TOcekavanyZved {
  TPoint Pos;
  std::u16string Tahy;
  int DelkaTrasy;
};

// A file read into a model prepared by FillWithMarkers (cells 'Q', heroine (7, 7), television
// (8, 8), two scouts), and what the model holds afterwards.
struct TCteni {
  // Also becomes the test's name suffix through the name generator below, so it may hold only
  // letters and digits.
  const char* Jmeno;
  // The file's raw bytes, line ends and control bytes included.
  std::string Soubor;
  // The code LoadFromBytes must return: 0 when the maze is read, 2 when the file ends before the
  // last row.
  std::uint8_t Vysledek;
  std::int32_t Sirka, Vyska;
  // Rows 0.. of the grid as they must read, each over its columns 0..length-1; 'Q' shows a
  // cell the read left alone.
  std::vector<std::u16string> Radky;
  // Expected heroine and television cells; kStaraOrvela and kStaryTelevizor when the file places
  // neither marker inside the maze, since the read then keeps the marked values.
  TPoint Orvela, Televizor;
  std::vector<TOcekavanyZved> Zvedove;
};

// Test names and failure messages show the case by its name.
void PrintTo(const TCteni& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

class LoadTest : public ::testing::TestWithParam<TCteni> {};

// Checks only the cells listed in Radky, so a case lists one column or row past the maze to show
// that cells outside it keep 'Q'; the grid is indexed Pole[x][y], hence Radky[y][x].
TEST_P(LoadTest, ResultAndModel) {
  const TCteni& P = GetParam();
  auto B = std::make_unique<TBludiste>();
  test::FillWithMarkers(*B);
  ASSERT_EQ(B->LoadFromBytes(P.Soubor, "m.txt"), P.Vysledek);
  EXPECT_EQ(B->Sirka, P.Sirka);
  EXPECT_EQ(B->Vyska, P.Vyska);
  for (std::size_t y = 0; y < P.Radky.size(); ++y) {
    for (std::size_t x = 0; x < P.Radky[y].size(); ++x) {
      SCOPED_TRACE(testing::Message() << "cell " << x << "," << y);
      // Compared as ints so that a failure prints character codes, which keeps a NUL or code-page
      // character readable in the message.
      EXPECT_EQ(static_cast<int>(B->Pole[x][y]), static_cast<int>(P.Radky[y][x]));
    }
  }
  EXPECT_EQ(B->OrvelaX, P.Orvela.X);
  EXPECT_EQ(B->OrvelaY, P.Orvela.Y);
  EXPECT_EQ(B->TelevizorX, P.Televizor.X);
  EXPECT_EQ(B->TelevizorY, P.Televizor.Y);
  // ASSERT, so the scout loop below never indexes past the stored scouts; a count of 0 where the
  // file has no '@' also shows that the two marker scouts were dropped.
  ASSERT_EQ(B->PocetZvedu, static_cast<int>(P.Zvedove.size()));
  for (std::size_t i = 0; i < P.Zvedove.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "scout " << i);
    EXPECT_EQ(B->Zvedove[i].Pos, P.Zvedove[i].Pos);
    EXPECT_EQ(B->Zvedove[i].DelkaTrasy, P.Zvedove[i].DelkaTrasy);
    EXPECT_TRUE(B->ZvedTrasaToStr(static_cast<int>(i)) == P.Zvedove[i].Tahy);
  }
}

// What FillWithMarkers leaves for the heroine and the television; a case expects these when its
// file puts no '&' or '#' inside the maze.
const TPoint kStaraOrvela{7, 7};
const TPoint kStaryTelevizor{8, 8};
const std::vector<TOcekavanyZved> kStariZvedove{{{3, 3}, u">>", 2}, {{4, 4}, u"^", 1}};

// The file wrapper gives what the bytes give.
TEST_P(LoadTest, FileReadsAsBytes) {
  const TCteni& P = GetParam();
  TTempDir Slozka;
  auto Bajty = std::make_unique<TBludiste>();
  auto Soubor = std::make_unique<TBludiste>();
  test::FillWithMarkers(*Bajty);
  test::FillWithMarkers(*Soubor);
  ASSERT_EQ(Soubor->LoadFromFile(Slozka.Write("m.txt", P.Soubor)),
            Bajty->LoadFromBytes(P.Soubor, "m.txt"));
  EXPECT_TRUE(SameContent(Content(*Soubor), Content(*Bajty)));
  EXPECT_EQ(std::memcmp(Soubor->Pole, Bajty->Pole, sizeof Bajty->Pole), 0);
}

// Example4x3 shows the row format: in ".@>v.#" the '@' takes column 1 and its move run ">v" takes
// no column, so '#' lands in column 3 and the scout starts at (1, 1); marker cells are stored as
// '.'. The other cases pin the edges: a lone CR is dropped, header items split only at spaces, a
// leading 'x' or '$' means hex, non-numbers read as 0, rows are cut to the width or padded with
// '.', Ctrl-Z ends the file, and a file that ends before its last row gives 2 but keeps the rows
// already read.
INSTANTIATE_TEST_SUITE_P(
    Format, LoadTest,
    ::testing::Values(
        TCteni{"Example4x3",
               "4 3\r\n&.X.\r\n.@>v.#\r\nX...\r\n",
               0,
               4,
               3,
               {u"..X.Q", u"....Q", u"X...Q", u"QQQQQ"},
               {0, 0},
               {3, 1},
               {{{1, 1}, u">v", 2}}},
        TCteni{"LfOnly",
               "4 3\n&.X.\n.@>v.#\nX...\n",
               0,
               4,
               3,
               {u"..X.Q", u"....Q", u"X...Q"},
               {0, 0},
               {3, 1},
               {{{1, 1}, u">v", 2}}},
        TCteni{
            "LastLineWithoutEnd", "2 2\r\n&.\r\n.#", 0, 2, 2, {u"..", u".."}, {0, 0}, {1, 1}, {}},
        TCteni{"CrAloneIsDropped",
               "3 1\r\n.\rX\r.\r\n",
               0,
               3,
               1,
               {u".X.Q"},
               kStaraOrvela,
               kStaryTelevizor,
               {}},
        TCteni{"HeaderWithExtraSpaces",
               "  3   2 \r\nabc\r\ndef\r\n",
               0,
               3,
               2,
               {u"abcQ", u"defQ"},
               kStaraOrvela,
               kStaryTelevizor,
               {}},
        TCteni{"HeaderItemsBeyondTwoIgnored",
               "2 1 9 zz\r\nab\r\n",
               0,
               2,
               1,
               {u"abQ"},
               kStaraOrvela,
               kStaryTelevizor,
               {}},
        TCteni{"HexHeader",
               "x3 $1\r\nabcd\r\n",
               0,
               3,
               1,
               {u"abcQ"},
               kStaraOrvela,
               kStaryTelevizor,
               {}},
        TCteni{"WidthX14",
               "x14 1\r\n&" + std::string(19, '.') + "#\r\n",
               0,
               20,
               1,
               {std::u16string(20, u'.') + u"Q"},
               {0, 0},
               kStaryTelevizor,
               {}},
        TCteni{"NonNumbersReadAsZero",
               "a b\r\n&#\r\n",
               0,
               0,
               0,
               {u"QQ"},
               kStaraOrvela,
               kStaryTelevizor,
               {}},
        TCteni{"ByteOrderMarkSpoilsWidth",
               "\xEF\xBB\xBF"
               "2 1\r\n&.\r\n",
               0,
               0,
               1,
               {u"QQ"},
               kStaraOrvela,
               kStaryTelevizor,
               {}},
        TCteni{"HeightZeroReadsNoRow",
               "5 0\r\n&&&&&\r\n",
               0,
               5,
               0,
               {u"QQQQQ"},
               kStaraOrvela,
               kStaryTelevizor,
               {}},
        TCteni{"NegativeHeightReadsNoRow",
               "5 -2\r\n&\r\n",
               0,
               5,
               -2,
               {u"Q"},
               kStaraOrvela,
               kStaryTelevizor,
               {}},
        TCteni{"ZeroWidthReadsRowsStoresNothing",
               "0 2\r\n&\r\n#\r\n",
               0,
               0,
               2,
               {u"Q", u"Q"},
               kStaraOrvela,
               kStaryTelevizor,
               {}},
        TCteni{"ZeroWidthStillNeedsItsRows",
               "0 3\r\n&\r\n#\r\n",
               2,
               0,
               3,
               {u"Q"},
               kStaraOrvela,
               kStaryTelevizor,
               {}},
        TCteni{"FewerRowsGives2KeepsRowsRead",
               "3 3\r\n&X.\r\n.@v#\r\n",
               2,
               3,
               3,
               {u".X.Q", u"...Q", u"QQQQ"},
               {0, 0},
               {2, 1},
               {{{1, 1}, u"v", 1}}},
        TCteni{"OnlyHeaderGives2", "2 1\r\n", 2, 2, 1, {u"QQ"}, kStaraOrvela, kStaryTelevizor, {}},
        TCteni{"HeaderWithoutLineEndGives2",
               "2 1",
               2,
               2,
               1,
               {u"QQ"},
               kStaraOrvela,
               kStaryTelevizor,
               {}},
        TCteni{"LongRowExtraIgnored",
               "3 1\r\nX.X&#@>\r\n",
               0,
               3,
               1,
               {u"X.XQ"},
               kStaraOrvela,
               kStaryTelevizor,
               {}},
        TCteni{"ShortRowPadsWithFree",
               "4 2\r\nX\r\n\r\n",
               0,
               4,
               2,
               {u"X...Q", u"....Q"},
               kStaraOrvela,
               kStaryTelevizor,
               {}},
        TCteni{"LinesAfterLastRowIgnored",
               "2 1\r\nab\r\n&#\r\n@\r\n",
               0,
               2,
               1,
               {u"abQ", u"QQ"},
               kStaraOrvela,
               kStaryTelevizor,
               {}},
        TCteni{"UpperCaseVIsACell",
               "3 1\r\n@V.\r\n",
               0,
               3,
               1,
               {u".V.Q"},
               kStaraOrvela,
               kStaryTelevizor,
               {{{0, 0}, u"", 0}}},
        TCteni{"TwoScoutMarkersInARow",
               "3 1\r\n@@>X\r\n",
               0,
               3,
               1,
               {u"..XQ"},
               kStaraOrvela,
               kStaryTelevizor,
               {{{0, 0}, u"", 0}, {{1, 0}, u">", 1}}},
        TCteni{"MoveCharactersElsewhereAreCells",
               "4 1\r\n<>^v\r\n",
               0,
               4,
               1,
               {u"<>^vQ"},
               kStaraOrvela,
               kStaryTelevizor,
               {}},
        TCteni{"LongMoveRunUsedUpKeepsEight",
               "3 1\r\n@>>>>v^<<<>X.\r\n",
               0,
               3,
               1,
               {u".X.Q"},
               kStaraOrvela,
               kStaryTelevizor,
               {{{0, 0}, u">>>>v^<<", 8}}},
        TCteni{"MoveRunAtLineEnd",
               "2 2\r\n.@<^\r\n..\r\n",
               0,
               2,
               2,
               {u"..Q", u"..Q"},
               kStaraOrvela,
               kStaryTelevizor,
               {{{1, 0}, u"<^", 2}}},
        TCteni{"CrInsideMoveRunIsDropped",
               "2 1\r\n@>\r>X\r\n",
               0,
               2,
               1,
               {u".XQ"},
               kStaraOrvela,
               kStaryTelevizor,
               {{{0, 0}, u">>", 2}}},
        TCteni{"LastMarkerWins",
               "3 2\r\n&#&\r\n#X#\r\n",
               0,
               3,
               2,
               {u"...Q", u".X.Q"},
               {2, 0},
               {2, 1},
               {}},
        TCteni{"CtrlZInsideLineEndsFile",
               "3 2\r\n.X\x1a#\r\n...\r\n",
               2,
               3,
               2,
               {u".X.Q", u"QQQQ"},
               kStaraOrvela,
               kStaryTelevizor,
               {}},
        TCteni{"CtrlZWhereLineBegins",
               "2 2\r\nab\r\n\x1a"
               "cd\r\n",
               2,
               2,
               2,
               {u"abQ", u"QQQ"},
               kStaraOrvela,
               kStaryTelevizor,
               {}},
        TCteni{"CtrlZAfterLastRowIsHarmless",
               "2 1\r\nab\x1a",
               0,
               2,
               1,
               {u"abQ"},
               kStaraOrvela,
               kStaryTelevizor,
               {}},
        TCteni{"CodePage1250",
               "3 1\r\n\x8a\xe8\x81\r\n",
               0,
               3,
               1,
               {u"\x0160\x010D\x0081Q"},
               kStaraOrvela,
               kStaryTelevizor,
               {}},
        TCteni{"NulByteIsACell",
               std::string("2 1\r\n\0X\r\n", 9),
               0,
               2,
               1,
               {std::u16string(u"\0XQ", 3)},
               kStaraOrvela,
               kStaryTelevizor,
               {}}),
    [](const auto& Info) { return std::string(Info.param.Jmeno); });

// 65 scout markers in one row of 80: the 65th is not stored, yet its run is used up and the
// columns after it stay in place.
TEST(LoadFromBytes, SixtyFifthScoutIsDroppedColumnsStayInPlace) {
  // Each "@>" fills one column, the '>' being that scout's move, so 65 scouts take columns 0..64
  // and 'X', '&', '#' land in columns 65, 66, 67.
  std::string Radek;
  for (int i = 0; i < 65; ++i) {
    Radek += "@>";
  }
  Radek += "X&#..............";
  // 130 characters of scouts and 17 after them: the 14 dots would reach column 81, so columns 80
  // and 81 are cut by the width of 80.
  ASSERT_EQ(Radek.size(), 65u * 2 + 17);
  auto B = std::make_unique<TBludiste>();
  ASSERT_EQ(B->LoadFromBytes("80 1\r\n" + Radek + "\r\n", "m.txt"), 0);
  // Only 64 scouts are kept, yet the 65th marker's cell still becomes '.', as the check on column
  // 64 shows.
  EXPECT_EQ(B->PocetZvedu, 64);
  EXPECT_EQ(B->Zvedove[63].Pos, (TPoint{63, 0}));
  EXPECT_EQ(B->Pole[64][0], u'.');
  EXPECT_EQ(B->Pole[65][0], u'X');
  EXPECT_EQ(B->OrvelaX, 66);
  EXPECT_EQ(B->TelevizorX, 67);
  EXPECT_EQ(B->Pole[79][0], u'.');
}

// Code 1 leaves the marked model unchanged, for a missing file, a missing folder on the path and
// an empty path alike.
TEST(LoadFromFile, MissingFileGives1AndChangesNothing) {
  TTempDir Slozka;
  auto B = std::make_unique<TBludiste>();
  test::FillWithMarkers(*B);
  const TBludisteData Pred = Content(*B);
  for (const auto& Jmeno :
       {Slozka.Path() / "none.txt", Slozka.Path() / "no" / "such.txt", std::filesystem::path()}) {
    SCOPED_TRACE(Jmeno);
    EXPECT_EQ(B->LoadFromFile(Jmeno), 1);
    EXPECT_TRUE(SameContent(Content(*B), Pred));
  }
  // A file name used as a folder on the way is also no file of that name.
  const auto Soubor = Slozka.Write("plain.txt", "1 1\r\n.\r\n");
  // Still code 1, not a file error, when a part of the path is a regular file.
  EXPECT_EQ(B->LoadFromFile(Soubor / "inner.txt"), 1);
}

struct TVelky {
  const char* Jmeno;
  std::string Soubor;
};

// Test names and failure messages show the case by its name.
void PrintTo(const TVelky& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

class LoadTooLargeTest : public ::testing::TestWithParam<TVelky> {};

// Code 3 leaves the model unchanged; Pole[0][0] is checked directly to show that no row of the
// file was stored.
TEST_P(LoadTooLargeTest, Gives3AndChangesNothing) {
  auto B = std::make_unique<TBludiste>();
  test::FillWithMarkers(*B);
  const TBludisteData Pred = Content(*B);
  EXPECT_EQ(B->LoadFromBytes(GetParam().Soubor, "m.txt"), 3);
  EXPECT_TRUE(SameContent(Content(*B), Pred));
  EXPECT_EQ(B->Pole[0][0], u'Q');
}

// 81 is one past the 80 that Exactly80x80IsRead accepts, and "$51" is 81 in hex;
// WidthAloneTooLarge gives 3 rather than a header error, so the width is checked before the
// missing height is noticed.
INSTANTIATE_TEST_SUITE_P(Cases, LoadTooLargeTest,
                         ::testing::Values(TVelky{"Width81", "81 2\r\n&#\r\n..\r\n"},
                                           TVelky{"Height81", "2 81\r\n&#\r\n"},
                                           TVelky{"Both", "1000 1000\r\n&#\r\n"},
                                           TVelky{"HexWidth", "$51 1\r\n&#\r\n"},
                                           TVelky{"WidthAloneTooLarge", "81\r\n&#\r\n"}),
                         [](const auto& Info) { return std::string(Info.param.Jmeno); });

// Each row is 79 '.' then 'X', the last ending in '#' instead, so the 'X' in column 79 of row 0
// and the television at (79, 79) show that the full 80 x 80 was stored.
TEST(LoadFromBytes, Exactly80x80IsRead) {
  std::string Soubor = "80 80\r\n";
  for (int y = 0; y < 80; ++y) {
    Soubor += std::string(79, '.') + (y == 79 ? "#" : "X") + "\r\n";
  }
  auto B = std::make_unique<TBludiste>();
  ASSERT_EQ(B->LoadFromBytes(Soubor, "m.txt"), 0);
  EXPECT_EQ(B->Sirka, 80);
  EXPECT_EQ(B->Vyska, 80);
  EXPECT_EQ(B->Pole[79][0], u'X');
  EXPECT_EQ(B->Pole[79][79], u'.');
  EXPECT_EQ(B->TelevizorX, 79);
  EXPECT_EQ(B->TelevizorY, 79);
}

struct THlavicka {
  const char* Jmeno;
  std::string Soubor;
  std::int32_t Sirka;  // what the model holds after the error
  const char* Chybi;   // the missing item named in the message
};

// Test names and failure messages show the case by its name.
void PrintTo(const THlavicka& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

class LoadHeaderErrorTest : public ::testing::TestWithParam<THlavicka> {};

// After the header error the model must equal the marked one except that the scouts are cleared
// and the width holds whatever was read before the missing item.
TEST_P(LoadHeaderErrorTest, ThrowsAfterClearingScouts) {
  auto B = std::make_unique<TBludiste>();
  test::FillWithMarkers(*B);
  TBludisteData Ocekavane = Content(*B);
  Ocekavane.PocetZvedu = 0;
  Ocekavane.Sirka = GetParam().Sirka;
  try {
    B->LoadFromBytes(GetParam().Soubor, "/tmp/hlavicka.txt");
    // FAIL() returns from the test body, so a load that does not throw ends the test here.
    FAIL() << "no exception";
  } catch (const EMazeHeaderError& E) {
    EXPECT_EQ(std::string(E.what()), "Soubor \"/tmp/hlavicka.txt\": hlavicka neobsahuje " +
                                         std::string(GetParam().Chybi) + " bludiste");
  }
  EXPECT_TRUE(SameContent(Content(*B), Ocekavane));
}

// The width 7 stays stored after the throw, and the message carries the path as given to
// LoadFromFile.
TEST(LoadFromFile, HeaderErrorNamesTheFile) {
  TTempDir Slozka;
  const auto Jmeno = Slozka.Write("hlavicka.txt", "7\r\n");
  auto B = std::make_unique<TBludiste>();
  try {
    B->LoadFromFile(Jmeno);
    FAIL() << "no exception";
  } catch (const EMazeHeaderError& E) {
    EXPECT_EQ(std::string(E.what()),
              "Soubor \"" + Jmeno.string() + "\": hlavicka neobsahuje vysku bludiste");
  }
  EXPECT_EQ(B->Sirka, 7);
}

// EmptyHeaderLine shows that only the first line is the header, as the "3 3" below it is never
// read; a tab or quotes keep "4 4" one item, which reads as width 0, so the height is the item
// missing.
INSTANTIATE_TEST_SUITE_P(Cases, LoadHeaderErrorTest,
                         ::testing::Values(THlavicka{"EmptyFile", "", 9, "sirku"},
                                           THlavicka{"EmptyHeaderLine", "\r\n3 3\r\n", 9, "sirku"},
                                           THlavicka{"OnlySpaces", "   \r\n", 9, "sirku"},
                                           THlavicka{"CtrlZFirst",
                                                     "\x1a"
                                                     "3 3\r\n",
                                                     9, "sirku"},
                                           THlavicka{"WidthOnly", "7\r\n.......\r\n", 7, "vysku"},
                                           THlavicka{"WidthOnlyNoLineEnd", "5", 5, "vysku"},
                                           THlavicka{"TabDoesNotSplit", "4\t4\r\n", 0, "vysku"},
                                           THlavicka{"QuotedPair", "\"4 4\"\r\n", 0, "vysku"}),
                         [](const auto& Info) { return std::string(Info.param.Jmeno); });

// A folder is refused with the text for EISDIR in an EMazeFileError that names the path, and the
// scouts are already cleared when it is thrown.
TEST(LoadFromFile, FolderGivenAsFileThrowsFileError) {
  TTempDir Slozka;
  auto B = std::make_unique<TBludiste>();
  test::FillWithMarkers(*B);
  TBludisteData Ocekavane = Content(*B);
  Ocekavane.PocetZvedu = 0;
  try {
    B->LoadFromFile(Slozka.Path());
    FAIL() << "no exception";
  } catch (const EMazeFileError& E) {
    const std::string Zprava = E.what();
    EXPECT_NE(Zprava.find(Slozka.Path().string()), std::string::npos) << Zprava;
    EXPECT_NE(Zprava.find(std::strerror(EISDIR)), std::string::npos) << Zprava;
  }
  EXPECT_TRUE(SameContent(Content(*B), Ocekavane));
}

// Loads Jmeno into a marked model in a child process with 10 s to finish (see RunInChild): the
// file error's message and the scouts left, or "no exception".
test::TChildResult LoadInChild(const std::filesystem::path& Jmeno, bool DropOverride = false) {
  return test::RunInChild(
      [&] {
        auto B = std::make_unique<TBludiste>();
        test::FillWithMarkers(*B);
        try {
          B->LoadFromFile(Jmeno);
        } catch (const EMazeFileError& E) {
          // The scout count shows the model's state at the throw, which the parent process cannot
          // look at otherwise.
          return std::string(E.what()) + "; scouts " + std::to_string(B->PocetZvedu);
        }
        return std::string("no exception");
      },
      10, DropOverride);
}

// Mode 0 stops the open only for a caller without root's override, so the child drops it, and the
// test is skipped where that cannot be done.
TEST(LoadFromFile, UnreadableFileThrowsFileError) {
  TTempDir Slozka;
  const auto Jmeno = Slozka.Write("zamceny.txt", "1 1\r\n.\r\n");
  ASSERT_EQ(::chmod(Jmeno.c_str(), 0), 0);
  const auto Vysledek = LoadInChild(Jmeno, true);
  if (Vysledek.Skipped) {
    GTEST_SKIP() << "root's permission override cannot be dropped here";
  }
  ASSERT_TRUE(Vysledek.Returned) << Vysledek.Text;
  EXPECT_EQ(Vysledek.Text, "Soubor \"" + Jmeno.string() +
                               "\" nelze otevrit: " + std::strerror(EACCES) + "; scouts 0");
}

// In "#&" the television is at column 0 and the heroine at column 1, both read through the link
// from its target.
TEST(LoadFromFile, ReadsThroughSymbolicLink) {
  TTempDir Slozka;
  const auto Cil = Slozka.Write("cil.txt", "2 1\r\n#&\r\n");
  std::filesystem::create_symlink(Cil, Slozka.Path() / "odkaz.txt");
  auto B = std::make_unique<TBludiste>();
  ASSERT_EQ(B->LoadFromFile(Slozka.Path() / "odkaz.txt"), 0);
  EXPECT_EQ(B->OrvelaX, 1);
  EXPECT_EQ(B->TelevizorX, 0);
}

// Rows longer than the file reader's buffer, and long runs of moves, are consumed whole.
TEST(LoadFromFile, VeryLongLinesAreConsumed) {
  const std::string Dlouhy(100000, 'z');
  const std::string Tahy(70000, '>');
  const std::string Obsah = "2 3\r\nab" + Dlouhy + "\r\n@" + Tahy + "#\r\n" + Dlouhy + "\r\n";
  TTempDir Slozka;
  auto Bajty = std::make_unique<TBludiste>();
  ASSERT_EQ(Bajty->LoadFromBytes(Obsah, "m.txt"), 0);
  auto B = std::make_unique<TBludiste>();
  ASSERT_EQ(B->LoadFromFile(Slozka.Write("m.txt", Obsah)), 0);
  EXPECT_EQ(B->Pole[0][0], u'a');
  EXPECT_EQ(B->Pole[1][0], u'b');
  EXPECT_EQ(B->Zvedove[0].DelkaTrasy, 8);
  EXPECT_EQ(B->TelevizorX, 1);
  EXPECT_EQ(B->TelevizorY, 1);
  EXPECT_EQ(B->Pole[0][2], u'z');
  EXPECT_TRUE(SameContent(Content(*B), Content(*Bajty)));
}

// The reader keeps only a few dozen characters of a header item; whatever an item holds, it
// reads as the whole item would.
TEST(LoadFromBytes, LongHeaderItemsReadAsWhole) {
  const std::string Nuly(100, '0');
  const std::vector<std::string> Polozky = {Nuly + "3",
                                            "+" + Nuly + "42",
                                            "-" + Nuly + "7",
                                            "0x" + Nuly + "1F",
                                            "$" + Nuly + "50",
                                            "x" + Nuly + "51",
                                            Nuly,
                                            Nuly + "x3",
                                            "000x3",
                                            "00x3",
                                            "0x3",
                                            "0" + Nuly + "0x3",
                                            "1" + Nuly,
                                            std::string(40, '1'),
                                            std::string(31, '0') + "8",
                                            std::string(60, 'z'),
                                            "+-" + Nuly + "1",
                                            "0" + std::string(40, 'x'),
                                            "\"" + Nuly + "\"",
                                            "2" + Nuly + "1"};
  for (const std::string& P : Polozky) {
    SCOPED_TRACE(P);
    const std::int32_t Ocekavana = ParseInt32(std::u16string(P.begin(), P.end()), 0);
    const std::uint8_t Vysledek = Ocekavana > MaxRozmer ? 3 : 0;
    auto Sirka = std::make_unique<TBludiste>();
    ASSERT_EQ(Sirka->LoadFromBytes(P + " 1\r\n.\r\n", "m.txt"), Vysledek);
    auto Vyska = std::make_unique<TBludiste>();
    // As a height with no rows: a positive height in range needs rows and gives 2, while zero or a
    // negative value needs none and gives 0.
    ASSERT_EQ(Vyska->LoadFromBytes("1 " + P + " 9\r\n", "m.txt"),
              Ocekavana > 0 && Vysledek == 0 ? 2 : Vysledek);
    if (Vysledek == 0) {
      EXPECT_EQ(Sirka->Sirka, Ocekavana);
      EXPECT_EQ(Sirka->Vyska, 1);
      EXPECT_EQ(Vyska->Vyska, Ocekavana);
    }
  }
}

// A file whose Delka bytes of Vypln stand between Pred and Po, written in pieces so that the
// test itself never holds it.
struct TObrovsky {
  const char* Jmeno;
  std::string Pred;
  char Vypln;
  std::string Po;
  std::uint8_t Vysledek;
  std::int32_t Sirka, Vyska;
};

// Test names and failure messages show the case by its name.
void PrintTo(const TObrovsky& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

// ru_maxrss is the process's peak resident size, in kilobytes on Linux; a peak never falls, so a
// difference counts only growth above any earlier peak.
long MaxRssKb() {
  rusage Vyuziti{};
  ::getrusage(RUSAGE_SELF, &Vyuziti);
  return Vyuziti.ru_maxrss;
}

class LoadHugeLineTest : public ::testing::TestWithParam<TObrovsky> {};

// 8 MB in one line: the reader's memory must not grow with it. The peak resident size is the
// only figure the system gives; the check is loose and catches a reader that keeps the line.
TEST_P(LoadHugeLineTest, ReadWithBoundedMemory) {
  const TObrovsky& P = GetParam();
  // 8 MiB, written as 128 pieces of 64 KiB.
  constexpr std::size_t Delka = 8u << 20;
  TTempDir Slozka;
  const auto Jmeno = Slozka.Path() / "obrovsky.txt";
  {
    std::ofstream Out(Jmeno, std::ios::binary);
    Out << P.Pred;
    const std::string Kus(1u << 16, P.Vypln);
    for (std::size_t i = 0; i < Delka / Kus.size(); ++i) {
      Out << Kus;
    }
    Out << P.Po;
    ASSERT_TRUE(Out.good());
  }
  auto B = std::make_unique<TBludiste>();
  test::FillWithMarkers(*B);
  // Taken after the file is written and the model filled, so neither counts against the read.
  const long Pred = MaxRssKb();
  EXPECT_EQ(B->LoadFromFile(Jmeno), P.Vysledek);
  // 8 * 1024 kB is the size of the line itself, so a reader that held the whole line would go
  // over.
  EXPECT_LT(MaxRssKb() - Pred, 8 * 1024) << "kB of peak resident size added by the read";
  EXPECT_EQ(B->Sirka, P.Sirka);
  EXPECT_EQ(B->Vyska, P.Vyska);
}

// DigitsOfHeight reads its over-long height as 0 and so needs no rows; QuotedWidth's quoted spaces
// read as width 0; OnlyHeaderNoLineEnd ends after a header of height 2 and gives 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadHugeLineTest,
    ::testing::Values(TObrovsky{"SpacesBeforeHeader", "", ' ', "3 1\r\n&#.\r\n", 0, 3, 1},
                      TObrovsky{"ZerosOfWidth", "", '0', "3 1\r\n&#.\r\n", 0, 3, 1},
                      TObrovsky{"DigitsOfHeight", "3 ", '7', "\r\n&#.\r\n", 0, 3, 0},
                      TObrovsky{"QuotedWidth", "\"", ' ', "\" 1\r\n&#.\r\n", 0, 0, 1},
                      TObrovsky{"ItemsAfterHeight", "3 1 ", 'z', "\r\n&#.\r\n", 0, 3, 1},
                      TObrovsky{"RowLine", "2 2\r\n&#", 'X', "\r\n..\r\n", 0, 2, 2},
                      TObrovsky{"MoveRun", "2 1\r\n@", '>', "#\r\n", 0, 2, 1},
                      TObrovsky{"HeaderWithoutEnd", "", '0', " 0", 0, 0, 0},
                      TObrovsky{"OnlyHeaderNoLineEnd", "1 2", ' ', "", 2, 1, 2}),
    [](const auto& Info) { return std::string(Info.param.Jmeno); });

// A pipe would block the open until a writer comes and then the read until it leaves; a device
// like /dev/zero never ends. Both are refused at once. The read runs in a child process so that
// a reader that would wait or grow cannot stop the tests.
TEST(LoadFromFile, NonRegularFilesAreRefused) {
  TTempDir Slozka;
  const auto Roura = Slozka.Path() / "roura";
  // Mode 0600 and no writer: an open that waited for one would hang, which the child's time limit
  // would catch.
  ASSERT_EQ(::mkfifo(Roura.c_str(), 0600), 0);
  for (const std::filesystem::path& Jmeno :
       {Roura, std::filesystem::path("/dev/zero"), std::filesystem::path("/dev/null")}) {
    SCOPED_TRACE(Jmeno);
    // /dev/null ends at once yet must be refused with the same message as the pipe and /dev/zero.
    const auto Vysledek = LoadInChild(Jmeno);
    ASSERT_TRUE(Vysledek.Returned) << Vysledek.Text;
    EXPECT_EQ(Vysledek.Text,
              "Soubor \"" + Jmeno.string() + "\" nelze otevrit: neni obycejny soubor; scouts 0");
  }
}

}  // namespace
}  // namespace orvela
