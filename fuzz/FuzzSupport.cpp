/*
 * Shared start-up for the fuzz targets: StartHeadless brings up the platform in test mode with a
 * temporary game folder, StartSound adds the sound device on top, and WriteInput puts each input
 * into that folder through the platform's file layer.
 */
#include "FuzzSupport.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/sound/DSound.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "support/TempFolder.h"

namespace fuzzsupport {

void StartHeadless() {
  platform::SetTestMode(true);
  platform::Startup(platform::StartupMode::Headless);
  // A function-local static, so the folder is made on the first call only and lasts until exit.
  static testsupport::TempFolder folder;
}

void StartSound() {
  StartHeadless();
  static DSound holder;
  Check(DirectSoundInit(nullptr));
}

void WriteSeeds(const std::vector<std::vector<uint8_t>>& seeds, const char* extension) {
  // A folder outside the game's: written natively, not through the game's files.
  const char* folder = std::getenv("VELMORA_FUZZ_SEEDS");
  if (!folder) return;
  int number = 0;
  for (const std::vector<uint8_t>& seed : seeds) {
    // Seeds are numbered in list order from 0, so ".dat" gives seed0.dat, seed1.dat and so on.
    std::ofstream out(std::string(folder) + "/seed" + std::to_string(number++) + extension,
                      std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
  }
}

void WriteInput(const char* gamePath, const uint8_t* data, size_t size) {
  auto file = platform::File::Open(gamePath, platform::OpenMode::CreateAlways);
  Check(file && file->Write(data, size) == size);
}

}  // namespace fuzzsupport
