#include "engine/data/Archive.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

#include "platform/LittleEndian.h"
#include "engine/data/Scramble.h"
#include "platform/Files.h"

std::deque<Archive*>& g_archives = *new std::deque<Archive*>;
std::deque<std::string>& g_mountNames = *new std::deque<std::string>;

namespace {

constexpr size_t kCountSize = 2;
constexpr size_t kRecordSize = 108;
constexpr size_t kNameSize = 100;
constexpr uint64_t kMaxEntries = 0xFFFF;
constexpr uint64_t kMaxOffset = 0xFFFFFFFFu;

int g_holderCount = 0;

void DeleteAllArchives() {
  for (Archive* archive : g_archives) delete archive;
  g_archives.clear();
  g_mountNames.clear();
}

}  // namespace

// ---------------------------------------------------------------------------
// Entry readers

EntryReader::EntryReader(std::shared_ptr<const platform::File> file, uint32_t offset, uint32_t size)
    : file_(std::move(file)), offset_(offset), size_(file_ ? size : 0) {}

uint32_t EntryReader::Read(void* destination, uint32_t count) {
  uint32_t got = ReadAt(position_, destination, count);
  position_ += got;
  return got;
}

bool EntryReader::ReadExact(void* destination, uint32_t count) {
  if (count > Remaining()) return false;
  if (ReadAt(position_, destination, count) != count) return false;
  position_ += count;
  return true;
}

uint32_t EntryReader::ReadAt(uint32_t position, void* destination, uint32_t count) const {
  if (!file_ || position >= size_) return 0;
  uint32_t wanted = std::min(count, size_ - position);
  return static_cast<uint32_t>(
      file_->ReadAt(static_cast<uint64_t>(offset_) + position, destination, wanted));
}

std::vector<uint8_t> EntryReader::ReadAll(uint32_t limit) const {
  if (size_ > limit) return {};
  std::vector<uint8_t> bytes(size_);
  bytes.resize(ReadAt(0, bytes.data(), size_));
  return bytes;
}

EntryReader OpenLooseFile(const char* path) {
  if (!path) return {};
  std::shared_ptr<const platform::File> file = platform::File::Open(path, platform::OpenMode::ReadExisting);
  if (!file) return {};
  const auto size = static_cast<uint32_t>(std::min<uint64_t>(file->Size(), std::numeric_limits<uint32_t>::max()));
  return EntryReader(std::move(file), 0, size);
}

bool EntryReader::Skip(int64_t delta) {
  int64_t target = static_cast<int64_t>(position_) + delta;
  int64_t clamped = std::clamp<int64_t>(target, 0, size_);
  position_ = static_cast<uint32_t>(clamped);
  return clamped == target;
}

bool EntryReader::SeekTo(uint32_t position) {
  position_ = std::min(position, size_);
  return position_ == position;
}

// ---------------------------------------------------------------------------
// Archives

Archive::Archive() = default;

Archive::~Archive() = default;

// The file is outside input: as many index bytes as it holds are read, and
// only whole records with a terminated name and contents inside the file are
// kept, in index order, so the first of two equal names still wins.
void Archive::Open(const char* fileName) {
  file_.reset();
  entries_.clear();
  if (!fileName) return;
  std::shared_ptr<const platform::File> file =
      platform::File::Open(fileName, platform::OpenMode::ReadExisting);
  if (!file) return;
  file_ = file;

  uint64_t fileSize = file->Size();
  uint8_t countBytes[kCountSize];
  if (fileSize < kCountSize || file->ReadAt(0, countBytes, kCountSize) != kCountSize) return;
  uint64_t count = static_cast<uint64_t>(countBytes[0]) | static_cast<uint64_t>(countBytes[1]) << 8;

  std::vector<uint8_t> index(static_cast<size_t>(std::min(count * kRecordSize, fileSize - kCountSize)));
  index.resize(file->ReadAt(kCountSize, index.data(), index.size()));
  Scramble(index.data(), index.size(), kArchiveIndexScramble);

  size_t records = index.size() / kRecordSize;
  entries_.reserve(records);
  for (size_t i = 0; i < records; ++i) {
    const uint8_t* record = index.data() + i * kRecordSize;
    const void* nul = std::memchr(record, 0, kNameSize);
    if (!nul) continue;
    uint32_t size = ReadLe32(record + kNameSize);
    uint32_t offset = ReadLe32(record + kNameSize + 4);
    if (static_cast<uint64_t>(offset) + size > fileSize) continue;
    const char* name = reinterpret_cast<const char*>(record);
    entries_.push_back({std::string(name, static_cast<const char*>(nul) - name), size, offset});
  }
}

EntryReader Archive::OpenEntry(const char* path) const {
  if (!path || !file_) return {};
  std::string_view wanted(path);
  for (const ArchiveEntry& entry : entries_)
    if (entry.name == wanted) return EntryReader(file_, entry.offset, entry.size);
  return {};
}

EntryReader Archive::OpenEntryWithSize(const char* path, uint32_t* size) const {
  EntryReader reader = OpenEntry(path);
  if (reader && size) *size = reader.Size();
  return reader;
}

void Archive::AddLooseFile(const char* path) {
  // The name field keeps its NUL within 100 bytes, or readers would drop it.
  if (!path || std::strlen(path) >= kNameSize) return;
  auto file = platform::File::Open(path, platform::OpenMode::ReadExisting);
  if (!file) return;
  uint32_t size = static_cast<uint32_t>(std::min<uint64_t>(file->Size(), kMaxOffset));
  entries_.push_back({path, size, 0});
}

namespace {

// Lays the entries out after the header and writes the archive: the count,
// the scrambled index, then entry by entry the bytes `read(i, into, count)`
// gives in order. Fewer bytes than the entry's size are padded, keeping the
// offsets after it true. A half-written archive would only mislead, so a
// failed write leaves no file.
template <typename ReadContent>
bool WriteArchiveFile(const char* outputPath, std::vector<ArchiveEntry>& index, ReadContent read) {
  // The count is 16 bits and the offsets 32: a bigger archive cannot be told.
  if (index.size() > kMaxEntries) return false;
  uint64_t position = kCountSize + kRecordSize * index.size();
  for (ArchiveEntry& entry : index) {
    if (position > kMaxOffset) return false;
    entry.offset = static_cast<uint32_t>(position);
    position += entry.size;
  }

  std::vector<uint8_t> header(kCountSize + kRecordSize * index.size(), 0);
  header[0] = static_cast<uint8_t>(index.size());
  header[1] = static_cast<uint8_t>(index.size() >> 8);
  for (size_t i = 0; i < index.size(); ++i) {
    uint8_t* record = header.data() + kCountSize + i * kRecordSize;
    std::memcpy(record, index[i].name.data(), index[i].name.size());
    WriteLe<uint32_t>(record + kNameSize, index[i].size);
    WriteLe<uint32_t>(record + kNameSize + 4, index[i].offset);
  }
  Scramble(header.data() + kCountSize, header.size() - kCountSize, kArchiveIndexScramble);

  auto output = platform::File::Open(outputPath, platform::OpenMode::CreateAlways);
  if (!output) return false;
  bool written = output->Write(header.data(), header.size()) == header.size();
  uint32_t largest = 0;
  for (const ArchiveEntry& entry : index) largest = std::max(largest, entry.size);
  std::vector<uint8_t> chunk(std::min<uint32_t>(largest, 64 * 1024));
  for (size_t i = 0; written && i < index.size(); ++i) {
    uint32_t left = index[i].size;
    while (written && left > 0) {
      uint32_t piece = std::min<uint32_t>(left, static_cast<uint32_t>(chunk.size()));
      size_t got = std::min<size_t>(read(i, chunk.data(), piece), piece);
      std::fill(chunk.begin() + static_cast<std::ptrdiff_t>(got), chunk.begin() + piece, uint8_t{0});
      written = output->Write(chunk.data(), piece) == piece;
      left -= piece;
    }
  }
  output.reset();
  if (!written) platform::DeleteFile(outputPath);
  return written;
}

}  // namespace

// The index is made from the loose files as they are now: a file that has gone
// is left out of the index as well as the contents, and a file that changed
// size since it was added counts with its present size, so every offset
// points at its own entry. A file cut short while we copy is padded.
void Archive::Build(const char* outputPath) {
  if (!outputPath) return;
  std::vector<ArchiveEntry> index;
  for (const ArchiveEntry& entry : entries_) {
    auto loose = platform::File::Open(entry.name, platform::OpenMode::ReadExisting);
    if (!loose) continue;
    uint64_t size = loose->Size();
    if (size > kMaxOffset) return;
    index.push_back({entry.name, static_cast<uint32_t>(size), 0});
  }
  std::unique_ptr<platform::File> loose;
  size_t looseIndex = index.size();
  WriteArchiveFile(outputPath, index, [&](size_t i, uint8_t* into, uint32_t count) -> size_t {
    if (i != looseIndex) {
      loose = platform::File::Open(index[i].name, platform::OpenMode::ReadExisting);
      looseIndex = i;
    }
    return loose ? loose->Read(into, count) : 0;
  });
}

bool Archive::BuildFromEntries(const char* outputPath, std::span<const ArchiveSource> entries) {
  if (!outputPath) return false;
  std::vector<ArchiveEntry> index;
  for (const ArchiveSource& entry : entries) {
    // The name field keeps its NUL within 100 bytes, or readers would drop it.
    if (entry.name.size() >= kNameSize || entry.name.find('\0') != std::string::npos) return false;
    if (entry.bytes.size() > kMaxOffset) return false;
    index.push_back({entry.name, static_cast<uint32_t>(entry.bytes.size()), 0});
  }
  size_t copied = 0;
  size_t copiedIndex = 0;
  return WriteArchiveFile(outputPath, index, [&](size_t i, uint8_t* into, uint32_t count) -> size_t {
    if (i != copiedIndex) {
      copied = 0;
      copiedIndex = i;
    }
    const std::vector<uint8_t>& bytes = entries[i].bytes;
    size_t piece = std::min<size_t>(count, bytes.size() - copied);
    std::memcpy(into, bytes.data() + copied, piece);
    copied += piece;
    return piece;
  });
}

// ---------------------------------------------------------------------------
// Mount registry

ArchiveRegistry::ArchiveRegistry() {
  if (g_holderCount++ == 0) DeleteAllArchives();
}

ArchiveRegistry::~ArchiveRegistry() {
  if (--g_holderCount == 0) DeleteAllArchives();
}

void ArchiveRegistry::Mount(const char* fileName, const char* mountName) {
  Archive* archive = new Archive;
  g_archives.push_back(archive);
  archive->Open(fileName);
  g_mountNames.emplace_back(mountName ? mountName : "");
}

Archive* ArchiveRegistry::Find(const char* mountName) {
  if (!mountName) return nullptr;
  std::string_view wanted(mountName);
  for (size_t i = 0; i < g_mountNames.size(); ++i)
    if (g_mountNames[i] == wanted) return g_archives[i];
  return nullptr;
}

EntryReader ArchiveRegistry::OpenEntry(const char* mountName, const char* path) {
  const Archive* archive = Find(mountName);
  return archive ? archive->OpenEntry(path) : EntryReader();
}

void ArchiveRegistry::Unmount(const char* mountName) {
  if (!mountName) return;
  std::string_view wanted(mountName);
  for (size_t i = 0; i < g_mountNames.size();) {
    if (g_mountNames[i] == wanted) {
      delete g_archives[i];
      g_archives.erase(g_archives.begin() + static_cast<std::ptrdiff_t>(i));
      g_mountNames.erase(g_mountNames.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void MountGameArchives() {
  for (const GameArchive& archive : kGameArchives)
    ArchiveRegistry::Mount(archive.fileName, archive.mountName);
}
