#include "app/turn_loop.h"

#include <sys/time.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/opponent.h"
#include "common/print.h"
#include "common/wrapping.h"
#include "search/board.h"
#include "search/tree.h"

namespace {

constexpr double MICROSECONDS_PER_SECOND = 1e6;

// Seconds since 1970.
double wall_clock() {
  timeval now{};
  gettimeofday(&now, nullptr);
  // Volatile rounds every reading to a double; 32-bit x86 would keep extra precision in some.
  const volatile double seconds =
      static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_usec) / MICROSECONDS_PER_SECOND;
  return seconds;
}

Cell random_choice(const MoveList& moves) {
  const double r = std::rand() / (RAND_MAX + 1.0);  // never 1
  return moves[static_cast<std::size_t>(r * static_cast<double>(moves.size()))];
}

void take_turn(QuarnClient& quarn) {
  const double starttime = wall_clock();
  const Cell me{quarn.x, quarn.y};
  const Cell you = newcells(quarn.board, a, me);  // `a` still holds the previous frame
  a = quarn.board;

  const MoveList moves = alphabeta(me, you);
  if (moves.empty()) {
    print("no moves");
    quarn.x = wrapping_add(quarn.x, 1);  // the server expects a move, legal or not
  } else {
    const Cell move = random_choice(moves);
    quarn.x = move.x;
    quarn.y = move.y;
  }
  print(wall_clock() - starttime);
}

}  // namespace

void seed_random() {
  // In microseconds, so that two players started together draw differently.
  const auto now = static_cast<std::int64_t>(wall_clock() * MICROSECONDS_PER_SECOND);
  std::srand(static_cast<unsigned>(now));
}

void play(QuarnClient& quarn) {
  while (!quarn.ended()) take_turn(quarn);
}
