#pragma once

class ScoreData;

namespace testsupport {

// Every character's three endings marked as seen in `record`: a record in
// which every character is open.
void MarkEveryEndingSeen(ScoreData& record);

}  // namespace testsupport
