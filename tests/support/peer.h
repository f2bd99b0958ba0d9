#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// The server's end of one connection. A player that has gone is no error here.
class Peer {
 public:
  explicit Peer(int connected) : descriptor(connected) {}
  Peer(Peer&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
  ~Peer() { close(); }

  void send(std::string_view bytes);

  // Sends `bytes` so that no single recv can read across the offset `cut`.
  void send_split(std::string_view bytes, std::size_t cut);

  // Returns fewer than `size` bytes if the player hangs up or falls silent.
  std::string receive(std::size_t size);

  // Three ways to go: end the stream but keep reading, close, and abort with a reset.
  void stop_sending();
  void close();
  void reset();

 private:
  int descriptor;
};

// Listens on loopback, on a port that the system picks.
class Listener {
 public:
  Listener();
  Listener(const Listener&) = delete;
  ~Listener();

  std::uint16_t port() const;
  Peer accept();

 private:
  int descriptor;
};
