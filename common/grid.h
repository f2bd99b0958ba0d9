#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

inline constexpr int ROWS = 50;
inline constexpr int COLUMNS = 49;
inline constexpr int CELLS = ROWS * COLUMNS;

// Row x and column y, counted from 0. A head reported by the server may lie outside the grid.
struct Cell {
  std::int32_t x;
  std::int32_t y;

  bool operator==(const Cell&) const = default;
};

constexpr bool inside(Cell cell) {
  return 0 <= cell.x && cell.x < ROWS && 0 <= cell.y && cell.y < COLUMNS;
}

// Calls `visit` with every cell of the grid, row by row.
void for_each_cell(auto visit) {
  for (std::int32_t x = 0; x < ROWS; ++x) {
    for (std::int32_t y = 0; y < COLUMNS; ++y) visit(Cell{x, y});
  }
}

// One value for each cell, stored and iterated row by row. Only cells inside may be looked up.
template <class T>
class Grid {
 public:
  constexpr Grid() : Grid(T{}) {}
  constexpr explicit Grid(T value) { values.fill(value); }

  T& operator[](Cell cell) { return values[index(cell)]; }
  const T& operator[](Cell cell) const { return values[index(cell)]; }

  auto begin() const { return values.begin(); }
  auto end() const { return values.end(); }

  bool operator==(const Grid&) const = default;

 private:
  static std::size_t index(Cell cell) {
    assert(inside(cell));
    return static_cast<std::size_t>(cell.x) * COLUMNS + static_cast<std::size_t>(cell.y);
  }

  std::array<T, CELLS> values;
};

// True where a cell is blocked. A new board is all free.
using Board = Grid<bool>;
