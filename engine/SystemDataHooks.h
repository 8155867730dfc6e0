#pragma once

// Every scene holds a reference on the shared game state, which lives above
// the engine. The front end tells the engine how a reference is taken and
// released; with nothing registered (the engine's own tests) a reference does
// nothing.
using SystemDataHook = void (*)();

void SetSystemDataHooks(SystemDataHook acquire, SystemDataHook release);

// One reference, held for the object's lifetime.
class SystemDataReference {
 public:
  SystemDataReference();
  ~SystemDataReference();
  SystemDataReference(const SystemDataReference&) = delete;
  SystemDataReference& operator=(const SystemDataReference&) = delete;
};
