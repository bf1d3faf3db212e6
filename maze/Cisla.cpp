/*
 * Parses a signed 32-bit integer from UTF-16 text, decimal or hexadecimal; any malformed or
 * out-of-range input returns the caller's Default instead of throwing or clamping.
 */
#include "maze/Cisla.h"

#include <limits>

namespace orvela {
namespace {

// The value of C in base Zaklad, or -1 when C is no digit or its value reaches the base: in base
// 10, 'a' gives 10 and is refused.
int HodnotaCislice(char16_t C, int Zaklad) {
  int Hodnota = -1;
  if (C >= u'0' && C <= u'9') {
    Hodnota = C - u'0';
  } else if (C >= u'a' && C <= u'f') {
    Hodnota = C - u'a' + 10;
  } else if (C >= u'A' && C <= u'F') {
    Hodnota = C - u'A' + 10;
  }
  return Hodnota < Zaklad ? Hodnota : -1;
}

}  // namespace

std::int32_t ParseInt32(std::u16string_view Text, std::int32_t Default) {
  std::size_t i = 0;
  while (i < Text.size() && Text[i] == u' ') {
    ++i;
  }
  bool Zaporne = false;
  if (i < Text.size() && (Text[i] == u'+' || Text[i] == u'-')) {
    Zaporne = Text[i] == u'-';
    ++i;
  }
  int Zaklad = 10;
  if (i < Text.size() && (Text[i] == u'$' || Text[i] == u'x' || Text[i] == u'X')) {
    Zaklad = 16;
    ++i;
  } else if (i + 1 < Text.size() && Text[i] == u'0' &&
             (Text[i + 1] == u'x' || Text[i + 1] == u'X')) {
    Zaklad = 16;
    i += 2;
  }
  // Nothing left after blanks, sign and prefix, as for "-" or "0x", gives Default.
  if (i == Text.size()) {
    return Default;
  }
  // The magnitude may reach 2^31 for the most negative value; anything larger is refused as
  // soon as it appears, so the accumulator never overflows.
  constexpr std::int64_t Mez = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t Velikost = 0;
  for (; i < Text.size(); ++i) {
    const int Cislice = HodnotaCislice(Text[i], Zaklad);
    if (Cislice < 0) {
      return Default;
    }
    Velikost = Velikost * Zaklad + Cislice;
    if (Velikost > Mez) {
      return Default;
    }
  }
  if (Zaporne) {
    return static_cast<std::int32_t>(-Velikost);
  }
  // "2147483648" reaches Mez but has no positive int32 value, while "-2147483648" was accepted
  // above as the minimum.
  if (Velikost == Mez) {
    return Default;
  }
  return static_cast<std::int32_t>(Velikost);
}

}  // namespace orvela
