/*
 * Reads the settings, logs in and plays one game, then prints the client's closing state; a
 * failure derived from Error becomes one printed line and a failing exit status.
 */
#include <cstdlib>
#include <string_view>

#include "app/settings.h"
#include "app/turn_loop.h"
#include "client/quarn_client.h"
#include "common/error.h"
#include "common/print.h"

constexpr std::string_view PLAYER_NAME = "vornask-0.1";

int main(int argc, char** argv) {
  seed_random();
  try {
    const auto [host, port, password] = read_settings(argc, argv);
    QuarnClient quarn;
    quarn.start(PLAYER_NAME, password, host, port);
    play(quarn);
    print(quarn.repr());
    return EXIT_SUCCESS;
  } catch (const Error& error) {
    print(error.what());
    return EXIT_FAILURE;
  }
}
