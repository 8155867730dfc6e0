// Feeds each input as an archive file: mount it, then look up and read every
// entry it keeps. Whatever the bytes, nothing may read outside the file, and
// every entry must read back exactly the bytes at its offset.
#include <cstdint>
#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "engine/data/Archive.h"
#include "platform/Files.h"
#include "support/ArchiveBuilder.h"

namespace {

using fuzzsupport::Check;

std::vector<std::vector<uint8_t>> Seeds() {
  using testsupport::Bytes;
  // Three archives: one with no entries, one with a single entry, and one with nested backslash
  // paths and an empty entry.
  const testsupport::FixtureEntries seeds[] = {
      {},
      {{"a", Bytes("x")}},
      {{"wave\\se.dat", Bytes("RIFF....WAVEfmt ")},
       {"data\\system\\window.dat", std::vector<uint8_t>(300, 0x41)},
       {"empty", {}},
       {"data\\character\\tovan\\tovan.pat", Bytes("pattern")}},
  };
  std::vector<std::vector<uint8_t>> files;
  for (const testsupport::FixtureEntries& entries : seeds) {
    files.emplace_back();
    // When building fails, the seed is left as an empty byte vector.
    if (testsupport::BuildArchive("seed.dat", entries)) platform::ReadWholeFile("seed.dat", files.back());
  }
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::StartHeadless();
  fuzzsupport::WriteSeeds(Seeds(), ".dat");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::WriteInput("input.dat", data, size);
  ArchiveRegistry holder;
  ArchiveRegistry::Mount("input.dat", "data");
  Archive* archive = ArchiveRegistry::Find("data");
  Check(archive != nullptr);

  std::vector<uint8_t> bytes;
  for (const ArchiveEntry& entry : archive->Entries()) {
    Check(entry.name.size() < 100);
    // Widened to 64 bits so that an offset near the 32-bit limit plus a size cannot wrap round and
    // pass.
    Check(static_cast<uint64_t>(entry.offset) + entry.size <= size);
    uint32_t found = 0;
    EntryReader reader = archive->OpenEntryWithSize(entry.name.c_str(), &found);
    Check(static_cast<bool>(reader) && found == reader.Size());
    Check(static_cast<uint64_t>(reader.EntryOffset()) + reader.Size() <= size);

    // Read in uneven pieces, then probe the bounds.
    bytes.assign(reader.Size() + 16, 0);
    uint32_t total = 0;
    // Piece sizes run 1, 4, 13, 40, 121 and so on; the loop ends on the first read that returns 0.
    for (uint32_t piece = 1; uint32_t got = reader.Read(bytes.data() + total, piece); piece = piece * 3 + 1)
      total += got;
    Check(total == reader.Size() && reader.Remaining() == 0);
    Check(std::memcmp(bytes.data(), data + reader.EntryOffset(), total) == 0);
    Check(reader.ReadAt(reader.Size(), bytes.data(), 16) == 0);
    // A seek past the end fails with the position still at the end, and a skip to one byte before
    // the start fails yet leaves the position at 0.
    Check(!reader.SeekTo(reader.Size() + 1) && reader.Position() == reader.Size());
    Check(!reader.Skip(-static_cast<int64_t>(reader.Size()) - 1) && reader.Position() == 0);
    Check(!reader.ReadExact(bytes.data(), reader.Size() + 1));
  }
  // A name that matches no entry must give an empty reader.
  Check(!archive->OpenEntry("\xFF\xFF no such entry"));
  ArchiveRegistry::Unmount("data");
  return 0;
}
