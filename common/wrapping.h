#pragma once

#include <cstdint>

// Addition for numbers that came from the server, which may sit at either end of the range.
constexpr std::int32_t wrapping_add(std::int32_t value, std::int32_t step) {
  return static_cast<std::int32_t>(std::int64_t{value} + step);
}
