#pragma once
#include <cstddef>
#include <cstdint>

// The row of a class's table that describes `action` (rows carry an `action`
// field), or null when the table has none.
template <class Row, std::size_t N>
const Row* FindActionRow(const Row (&rows)[N], int16_t action) {
  for (const Row& row : rows)
    if (row.action == action) return &row;
  return nullptr;
}
