// Reading a whole number from text, shared by the maze file's header and the position dialog.
#pragma once

#include <cstdint>
#include <string_view>

namespace orvela {

// Reads Text as a signed 32-bit integer: leading blanks skipped, an optional '+' or '-', then
// decimal digits, or hexadecimal digits after a '$', 'x', 'X', '0x' or '0X' prefix. Any text
// that is not wholly such a number (empty, other characters after it, out of the 32-bit range)
// gives Default.
std::int32_t ParseInt32(std::u16string_view Text, std::int32_t Default);

}  // namespace orvela
