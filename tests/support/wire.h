#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/grid.h"

// The protocol as a server sees it. It shares no code with the client, so that a fault in the
// coding cannot cancel out. Rows and columns count from 1.
namespace wire {

inline constexpr std::size_t LOGIN_SIZE = 514;
inline constexpr std::size_t MOVE_SIZE = 12;

inline constexpr std::int32_t TIE = 0;
inline constexpr std::int32_t WIN = 1;
inline constexpr std::int32_t LOSE = 2;

std::string login(std::string name, std::string password);
std::string move(std::int32_t number, std::int32_t row, std::int32_t column);
std::string frame(std::int32_t number, std::int32_t row, std::int32_t column,
                  const Board& board = {});
std::string final_frame(std::int32_t outcome, const Board& board = {});

}  // namespace wire
