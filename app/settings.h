#pragma once

#include <cstdint>
#include <string>

#include "client/quarn_client.h"

struct Settings {
  std::string host = "localhost";
  std::int32_t port = PORT;
  std::string password = "7e0b1a64-c9d2-4f8e-a357-16fb0c2d9e48";
};

// Takes the host and the port from the first two arguments and the password from the environment
// variable VORNASK_PASSWORD, each where it is given. Throws ValueError for a bad port.
Settings read_settings(int argc, const char* const* argv);
