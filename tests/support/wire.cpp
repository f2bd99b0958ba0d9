/*
 * Builds protocol messages as raw byte strings: logins, moves, and frames that append the board as
 * a bitmap.
 */
#include "tests/support/wire.h"

#include <bit>

namespace wire {
namespace {

std::string integers(std::int32_t first, std::int32_t second, std::int32_t third) {
  // The integers are copied just as they lie in memory.
  static_assert(std::endian::native == std::endian::little);
  const std::int32_t values[] = {first, second, third};
  return {reinterpret_cast<const char*>(values), sizeof values};
}

}  // namespace

std::string login(std::string name, std::string password) {
  // Pads with zero bytes or cuts, so the total stays 1 + 256 + 256 + 1 = 514.
  name.resize(256);
  password.resize(256);
  return 'L' + name + password + 'S';
}

std::string move(std::int32_t number, std::int32_t row, std::int32_t column) {
  return integers(number, row, column);
}

std::string frame(std::int32_t number, std::int32_t row, std::int32_t column, const Board& board) {
  std::string bitmap(307, '\0');
  std::size_t bit = 0;
  for (const bool blocked : board) {
    // Lowest bit first: counting from 0, cell 10 sets bit 2 of byte 1.
    bitmap[bit / 8] |= static_cast<char>(blocked << (bit % 8));
    ++bit;
  }
  return integers(number, row, column) + bitmap;
}

std::string final_frame(std::int32_t outcome, const Board& board) {
  return frame(0, 0, outcome, board);
}

}  // namespace wire
