/*
 * Builds, at compile time, the 256 names the dialog shows for keyboard codes. Each code from 1 to
 * kLastShownCode first gets "0x" and two uppercase hex digits. Then each named code's row is
 * cleared and filled with its name. Code 0 and the codes past kLastShownCode are never written and
 * stay all zeros.
 */
#include "configurator/KeyNames.h"

#include <cstddef>
#include <cstdint>

namespace {

struct NamedKey {
  // The code is eight bits wide, so every entry indexes within the 256 rows.
  uint8_t code;
  const char* name;
};

constexpr NamedKey kNamedKeys[] = {
    {0x01, "ESC"},      {0x02, "1"},        {0x03, "2"},        {0x04, "3"},
    {0x05, "4"},        {0x06, "5"},        {0x07, "6"},        {0x08, "7"},
    {0x09, "8"},        {0x0A, "9"},        {0x0B, "0"},        {0x0C, "-"},
    {0x0D, "="},        {0x0E, "BS"},       {0x0F, "Tab"},      {0x10, "Q"},
    {0x11, "W"},        {0x12, "E"},        {0x13, "R"},        {0x14, "T"},
    {0x15, "Y"},        {0x16, "U"},        {0x17, "I"},        {0x18, "O"},
    {0x19, "P"},        {0x1A, "["},        {0x1B, "]"},        {0x1C, "Enter"},
    {0x1D, "L_Ctrl"},   {0x1E, "A"},        {0x1F, "S"},        {0x20, "D"},
    {0x21, "F"},        {0x22, "G"},        {0x23, "H"},        {0x24, "J"},
    {0x25, "K"},        {0x26, "L"},        {0x27, ";"},        {0x28, "'"},
    {0x29, "`"},        {0x2A, "L_Shift"},  {0x2B, "＼"},       {0x2C, "Z"},
    {0x2D, "X"},        {0x2E, "C"},        {0x2F, "V"},        {0x30, "B"},
    {0x31, "N"},        {0x32, "M"},        {0x33, ","},        {0x34, "."},
    {0x35, "/"},        {0x36, "R_Shift"},  {0x37, "NUM_*"},    {0x38, "L_Alt"},
    {0x39, "Space"},    {0x3A, "CapsLock"}, {0x3B, "F1"},       {0x3C, "F2"},
    {0x3D, "F3"},       {0x3E, "F4"},       {0x3F, "F5"},       {0x40, "F6"},
    {0x41, "F7"},       {0x42, "F8"},       {0x43, "F9"},       {0x44, "F10"},
    {0x45, "NumLock"},  {0x46, "Scroll"},   {0x47, "NUM_7"},    {0x48, "NUM_8"},
    {0x49, "NUM_9"},    {0x4A, "NUM_-"},    {0x4B, "NUM_4"},    {0x4C, "NUM_5"},
    {0x4D, "NUM_6"},    {0x4E, "NUM_+"},    {0x4F, "NUM_1"},    {0x50, "NUM_2"},
    {0x51, "NUM_3"},    {0x52, "NUM_0"},    {0x53, "NUM_."},    {0x57, "F11"},
    {0x58, "F12"},      {0x64, "F13"},      {0x65, "F14"},      {0x66, "F15"},
    {0x70, "Kana"},     {0x79, "Conv"},     {0x7B, "Noconv"},   {0x7D, "\\"},
    {0x91, "@"},        {0x92, ":"},        {0x93, "_"},        {0x94, "Kanji"},
    {0x95, "Stop"},     {0x9C, "NUM_Enter"}, {0x9D, "R_Ctrl"},  {0xB3, "Num_,"},
    {0xB5, "NUM_/"},    {0xB7, "SysRq"},    {0xB8, "R_Alt"},    {0xC5, "Pause"},
    {0xC7, "Home"},     {0xC8, "Up"},       {0xC9, "PageUp"},   {0xCB, "Left"},
    {0xCD, "Right"},    {0xCF, "End"},      {0xD0, "Down"},     {0xD1, "PageDown"},
    {0xD2, "Insert"},   {0xD3, "Delete"},   {0xDB, "L_Win"},    {0xDC, "R_Win"},
    {0xDD, "Menu"},     {0xDE, "Power"},    {0xDF, "Sleep"},
};

// Codes past the last named key are left empty.
constexpr int kLastShownCode = 0xDF;

constexpr std::array<KeyNameRow, 256> BuildKeyNames() {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::array<KeyNameRow, 256> rows{};
  for (int code = 1; code <= kLastShownCode; ++code)
    rows[code] = {'0', 'x', kHex[code >> 4], kHex[code & 15], 0};
  // If a code were listed twice, the later entry would overwrite the earlier one.
  for (const NamedKey& key : kNamedKeys) {
    KeyNameRow& row = rows[key.code];
    // The row is cleared first so that a short name leaves no hex digits behind; without this,
    // 0x02 would read "1x02".
    row = {};
    // At most nine bytes are copied and the tenth stays zero, so every row is terminated; a longer
    // name is cut short.
    for (size_t i = 0; key.name[i] != 0 && i + 1 < row.size(); ++i) row[i] = key.name[i];
  }
  return rows;
}

}  // namespace

// The table is computed while compiling, so it is ready before any code runs.
constexpr std::array<KeyNameRow, 256> g_keyNames = BuildKeyNames();
