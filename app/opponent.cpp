/*
 * Finds the opponent by comparing two boards; `me` must be skipped because the own head is newly
 * blocked as well.
 */
#include "app/opponent.h"

#include <cstdint>

#include "common/error.h"

Cell newcells(const Board& board, const Board& previous, Cell me) {
  for (std::int32_t x = 0; x < ROWS; ++x) {
    for (std::int32_t y = 0; y < COLUMNS; ++y) {
      const Cell cell{x, y};
      if (board[cell] && !previous[cell] && cell != me) return cell;
    }
  }
  throw StopIteration();
}
