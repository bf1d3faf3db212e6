// What the tests of the content check, the changes and the editing operations share: copies of
// a content as a model, the file's round trip judged independently of the model's own check,
// and the rows of a content (mazes are built from rows by MazeFromRows, MazeBuilders.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "maze/Blud.h"

namespace orvela::test {

// A new model holding Obsah (the whole record, cells outside the maze included).
std::unique_ptr<TBludiste> ModelOf(const TBludisteData& Obsah);

// Saves Obsah, reads the bytes into a model that held another maze (every cell 'Q', the figures
// outside any maze, two scouts), and tells whether the read content is Obsah with its scouts in
// reading order, as SameContent compares them.
bool ReadsBackEqual(const TBludisteData& Obsah);

// SaveToBytes of Obsah.
std::string BytesOf(const TBludisteData& Obsah);

// The rows of Obsah's maze: '&' the heroine, '#' the television, '@' a cell where a scout
// starts, any other cell as its character (those above 0x7F as '?').
std::vector<std::string> RowsOf(const TBludisteData& Obsah);

}  // namespace orvela::test
