#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// A fresh folder that becomes the game's folder for the test's lifetime and is
// removed afterwards, with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  // Native path of a game path inside the folder.
  std::string Native(std::string_view gamePath) const;
  void Write(std::string_view gamePath, const std::vector<uint8_t>& bytes) const;
  void Write(std::string_view gamePath, std::string_view bytes) const;
  std::vector<uint8_t> Read(std::string_view gamePath) const;
  bool Exists(std::string_view gamePath) const;

 private:
  std::string path_;
  std::string previous_;
};

}  // namespace testsupport
