// The file layer under the maze file: a buffered byte reader and the atomic replacement of a
// file. Every failure is an EMazeFileError whose message names the file as the caller gave it
// and the system's reason.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace orvela {

// False when no file of that name exists (a missing name or a missing folder on its way);
// true for anything else, a folder included.
bool FileExists(const std::filesystem::path& FileName);

// Reads one file from its start. The file is closed when the object goes away.
class TFileReader {
 public:
  // Opens FileName for reading; a folder is refused like an unreadable file.
  explicit TFileReader(const std::filesystem::path& FileName);
  ~TFileReader();
  TFileReader(const TFileReader&) = delete;
  TFileReader& operator=(const TFileReader&) = delete;

  // The next byte without taking it, or -1 at the end of the file.
  int Peek();
  // The next byte, taken, or -1 at the end of the file.
  int Next();

 private:
  bool Fill();

  std::filesystem::path Jmeno;
  std::FILE* Soubor = nullptr;
  std::size_t Pozice = 0;
  std::size_t Delka = 0;
  unsigned char Buffer[16384];
};

// Replaces FileName by a file holding Content: writes a temporary file in the target's folder,
// flushes and closes it, and only then renames it over the target. A symbolic link stays a link and
// its final target is replaced; an existing target keeps its permission bits. On any failure the
// temporary file is removed and the target is left as it was.
void ReplaceFile(const std::filesystem::path& FileName, std::string_view Content);

}  // namespace orvela
