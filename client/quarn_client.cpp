#include "client/quarn_client.h"

#include <netinet/tcp.h>

#include <cerrno>
#include <sstream>
#include <vector>

#include "client/records.h"
#include "common/error.h"
#include "common/wrapping.h"

void QuarnClient::start(std::optional<std::string_view> name, std::string_view password,
                        const std::string& host, std::int32_t port) {
  sock.emplace();
  sock->connect(host, static_cast<std::uint16_t>(port));
  sock->enable(TCP_NODELAY);

  std::vector<std::uint8_t> message;
  if (name) {
    const auto login = pack_login(*name, password);
    message.push_back('L');
    message.insert(message.end(), login.begin(), login.end());
  }
  message.push_back('S');
  sock->send(message);
}

bool QuarnClient::ended() {
  if (!sock) return true;

  bool failed = false;
  try {
    if (turn >= 0) {
      sock->send(pack_move(wrapping_add(turn, 1), wrapping_add(x, 1), wrapping_add(y, 1)));
    }
  } catch (const SocketError&) {
    failed = true;  // but the server may have sent the outcome before it went
  }
  try {
    _recv();
  } catch (const SocketError&) {
    failed = true;
  } catch (const EndOfStream&) {
    failed = true;
  }
  if (failed) _close();
  return !sock;
}

std::string QuarnClient::repr() const {
  std::ostringstream text;
  text << "<QuarnClient@" << mismatches << '/' << turn << " (" << x << ',' << y << ") " << status
       << '>';
  return text.str();
}

// A negative code counts from the end of the table.
std::string_view QuarnClient::outcome(std::int32_t code) {
  const auto size = std::ssize(OUTCOME);
  if (code < -size || code >= size) return "unknown";
  return OUTCOME[static_cast<std::size_t>(code < 0 ? code + size : code)];
}

void QuarnClient::init() { *this = QuarnClient(); }

void QuarnClient::_recv() {
  Record<STRUCT_DOWN_FRAME> record;
  sock->receive(record);
  sock->enable(TCP_QUICKACK);  // the kernel does not keep this option on

  const Frame frame = unpack_frame(record);
  if (frame.row == 0) {
    finish(frame.column);
  } else {
    const std::int32_t raw_turn = wrapping_add(frame.number, -1);
    const std::int32_t raw_x = wrapping_add(frame.row, -1);
    const std::int32_t raw_y = wrapping_add(frame.column, -1);
    if (raw_turn > 1 && (raw_x != x || raw_y != y)) mismatches = wrapping_add(mismatches, 1);
    turn = frame.number;
    x = raw_x;
    y = raw_y;
  }
  board = frame.board;
}

void QuarnClient::_close() {
  if (!sock) return;
  sock->shutdown();
  sock.reset();
}

void QuarnClient::finish(std::int32_t outcome_code) {
  try {
    _close();
  } catch (const SocketError& error) {
    // A server that hung up with our last move on its way has reset the connection. The outcome
    // stands, and `init` drops the socket.
    if (error.number != ENOTCONN) throw;
  }
  init();
  status = outcome(outcome_code);
}
