/*
 * Times alphabeta on an open board and on one split by a wall, and stops the program with an error
 * when the printed score differs from the expected one.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "search/board.h"
#include "search/tree.h"
#include "tests/support/boards.h"
#include "tests/support/printed.h"

namespace {

constexpr Cell ME{12, 12};
constexpr Cell YOU{37, 36};

// Times one turn's search. A speed-up that changes the score is no speed-up.
void turn(benchmark::State& state, const Board& board, const std::string& expected) {
  // Set only once, since alphabeta leaves the board as it found it.
  a = board;
  while (state.KeepRunning()) {
    const std::string line = printed([] { alphabeta(ME, YOU); });
    if (line != expected) {
      std::cerr << "expected " << expected << "but got " << line;
      std::exit(EXIT_FAILURE);
    }
  }
}

}  // namespace

BENCHMARK_CAPTURE(turn, open, blocking({ME, YOU}), "hope for 34.0\n");
BENCHMARK_CAPTURE(turn, walled, walled(24, {ME, YOU}), "hope for -460.0\n");
