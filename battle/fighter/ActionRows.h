#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "battle/fighter/FighterValues.h"

class Fighter;

// The row of a class's table that describes `action` (rows carry an `action`
// field), or null when the table has none.
template <class Row>
const Row* FindActionRow(std::span<const Row> rows, int16_t action) {
  for (const Row& row : rows)
    if (row.action == action) return &row;
  return nullptr;
}
template <class Row, std::size_t N>
const Row* FindActionRow(const Row (&rows)[N], int16_t action) {
  return FindActionRow(std::span<const Row>(rows), action);
}

// A close attack, whose own frames carry the hit boxes: stopped unless
// sliding out of a dash, `hits` hits; the dash's slide brakes by 0.6; each
// new frame below `rearmBelow` may hit again; the sounds play at their
// frames' events; at its end the fighter goes to `exit`, clearing the first
// counter where asked.
struct CloseAttackRow {
  struct Sound {
    int16_t frame = -1;  // -1: none
    int16_t id = 0;      // of the system bank
  };
  int16_t action = 0;
  int16_t hits = 1;
  Sound sounds[4] = {};
  int16_t exit = ACTION_STAND;
  bool clearsCounter = false;
  int16_t rearmBelow = 0;
};

// The row of `rows` for the fighter's action (the default case for an
// action without a row).
void RunCloseAttack(Fighter& f, std::span<const CloseAttackRow> rows);
