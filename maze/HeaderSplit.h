// Splitting the maze file's header line into items.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvela {

// The items of Line, separated by runs of spaces; spaces at either end give no item. A single
// or double quote opens a stretch, closed by the same quote character or the end of the line,
// in which spaces do not split; the quotes stay in the item. Tabs and every other character are
// ordinary item characters.
std::vector<std::u16string> SplitHeader(std::u16string_view Line);

}  // namespace orvela
