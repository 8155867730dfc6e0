#include "engine/data/EntryBytes.h"

#include "engine/data/Archive.h"

bool ReadEntryBytes(const char* mountName, const char* path, std::vector<uint8_t>& bytes) {
  bytes.clear();
  Archive* archive = ArchiveRegistry::Find(mountName);
  if (archive == nullptr) return false;
  uint32_t size = 0;
  EntryReader reader = archive->OpenEntryWithSize(path, &size);
  if (!reader) return false;
  // The archive's reader has checked the size against its file.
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
