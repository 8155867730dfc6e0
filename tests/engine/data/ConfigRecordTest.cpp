/*
 * Checks that the configuration record reads each field from a fixed offset in a 90-byte file,
 * writes the same 90 bytes back, and keeps its defaults when the file is missing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/data/ConfigRecord.h"
#include "support/TempFolder.h"

namespace {

// The record reader hands over the stored bytes untouched: each program
// applies its own rules to them afterwards.
TEST(ConfigRecordFile, StoredBytesComeBackAsTheyAre) {
  testsupport::TempFolder folder;
  std::vector<uint8_t> bytes(90);
  // Each byte gets a different value (i * 37 + 11, wrapped to 8 bits), so a field read from the
  // wrong offset would not match.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
  folder.Write("config.ini", bytes);

  ConfigRecord record;
  ASSERT_TRUE(ReadConfigRecord("config.ini", record));
  EXPECT_EQ(record.assignment[0].device, static_cast<int8_t>(bytes[0]));
  // codeB of the second assignment is the little-endian word in bytes 64 to 67.
  EXPECT_EQ(record.assignment[1].codeB,
            bytes[64] | bytes[65] << 8 | bytes[66] << 16 | static_cast<uint32_t>(bytes[67]) << 24);
  EXPECT_EQ(record.difficulty, bytes[86]);
  EXPECT_EQ(record.bgmVolume, bytes[88]);
  ASSERT_TRUE(WriteConfigRecord("copy.ini", record));
  EXPECT_EQ(folder.Read("copy.ini"), bytes);

  ConfigRecord untouched;
  EXPECT_FALSE(ReadConfigRecord("absent.ini", untouched));
  EXPECT_EQ(untouched.seVolume, 100);
}

}  // namespace
