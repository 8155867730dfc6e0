#include "support/ArchiveBuilder.h"

#include <set>

namespace testsupport {

std::vector<uint8_t> Bytes(std::string_view text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

bool BuildArchive(std::string_view archivePath, const FixtureEntries& entries) {
  std::set<std::string> names;
  for (const FixtureEntry& entry : entries)
    if (!names.insert(entry.name).second) return false;
  std::string output(archivePath);
  return Archive::BuildFromEntries(output.c_str(), entries);
}

Archive* MountArchive(std::string_view archivePath, std::string_view mountName,
                      const FixtureEntries& entries) {
  BuildArchive(archivePath, entries);
  std::string file(archivePath);
  std::string mount(mountName);
  ArchiveRegistry::Mount(file.c_str(), mount.c_str());
  return g_archives.back();
}

}  // namespace testsupport
