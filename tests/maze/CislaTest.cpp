/*
 * Checks ParseInt32 against a table of named cases, each passing -7 as the default so that a
 * rejected text shows as -7 instead of a number. Accepted texts have leading spaces, at most one
 * sign, then decimal digits or hex digits after "$", "x", "X", "0x" or "0X", within the signed
 * 32-bit range. Anything left over, a tab, an empty body or an out-of-range value gives the
 * default. A second test shows that the default is returned as the caller gives it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "maze/Cisla.h"

namespace orvela {
namespace {

struct TCislo {
  const char* Jmeno;
  std::u16string Text;
  std::int32_t Ocekavane;  // with the default -7
};

// Test names and failure messages show the case by its name.
void PrintTo(const TCislo& P, std::ostream* Os) {
  *Os << P.Jmeno;
}

class ParseInt32Test : public ::testing::TestWithParam<TCislo> {};

TEST_P(ParseInt32Test, ReadsWholeNumberOrGivesDefault) {
  EXPECT_EQ(ParseInt32(GetParam().Text, -7), GetParam().Ocekavane);
}

// Each case's Jmeno becomes its test name, so names must stay unique and usable as identifiers;
// "Dollar", for example, checks that "$1F" reads as 31.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseInt32Test,
    ::testing::Values(
        TCislo{"Decimal", u"42", 42}, TCislo{"LeadingSpaces", u"   42", 42},
        TCislo{"Plus", u"+5", 5}, TCislo{"Minus", u"-5", -5}, TCislo{"Zero", u"0", 0},
        TCislo{"LeadingZeros", u"007", 7}, TCislo{"Dollar", u"$1F", 31},
        TCislo{"LowerX", u"x14", 20}, TCislo{"UpperX", u"X14", 20}, TCislo{"ZeroX", u"0x1f", 31},
        TCislo{"ZeroUpperX", u"0XfF", 255}, TCislo{"MinusHex", u"-$10", -16},
        TCislo{"SpacesSignHex", u"  +0x10", 16}, TCislo{"Max", u"2147483647", 2147483647},
        TCislo{"Min", u"-2147483648", -2147483647 - 1}, TCislo{"HexMax", u"$7FFFFFFF", 2147483647},
        TCislo{"HexMin", u"-$80000000", -2147483647 - 1},
        // Not wholly a signed 32-bit number.
        TCislo{"Empty", u"", -7}, TCislo{"OnlySpaces", u"   ", -7}, TCislo{"OnlySign", u"-", -7},
        TCislo{"OnlyPrefix", u"$", -7}, TCislo{"OnlyZeroX", u"0x", -7},
        TCislo{"TrailingSpace", u"5 ", -7}, TCislo{"TrailingLetter", u"5a", -7},
        TCislo{"HexDigitInDecimal", u"1F", -7}, TCislo{"BadHexDigit", u"$1G", -7},
        TCislo{"TwoSigns", u"+-5", -7}, TCislo{"SpaceAfterSign", u"- 5", -7},
        TCislo{"LeadingTab", u"\t5", -7}, TCislo{"Letters", u"a", -7},
        TCislo{"AboveMax", u"2147483648", -7}, TCislo{"BelowMin", u"-2147483649", -7},
        TCislo{"HexAboveMax", u"$80000000", -7}, TCislo{"HexAllOnes", u"$FFFFFFFF", -7},
        TCislo{"VeryLong", u"99999999999999999999999", -7},
        TCislo{"FullWidthDigit", u"\xFF15", -7}),
    [](const auto& Info) { return std::string(Info.param.Jmeno); });

// A valid number ignores the default, as "12" gives 12 with 123 passed.
TEST(ParseInt32Default, IsTheCallersChoice) {
  EXPECT_EQ(ParseInt32(u"abc", 0), 0);
  EXPECT_EQ(ParseInt32(u"abc", 123), 123);
  EXPECT_EQ(ParseInt32(u"12", 123), 12);
}

}  // namespace
}  // namespace orvela
