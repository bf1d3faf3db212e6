// Temporary folders and byte-exact files for the maze tests.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "maze/Blud.h"

namespace orvela::test {

// A fresh folder under the system's temporary directory, removed with everything in it when
// the object goes away.
class TTempDir {
 public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  const std::filesystem::path& Path() const { return Slozka; }
  // Writes Bytes as the file Name inside the folder and returns its path.
  std::filesystem::path Write(const std::string& Name, std::string_view Bytes) const;

 private:
  std::filesystem::path Slozka;
};

// The whole content of a file; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& File);

// How a step run by RunInChild ended: the text it returned, or why it gave none.
struct TChildResult {
  bool Returned = false;  // the step returned; Text holds what it returned
  bool Skipped = false;   // the system would not let the child drop root's permission override
  std::string Text;       // the returned text, or what the child died of
};

// Runs Step in a child process, so that what it does to the process (limits, lost permissions)
// stays there. The child is killed after Seconds and when it grows its data by more than
// 256 MB. An exception leaving Step comes back as its what(). With DropOverride, the child
// first gives up root's right to ignore permission bits (it keeps its user), so permissions
// bind it as they bind an ordinary user's process.
TChildResult RunInChild(const std::function<std::string()>& Step, unsigned Seconds,
                        bool DropOverride = false);

// A model whose every field holds something no file or operation under test would produce:
// every cell 'Q', heroine (7, 7), television (8, 8), two scouts. Loads are run on it so that
// what they leave alone is visible.
void FillWithMarkers(TBludiste& B);

// The content of a maze as TBludisteData, with every cell outside the maze and every unused
// scout entry zeroed, so that two mazes compare equal when their contents agree.
TBludisteData Content(const TBludiste& B);
bool SameContent(const TBludisteData& A, const TBludisteData& B);

}  // namespace orvela::test
