#pragma once
#include <cstdint>
#include <deque>
#include <optional>

// Training-key events of the events stream (frame, then code).
enum : uint32_t {
  REPLAY_EVENT_ONE_LIFE = 1,        // player 2's health := 1 (the game never records it)
  REPLAY_EVENT_ROUNDS_RESET = 2,    // both roundsLeft := 2
  REPLAY_EVENT_ROUND_DOWN = 3,      // both roundsLeft - 1, not below 1
  REPLAY_EVENT_INFINITE_OFF = 4,
  REPLAY_EVENT_INFINITE_ON = 5,
  REPLAY_EVENT_GAUGE_UP = 6,        // both skill gauges + 10, at most 900
  REPLAY_EVENT_GAUGE_DOWN = 7,      // both skill gauges - 10, at least 0
};

// Everything a battle reads that is not deterministic, in the order the battle
// draws it. While recording, the fighters push their per-frame values; in
// playback the same readers take them back in that order from the front. The
// streams are shared by both sides: the order of the calls, not a side
// number, keeps them apart.
struct ReplayStreams {
  // Empties the four streams.
  void ClearStreams() {
    inputs.clear();
    randoms.clear();
    commands.clear();
    events.clear();
  }
  bool InputsExhausted() const { return inputs.empty(); }

  void PushInput(uint8_t value) { inputs.push_back(value); }
  void PushRandom(uint16_t value) { randoms.push_back(value); }
  void PushCommand(uint8_t value) { commands.push_back(value); }

  // The front value, taken off; nothing when the stream is empty.
  std::optional<uint8_t> TakeInput() { return TakeFront(inputs); }
  std::optional<uint16_t> TakeRandom() { return TakeFront(randoms); }
  std::optional<uint8_t> TakeCommand() { return TakeFront(commands); }

  // A training key acted on this battle frame (the battle's replayFrame).
  void RecordEvent(int32_t frame, uint32_t code) {
    events.push_back(static_cast<uint32_t>(frame));
    events.push_back(code);
  }
  // In playback: the code of the next recorded event when it falls on this
  // frame, taken off; nothing otherwise. Call until it gives nothing, since
  // several keys can act on one frame.
  std::optional<uint32_t> TakeEventDueAt(int32_t frame) {
    if (events.size() < 2 || events.front() != static_cast<uint32_t>(frame)) return std::nullopt;
    events.pop_front();
    const uint32_t code = events.front();
    events.pop_front();
    return code;
  }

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
