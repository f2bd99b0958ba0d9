/*
 * Gives tests the server's end of a TCP connection on the loopback address. A Listener opens a
 * port, and accept() hands a connection to a Peer, which sends, receives and then ends it in a
 * chosen way: half closed, closed or reset.
 */
#include "tests/support/peer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <utility>

#include "tests/support/system.h"

namespace {

void set_option(int descriptor, int level, int option, auto value) {
  must("setsockopt", setsockopt(descriptor, level, option, &value, sizeof value));
}

}  // namespace

// A failed send goes unreported, and MSG_NOSIGNAL keeps a vanished player from killing the test
// with SIGPIPE.
void Peer::send(std::string_view bytes) {
  ::send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// A recv always stops at an urgent byte, and that byte is no part of the stream.
void Peer::send_split(std::string_view bytes, std::size_t cut) {
  send(bytes.substr(0, cut));
  must("send", ::send(descriptor, "!", 1, MSG_OOB));
  send(bytes.substr(cut));
}

std::string Peer::receive(std::size_t size) {
  std::string bytes(size, '\0');
  // Waits for all bytes, but a closed stream or a timeout may return fewer, and an error gives an
  // empty string.
  const auto count = recv(descriptor, bytes.data(), size, MSG_WAITALL);
  bytes.resize(count < 0 ? 0 : static_cast<std::size_t>(count));
  return bytes;
}

void Peer::stop_sending() { shutdown(descriptor, SHUT_WR); }

void Peer::close() {
  // The -1 makes a second close do nothing, as after reset().
  if (descriptor >= 0) ::close(std::exchange(descriptor, -1));
}

void Peer::reset() {
  // A zero linger time makes close send a reset instead of an orderly end.
  set_option(descriptor, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
  close();
}

Listener::Listener() : descriptor(must("socket", socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))) {
  // Accepted connections inherit these options.
  const timeval patience{.tv_sec = PATIENCE_SECONDS, .tv_usec = 0};
  set_option(descriptor, SOL_SOCKET, SO_RCVTIMEO, patience);
  set_option(descriptor, SOL_SOCKET, SO_SNDTIMEO, patience);
  set_option(descriptor, IPPROTO_TCP, TCP_NODELAY, 1);

  // The port stays 0, so the kernel picks a free one and port() reads it back.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  must("bind", bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address));
  // The queue lets a client connect before accept() is called, as tests with one thread need.
  must("listen", listen(descriptor, 2));
}

Listener::~Listener() { close(descriptor); }

std::uint16_t Listener::port() const {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  must("getsockname", getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size));
  return ntohs(address.sin_port);
}

Peer Listener::accept() {
  // Close-on-exec keeps a program started later from holding this connection open.
  return Peer(must("accept", accept4(descriptor, nullptr, nullptr, SOCK_CLOEXEC)));
}
