#pragma once
#include <cstdint>

#include "engine/GameState.h"
#include "engine/Scene.h"

// The counted handle on the program-wide game state (engine/GameState.h):
// it decides when the defaults are set and when the shared objects are freed. The program entry holds one handle for
// the whole run and every scene holds one, so the state outlives every switch.

// The handle: its constructor is SystemDataCreate, its destructor
// SystemDataDestroy.
class SystemData {
 public:
  SystemData();
  ~SystemData();
  SystemData(const SystemData&) = delete;
  SystemData& operator=(const SystemData&) = delete;
};

// First reference: default assignments and options, then "config.ini".
// Every call counts.
void SystemDataCreate();
// Once, after the devices are up: binds the controllers, makes the message
// window and the system sound bank, applies the volumes, loads "wave\se.dat"
// and the effect patterns and pictures.
void SystemDataInit();
// Last reference: stops the music and frees the shared objects.
void SystemDataDestroy();
// Lets every scene hold its reference through the engine's scene base, and
// the battle keep its records in the score record.
void InstallSystemDataHooks();

extern int g_systemDataRefs;
