// The 8-bit code page of maze files: Windows-1250, the Central European code page.
#pragma once

#include <cstdint>

namespace orvela {

// The 16-bit character of byte B. Bytes 0x00..0x7F are ASCII; the five bytes the code page
// leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) decode to the character of the same code, so
// every byte decodes and encodes back to itself.
char16_t DecodeCp1250(std::uint8_t B);

// The byte of character C, or '?' when the code page has no byte for it.
std::uint8_t EncodeCp1250(char16_t C);

}  // namespace orvela
