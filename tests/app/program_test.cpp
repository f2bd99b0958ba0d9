// Runs the players as real processes against a scripted server.

#include <elf.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/players.h"
#include "tests/support/boards.h"
#include "tests/support/peer.h"
#include "tests/support/process.h"
#include "tests/support/wire.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// A final frame makes `finish` reset the client before it sets the status, so whatever was played,
// the turn and the position read -1 and the mismatches 0.
constexpr const char* WON = "<QuarnClient@0/-1 (-1,-1) win>";

// Matches an Exit with just these lines and nothing on standard error.
auto exits(int status, auto... lines) {
  return FieldsAre(status, ElementsAre(lines...), IsEmpty());
}

// A player that has logged in, and the server's end of its connection.
struct Running {
  explicit Running(const Command& command) : process(connecting(command, listener.port())) {}

  std::string answer(const std::string& frame) {
    server.send(frame);
    return server.receive(wire::MOVE_SIZE);
  }

  Exit win() {
    server.send(wire::final_frame(wire::WIN));
    return process.wait();
  }

  // The order of these members matters: the process needs the listener's port, `accept` needs a
  // process that connects, and the login arrives over the accepted connection.
  Listener listener;
  Process process;
  Peer server = listener.accept();
  std::string login = server.receive(wire::LOGIN_SIZE);
};

// The own head at (0,2) wins by taking the last free neighbour of the opponent at (0,0).
const std::string WINNING_FRAME = wire::frame(1, 1, 3, drawn({"Y.M."}));

class Program : public testing::TestWithParam<int> {
 protected:
  const int depth = GetParam();
  const Command command = player(depth);
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Depth, Program, testing::Values(3, 2), testing::PrintToStringParamName());

TEST_P(Program, HasItsWordSizeAndItsDepth) {
  // The byte at EI_CLASS in an ELF file gives its word size. If the file cannot be read the array
  // stays zero, which matches neither class.
  char identity[EI_NIDENT] = {};
  std::ifstream(player_path(depth)).read(identity, sizeof identity);
  EXPECT_EQ(identity[EI_CLASS], WORD_SIZE == 32 ? ELFCLASS32 : ELFCLASS64);

  Running game(command);
  // Sent as 13 and 13, counted from 1, the own head is at (12,12). The opponent at (37,36) mirrors
  // it through the middle of the grid, as 12 + 37 = 49 and 12 + 36 = 48. The best score depends on
  // the depth, which tells the two programs apart.
  game.answer(wire::frame(1, 13, 13, blocking({{12, 12}, {37, 36}})));
  const Exit exit = game.win();
  ASSERT_THAT(exit, exits(0, depth == 3 ? "hope for 34.0" : "hope for 0.0", seconds(), WON));
  EXPECT_GT(std::stod(exit.lines[1]), 0.0) << "searching the open board takes time";
}

TEST_P(Program, TimesATurnAsTheDifferenceOfTwoDoubles) {
  // Since 2004, the date as a double is a whole number of ticks. A reading that kept more precision
  // comes close to one only by chance, hence several runs.
  constexpr double TICKS_PER_SECOND = 1 << 22;
  for (int run = 0; run < 5; ++run) {
    Running game(command);
    game.answer(WINNING_FRAME);
    const Exit exit = game.win();
    // After the move to (0,1) the opponent has none, so `vornask` returns its lower bound -OO
    // unchanged, and the change of sign makes it inf.
    ASSERT_THAT(exit, exits(0, "hope for inf", seconds(), WON));
    const double ticks = std::stod(exit.lines[1]) * TICKS_PER_SECOND;
    EXPECT_NEAR(ticks, std::round(ticks), 1e-3);  // only 12 digits are printed
  }
}

TEST_P(Program, LogsInWithThePasswordFromTheEnvironment) {
  // A variable that is set but empty still counts as given, so the last case logs in with an empty
  // password and not with the default.
  const std::pair<const char*, const char*> cases[] = {
      {"--unset=VORNASK_PASSWORD", "7e0b1a64-c9d2-4f8e-a357-16fb0c2d9e48"},
      {"VORNASK_PASSWORD=open sesame", "open sesame"},
      {"VORNASK_PASSWORD=", ""},
  };
  for (const auto& [setting, password] : cases) {
    Command with_setting = command;
    with_setting.insert(with_setting.begin(), {"env", setting});
    Running game(with_setting);
    EXPECT_EQ(game.login, wire::login("vornask-0.1", password));
    EXPECT_THAT(game.win(), exits(0, WON));
    // With the turn still at -1 the client sends no move before the final frame, so nothing
    // follows the login.
    EXPECT_EQ(game.server.receive(1), "");
  }
}

TEST_P(Program, FailsToStartWithOneErrorLine) {
  // An empty port reads as 0 and passes the range check, so that case fails only in `connect`.
  const std::pair<Command, const char*> cases[] = {
      {{"127.0.0.1", "80x"}, "ValueError: invalid literal for int()"},
      {{"not a host"}, "herror: host not found"},
      {{std::string(100'000, 'h')}, "herror: host not found"},
      {{"127.0.0.1", ""}, "error: connect: Connection refused (errno 111)"},
  };
  for (const auto& [arguments, line] : cases) {
    Command with_arguments = command;
    with_arguments.insert(with_arguments.end(), arguments.begin(), arguments.end());
    EXPECT_THAT(Process(with_arguments).wait(), exits(1, line));
  }
}

TEST_P(Program, WithNoMovesSendsTheNextRowEvenOffTheGrid) {
  // Heads count from 1 on the wire. Row 11 is 10 inside the player, which adds 1 for the move and
  // 1 more for the wire, giving 12. The sums wrap: INT32_MAX becomes INT32_MIN.
  const struct {
    Cell head;
    std::string move;
  } cases[] = {
      {{11, 6}, wire::move(8, 12, 6)},
      {{50, 49}, wire::move(8, 51, 49)},
      {{INT32_MAX, INT32_MIN}, wire::move(8, INT32_MIN, INT32_MIN)},
      {{INT32_MIN, INT32_MAX}, wire::move(8, INT32_MIN + 1, INT32_MAX)},
  };
  for (const auto& [head, move] : cases) {
    Running game(command);
    EXPECT_EQ(game.answer(wire::frame(7, head.x, head.y, Board(true))), move) << head;
    EXPECT_THAT(game.win(), exits(0, "hope for -inf", "no moves", seconds(), WON));
  }
}

TEST_P(Program, DrawsAmongEquallyGoodMovesAndDifferentlyEachRun) {
  // Walled in at (0,0) and (0,4) by turns, the opponent loses to each of our four moves.
  const Board boards[] = {drawn({"Y###.", "##.", "#.M.", "##."}),
                          drawn({".###Y", "##.", "#.M.", "##."})};
  const auto hundred_moves = [&] {
    Running game(command);
    std::vector<std::string> moves;
    // The boards must alternate, since a repeated one has no newly blocked cell and would make
    // `newcells` throw.
    for (int i = 0; i < 100; ++i) moves.push_back(game.answer(wire::frame(1, 3, 3, boards[i % 2])));
    return moves;
  };
  const auto moves = hundred_moves();
  EXPECT_EQ(std::set(moves.begin(), moves.end()),
            (std::set{wire::move(2, 2, 3), wire::move(2, 4, 3), wire::move(2, 3, 2),
                      wire::move(2, 3, 4)}));
  EXPECT_NE(hundred_moves(), moves);
}

TEST_P(Program, KeepsItsEarlierLinesHoweverTheGameBreaksOff) {
  // A closed connection raises EndOfStream, which `ended` turns into a normal end with the last
  // position. After a reset the shutdown fails too, and that error reaches `main`. The repeated
  // frame shows no newly blocked cell.
  const struct {
    void (*break_off)(Peer& server);
    int status;
    const char* last_line;
  } cases[] = {
      {[](Peer& server) { server.close(); }, 0, "<QuarnClient@0/1 (0,1) ongoing>"},
      {[](Peer& server) { server.reset(); }, 1,
       "error: shutdown: Transport endpoint is not connected (errno 107)"},
      {[](Peer& server) { server.send(WINNING_FRAME); }, 1, "StopIteration"},
  };
  for (const auto& [break_off, status, last_line] : cases) {
    Running game(command);
    EXPECT_EQ(game.answer(WINNING_FRAME), wire::move(2, 1, 2));
    break_off(game.server);
    EXPECT_THAT(game.process.wait(), exits(status, "hope for inf", seconds(), last_line));
  }
}

TEST_P(Program, PlaysThroughNoise) {
  std::mt19937 random(1);
  const auto any_integer = [&] { return static_cast<std::int32_t>(random()); };
  const auto around_the_grid = [&] { return static_cast<std::int32_t>(random() % 54) - 2; };

  Running game(command);
  for (int i = 0; i < 100; ++i) {
    Board board;
    for_each_cell([&](Cell cell) { board[cell] = random() % 2; });
    const std::int32_t row = i % 4 == 0 ? any_integer() : around_the_grid();
    // Row 0 would mark the final frame and end the game early, so -1 takes its place.
    game.server.send(wire::frame(any_integer(), row == 0 ? -1 : row, around_the_grid(), board));
  }
  const Exit exit = game.win();
  // Each frame is searched once, hence 100 such lines; the total varies with the number of "no
  // moves" lines.
  EXPECT_THAT(exit, FieldsAre(0, testing::Contains(testing::StartsWith("hope for ")).Times(100),
                              IsEmpty()));
  EXPECT_THAT(exit.lines, testing::Contains(WON));
}
