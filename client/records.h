#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/grid.h"

// The layouts of the wire records, as byte offsets. Integers are 32-bit little-endian.

struct STRUCT_UP_LOGIN {
  static constexpr std::size_t TEXT_SIZE = 256;
  static constexpr std::size_t NAME = 0, PASSWORD = TEXT_SIZE, SIZE = 2 * TEXT_SIZE;
};

struct STRUCT_UP_MOVE {
  static constexpr std::size_t NUMBER = 0, ROW = 4, COLUMN = 8, SIZE = 12;
};

struct STRUCT_DOWN_FRAME {
  static constexpr std::size_t NUMBER = 0, ROW = 4, COLUMN = 8, BITMAP = 12;
  static constexpr std::size_t SIZE = BITMAP + (CELLS + 7) / 8;
};

template <class Layout>
using Record = std::array<std::uint8_t, Layout::SIZE>;

// A frame with its integers as the server sent them.
struct Frame {
  std::int32_t number;
  std::int32_t row;     // of the own head, counted from 1; 0 marks the final frame
  std::int32_t column;  // likewise; in the final frame the outcome code
  Board board;
};

// Each text is cut off or padded with zeros to fit its field.
Record<STRUCT_UP_LOGIN> pack_login(std::string_view name, std::string_view password);

Record<STRUCT_UP_MOVE> pack_move(std::int32_t number, std::int32_t row, std::int32_t column);

Frame unpack_frame(const Record<STRUCT_DOWN_FRAME>& record);
