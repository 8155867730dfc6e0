#pragma once
#include <cstdint>

class Fighter;

// The fields of a tovan fighter that its objects read and write as well:
// the latches that keep one guard flash and one hit-reaction effect at a
// time, the large orb's presence, the satellites' orbit, and how long the
// fighters have stood apart. FighterTovan carries them as a second base, so
// that a ProjectileTovan, which knows its owner only as a Fighter, finds
// them; the round reset clears them with the class's other fields.
struct TovanSharedFields {
  int16_t guardFlashShown = 0;
  int16_t hitEffectShown = 0;
  int16_t largeOrbActive = 0;
  int16_t orbitAngle = 0;
  int16_t orbitRadius = 0;
  int16_t satelliteMode = 0;
  int16_t apartTime = 0;

  void ClearSharedFields() { *this = TovanSharedFields{}; }
};

// The shared fields of a tovan fighter; null for a fighter of another class.
TovanSharedFields* SharedFieldsOf(Fighter* fighter);
