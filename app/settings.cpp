#include "app/settings.h"

#include <cstdlib>

#include "common/error.h"

namespace {

// A decimal number with an optional sign, white space around it allowed. A blank text is 0.
std::int32_t read_port(std::string text) {
  text.erase(text.find_last_not_of(" \t\n\r\f\v") + 1);
  char* end = nullptr;
  const long port = std::strtol(text.c_str(), &end, 10);  // saturates, so too long is too large
  if (*end != '\0') throw ValueError("invalid literal for int()");
  if (port < 0 || port > UINT16_MAX) throw ValueError("port must be 0-65535");
  return static_cast<std::int32_t>(port);
}

}  // namespace

Settings read_settings(int argc, const char* const* argv) {
  Settings settings;
  if (argc > 1) settings.host = argv[1];
  if (argc > 2) settings.port = read_port(argv[2]);
  if (const char* password = std::getenv("VORNASK_PASSWORD")) settings.password = password;
  return settings;
}
