#include "tests/stand_in/referee.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <array>
#include <string>

#include "tests/support/system.h"
#include "tests/support/wire.h"

namespace {

// The referee's end of a connection to a player that has logged in, sent `moves` and gone.
Peer scripted(const std::string& moves) {
  int ends[2];
  must("socketpair", socketpair(AF_UNIX, SOCK_STREAM, 0, ends));
  Peer(ends[0]).send(wire::login("ann", "") + moves);
  return Peer(ends[1]);
}

// Moves along the first row, one column a turn.
std::string walk(int column, int step, int turns) {
  std::string moves;
  for (int turn = 1; turn <= turns; ++turn) moves += wire::move(turn + 1, 1, column + turn * step);
  return moves;
}

}  // namespace

// On a single row the heads start in columns 13 and 37, counting from 1.
TEST(Referee, EndsTheGameAtTheFirstFoulOrCollision) {
  using wire::LOSE, wire::TIE, wire::WIN;
  const std::string steady = walk(37, -1, 12);
  const struct {
    const char* what;
    std::string first;
    std::string second;
    Verdict verdict;
  } cases[] = {
      {"off the grid", wire::move(2, 0, 13), steady, {1, {LOSE, WIN}, {true, false}}},
      {"into the wall", wire::move(2, 2, 13), steady, {1, {LOSE, WIN}, {true, false}}},
      {"a jump", wire::move(2, 1, 15), steady, {1, {LOSE, WIN}, {true, false}}},
      {"wrongly numbered", wire::move(1, 1, 14), steady, {1, {LOSE, WIN}, {true, false}}},
      {"onto the trail",
       walk(13, 1, 1) + wire::move(3, 1, 13),
       steady,
       {2, {LOSE, WIN}, {true, false}}},
      {"gone", walk(13, 1, 5), walk(37, 1, 2), {3, {WIN, LOSE}, {false, true}}},
      {"both gone", "", "", {1, {TIE, TIE}, {true, true}}},
      {"onto one cell", walk(13, 1, 12), steady, {12, {TIE, TIE}, {false, false}}},
  };
  for (const auto& [what, first, second, verdict] : cases) {
    std::array peers = {scripted(first), scripted(second)};
    EXPECT_THAT(referee(peers, 1),
                testing::FieldsAre(verdict.turns, verdict.outcomes, verdict.fouled))
        << what;
  }
}
