// The file layer under the maze file: a reader of regular files and the safe replacement of a
// file. Every failure is an EMazeFileError whose message names the file as the caller gave it
// and the reason.
#pragma once

#include <filesystem>
#include <string_view>

namespace orvela {

// False when no file of that name exists (a missing name or a missing folder on its way);
// true for anything else, a folder included.
bool FileExists(const std::filesystem::path& FileName);

// Reads one regular file from its start. Anything else (a folder, a pipe, a device) is refused
// when the reader is made, without waiting for a writer. The file is closed when the object
// goes away.
class TFileReader {
 public:
  explicit TFileReader(const std::filesystem::path& FileName);
  ~TFileReader();
  TFileReader(const TFileReader&) = delete;
  TFileReader& operator=(const TFileReader&) = delete;

  // The file's next bytes, at most a buffer's worth; empty at the end of the file. The view
  // stays valid until the next call.
  std::string_view Read();

 private:
  std::filesystem::path Jmeno;
  int Soubor = -1;
  char Buffer[16384];
};

// Replaces FileName by a regular file holding Content. Symbolic links are followed to the file
// they finally name, which is written while the links stay. Content goes into a file without a
// name in the target's folder, is flushed to the disk, and only then takes the target's name,
// so a failure or a crash at any point leaves the old file or the new one whole. An existing
// target keeps its permission bits (and its owner where the system allows). A target that the
// process may not write, or that is not a regular file, is refused and left alone. When no new
// file can be made in the folder but the target may be written, the target is overwritten in
// place. The only other name a save gives a file is "." + name + ".orvela-tmp" next to the
// target, held from a link to the rename (or, on a file system that cannot make a file without
// a name, for the whole write); the next save of that target clears what a killed one left.
void ReplaceFile(const std::filesystem::path& FileName, std::string_view Content);

}  // namespace orvela
