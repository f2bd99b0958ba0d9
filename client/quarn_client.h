#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/socket.h"
#include "common/grid.h"

inline constexpr std::int32_t PORT = 12345;

// One player's side of a game. Call `start` once; then, as long as `ended` returns false, read the
// position from `board`, `x` and `y` and leave the next move in `x` and `y`.
class QuarnClient {
 public:
  // Connects to the low 16 bits of `port` and, given a name, logs in. Throws SocketError or
  // HostError.
  void start(std::optional<std::string_view> name = std::nullopt, std::string_view password = "",
             const std::string& host = "", std::int32_t port = PORT);

  // Answers the last frame and waits for the next. Returns true once the game is over or the
  // exchange has failed. Throws SocketError if a failed connection cannot be shut down.
  bool ended();

  // The state as text: "<QuarnClient@mismatches/turn (x,y) status>".
  std::string repr() const;

  Board board;
  std::int32_t x = -1;
  std::int32_t y = -1;

 private:
  static constexpr std::array<std::string_view, 4> OUTCOME = {"tie", "win", "lose", "tie"};
  static std::string_view outcome(std::int32_t code);

  void init();
  void _recv();
  void _close();
  void finish(std::int32_t outcome_code);

  std::optional<Socket> sock;
  std::int32_t turn = -1;       // the number of the last live frame
  std::int32_t mismatches = 0;  // frames that showed the head elsewhere than it was sent
  std::string_view status = "ongoing";
};
