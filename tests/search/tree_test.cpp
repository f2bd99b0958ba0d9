/*
 * Holds alphabeta and vornask to hand-worked scores and to a plain minimax. expect_answer compares
 * the printed line and the moves with their order, and checks that the board is left unchanged.
 * Scores are seen from the side to move, so they change sign from ply to ply; a side without a
 * move has lost, which is worth infinity to the other.
 */
#include "search/tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "common/print.h"
#include "search/board.h"
#include "search/evaluation.h"
#include "tests/support/boards.h"
#include "tests/support/printed.h"

namespace {

struct Answer {
  std::vector<Cell> moves;
  std::string line;
};

void expect_answer(const Answer& expected, Cell me, Cell you, double best = -OO) {
  const Board before = a;
  MoveList moves;
  EXPECT_EQ(printed([&] { moves = alphabeta(me, you, best); }), expected.line);
  EXPECT_EQ(std::vector(moves.begin(), moves.end()), expected.moves);
  EXPECT_TRUE(a == before);
}

// Plain minimax, without any pruning: the value of stepping onto `move` with `depth` plies to come.
double minimax(Cell move, Cell other, int depth) {
  a[move] = true;
  // Stays -OO if the opponent has no reply, so the step returns +OO as a win.
  double best_reply = -OO;
  if (depth == 0) {
    best_reply = val(other, move);
  } else {
    for (const Cell reply : near(other)) {
      best_reply = std::max(best_reply, minimax(reply, move, depth - 1));
    }
  }
  a[move] = false;
  return -best_reply;
}

Answer minimax_answer(Cell me, Cell you) {
  std::vector<double> scores;
  for (const Cell move : near(me)) scores.push_back(minimax(move, you, SEARCH_DEPTH + 1));
  // std::ranges::max needs a non-empty list, hence the separate answer when no step is possible.
  const double best = scores.empty() ? -OO : std::ranges::max(scores);

  Answer answer{{}, printed([&] { print("hope for", best); })};
  for (std::size_t i = 0; i < scores.size(); ++i) {
    // The index fits because minimax frees its cell again, so near(me) lists the same cells as
    // before.
    if (scores[i] == best) answer.moves.push_back(near(me)[i]);
  }
  return answer;
}

}  // namespace

TEST(Vornask, IsSoftUpwardAndHardDownward) {
  // Stepping left keeps 1 cell against 4 and is worth 88 * (1 - 7) + 20 * (1 - 4) = -588.
  // Stepping right keeps 5 cells against 4 and is worth 88 * (9 - 7) + 20 * (5 - 4) = 196.
  a = drawn({"..P......#Q...."});
  const Cell p{0, 2};
  const Cell q{0, 10};
  EXPECT_EQ(vornask(p, q, 1, -OO, OO), 196);
  EXPECT_EQ(vornask(p, q, 1, -OO, 100), 196);
  // The left step, tried first, already reaches beta, so the better right step is not tried.
  EXPECT_EQ(vornask(p, q, 1, -OO, -588), -588);
  EXPECT_EQ(vornask(p, q, 1, 500, OO), 500);
}

TEST(Vornask, KeepsAlphaWhenTheMoverIsStuckOrOnlyTies) {
  a = drawn({"P#Q.."});
  EXPECT_EQ(vornask({0, 0}, {0, 2}, 1, -OO, OO), -OO);
  EXPECT_EQ(vornask({0, 0}, {0, 2}, 0, 0, OO), -88 * 3 - 20 * 2) << "a leaf is evaluated anyway";

  a = drawn({"P..#Q."});
  // The tie arrives as -0.0. Against an alpha of 0.0 it is no improvement, so alpha comes back
  // with its own sign.
  EXPECT_TRUE(std::signbit(vornask({0, 0}, {0, 4}, 1, -OO, OO)));
  EXPECT_FALSE(std::signbit(vornask({0, 0}, {0, 4}, 1, 0.0, OO)));
}

TEST(Alphabeta, AgreesWithMinimaxOnCrowdedBoards) {
  std::mt19937 random(1);
  const auto random_cell = [&] {
    return Cell{static_cast<int>(random() % 6), static_cast<int>(random() % 6)};
  };
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    a = Board(true);
    // Draws may repeat, so 30 to 79 of them open at most the 36 cells of the corner.
    for (int i = 0; i < 30 + round % 50; ++i) a[random_cell()] = false;
    const Cell me = random_cell();
    const Cell you = random_cell();
    a[me] = a[you] = true;
    expect_answer(minimax_answer(me, you), me, you);
  }
}

TEST(Alphabeta, NeverMixesALosingMoveWithAWin) {
  a = drawn({"....M.#Y."});
  // The right step enters a dead end of one cell, while the left one has room to outlast the
  // single step of Y.
  expect_answer({{{0, 3}}, "hope for inf\n"}, {0, 4}, {0, 7});
}

TEST(Alphabeta, TakingTheOpponentsLastNeighbourWins) {
  a = drawn({".M.Y"});
  expect_answer({{{0, 2}}, "hope for inf\n"}, {0, 1}, {0, 3});
}

TEST(Alphabeta, SignOfAZeroScoreFollowsTheDepth) {
  const bool deep = SEARCH_DEPTH == 3;
  a = deep ? drawn({"M.....#Y...."}) : drawn({"M....#.Y...."});
  expect_answer({{{0, 1}}, deep ? "hope for -0.0\n" : "hope for 0.0\n"}, {0, 0}, {0, 7});
}

TEST(Alphabeta, LeavesOutMovesBelowAGivenBest) {
  a = drawn({"M.....#Y....."});
  // No step reaches 12, so the list is empty and the given best is printed.
  expect_answer({{}, "hope for 12.0\n"}, {0, 0}, {0, 7}, 12);
}

TEST(Alphabeta, TakesHeadsFromAnywhere) {
  a = Board();
  const Cell far{INT32_MAX, INT32_MIN};
  expect_answer({{}, "hope for -inf\n"}, far, {5, 5});
  expect_answer({{{0, 7}}, "hope for inf\n"}, {-1, 7}, far);
}
