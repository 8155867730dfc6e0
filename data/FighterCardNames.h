#pragma once
#include <string>
#include <vector>

// A fighter's own skill-card list for the records screen, one name per card
// number of the score record (Shift-JIS, without line ends). Fighters without
// one get a list of placeholder names.
std::vector<std::string> PelkaCardNames();
