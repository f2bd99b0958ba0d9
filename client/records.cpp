/*
 * Turns logins and moves into fixed-size byte records and a received record back into numbers and
 * a board, placing each field at the offset its layout names, whatever the byte order of the
 * machine.
 */
#include "client/records.h"

#include <algorithm>

namespace {

void put_int32(std::uint8_t* bytes, std::int32_t value) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::int32_t get_int32(const std::uint8_t* bytes) {
  std::uint32_t value = 0;
  // Widened to unsigned first, four bytes of 255 join to 0xFFFFFFFF, which the cast turns into -1.
  for (int i = 0; i < 4; ++i) value |= std::uint32_t{bytes[i]} << (8 * i);
  return static_cast<std::int32_t>(value);
}

// One bit a cell, row after row without padding, least significant bit first.
Board get_board(const std::uint8_t* bitmap) {
  Board board;
  for_each_cell([&](Cell cell) {
    // Cell (1,0) is bit 49, which is bit 1 of byte 6.
    const int bit = COLUMNS * cell.x + cell.y;
    board[cell] = (bitmap[bit / 8] >> (bit % 8)) & 1;
  });
  return board;
}

}  // namespace

Record<STRUCT_UP_LOGIN> pack_login(std::string_view name, std::string_view password) {
  using Layout = STRUCT_UP_LOGIN;
  // The braces zero the whole record, so the rest of a short text's field needs no filling.
  Record<Layout> record{};
  std::ranges::copy(name.substr(0, Layout::TEXT_SIZE), &record[Layout::NAME]);
  std::ranges::copy(password.substr(0, Layout::TEXT_SIZE), &record[Layout::PASSWORD]);
  return record;
}

Record<STRUCT_UP_MOVE> pack_move(std::int32_t number, std::int32_t row, std::int32_t column) {
  using Layout = STRUCT_UP_MOVE;
  Record<Layout> record{};
  put_int32(&record[Layout::NUMBER], number);
  put_int32(&record[Layout::ROW], row);
  put_int32(&record[Layout::COLUMN], column);
  return record;
}

Frame unpack_frame(const Record<STRUCT_DOWN_FRAME>& record) {
  using Layout = STRUCT_DOWN_FRAME;
  return {.number = get_int32(&record[Layout::NUMBER]),
          .row = get_int32(&record[Layout::ROW]),
          .column = get_int32(&record[Layout::COLUMN]),
          .board = get_board(&record[Layout::BITMAP])};
}
