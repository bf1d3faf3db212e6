#include <gtest/gtest.h>

#include <set>

#include "maze/CodePage.h"

namespace orvela {
namespace {

TEST(CodePage, EveryByteDecodesToADistinctCharacterThatEncodesBack) {
  std::set<char16_t> Videne;
  for (int B = 0; B < 256; ++B) {
    SCOPED_TRACE(B);
    const char16_t C = DecodeCp1250(static_cast<std::uint8_t>(B));
    EXPECT_TRUE(Videne.insert(C).second);
    EXPECT_EQ(EncodeCp1250(C), B);
  }
}

TEST(CodePage, AsciiIsItself) {
  for (int B = 0; B < 128; ++B) {
    EXPECT_EQ(DecodeCp1250(static_cast<std::uint8_t>(B)), static_cast<char16_t>(B));
  }
}

TEST(CodePage, KnownBytes) {
  struct {
    std::uint8_t Bajt;
    char16_t Znak;
  } const Pripady[] = {
      {0x80, u'\x20AC'},  // euro sign
      {0x8A, u'\x0160'},  // S caron
      {0x8D, u'\x0164'},  // T caron
      {0x8E, u'\x017D'},  // Z caron
      {0x9A, u'\x0161'},
      {0x9E, u'\x017E'},
      {0xA0, u'\x00A0'},
      {0xA1, u'\x02C7'},
      {0xC1, u'\x00C1'},  // A acute
      {0xC8, u'\x010C'},  // C caron
      {0xCC, u'\x011A'},  // E caron
      {0xCF, u'\x010E'},  // D caron
      {0xD2, u'\x0147'},  // N caron
      {0xD8, u'\x0158'},  // R caron
      {0xD9, u'\x016E'},  // U ring
      {0xDD, u'\x00DD'},  // Y acute
      {0xE8, u'\x010D'},
      {0xEC, u'\x011B'},
      {0xF8, u'\x0159'},
      {0xF9, u'\x016F'},
      {0xFD, u'\x00FD'},
      {0xFF, u'\x02D9'},
      // The five bytes the code page leaves undefined stand for themselves.
      {0x81, u'\x0081'},
      {0x83, u'\x0083'},
      {0x88, u'\x0088'},
      {0x90, u'\x0090'},
      {0x98, u'\x0098'},
  };
  for (const auto& P : Pripady) {
    SCOPED_TRACE(static_cast<int>(P.Bajt));
    EXPECT_EQ(DecodeCp1250(P.Bajt), P.Znak);
    EXPECT_EQ(EncodeCp1250(P.Znak), P.Bajt);
  }
}

TEST(CodePage, UnrepresentableCharactersEncodeAsQuestionMark) {
  for (const char16_t C : {u'\x0080', u'\x0082', u'\x009F', u'\x00C0', u'\x00E0', u'\x0100',
                           u'\x4E00', u'\xD800', u'\xFFFF'}) {
    SCOPED_TRACE(static_cast<int>(C));
    EXPECT_EQ(EncodeCp1250(C), '?');
  }
}

}  // namespace
}  // namespace orvela
