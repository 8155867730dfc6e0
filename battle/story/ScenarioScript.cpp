#include "battle/story/ScenarioScript.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/data/Archive.h"
#include "engine/data/Scramble.h"
#include "platform/Files.h"

namespace {

// The two Shift-JIS bytes of each face keyword, in the order they are tried.
// Written as bytes so that the table is the same whatever the compiler's
// character set.
struct FaceKeyword {
  uint8_t lead;
  uint8_t trail;
  int16_t face;
};
constexpr FaceKeyword kFaceKeywords[] = {
    {0x95, 0x81, FACE_NORMAL},      // 普
    {0x8C, 0x88, FACE_DETERMINED},  // 決
    {0x8A, 0xF0, FACE_HAPPY},       // 嬉
    {0x97, 0x5D, FACE_COMPOSED},    // 余
    {0x93, 0x7B, FACE_ANGRY},       // 怒
    {0x8A, 0xBE, FACE_SWEAT},       // 汗
    {0x98, 0x66, FACE_PUZZLED},     // 惑
    {0x8B, 0xC1, FACE_SURPRISED},   // 驚
    {0x95, 0x89, FACE_BEATEN},      // 負
    {0x88, 0xEA, FACE_EXTRA_1},     // 一
    {0x93, 0xF1, FACE_EXTRA_2},     // 二
};

// Entry letters and the kinds they start; the commands take a number.
struct EntryLetter {
  char letter;
  uint8_t kind;
  bool takesNumber;
};
constexpr EntryLetter kEntryLetters[] = {
    {'P', SCE_LINE_SELF, false}, {'E', SCE_LINE_OTHER, false}, {'N', SCE_NARRATION, false},
    {'F', SCE_SET_F, true},      {'M', SCE_PLAY_BGM, true},    {'W', SCE_SET_W, true},
    {'V', SCE_SET_V, true},      {'R', SCE_SET_R, true},
};

const EntryLetter* FindLetter(uint8_t byte) {
  for (const EntryLetter& entry : kEntryLetters)
    if (static_cast<uint8_t>(entry.letter) == byte) return &entry;
  return nullptr;
}

const EntryLetter* FindKind(uint8_t kind) {
  for (const EntryLetter& entry : kEntryLetters)
    if (entry.kind == kind) return &entry;
  return nullptr;
}

constexpr int16_t kLargestNumber = std::numeric_limits<int16_t>::max();
// A reveal mask counts the lines of a text, of which there are seven at most.
constexpr int16_t kRevealBits = 0x7F;

// Numbers stop at the largest 16-bit value rather than wrap: a wrapped track
// or setting would change its sign and its meaning.
int16_t Accumulate(int16_t number, uint8_t digit) {
  int32_t next = number * 10 + (digit - '0');
  return static_cast<int16_t>(std::min<int32_t>(next, kLargestNumber));
}

bool IsDigit(uint8_t byte) { return byte >= '0' && byte <= '9'; }

}  // namespace

ScenarioScript::ScenarioScript() { std::fill(std::begin(index), std::end(index), int16_t{-1}); }

// A byte-by-byte state machine. Outside comments, face lists and quotes every
// byte is looked at alone, so Shift-JIS text belongs only inside those.
// Entries, face lists and texts with no block or entry to go to are passed
// over; a block numbered past the index is read and dropped, and so is a
// block the 16-bit positions of the index can no longer reach.
void ScenarioScript::Parse(const char* text, size_t length) {
  enum class State { Top, BlockNumber, Number, FaceList, Text, Comment };
  if (!text) return;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text);
  State state = State::Top;
  int16_t number = 0;
  size_t start = 0;
  ScenarioBlock* current = nullptr;  // none before this text's first block
  ScenarioBlock dropped;
  auto lastEntry = [&current]() -> ScenarioEntry* {
    return current && !current->empty() ? &current->back() : nullptr;
  };

  size_t i = 0;
  while (i < length) {
    const uint8_t byte = bytes[i];
    // Digits of a block number or a command's number; the first other byte
    // ends the number and is read again.
    if ((state == State::BlockNumber || state == State::Number) && IsDigit(byte)) {
      number = Accumulate(number, byte);
      start = ++i;
      continue;
    }
    switch (state) {
      case State::Top:
        if (byte == '#') {
          state = State::Comment;
        } else if (byte == 'B') {
          number = 0;
          state = State::BlockNumber;
        } else if (const EntryLetter* letter = FindLetter(byte)) {
          if (current) {
            ScenarioEntry& entry = current->emplace_back();
            entry.kind = letter->kind;
            entry.value = letter->takesNumber ? 0 : -1;
          }
          if (letter->takesNumber) {
            number = 0;
            state = State::Number;
          }
        } else if (byte == '(') {
          if (ScenarioEntry* entry = lastEntry()) entry->value = -1;
          state = State::FaceList;
        } else if (byte == '"') {
          state = State::Text;
        }
        start = ++i;
        break;

      case State::BlockNumber:
        if (number < kBlockNumbers && blocks.size() <= static_cast<size_t>(kLargestNumber)) {
          blocks.emplace_back();
          index[number] = static_cast<int16_t>(blocks.size() - 1);
          current = &blocks.back();
        } else {
          dropped.clear();
          current = &dropped;
        }
        state = State::Top;
        break;

      case State::Number:
        if (ScenarioEntry* entry = lastEntry())
          entry->value = entry->kind == SCE_SET_R ? static_cast<int16_t>(number & kRevealBits) : number;
        state = State::Top;
        break;

      case State::FaceList:
        if (byte == ')') {
          state = State::Top;
          ++i;
          break;
        }
        if (i + 1 < length) {
          const FaceKeyword* match = nullptr;
          for (const FaceKeyword& keyword : kFaceKeywords)
            if (keyword.lead == byte && keyword.trail == bytes[i + 1]) {
              match = &keyword;
              break;
            }
          if (match) {
            if (ScenarioEntry* entry = lastEntry()) entry->value = match->face;
            i += 2;
            break;
          }
        }
        ++i;
        break;

      case State::Text:
        if (byte == '"') {
          if (ScenarioEntry* entry = lastEntry()) {
            const size_t size = i - start;
            entry->text = std::make_unique<char[]>(size + 1);
            std::memcpy(entry->text.get(), text + start, size);
            entry->text[size] = '\0';
          }
          start = i;
          state = State::Top;
        }
        ++i;
        break;

      case State::Comment:
        if (byte == '\n') state = State::Top;
        ++i;
        break;
    }
  }
}

void ScenarioScript::LoadFromArchive(const char* path, const char* mountName) {
  Archive* archive = ArchiveRegistry::Find(mountName);
  if (!archive) return;
  uint32_t size = 0;
  EntryReader reader = archive->OpenEntryWithSize(path, &size);
  if (!reader) return;
  std::vector<uint8_t> buffer(size);
  if (!reader.ReadExact(buffer.data(), size)) return;
  Scramble(buffer.data(), buffer.size(), kScenarioScramble);
  Parse(reinterpret_cast<const char*>(buffer.data()), buffer.size());
}

void ScenarioScript::LoadFromFile(const char* path, int mode, const char* outPath) {
  std::vector<uint8_t> buffer;
  if (!path || !platform::ReadWholeFile(path, buffer)) return;
  if (mode == SCENARIO_FILE_STORED) Scramble(buffer.data(), buffer.size(), kScenarioScramble);
  Parse(reinterpret_cast<const char*>(buffer.data()), buffer.size());
  if (mode == SCENARIO_FILE_CONVERT && outPath) {
    std::vector<uint8_t> stored = StoreScenarioText(
        std::string_view(reinterpret_cast<const char*>(buffer.data()), buffer.size()));
    platform::WriteFileAtomic(outPath, stored.data(), stored.size());
  }
}

const ScenarioBlock* ScenarioScript::Block(int16_t block) const {
  if (block < 0 || block >= kBlockNumbers) return nullptr;
  int16_t position = index[block];
  if (position < 0 || static_cast<size_t>(position) >= blocks.size()) return nullptr;
  return &blocks[static_cast<size_t>(position)];
}

const ScenarioEntry* ScenarioScript::Entry(int16_t block, int16_t line) const {
  const ScenarioBlock* entries = Block(block);
  if (!entries || line < 0 || static_cast<size_t>(line) >= entries->size()) return nullptr;
  return &(*entries)[static_cast<size_t>(line)];
}

uint8_t ScenarioScript::GetKind(int16_t block, int16_t line) const {
  const ScenarioEntry* entry = Entry(block, line);
  return entry ? entry->kind : 0;
}

int16_t ScenarioScript::GetValue(int16_t block, int16_t line) const {
  const ScenarioEntry* entry = Entry(block, line);
  return entry ? entry->value : 0;
}

const char* ScenarioScript::GetText(int16_t block, int16_t line) const {
  const ScenarioEntry* entry = Entry(block, line);
  return entry ? entry->text.get() : nullptr;
}

// Lines are numbered in 16 bits, so a longer block shows its first 32767.
int16_t ScenarioScript::CountLines(int16_t block) const {
  const ScenarioBlock* entries = Block(block);
  if (!entries) return 0;
  return static_cast<int16_t>(std::min<size_t>(entries->size(), kLargestNumber));
}

// ---------------------------------------------------------------------------
// The writer's side

std::optional<std::string> ComposeScenarioText(std::span<const ScenarioSourceBlock> blocks) {
  std::string out;
  for (const ScenarioSourceBlock& block : blocks) {
    if (block.number < 0 || block.number >= ScenarioScript::kBlockNumbers) return std::nullopt;
    out += "B" + std::to_string(block.number) + "\n";
    for (const ScenarioSourceEntry& entry : block.entries) {
      const EntryLetter* letter = FindKind(entry.kind);
      if (!letter) return std::nullopt;
      out += letter->letter;
      if (letter->takesNumber) {
        if (entry.value < 0 || (entry.kind == SCE_SET_R && entry.value > kRevealBits)) return std::nullopt;
        out += std::to_string(entry.value);
      } else if (entry.value >= 0) {
        const FaceKeyword* keyword = nullptr;
        for (const FaceKeyword& face : kFaceKeywords)
          if (face.face == entry.value) keyword = &face;
        if (!keyword) return std::nullopt;
        out += '(';
        out += static_cast<char>(keyword->lead);
        out += static_cast<char>(keyword->trail);
        out += ')';
      } else if (entry.value != -1) {
        return std::nullopt;
      }
      if (entry.text) {
        if (entry.text->find('"') != std::string::npos) return std::nullopt;
        out += '"' + *entry.text + '"';
      }
      out += '\n';
    }
  }
  return out;
}

std::vector<uint8_t> StoreScenarioText(std::string_view text) {
  std::vector<uint8_t> stored(text.begin(), text.end());
  Scramble(stored.data(), stored.size(), kScenarioScramble);
  return stored;
}
