#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {
class File;
}

// One index record of an archive: the entry's path (backslashes, at most 99
// bytes), its size and the offset of its first byte in the archive file.
struct ArchiveEntry {
  std::string name;
  uint32_t size = 0;
  uint32_t offset = 0;
};

// One entry of an archive made from bytes in memory: its name as the game
// asks for it (backslashes as separators) and its contents.
struct ArchiveSource {
  std::string name;
  std::vector<uint8_t> bytes;
};

// A reader of one archive entry. It has its own position and reads with
// positional reads on the archive's file, so readers on several threads never
// disturb each other, and it never reads outside its entry: a read past the
// end returns fewer bytes and seeks stop at the entry's bounds.
class EntryReader {
 public:
  EntryReader() = default;
  EntryReader(std::shared_ptr<const platform::File> file, uint32_t offset, uint32_t size);

  explicit operator bool() const { return file_ != nullptr; }

  // Bytes read (fewer at the end of the entry).
  uint32_t Read(void* destination, uint32_t count);
  // Reads exactly `count` bytes or nothing (the position stays); false when
  // fewer remain.
  bool ReadExact(void* destination, uint32_t count);
  // Reads at a position inside the entry, leaving the reader's position alone.
  uint32_t ReadAt(uint32_t position, void* destination, uint32_t count) const;
  // Relative seek, stopped at the entry's start and end; false when stopped.
  bool Skip(int64_t delta);
  // Absolute seek inside the entry, stopped at its end; false when stopped.
  bool SeekTo(uint32_t position);

  // The whole entry from its first byte (fewer bytes when the file is cut);
  // nothing at all, and nothing allocated, when it is larger than `limit`.
  std::vector<uint8_t> ReadAll(uint32_t limit) const;

  uint32_t Position() const { return position_; }
  uint32_t Size() const { return size_; }
  uint32_t Remaining() const { return size_ - position_; }
  // Where the entry starts in the archive file.
  uint32_t EntryOffset() const { return offset_; }

 private:
  std::shared_ptr<const platform::File> file_;
  uint32_t offset_ = 0;
  uint32_t size_ = 0;
  uint32_t position_ = 0;
};

// A loose file read as an entry is: from its first byte to its end (at most
// 4 GB), so that each format has one reader for archive entries and loose
// files alike. Invalid when the file cannot be opened.
EntryReader OpenLooseFile(const char* path);

// One mounted archive file: entry count, scrambled index, then the entries.
class Archive {
 public:
  Archive();
  ~Archive();
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  // Reads the index. An absent or unreadable file gives an archive without
  // entries; damaged index records are left out (see the reader).
  void Open(const char* fileName);
  // The first entry, in index order, whose name equals the path byte for byte;
  // an invalid reader when there is none.
  EntryReader OpenEntry(const char* path) const;
  EntryReader OpenEntryWithSize(const char* path, uint32_t* size) const;

  const std::vector<ArchiveEntry>& Entries() const { return entries_; }
  bool IsOpen() const { return file_ != nullptr; }

  // The side that makes archives.
  void AddLooseFile(const char* path);
  void Build(const char* outputPath);
  // The same file from entries held in memory, in their order. Writes nothing
  // and gives false when a name cannot be stored (100 bytes or more, or a NUL
  // inside), the archive would be too large, or the file cannot be written.
  static bool BuildFromEntries(const char* outputPath, std::span<const ArchiveSource> entries);

 private:
  std::shared_ptr<const platform::File> file_;
  std::vector<ArchiveEntry> entries_;
};

// The table of mounted archives by mount name, held by reference-counted
// holders; the last holder closes every archive.
class ArchiveRegistry {
 public:
  ArchiveRegistry();
  ~ArchiveRegistry();
  ArchiveRegistry(const ArchiveRegistry&) = delete;
  ArchiveRegistry& operator=(const ArchiveRegistry&) = delete;

  static void Mount(const char* fileName, const char* mountName);
  // The archive of the first mount of that name (byte-wise), or null.
  static Archive* Find(const char* mountName);
  // The entry in the first mount of that name; invalid when either is absent.
  static EntryReader OpenEntry(const char* mountName, const char* path);
  static void Unmount(const char* mountName);
};

// Never destroyed: a thread still reading an entry while the process ends
// (exit() from a library) finds them in place.
extern std::deque<Archive*>& g_archives;
extern std::deque<std::string>& g_mountNames;

// The archives beside the program and the names the readers find them under,
// in the order start-up mounts them.
struct GameArchive {
  const char* fileName;
  const char* mountName;
};
inline constexpr GameArchive kGameArchives[] = {
    {"rk410.dat", "data"},
    {"rk410bgm.dat", "sound"},
    {"rk410b.dat", "datab"},
};
// Mounts the three game archives in that order; an absent file gives a mount
// without entries and no message. Call with an ArchiveRegistry holder alive.
void MountGameArchives();
