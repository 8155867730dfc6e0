/*
 * Moves a character's card-name list between its plain text form and its scrambled stored form,
 * and splits plain bytes into names. ReadCardList and LoadCardListText both build their path with
 * CardListPath and hand the bytes to ParseCardList, so the game and the development tools keep the
 * same line rules. ConvertCardList reads the text file, scrambles it with ScrambleCardList and
 * writes the result beside it as the ".dat" entry.
 */
#include "frontend/CardList.h"

#include <algorithm>

#include "engine/data/EntryBytes.h"
#include "engine/data/Scramble.h"
#include "frontend/ScoreData.h"
#include "platform/Files.h"

namespace {

constexpr uint8_t kLineEnd = '\n';
constexpr int kCharacterInSecondArchive = 3;

std::string CardListPath(const char* key, const char* extension) {
  return std::string("data\\character\\") + key + "\\cardlist." + extension;
}

}  // namespace

std::vector<std::string> ParseCardList(std::span<const uint8_t> plain) {
  std::vector<std::string> names;
  auto start = plain.begin();
  // The record keeps statistics for 150 cards only.
  while (names.size() < static_cast<size_t>(kCardCount)) {
    // Each search starts just past the previous LF. When no LF is left, the bytes after the last
    // one are dropped rather than kept as a name.
    const auto lineEnd = std::find(start, plain.end(), kLineEnd);
    if (lineEnd == plain.end()) break;
    // The byte before the LF is the CR of the line end.
    const auto nameEnd = lineEnd - start >= 1 ? lineEnd - 1 : lineEnd;
    // Example: "Ab\r\n" has its LF three bytes after start, so the name is the two bytes before
    // the CR, "Ab".
    names.emplace_back(start, nameEnd);
    start = lineEnd + 1;
  }
  return names;
}

std::vector<std::string> ReadCardList(const char* key, const char* mountName) {
  std::vector<uint8_t> plain;
  if (!ReadScrambledEntry(mountName, CardListPath(key, "dat").c_str(), kCardListScramble, plain))
    return {};
  return ParseCardList(plain);
}

const char* CardListMount(int character) {
  // Only character number 3 reads from the mount named "datab". Every other number, out-of-range
  // ones included, gets "data".
  return character == kCharacterInSecondArchive ? "datab" : "data";
}

std::vector<uint8_t> ScrambleCardList(std::vector<uint8_t> bytes) {
  Scramble(bytes.data(), bytes.size(), kCardListScramble);
  return bytes;
}

std::vector<std::string> LoadCardListText(const char* key) {
  std::vector<uint8_t> plain;
  if (!platform::ReadWholeFile(CardListPath(key, "txt"), plain)) return {};
  return ParseCardList(plain);
}

bool ConvertCardList(const char* key) {
  std::vector<uint8_t> bytes;
  if (!platform::ReadWholeFile(CardListPath(key, "txt"), bytes)) return false;
  bytes = ScrambleCardList(std::move(bytes));
  const std::string target = CardListPath(key, "dat");
  return platform::WriteFileAtomic(target, bytes.data(), bytes.size());
}
