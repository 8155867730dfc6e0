#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>

constexpr int INPUT_HISTORY_LENGTH = 90;

// A fighter's last 90 history bytes, oldest first. Each frame's byte goes in
// at the back and the oldest drops out at the front, so the length stays 90.
class InputHistory {
 public:
  InputHistory() : entries_(INPUT_HISTORY_LENGTH, 0) {}

  void Push(uint8_t entry) {
    entries_.push_back(entry);
    entries_.pop_front();
  }
  // Every entry becomes `entry`.
  void Fill(uint8_t entry) { entries_.assign(entries_.size(), entry); }

  size_t size() const { return entries_.size(); }
  // Oldest first.
  uint8_t operator[](size_t i) const { return entries_[i]; }
  const std::deque<uint8_t>& Entries() const { return entries_; }

 private:
  std::deque<uint8_t> entries_;
};
