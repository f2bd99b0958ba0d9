/*
 * Checks val for heads that can still meet and for heads cut off from each other, and that
 * swapping the heads flips the sign.
 */
#include "search/evaluation.h"

#include <gtest/gtest.h>

#include "search/board.h"
#include "tests/support/boards.h"

TEST(Val, ScoresTerritoryOrSeparationFromEitherSide) {
  // Joined heads score the cells they reach first, ties worth nothing: 2 - 0 = 2 in the small
  // picture. Separated heads score 88 times the difference in mobility plus 20 times that in
  // cells: "boxed in" is 88 * (0 - 9588) + 20 * (1 - 2447) = -892664.
  const struct {
    const char* what;
    Board board;
    Cell p;
    Cell q;
    int value;
  } cases[] = {
      {"opposite corners", Board(), {0, 0}, {49, 48}, 0},
      {"side by side", Board(), {24, 24}, {25, 24}, 0},
      {"centre against corner", Board(), {24, 24}, {0, 0}, 1776},
      {"two private cells, one contested", drawn({"..P.Q"}), {0, 2}, {0, 4}, 2},
      {"boxed in", blocking({{1, 0}, {0, 1}}), {0, 0}, {49, 48}, -892'664},
      {"touching, yet separated", blocking({{1, 0}}), {0, 0}, {0, 1}, -893'036},
      {"walled off", walled(1, {}), {0, 0}, {0, 2}, -847'416},
  };
  for (const auto& [what, board, p, q, value] : cases) {
    a = board;
    a[p] = a[q] = true;
    EXPECT_EQ(val(p, q), value) << what;
    EXPECT_EQ(val(q, p), -value) << what;
  }
}
