#pragma once
#include <cstdint>
#include <span>

#include "support/PatternNeeds.h"

// What the pattern suite checks of one fighter's default animations; each
// fighter's row lives in its own test file beside the checks only it needs.

// An action that leaves the ground, played on the fighter's class from a
// standstill: its frames must outlast the flight. The bounce reads the
// landing's fall speed (hundredths) from the second counter.
struct FlightCase {
  int16_t action;
  int16_t fallSpeed = 0;
};

struct FighterPatternRow {
  int character;
  std::span<const testsupport::FramesNeeded> needs;  // the frames its action code names
  std::span<const int16_t> shots;                   // objects that hit and clash
  std::span<const int16_t> visuals;                 // objects that never hit
  std::span<const int16_t> strikes;                 // body actions with a blow somewhere
  std::span<const testsupport::CancelCase> cancels;
  std::span<const FlightCase> flights;  // its own; the shared ones are the suite's
};

extern const FighterPatternRow kTovanPatternRow;
extern const FighterPatternRow kPelkaPatternRow;
extern const FighterPatternRow kDranetPatternRow;
extern const FighterPatternRow kVoskaPatternRow;
extern const FighterPatternRow kQuillaPatternRow;
extern const FighterPatternRow kBerritPatternRow;
extern const FighterPatternRow kCaspenPatternRow;
extern const FighterPatternRow kNolwenPatternRow;
extern const FighterPatternRow kFennarPatternRow;
extern const FighterPatternRow kGaddoPatternRow;
extern const FighterPatternRow kLotrinPatternRow;
