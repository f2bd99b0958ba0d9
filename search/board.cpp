/*
 * Holds the board that the search shares and lists a cell's free neighbours, testing the bounds
 * before each lookup.
 */
#include "search/board.h"

#include "common/wrapping.h"

Board a;

MoveList near(Cell cell) {
  constexpr Cell STEPS[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

  MoveList moves;
  for (const Cell step : STEPS) {
    const Cell next{wrapping_add(cell.x, step.x), wrapping_add(cell.y, step.y)};
    if (inside(next) && !a[next]) moves.push_back(next);
  }
  return moves;
}
