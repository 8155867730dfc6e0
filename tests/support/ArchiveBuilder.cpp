#include "support/ArchiveBuilder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/data/Archive.h"
#include "platform/Files.h"

namespace testsupport {
namespace {

std::filesystem::path NativeName(std::string_view gamePath) {
  std::string name(gamePath);
  for (char& c : name)
    if (c == '\\') c = '/';
  return name;
}

bool WriteLoose(const std::filesystem::path& folder, const FixtureEntry& entry) {
  std::filesystem::path file = folder / NativeName(entry.name);
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(entry.bytes.data()),
            static_cast<std::streamsize>(entry.bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

std::vector<uint8_t> Bytes(std::string_view text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

bool BuildArchive(std::string_view archivePath, const FixtureEntries& entries) {
  std::set<std::string> names;
  for (const FixtureEntry& entry : entries)
    if (!names.insert(entry.name).second) return false;

  // A native absolute path is the fixture's own choice (seed folders); game
  // paths are taken in the game's folder.
  std::filesystem::path output =
      archivePath.starts_with('/') ? std::filesystem::path(archivePath)
                                   : std::filesystem::absolute(platform::ResolvePath(archivePath));
  std::string pattern = (std::filesystem::temp_directory_path() / "velmora-archive-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return false;
  std::filesystem::path scratch = pattern;

  bool staged = true;
  for (const FixtureEntry& entry : entries) staged = WriteLoose(scratch, entry) && staged;

  // The builder names each entry by the loose path it was given and writes
  // inside the game's folder, so it runs with the scratch folder as that
  // folder; the archive is moved to its place afterwards.
  const char* builtName = "built-archive.velmora";
  std::string previous = platform::GameFolder();
  bool built = false;
  if (staged && platform::SetGameFolder(scratch.string())) {
    Archive archive;
    for (const FixtureEntry& entry : entries) archive.AddLooseFile(entry.name.c_str());
    archive.Build(builtName);
    built = archive.Entries().size() == entries.size();
    platform::SetGameFolder(previous);
  }
  if (built) {
    std::error_code error;
    std::filesystem::copy_file(scratch / builtName, output,
                               std::filesystem::copy_options::overwrite_existing, error);
    built = !error;
  }
  std::error_code error;
  std::filesystem::remove_all(scratch, error);
  return built;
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
