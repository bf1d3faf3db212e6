// The file layer under every file the product reads or writes: a reader of regular files and
// the one writer of bytes. Every output of the product (maze files, pictures, animations, the
// recovery file) is made in memory first and written by ReplaceFile, nowhere else. Every failure
// is an EMazeFileError whose message names the file as the caller gave it and the reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace orvela {

// The largest file the reader takes, in bytes; the largest meaningful maze file is under 100 kB.
inline constexpr std::int64_t MaxVelikostSouboru = std::int64_t{16} << 20;

// False when no file of that name exists (a missing name or a missing folder on its way);
// true for anything else, a folder included.
bool FileExists(const std::filesystem::path& FileName);

// Reads one regular file from its start. Anything else (a folder, a pipe, a device) and a file
// larger than MaxVelikostSouboru ("soubor je prilis velky") are refused when the reader is made,
// before a byte is read and without waiting for a writer. The file is closed when the object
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

// Replaces FileName by a regular file holding Content: the one writer of every output.
//
// Symbolic links are followed to the file they finally name, which is written while the links
// stay; a link in a world-writable sticky folder (such as /tmp) that belongs neither to this
// process's user nor to the folder's owner is refused, as the system refuses to follow it,
// wherever it stands on the way: the last component or any folder above it. A target that
// exists and is not a regular file (a folder, a pipe, a device) is refused and left alone, and
// so is a target that the process may not write. An existing target keeps its permission bits
// (and its owner and group where the system allows) except setuid and setgid, which are dropped
// as the system drops them when such a file is written.
//
// Content goes into a new file in the target's folder: a file without a name, or where the file
// system cannot make one, a file named "." + name + "." + 12 random hexadecimal digits +
// ".orvela-tmp", created only where no such name exists (the name is cut, never the suffix, to
// fit the file system's length of a name). Every write and the flush to the disk are checked;
// only then does the file take the target's name by a rename, so a failure or a crash at any
// point leaves the old file or the new one whole. A temporary of this pattern that a killed save
// left (a regular file of this user, older than a minute) is removed by the next save of the
// same target.
//
// When no new file can be made in the folder but the existing target may be written, the target
// is overwritten in place: its new size is reserved first, so that a full disk or a size limit
// fails before a byte of it changes (the old file then stays whole), then Content is written
// over it, the rest cut off and the file flushed. Only a crash or an I/O error in the middle of
// that write can still leave the file with the new content's first bytes followed by the old
// file's bytes (and zero bytes up to the new size).
//
// A file size limit (RLIMIT_FSIZE, with SIGXFSZ ignored) is reported as "soubor by prekrocil
// povolenou velikost", every other failure by the system's text of its errno.
void ReplaceFile(const std::filesystem::path& FileName, std::string_view Content);

// Makes a write past the process's file size limit (RLIMIT_FSIZE) fail with EFBIG, to be
// reported as every other write error, instead of killing the process with SIGXFSZ. The window
// and the tool call it as they start.
void IgnoreSigXfsz();

// The system calls by which ReplaceFile makes and changes files, for tests that make each of
// them fail in turn.
enum class TVolani : std::uint8_t {
  OtevreniSlozky,  // open of the target's folder, and of its copy to list its temporaries
  OtevreniNoveho,  // openat of the new file (O_TMPFILE or a temporary name)
  OtevreniCile,    // openat of the existing target to overwrite it in place
  Zapis,           // pwrite
  Rezervace,       // posix_fallocate
  SyncSouboru,     // fsync of the written file
  SyncSlozky,      // fsync of the folder after the rename
  Odkaz,           // linkat, giving the new file a name
  Prejmenovani,    // renameat over the target
  Smazani,         // unlinkat of a temporary
  Prava,           // fchmod
  Zkraceni,        // ftruncate
  Zavreni,         // close
};
// Called before each such call with its kind: 0 lets the call run, an errno value makes it fail
// with that value without being made (a close is made all the same, as the system closes a
// descriptor whose close reports an error). Empty: every call runs. Set it only while no save
// runs.
using TPoruchaVolani = std::function<int(TVolani)>;
void SetPoruchaVolani(TPoruchaVolani Porucha);

}  // namespace orvela
