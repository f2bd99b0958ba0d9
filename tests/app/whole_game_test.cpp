/*
 * Runs two player programs, of depths 3 and 2, through a refereed game and compares their printed
 * lines, error output and exit status with the verdict.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "tests/app/players.h"
#include "tests/stand_in/referee.h"

TEST(WholeGame, BothDepthsPlayLegallyAndReportTheirOutcomes) {
  // A strip keeps the game short under an emulator. The demo plays on the whole grid.
  constexpr int ROWS_IN_PLAY = 8;
  const std::string outcome_names[] = {"tie", "win", "lose"};

  const auto [verdict, exits] = play_game(player(3), player(2), ROWS_IN_PLAY);

  // With 8 rows the heads start at (2,12) and (5,36), 27 steps apart, and a turn closes at most 2
  // of them.
  EXPECT_GE(verdict.turns, 12) << "the heads start too far apart to meet any sooner";
  for (const std::size_t side : {0u, 1u}) {
    SCOPED_TRACE(side == 0 ? "depth 3" : "depth 2");
    std::vector<testing::Matcher<std::string>> lines;
    for (int turn = 1; turn <= verdict.turns; ++turn) {
      lines.push_back(testing::MatchesRegex(R"(hope for -?([0-9]+\.0|inf))"));
      // A player that fouled on the last turn prints this between its score and its time.
      if (turn == verdict.turns && verdict.fouled[side]) lines.push_back("no moves");
      lines.push_back(seconds());
    }
    lines.push_back("<QuarnClient@0/-1 (-1,-1) " + outcome_names[verdict.outcomes[side]] + ">");

    EXPECT_THAT(exits[side].lines, testing::ElementsAreArray(lines));
    EXPECT_THAT(exits[side].error_lines, testing::IsEmpty());
    EXPECT_EQ(exits[side].status, 0);
  }
}
