#pragma once

#include <initializer_list>
#include <ostream>
#include <string_view>

#include "common/grid.h"

inline std::ostream& operator<<(std::ostream& out, Cell cell) {
  return out << '(' << cell.x << ',' << cell.y << ')';
}

// A board that is free but for the given cells.
inline Board blocking(std::initializer_list<Cell> cells) {
  Board board;
  for (const Cell cell : cells) board[cell] = true;
  return board;
}

// The same, with a wall down one whole column.
inline Board walled(int column, std::initializer_list<Cell> cells) {
  Board board = blocking(cells);
  for (int x = 0; x < ROWS; ++x) board[{x, column}] = true;
  return board;
}

// A board from a picture of its top left corner: '.' is free and everything else is blocked.
inline Board drawn(std::initializer_list<std::string_view> rows) {
  Board board(true);
  int x = 0;
  for (const std::string_view row : rows) {
    int y = 0;
    for (const char symbol : row) board[{x, y++}] = symbol != '.';
    ++x;
  }
  return board;
}
