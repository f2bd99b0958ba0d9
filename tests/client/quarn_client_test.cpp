/*
 * Drives a QuarnClient over a loopback connection while the test plays the server. A call of
 * ended() first answers the last live frame with a move, then reads the next frame and tells
 * whether the game is over. So the tests queue frames, call ended(), and then look at repr(), the
 * board and the bytes that reached the server. repr() shows the mismatch count, frame number,
 * zero-based cell and outcome.
 */
#include "client/quarn_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <utility>

#include "common/error.h"
#include "tests/support/boards.h"
#include "tests/support/peer.h"
#include "tests/support/wire.h"

namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

// A client that has logged in, and the server's end of its connection. The kernel buffers what
// either side sends, so one thread can play both in turn.
struct Connected {
  // Taking the login out of the stream here leaves only moves for later calls of receive.
  Connected() { server.receive(wire::LOGIN_SIZE); }

  Peer start() {
    quarn.start("ann", "secret", "127.0.0.1", listener.port());
    return listener.accept();
  }

  bool ended_after(const std::string& frame) {
    server.send(frame);
    return quarn.ended();
  }

  void play_to_the_end() {
    while (!quarn.ended()) {
    }
  }

  Listener listener;
  QuarnClient quarn;
  // Declared last because start() uses listener and quarn, and members are initialised in order of
  // declaration.
  Peer server = start();
};

}  // namespace

TEST(Start, SendsTheLoginAndNothingElse) {
  const std::pair<std::optional<std::string_view>, std::string> cases[] = {
      {"ann", wire::login("ann", "secret")},
      {"", wire::login("", "secret")},
      {std::nullopt, "S"},
  };
  for (const auto& [name, message] : cases) {
    Listener listener;
    QuarnClient().start(name, "secret", "127.0.0.1", listener.port());
    EXPECT_EQ(listener.accept().receive(1000), message);
  }
}

TEST(Start, TakesEveryFormOfHostAndTheLowBitsOfThePort) {
  Listener listener;
  for (const char* host : {"localhost", "", "127.1", "0x7f000001"}) {
    // Adding 65536 leaves the low 16 bits alone: 40000 becomes 105536, which still means port
    // 40000.
    QuarnClient().start(std::nullopt, "", host, listener.port() + 65536);
    EXPECT_EQ(listener.accept().receive(1), "S") << host;
  }
  // The address is understood, but TCP cannot connect to it.
  EXPECT_THAT([&] { QuarnClient().start(std::nullopt, "", "<broadcast>", listener.port()); },
              ThrowsMessage<SocketError>(StartsWith("error: connect: ")));
}

TEST(Exchange, AnswersEachLiveFrameAndEndsAtTheFinalOne) {
  Connected game;
  EXPECT_EQ(game.quarn.repr(), "<QuarnClient@0/-1 (-1,-1) ongoing>");

  ASSERT_FALSE(game.ended_after(wire::frame(57, 13, 30, blocking({{12, 29}, {3, 4}}))));
  EXPECT_EQ(game.quarn.repr(), "<QuarnClient@1/57 (12,29) ongoing>");
  EXPECT_TRUE(game.quarn.board == blocking({{12, 29}, {3, 4}}));

  // The client stands at (12,29) after frame 57. Changing y steers the next move, which goes out
  // counted from 1 as row 13, column 31, with number 58.
  game.quarn.y = 30;
  ASSERT_TRUE(game.ended_after(wire::final_frame(wire::WIN, blocking({{5, 6}}))));
  EXPECT_EQ(game.quarn.repr(), "<QuarnClient@0/-1 (-1,-1) win>");
  EXPECT_TRUE(game.quarn.board == blocking({{5, 6}}));

  // Another call after the end returns true and sends nothing, as the single move below shows.
  EXPECT_TRUE(game.quarn.ended());
  EXPECT_EQ(game.server.receive(1000), wire::move(58, 13, 31));
}

TEST(Exchange, SkipsNegativeFrameNumbersAndWrapsLargeOnes) {
  Connected game;
  // Frame 0 is answered with move 1 and frame -1 not at all. INT32_MAX + 1 wraps to INT32_MIN, and
  // the coordinates wrap on the way to zero-based and back.
  game.server.send(wire::frame(0, 1, 1) + wire::frame(-1, 2, 2) +
                   wire::frame(INT32_MAX, INT32_MIN, INT32_MIN) + wire::final_frame(wire::TIE));
  game.play_to_the_end();
  EXPECT_EQ(game.server.receive(1000),
            wire::move(1, 1, 1) + wire::move(INT32_MIN, INT32_MIN, INT32_MIN));
}

TEST(Exchange, CountsMismatchesFromTheThirdFrameOn) {
  Connected game;
  // A mismatch is a frame whose cell differs from where the client stands. Frame 2 is too early to
  // count, frame 4 repeats the cell of frame 3, and -9 is passed over while INT32_MIN counts.
  const std::pair<std::string, const char*> steps[] = {
      {wire::frame(2, 5, 5), "<QuarnClient@0/2 (4,4) ongoing>"},
      {wire::frame(3, 6, 5), "<QuarnClient@1/3 (5,4) ongoing>"},
      {wire::frame(4, 6, 5), "<QuarnClient@1/4 (5,4) ongoing>"},
      {wire::frame(5, 6, 6), "<QuarnClient@2/5 (5,5) ongoing>"},
      {wire::frame(6, 1, 1), "<QuarnClient@3/6 (0,0) ongoing>"},
      {wire::frame(-9, 2, 2), "<QuarnClient@3/-9 (1,1) ongoing>"},
      {wire::frame(INT32_MIN, 3, 3), "<QuarnClient@4/-2147483648 (2,2) ongoing>"},
  };
  for (const auto& [frame, text] : steps) {
    ASSERT_FALSE(game.ended_after(frame));
    EXPECT_EQ(game.quarn.repr(), text);
  }
}

TEST(Exchange, NamesEveryOutcomeCode) {
  // The names follow the list tie, win, lose, tie, where a negative code counts from the end: -3 +
  // 4 = 1 is win.
  const std::pair<std::int32_t, std::string> cases[] = {
      {0, "tie"},
      {1, "win"},
      {2, "lose"},
      {3, "tie"},
      {-1, "tie"},
      {-2, "lose"},
      {-3, "win"},
      {-4, "tie"},
      {4, "unknown"},
      {-5, "unknown"},
      {INT32_MAX, "unknown"},
      {INT32_MIN, "unknown"},
  };
  for (const auto& [code, status] : cases) {
    Connected game;
    EXPECT_TRUE(game.ended_after(wire::final_frame(code)));
    EXPECT_EQ(game.quarn.repr(), "<QuarnClient@0/-1 (-1,-1) " + status + ">") << code;
  }
}

TEST(Exchange, NeitherMovesNorAcknowledgementsAreHeldBack) {
  Listener listener;
  // The listener must exist before this, or it would take the number itself.
  const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
  close(descriptor);  // now the lowest free one, so the client's socket takes it
  QuarnClient quarn;
  quarn.start(std::nullopt, "", "127.0.0.1", listener.port());
  Peer server = listener.accept();
  // Linux may leave quick acknowledgement mode as data flows, so several frames pass before the
  // options are read.
  for (int number = 1; number < 5; ++number) {
    server.send(wire::frame(number, 1, 1));
    ASSERT_FALSE(quarn.ended());
  }

  for (const int option : {TCP_NODELAY, TCP_QUICKACK}) {
    int on = 0;
    socklen_t size = sizeof on;
    ASSERT_EQ(getsockopt(descriptor, IPPROTO_TCP, option, &on, &size), 0);
    EXPECT_TRUE(on) << "option " << option;
  }
}

TEST(Exchange, ReadsAFrameThatComesInPieces) {
  // The three integers fill bytes 0 to 11 and the bitmap the other 307. The cuts fall inside an
  // integer, between the parts and before the last byte, which holds cell (49,48).
  for (const std::size_t cut : {1u, 6u, 12u, 318u}) {
    Connected game;
    game.server.send_split(wire::frame(1, 50, 49, blocking({{49, 48}})), cut);
    ASSERT_FALSE(game.quarn.ended()) << cut;
    EXPECT_EQ(game.quarn.repr(), "<QuarnClient@0/1 (49,48) ongoing>") << cut;
    EXPECT_TRUE(game.quarn.board == blocking({{49, 48}})) << cut;
  }
}

TEST(Exchange, EndOfTheStreamLeavesTheLastWholeFrame) {
  // A final frame cut off at these sizes ends the game but must leave no trace; 318 is one byte
  // short.
  for (const std::size_t size : {0u, 12u, 318u}) {
    Connected game;
    game.server.send(wire::frame(1, 5, 6, blocking({{4, 5}})) +
                     wire::final_frame(wire::WIN).substr(0, size));
    ASSERT_FALSE(game.quarn.ended());
    game.server.stop_sending();
    ASSERT_TRUE(game.quarn.ended());
    EXPECT_EQ(game.quarn.repr(), "<QuarnClient@0/1 (4,5) ongoing>") << size;
    EXPECT_TRUE(game.quarn.board == blocking({{4, 5}})) << size;
  }
}

// The first move after the server has closed draws a reset; a second one meets a broken pipe.
TEST(Exchange, KeepsTheOutcomeFromAServerThatHasGone) {
  for (const int live_frames : {1, 2}) {
    Connected game;
    for (int number = 1; number <= live_frames; ++number)
      game.server.send(wire::frame(number, 1, 1));
    game.server.send(wire::final_frame(wire::LOSE));
    // With the login already read, nothing unread is left, so this ends the stream in order
    // instead of resetting it at once.
    game.server.close();
    game.play_to_the_end();
    EXPECT_EQ(game.quarn.repr(), "<QuarnClient@0/-1 (-1,-1) lose>") << live_frames;
  }
}

TEST(Exchange, FailedSendStillReadsOneFrameAndThenGivesUp) {
  Connected game;
  game.server.send(wire::frame(1, 1, 1) + wire::frame(2, 7, 8) + wire::final_frame(wire::WIN));
  game.server.reset();
  EXPECT_THAT([&] { game.play_to_the_end(); },
              ThrowsMessage<SocketError>(StartsWith("error: shutdown: ")));
  // The second call could not send its move but still read frame 2. The win queued behind it stays
  // unread, so the outcome is ongoing.
  EXPECT_EQ(game.quarn.repr(), "<QuarnClient@0/2 (6,7) ongoing>");
}
