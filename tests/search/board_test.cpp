/*
 * Checks which cells near() offers on the board set beforehand, and in what order.
 */
#include "search/board.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/support/boards.h"

TEST(Near, ListsFreeNeighboursInsideTheGridInOrder) {
  a = blocking({{20, 20}, {19, 20}, {20, 21}, {0, 8}});
  // The order is up, down, left, right. The cell itself may be blocked or off the grid, and
  // extreme coordinates must not wrap round to a neighbour.
  const struct {
    Cell cell;
    std::vector<Cell> neighbours;
  } cases[] = {
      {{10, 10}, {{9, 10}, {11, 10}, {10, 9}, {10, 11}}},
      {{20, 20}, {{21, 20}, {20, 19}}},
      {{0, 0}, {{1, 0}, {0, 1}}},
      {{49, 48}, {{48, 48}, {49, 47}}},
      {{-1, 7}, {{0, 7}}},
      {{-1, 8}, {}},
      {{50, 7}, {{49, 7}}},
      {{7, 49}, {{7, 48}}},
      {{-5, -5}, {}},
      {{INT32_MAX, INT32_MIN}, {}},
      {{INT32_MIN, INT32_MAX}, {}},
  };
  for (const auto& [cell, neighbours] : cases) {
    const MoveList moves = near(cell);
    EXPECT_EQ(std::vector(moves.begin(), moves.end()), neighbours) << cell;
  }
}
