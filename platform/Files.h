#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files of the game. Game paths keep their backslashes ("replay\replay000.rep");
// this layer turns them into slashes and resolves relative names in the game's
// folder. Names match exactly: no case folding. Share modes are not emulated.
//
// Only regular files are game files: a pipe, a device or a folder under a game
// name is refused at once, without waiting for a writer or a reader.
//
// Fault points: "FileOpen" (every open fails), "FileCreate" (every open that
// would create or truncate a file fails, as in a folder that cannot be
// written), "FileRename" (putting a written file in place fails).
namespace platform {

enum class OpenMode {
  ReadExisting,   // read; the file must exist
  WriteExisting,  // write; the file must exist (position at its start)
  CreateAlways,   // write; created, or truncated when it exists
  CreateNew,      // write; created, and only when no file of that name exists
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
// A name holding a backslash is left out: as a game path it would name
// another file.
std::vector<std::string> ListFiles(std::string_view gameFolder);

// "<gamePath>.<process number>.tmp": a temporary name that no other game in
// the same folder uses while this one runs.
std::string ProcessTemporaryName(std::string_view gamePath);

// What a name that ProcessTemporaryName or PendingFile made stands for: the
// target's name and the number of the process that made it. Nothing for any
// other name ("<target>.<process>.tmp", "<target>.<process>-<n>.tmp", with a
// target that is not empty and numbers of digits alone).
struct TemporaryName {
  std::string target;
  int process = 0;
};
std::optional<TemporaryName> ReadTemporaryName(std::string_view fileName);
// Whether a process of this number runs now, whoever's it is.
bool ProcessRuns(int process);

// A new version of a file, written beside it under a name of this process
// alone ("<name>.<process>-<n>.tmp"), flushed, then put in place by a rename,
// and the folder flushed after it, so that neither a crash nor another
// process writing the same file at the same time ever leaves a file cut
// short or empty. Dropped unfinished, the temporary file goes.
class PendingFile {
 public:
  // Null when the target is a read-only file (IsReadOnlyFile) or the
  // temporary file cannot be made.
  static std::unique_ptr<PendingFile> Create(std::string_view gamePath);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  // False once any write has failed.
  bool Write(const void* source, size_t count);
  // Replaces the target. False on any failure; the old file stays.
  bool Commit();
  // Puts the file in place under `gamePath` instead, only when no file of
  // that name exists: one that does, made by anyone at any moment before, is
  // never replaced. After Taken another name may be tried.
  enum class NewFile { Written, Taken, Failed };
  NewFile CommitAs(std::string_view gamePath);

 private:
  PendingFile(std::string target, std::string temporary, std::unique_ptr<File> file)
      : target_(std::move(target)), temporary_(std::move(temporary)), file_(std::move(file)) {}
  // The written bytes to the disk, once; false when anything failed.
  bool Flush();

  std::string target_;  // native paths
  std::string temporary_;
  std::unique_ptr<File> file_;
  bool failed_ = false;
  bool renamed_ = false;
};

// Writes a whole file through a PendingFile: whole or not at all. A read-only
// target (IsReadOnlyFile) is left untouched and nothing is written. False on
// any failure; the old file stays.
bool WriteFileAtomic(std::string_view gamePath, const void* data, size_t size);

// The largest file ReadWholeFile takes unless told otherwise: far above any
// file the game reads whole, far below what would exhaust memory.
constexpr uint64_t kWholeFileLimit = uint64_t{64} << 20;

// Reads a whole file; false when it cannot be opened or is larger than
// `limit`, which is checked before anything is allocated.
bool ReadWholeFile(std::string_view gamePath, std::vector<uint8_t>& out,
                   uint64_t limit = kWholeFileLimit);

// A folder for this process alone: a second game started in the same folder
// would write over the first one's record, settings and replays. Held until
// the lock is dropped or the process ends, however it ends.
class FolderLock {
 public:
  // Null when another holder, in this process or another, has the folder (a
  // native path). A folder that cannot be opened or locked gives a lock
  // that holds nothing.
  static std::unique_ptr<FolderLock> Take(std::string_view nativeFolder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int descriptor) : descriptor_(descriptor) {}
  int descriptor_;
};

}  // namespace platform
