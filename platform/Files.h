#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Files of the game. Game paths keep their backslashes ("replay\replay000.rep");
// this layer turns them into slashes and resolves relative names in the game's
// folder. Names match exactly: no case folding. Share modes are not emulated.
//
// Fault points: "FileOpen" (every open fails), "FileCreate" (every open that
// would create or truncate a file fails, as in a folder that cannot be
// written).
namespace platform {

enum class OpenMode {
  ReadExisting,   // read; the file must exist
  WriteExisting,  // write; the file must exist (position at its start)
  CreateAlways,   // write; created, or truncated when it exists
};

enum class SeekOrigin { Begin, Current, End };

class File {
 public:
  // Null when the file cannot be opened in that mode.
  static std::unique_ptr<File> Open(std::string_view gamePath, OpenMode mode);
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // Bytes read or written; fewer at the end of the file or on an error.
  size_t Read(void* destination, size_t count);
  size_t Write(const void* source, size_t count);
  // Positional read that leaves the file position alone; safe from several
  // threads at once.
  size_t ReadAt(uint64_t offset, void* destination, size_t count) const;
  bool Seek(int64_t offset, SeekOrigin origin);
  uint64_t Tell() const;
  uint64_t Size() const;
  // Flushes the written bytes to the disk.
  bool Sync();

 private:
  explicit File(int descriptor) : descriptor_(descriptor) {}
  int descriptor_;
};

// The native path of a game path: backslashes become slashes, and the name is
// taken in the game's folder, always inside it: a leading separator roots
// nothing and ".." climbs no further than the folder.
std::string ResolvePath(std::string_view gamePath);

// The folder that holds the running program (native path, no trailing slash).
std::string ProgramFolder();
// Makes a folder the game's folder (the process's current directory too).
// Tests set their own temporary folder this way.
bool SetGameFolder(std::string_view nativeFolder);
std::string GameFolder();

bool FileExists(std::string_view gamePath);
// A file that exists and whose permission bits do not let this process write
// it: the read-only mark the game leaves alone, whoever runs it.
bool IsReadOnlyFile(std::string_view gamePath);
bool CreateFolder(std::string_view gamePath);
bool DeleteFile(std::string_view gamePath);
// Names of the regular files directly inside a folder, in no particular order.
std::vector<std::string> ListFiles(std::string_view gameFolder);

// Writes a whole file so that a crash in the middle loses nothing: the bytes go
// to "<name>.tmp" in the same folder, are flushed, and the temporary file is
// renamed over the target. A read-only target (IsReadOnlyFile) is left
// untouched and nothing is written. False on any failure; the old file stays.
bool WriteFileAtomic(std::string_view gamePath, const void* data, size_t size);

// Reads a whole file; false when it cannot be opened.
bool ReadWholeFile(std::string_view gamePath, std::vector<uint8_t>& out);

}  // namespace platform
