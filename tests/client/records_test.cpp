/*
 * Checks the byte layout of the login, move and frame records by packing known values or unpacking
 * hand-made bytes.
 */
#include "client/records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/boards.h"

TEST(Records, LoginTextsArePaddedOrCutTo256Bytes) {
  const auto bytes = [](const std::string& name, const std::string& password) {
    const auto record = pack_login(name, password);
    return std::string(record.begin(), record.end());
  };
  // An overlong text fills all 256 bytes and leaves no zero at its end.
  EXPECT_EQ(bytes("ann", std::string(300, 'p')),
            "ann" + std::string(253, '\0') + std::string(256, 'p'));
  EXPECT_EQ(bytes(std::string(300, 'n'), "\xFF"),
            std::string(256, 'n') + "\xFF" + std::string(255, '\0'));
}

TEST(Records, IntegersAreSignedLittleEndian) {
  const Record<STRUCT_UP_MOVE> move{0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80};
  EXPECT_EQ(pack_move(0x01020304, -2, INT32_MIN), move);

  // The bytes not listed are zero. Row and column come out as sent, not shifted to start at 0.
  const Frame frame = unpack_frame({0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80});
  EXPECT_EQ(frame.number, 0x01020304);
  EXPECT_EQ(frame.row, -2);
  EXPECT_EQ(frame.column, INT32_MIN);
}

TEST(Records, BitmapRunsRowByRowFromTheLowestBit) {
  // Cell (x,y) is bit 49x + y: (1,0) is bit 49, so byte 6, value 2. In byte 306 the bits above
  // value 2 lie past the grid and are ignored.
  const struct {
    std::size_t byte;
    std::uint8_t value;
    Board board;
  } cases[] = {
      {0, 1, blocking({{0, 0}})}, {0, 128, blocking({{0, 7}})},   {6, 1, blocking({{0, 48}})},
      {6, 2, blocking({{1, 0}})}, {306, 2, blocking({{49, 48}})}, {306, 252, Board()},
  };
  for (const auto& [byte, value, board] : cases) {
    Record<STRUCT_DOWN_FRAME> record{};
    record[12 + byte] = value;
    EXPECT_TRUE(unpack_frame(record).board == board) << "byte " << byte << " = " << +value;
  }
}
