// Splitting the maze file's header line into items.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvela {

// Splits a line fed one character at a time, keeping nothing of it: items are separated by
// runs of spaces, and spaces at either end give no item. A single or double quote opens a
// stretch, closed by the same quote character or the end of the line, in which spaces do not
// split; the quotes belong to the item. Tabs and every other character are item characters.
class THeaderSplitter {
 public:
  // The item that C, the line's next character, belongs to, counted from 0; -1 when C is a
  // space between or around items.
  int Add(char16_t C);

 private:
  int Polozka = -1;       // the item being read, or the last one
  bool VPolozce = false;  // the previous character belonged to an item
  char16_t Uvozovka = 0;  // the quote of the open stretch, 0 outside one
};

// The items of Line, split as THeaderSplitter splits them.
std::vector<std::u16string> SplitHeader(std::u16string_view Line);

}  // namespace orvela
