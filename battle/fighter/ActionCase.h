#pragma once
#include <cstdint>
#include <span>

// One row of a fighter or projectile class's action table: the actions
// first..last run `run`. A fighter class lists its own cases first; a row may
// name a shared service of the base, such as
// {50, 199, &Fighter::UpdateCommonReaction}.
template <class T>
struct ActionCase {
  int16_t first;
  int16_t last;
  void (T::*run)();
};

// The first row holding `action`, or null.
template <class T>
const ActionCase<T>* FindActionCase(std::span<const ActionCase<T>> cases, int16_t action) {
  for (const ActionCase<T>& row : cases)
    if (action >= row.first && action <= row.last) return &row;
  return nullptr;
}
