// Plays two programs against each other and shows how each began and ended.

#include <cstddef>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "tests/stand_in/referee.h"

namespace {

// Prints the first four lines and the last, with one ellipsis for what lies between, then the
// error lines in full.
void show(const std::filesystem::path& program, const Exit& exit) {
  constexpr std::size_t FIRST_LINES = 4;

  std::cout << '\n' << program.filename().string() << ":\n";
  for (std::size_t i = 0; i < exit.lines.size(); ++i) {
    if (i < FIRST_LINES || i + 1 == exit.lines.size()) {
      std::cout << "  " << exit.lines[i] << '\n';
    } else if (i == FIRST_LINES) {
      std::cout << "  ...\n";
    }
  }
  for (const auto& line : exit.error_lines) std::cout << "  " << line << '\n';
  if (exit.status != 0) std::cout << "  failed with status " << exit.status << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: demo PLAYER PLAYER\n";
    return EXIT_FAILURE;
  }
  // play_game returns after both programs have ended. A player that does not log in leads to the
  // handler below.
  try {
    const auto [verdict, exits] = play_game({argv[1]}, {argv[2]});
    std::cout << "The game took " << verdict.turns << " turns.\n";
    show(argv[1], exits[0]);
    show(argv[2], exits[1]);
    return exits[0].status == 0 && exits[1].status == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
