#include "engine/data/EntryBytes.h"

#include "engine/data/Archive.h"
#include "platform/Files.h"

bool ReadEntryBytes(const char* mountName, const char* path, std::vector<uint8_t>& bytes) {
  bytes.clear();
  Archive* archive = ArchiveRegistry::Find(mountName);
  if (archive == nullptr) return false;
  uint32_t size = 0;
  EntryReader reader = archive->OpenEntryWithSize(path, &size);
  // The archive's reader has checked the size against its file, which may
  // still be far larger than any table the game keeps.
  if (!reader || size > platform::kWholeFileLimit) return false;
  bytes.resize(size);
  bytes.resize(reader.Read(bytes.data(), size));
  return true;
}

bool ReadScrambledEntry(const char* mountName, const char* path, ScrambleKey key,
                        std::vector<uint8_t>& bytes) {
  if (!ReadEntryBytes(mountName, path, bytes)) return false;
  Scramble(bytes.data(), bytes.size(), key);
  return true;
}
