/*
 * Checks SplitHeader against a table of header lines and the items each must give. Items are split
 * on spaces only: runs of spaces and spaces at either end give no empty items, tabs stay inside
 * items, and a single or double quote keeps spaces until the same kind of quote closes it or the
 * line ends.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "maze/HeaderSplit.h"

namespace orvela {
namespace {

// One case: Jmeno names it, Radek is the line given to SplitHeader, and Polozky holds the items
// expected in order.
struct TRozdeleni {
  const char* Jmeno;
  std::u16string Radek;
  std::vector<std::u16string> Polozky;
};

// Test names and failure messages show the case by its name.
void PrintTo(const TRozdeleni& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

class SplitHeaderTest : public ::testing::TestWithParam<TRozdeleni> {};

TEST_P(SplitHeaderTest, Items) {
  EXPECT_EQ(SplitHeader(GetParam().Radek), GetParam().Polozky);
}

// The last argument names each test after the case's Jmeno, so every Jmeno must be unique and a
// valid gtest name.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitHeaderTest,
    ::testing::Values(TRozdeleni{"Plain", u"7 5", {u"7", u"5"}},
                      TRozdeleni{"RunsAndEnds", u"  7   5 ", {u"7", u"5"}},
                      TRozdeleni{"Empty", u"", {}}, TRozdeleni{"OnlySpaces", u"    ", {}},
                      TRozdeleni{"OneItem", u"7", {u"7"}},
                      TRozdeleni{"ThreeItems", u"1 2 3", {u"1", u"2", u"3"}},
                      TRozdeleni{"TabDoesNotSplit", u"7\t5", {u"7\t5"}},
                      TRozdeleni{"TabAtStartStays", u"\t7 5", {u"\t7", u"5"}},
                      TRozdeleni{"DoubleQuoteKeepsSpaces", u"\"7 5\" 3", {u"\"7 5\"", u"3"}},
                      TRozdeleni{"SingleQuoteKeepsSpaces", u"'a b' c", {u"'a b'", u"c"}},
                      TRozdeleni{"QuoteInsideItem", u"x\"a b\"y z", {u"x\"a b\"y", u"z"}},
                      TRozdeleni{"OtherQuoteDoesNotClose", u"'a\" b' c", {u"'a\" b'", u"c"}},
                      TRozdeleni{"UnclosedQuoteRunsToEnd", u"1 \"2 3", {u"1", u"\"2 3"}},
                      TRozdeleni{"EmptyQuotes", u"\"\" 5", {u"\"\"", u"5"}}),
    [](const auto& Info) { return std::string(Info.param.Jmeno); });

}  // namespace
}  // namespace orvela
