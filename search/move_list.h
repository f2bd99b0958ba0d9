#pragma once

#include <array>
#include <cstddef>

#include "common/grid.h"

// The moves of one head: at most its four neighbours, stored inline.
class MoveList {
 public:
  void push_back(Cell move) { moves[count++] = move; }
  void clear() { count = 0; }

  bool empty() const { return count == 0; }
  std::size_t size() const { return count; }
  Cell operator[](std::size_t index) const { return moves[index]; }

  const Cell* begin() const { return moves.data(); }
  const Cell* end() const { return moves.data() + count; }

 private:
  std::array<Cell, 4> moves{};
  std::size_t count = 0;
};
