/*
 * Checks ConfigDialog::KeyName against known codes: named keys give names, some unnamed codes give
 * hex text, and 0, 0xE0 to 0xFF and the larger codes tried give an empty string.
 */
#include <gtest/gtest.h>

#include <string>

#include "configurator/ConfigDialog.h"

namespace {

TEST(KeyNames, NamedKeysHexCodesAndEmptyRows) {
  struct Case {
    uint32_t code;
    const char* name;
  };
  const Case cases[] = {
      {0x00, ""},          {0x01, "ESC"},    {0x0B, "0"},       {0x28, "'"},
      {0x29, "`"},         {0x2B, "\x81\x5F"}, {0x33, ","},     {0x53, "NUM_."},
      {0x54, "0x54"},      {0x7D, "\\"},     {0x91, "@"},       {0x94, "Kanji"},
      {0x9C, "NUM_Enter"}, {0xB3, "Num_,"},  {0xCA, "0xCA"},    {0xDA, "0xDA"},
      {0xDF, "Sleep"},     {0xE0, ""},       {0xFF, ""},        {0x100, ""},
      {0x1FF, ""},         {0xFFFFFFFF, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(std::string(ConfigDialog::KeyName(c.code)), c.name) << std::hex << c.code;
}

}  // namespace
