#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A character's skill-card names, "data\character\<key>\cardlist.dat": one
// Shift-JIS name per line in card-number order, lines ending in CR LF,
// scrambled as a whole.

// The names of the plain list, at most one per card slot of the record. Each
// line is cut before the byte in front of its LF, whatever that byte is; a
// line with nothing before its LF is an empty name; text after the last LF is
// not a line.
std::vector<std::string> ParseCardList(std::span<const uint8_t> plain);

// The list of the character with that key from the archive mounted as
// `mountName`; empty when the entry is absent.
std::vector<std::string> ReadCardList(const char* key, const char* mountName);

// The mount that holds a character's card list.
const char* CardListMount(int character);

// The stored form of a plain list, and back: the same scrambling both ways.
std::vector<uint8_t> ScrambleCardList(std::vector<uint8_t> bytes);

// Development tools, not used by the game, on the plain
// "data\character\<key>\cardlist.txt" of the game's folder: read it with the
// same line rules, or write it scrambled as "cardlist.dat" beside it (false
// when it cannot be read or the result cannot be written).
std::vector<std::string> LoadCardListText(const char* key);
bool ConvertCardList(const char* key);
