#pragma once
#include <string_view>

// Fault injection: a test names an operation of the platform layer that is to
// fail, and the operation asks before it does its work. The names are those
// listed by each operation's header ("TextureCreate", "FileOpen", ...).
namespace platform {

// The next `count` calls of the operation fail; a negative count makes every
// call fail until the faults are cleared.
void InjectFault(std::string_view operation, int count = 1);
void ClearFaults();
// Asked by the operation itself: true when it must fail now (takes one).
bool FaultTriggered(std::string_view operation);

}  // namespace platform
