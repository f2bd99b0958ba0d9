#pragma once

#include <cstring>
#include <stdexcept>
#include <string>

// A failure that ends the program unless it is handled. what() is the line to print.
class Error : public std::runtime_error {
 protected:
  explicit Error(const std::string& kind, const std::string& message = "")
      : std::runtime_error(message.empty() ? kind : kind + ": " + message) {}
};

// A socket call failed; `number` is its errno.
struct SocketError : Error {
  SocketError(const char* operation, int error_number)
      : Error("error", std::string(operation) + ": " + std::strerror(error_number) + " (errno " +
                           std::to_string(error_number) + ")"),
        number(error_number) {}

  int number;
};

struct HostError : Error {
  HostError() : Error("herror", "host not found") {}
};

// A command-line argument is unusable.
struct ValueError : Error {
  explicit ValueError(const std::string& message) : Error("ValueError", message) {}
};

// A scan of the board ended without a match.
struct StopIteration : Error {
  StopIteration() : Error("StopIteration") {}
};
