#pragma once
#include <cstdint>
#include <deque>
#include <optional>

// Recording and playback of everything a battle reads that is not
// deterministic. While recording, the fighters push their per-frame values in
// the order the battle draws them; in playback the same readers take them back
// in that order from the front. The streams are shared by both sides: the
// order of the calls, not a side number, keeps them apart.
class ReplayRecorder {
 public:
  // Empties the four streams.
  void ClearStreams();
  bool InputsExhausted() const { return inputs.empty(); }

  void PushInput(uint8_t value) { inputs.push_back(value); }
  void PushRandom(uint16_t value) { randoms.push_back(value); }
  void PushCommand(uint8_t value) { commands.push_back(value); }
  void PushEvent(uint32_t value) { events.push_back(value); }

  // The front value, taken off; nothing when the stream is empty.
  std::optional<uint8_t> TakeInput() { return TakeFront(inputs); }
  std::optional<uint16_t> TakeRandom() { return TakeFront(randoms); }
  std::optional<uint8_t> TakeCommand() { return TakeFront(commands); }
  std::optional<uint32_t> TakeEvent() { return TakeFront(events); }

  std::deque<uint8_t> inputs;     // raw input bytes, one per fighter and frame
  std::deque<uint16_t> randoms;   // replay-safe random numbers and computer card delays
  std::deque<uint8_t> commands;   // computer command codes and guard chances
  std::deque<uint32_t> events;    // training keys: frame, then code

 private:
  template <class T>
  static std::optional<T> TakeFront(std::deque<T>& stream) {
    if (stream.empty()) return std::nullopt;
    const T value = stream.front();
    stream.pop_front();
    return value;
  }
};

// The one recorder, kept in the battle statics.
extern ReplayRecorder& g_replayRecorder;
