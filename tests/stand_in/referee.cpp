#include "tests/stand_in/referee.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "tests/support/wire.h"

namespace {

constexpr std::size_t SIDES[] = {0, 1};

void take_login(Peer& peer) {
  const std::string login = peer.receive(wire::LOGIN_SIZE);
  if (login.size() != wire::LOGIN_SIZE || login.front() != 'L' || login.back() != 'S') {
    throw std::runtime_error("a player did not log in");
  }
}

// The cell that the player steps onto, if its record is that of a legal move.
std::optional<Cell> take_move(Peer& peer, int turn, Cell head, const Board& board) {
  const std::string record = peer.receive(wire::MOVE_SIZE);
  const auto [x, y] = head;
  for (const Cell to : {Cell{x - 1, y}, Cell{x + 1, y}, Cell{x, y - 1}, Cell{x, y + 1}}) {
    if (inside(to) && !board[to] && record == wire::move(turn + 1, to.x + 1, to.y + 1)) return to;
  }
  return std::nullopt;
}

std::int32_t outcome(bool fouled, bool opponent_fouled) {
  if (fouled == opponent_fouled) return wire::TIE;
  return fouled ? wire::LOSE : wire::WIN;
}

}  // namespace

Verdict referee(std::array<Peer, 2>& peers, int rows) {
  for (Peer& peer : peers) take_login(peer);

  // The unused rows lie below both heads, where no player will take them for its opponent.
  Board board;
  for_each_cell([&](Cell cell) { board[cell] = cell.x >= rows; });
  std::array<std::optional<Cell>, 2> heads = {Cell{rows / 4, 12}, Cell{rows - 1 - rows / 4, 36}};

  Verdict verdict;
  while (heads[0] && heads[1] && heads[0] != heads[1]) {
    const int turn = ++verdict.turns;
    for (const auto& head : heads) board[*head] = true;
    for (const auto side : SIDES) {
      peers[side].send(wire::frame(turn, heads[side]->x + 1, heads[side]->y + 1, board));
    }
    for (const auto side : SIDES) heads[side] = take_move(peers[side], turn, *heads[side], board);
  }

  for (const auto side : SIDES) {
    verdict.fouled[side] = !heads[side];
    verdict.outcomes[side] = outcome(!heads[side], !heads[1 - side]);
    peers[side].send(wire::final_frame(verdict.outcomes[side], board));
  }
  return verdict;
}

Game play_game(const Command& first, const Command& second, int rows) {
  // One after the other, so that it is known which connection is whose.
  Listener listener;
  Process first_process(connecting(first, listener.port()));
  Peer first_peer = listener.accept();
  Process second_process(connecting(second, listener.port()));
  std::array peers = {std::move(first_peer), listener.accept()};

  return {referee(peers, rows), {first_process.wait(), second_process.wait()}};
}
