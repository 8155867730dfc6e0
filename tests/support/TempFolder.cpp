/*
 * Creates a unique temporary directory with mkdtemp and points the game folder at it for the
 * object's lifetime. The destructor puts the previous game folder back and deletes the directory
 * tree. Native maps backslash-separated game paths under the folder, and Write, Read and Exists
 * all go through it.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/Files.h"

namespace testsupport {

TempFolder::TempFolder() {
  previous_ = platform::GameFolder();
  std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
  // mkdtemp fills in the trailing XXXXXX of the pattern's own buffer; on failure it returns null,
  // path_ stays empty and the game folder is set to an empty string.
  char* made = ::mkdtemp(pattern.data());
  path_ = made ? std::string(made) : std::string();
  platform::SetGameFolder(path_);
}

TempFolder::~TempFolder() {
  platform::SetGameFolder(previous_);
  std::error_code ignored;
  // The error_code overload keeps a removal failure from throwing out of the destructor; an empty
  // path from a failed mkdtemp is never removed.
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::Native(std::string_view gamePath) const {
  std::string name(gamePath);
  // For example "replay\replay000.rep" becomes path_ + "/replay/replay000.rep".
  for (char& c : name)
    if (c == '\\') c = '/';
  return path_ + "/" + name;
}

void TempFolder::Write(std::string_view gamePath, const std::vector<uint8_t>& bytes) const {
  std::filesystem::path file = Native(gamePath);
  // Missing parent folders such as "replay" are created first; trunc replaces any earlier content
  // of the file.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void TempFolder::Write(std::string_view gamePath, std::string_view bytes) const {
  Write(gamePath, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

std::vector<uint8_t> TempFolder::Read(std::string_view gamePath) const {
  std::ifstream in(Native(gamePath), std::ios::binary);
  // A missing file leaves the stream unopened, so the two iterators are equal and the result is
  // empty.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempFolder::Exists(std::string_view gamePath) const {
  return std::filesystem::exists(Native(gamePath));
}

}  // namespace testsupport
