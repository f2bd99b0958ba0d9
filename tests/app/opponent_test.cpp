/*
 * Checks that `newcells` passes over the own head, cells blocked before and the freed (0,0), and
 * takes the first match by rows: (5,8) comes before (5,9) and (6,0).
 */
#include "app/opponent.h"

#include <gtest/gtest.h>

#include "common/error.h"
#include "tests/support/boards.h"

TEST(Newcells, FindsTheFirstNewlyBlockedCellBesideTheOwnHead) {
  const Board previous = blocking({{0, 0}, {1, 1}});
  const Cell me{5, 5};
  EXPECT_EQ(newcells(blocking({{1, 1}, me, {49, 48}}), previous, me), (Cell{49, 48}));
  EXPECT_EQ(newcells(blocking({me, {6, 0}, {5, 9}, {5, 8}}), previous, me), (Cell{5, 8}));
  EXPECT_EQ(newcells(blocking({me, {4, 5}}), previous, me), (Cell{4, 5}));
  EXPECT_THROW(newcells(blocking({{1, 1}, me}), previous, me), StopIteration);
}
