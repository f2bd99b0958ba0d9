/*
 * Gives one TCP descriptor a single owner and turns failed socket calls into exceptions.
 * Constructing opens the socket, `connect` must come before any traffic, and the destructor closes
 * the descriptor. `send` and `receive` loop until the whole span is done, because one system call
 * may move only part of it.
 */
#include "client/socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "common/error.h"

namespace {

auto checked(const char* operation, auto result) {
  if (result < 0) throw SocketError(operation, errno);
  return result;
}

in_addr resolve(const std::string& host) {
  if (host.empty()) return {htonl(INADDR_ANY)};
  if (host == "<broadcast>") return {htonl(INADDR_BROADCAST)};

  in_addr address{};
  if (inet_aton(host.c_str(), &address) != 0) return address;

  const hostent* entry = gethostbyname(host.c_str());
  if (entry == nullptr || entry->h_addr_list[0] == nullptr) throw HostError();
  // The entry lies in storage that a later lookup may overwrite, so the address is copied out.
  std::memcpy(&address, entry->h_addr_list[0], sizeof address);
  return address;
}

}  // namespace

Socket::Socket() : descriptor(checked("socket", ::socket(AF_INET, SOCK_STREAM, 0))) {}

// Leaves -1 behind, which the destructor of `other` skips, so the descriptor is closed only once.
Socket::Socket(Socket&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

Socket& Socket::operator=(Socket&& other) noexcept {
  // The old descriptor passes to `other`, whose destructor closes it.
  std::swap(descriptor, other.descriptor);
  return *this;
}

Socket::~Socket() {
  if (descriptor >= 0) ::close(descriptor);
}

void Socket::connect(const std::string& host, std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr = resolve(host);
  checked("connect", ::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address));
}

void Socket::enable(int tcp_option) {
  const int on = 1;
  checked("setsockopt", ::setsockopt(descriptor, IPPROTO_TCP, tcp_option, &on, sizeof on));
}

void Socket::send(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    // Without MSG_NOSIGNAL a peer that has gone would kill the process, buffered output and all.
    const auto count =
        checked("send", ::send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL));
    bytes = bytes.subspan(static_cast<std::size_t>(count));
  }
}

void Socket::receive(std::span<std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const auto count = checked("recv", ::recv(descriptor, bytes.data(), bytes.size(), 0));
    // A count of 0 means the peer has closed; without this the span would never shrink and the
    // loop never end.
    if (count == 0) throw EndOfStream();
    bytes = bytes.subspan(static_cast<std::size_t>(count));
  }
}

void Socket::shutdown() { checked("shutdown", ::shutdown(descriptor, SHUT_RDWR)); }
