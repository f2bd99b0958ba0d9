#pragma once

#include <cerrno>
#include <system_error>

// The longest that a test waits for a player to connect, speak or finish.
inline constexpr unsigned PATIENCE_SECONDS = 120;

// Passes on the result of a system call that a test cannot do without.
auto must(const char* operation, auto result) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), operation);
  return result;
}
