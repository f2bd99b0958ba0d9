#include "search/distance.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "search/board.h"

namespace {

// Rows and columns of the queued cells. No cell is queued twice, so they cannot overflow.
std::array<std::int32_t, CELLS> q_x;
std::array<std::int32_t, CELLS> q_y;

// The inner loop of the program. Starting inside the grid, a step can cross only one edge.
void for_each_neighbour(Cell cell, auto visit) {
  const auto [x, y] = cell;
  if (x < ROWS - 1) visit(Cell{x + 1, y});
  if (y < COLUMNS - 1) visit(Cell{x, y + 1});
  if (x > 0) visit(Cell{x - 1, y});
  if (y > 0) visit(Cell{x, y - 1});
}

}  // namespace

DistanceMap bfs(Cell start) {
  DistanceMap distance(OO);
  std::size_t head = 0;
  std::size_t tail = 0;
  const auto reach = [&](Cell cell, double steps) {
    distance[cell] = steps;
    q_x[tail] = cell.x;
    q_y[tail] = cell.y;
    ++tail;
  };

  reach(start, 0);
  for (double steps = 1; head < tail; ++steps) {
    for (const std::size_t level_end = tail; head < level_end; ++head) {
      for_each_neighbour({q_x[head], q_y[head]}, [&](Cell next) {
        // >= is cheaper than ==, which has to allow for NaN.
        if (distance[next] >= OO && !a[next]) reach(next, steps);
      });
    }
  }
  return distance;
}

int unreached(const DistanceMap& distance) {
  return static_cast<int>(std::count(distance.begin(), distance.end(), OO));
}

int mobility(const DistanceMap& distance) {
  int sum = 0;
  for_each_cell([&](Cell cell) {
    if (distance[cell] < OO) for_each_neighbour(cell, [&](Cell next) { sum += !a[next]; });
  });
  return sum;
}
