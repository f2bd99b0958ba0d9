#pragma once

#include <array>
#include <cstdint>

#include "common/grid.h"
#include "tests/support/peer.h"
#include "tests/support/process.h"

// A stand-in for the game server.

struct Verdict {
  int turns = 0;
  std::array<std::int32_t, 2> outcomes{};  // the codes sent in the final frames
  std::array<bool, 2> fouled{};            // the last move was illegal or never came
};

// Takes both logins and referees one game on the top `rows` rows of the grid; the rest is blocked.
// The heads start in columns 12 and 36, a quarter of the way in from the top and the bottom.
Verdict referee(std::array<Peer, 2>& peers, int rows);

struct Game {
  Verdict verdict;
  std::array<Exit, 2> exits;
};

// Runs two player programs against each other under the referee.
Game play_game(const Command& first, const Command& second, int rows = ROWS);
