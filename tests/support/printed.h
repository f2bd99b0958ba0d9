#pragma once

#include <iostream>
#include <sstream>
#include <string>

// Runs `action` and returns what it wrote to standard output.
std::string printed(auto action) {
  std::ostringstream text;
  std::streambuf* const console = std::cout.rdbuf(text.rdbuf());
  action();
  std::cout.rdbuf(console);
  return text.str();
}
