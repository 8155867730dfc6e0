// make_default_data <folder>: writes the default data set into a folder,
// beside the game, unless the folder holds archives that are not ours.
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/DefaultData.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_default_data <folder>\n");
    return 1;
  }
  std::error_code error;
  std::filesystem::path folder = std::filesystem::absolute(argv[1], error);
  if (!error) std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "make_default_data: cannot make the folder %s\n", argv[1]);
    return 1;
  }
  switch (BuildDefaultData(folder.string())) {
    case DefaultDataResult::Built:
      std::printf("make_default_data: the default data set is in %s\n", folder.c_str());
      return 0;
    case DefaultDataResult::KeptUsers:
      std::printf("make_default_data: %s holds archives of its own; they are kept\n", folder.c_str());
      return 0;
    case DefaultDataResult::Failed:
      break;
  }
  std::fprintf(stderr, "make_default_data: cannot write the archives in %s\n", folder.c_str());
  return 1;
}
