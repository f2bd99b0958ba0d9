#pragma once

#include <gmock/gmock.h>

#include <string>

#include "tests/support/process.h"

// The finished programs of this build's word size, from PLAYER_DIR.
inline std::string player_path(int depth) {
  return std::string(PLAYER_DIR) + (WORD_SIZE == 32 ? "/vornask32" : "/vornask") +
         (depth == 2 ? "-d2" : "");
}

inline Command player(int depth) {
  const std::string emulator = EMULATOR;
  return emulator.empty() ? Command{player_path(depth)} : Command{emulator, player_path(depth)};
}

// Matches the line with the time that a turn took.
inline auto seconds() { return testing::MatchesRegex(R"([0-9]{1,2}(\.[0-9]+)?(e-[0-9]+)?)"); }
