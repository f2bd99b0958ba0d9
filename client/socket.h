#pragma once

#include <cstdint>
#include <exception>
#include <span>
#include <string>

// The peer closed the connection before all the bytes that were asked for had come.
struct EndOfStream : std::exception {};

// Owns one blocking IPv4 TCP socket. A failed system call throws SocketError.
class Socket {
 public:
  Socket();
  Socket(Socket&& other) noexcept;
  Socket& operator=(Socket&& other) noexcept;
  ~Socket();

  // `host` is a name, a numeric address, "" for 0.0.0.0 or "<broadcast>". Throws HostError if it
  // is none of them.
  void connect(const std::string& host, std::uint16_t port);

  void enable(int tcp_option);

  // Sends all of `bytes`.
  void send(std::span<const std::uint8_t> bytes);

  // Fills all of `bytes`, or throws EndOfStream.
  void receive(std::span<std::uint8_t> bytes);

  // Ends the traffic in both directions.
  void shutdown();

 private:
  int descriptor;
};
