/*
 * Checks bfs on open, walled and cramped boards, and the two measures taken from its map. The
 * board is set before each call, because bfs is given only the start cell.
 */
#include "search/distance.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "search/board.h"
#include "tests/support/boards.h"

TEST(Bfs, CountsRowsPlusColumnsOnAnOpenBoard) {
  for (const Cell start : {Cell{0, 0}, Cell{25, 24}, Cell{49, 48}}) {
    a = blocking({start});
    DistanceMap expected;
    for_each_cell([&](Cell cell) {
      expected[cell] = std::abs(cell.x - start.x) + std::abs(cell.y - start.y);
    });
    EXPECT_TRUE(bfs(start) == expected) << start;
  }
}

TEST(Bfs, GoesAroundBlockedCellsAndStopsAtWalls) {
  a = walled(10, {{0, 1}});
  const DistanceMap distance = bfs({0, 0});
  // With (0,1) blocked the way goes down, right twice and up again.
  EXPECT_EQ((distance[{0, 2}]), 4);
  for_each_cell(
      [&](Cell cell) { EXPECT_EQ(distance[cell] == OO, a[cell] || cell.y > 10) << cell; });
}

TEST(Region, MeasuresCoverOnlyWhatTheStartReaches) {
  // Mobility adds up the free neighbours of the reached cells: 9602 on the free board, and 9600
  // once a blocked corner start is lost to its 2 neighbours. The start counts as reached even when
  // blocked.
  const struct {
    Board board;
    Cell start;
    int unreached;
    int mobility;
  } cases[] = {
      {Board(), {7, 7}, 0, 9602},
      {blocking({{0, 0}}), {0, 0}, 0, 9600},
      {blocking({{49, 7}}), {49, 7}, 0, 9599},
      {blocking({{7, 7}}), {7, 7}, 0, 9598},
      {Board(true), {7, 7}, 2449, 0},
      {drawn({"S..#...."}), {0, 0}, 2447, 3},
  };
  for (const auto& expected : cases) {
    a = expected.board;
    const DistanceMap distance = bfs(expected.start);
    EXPECT_EQ(unreached(distance), expected.unreached) << expected.start;
    EXPECT_EQ(mobility(distance), expected.mobility) << expected.start;
  }
}
