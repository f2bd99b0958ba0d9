#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using Command = std::vector<std::string>;

// A player's command with the arguments that send it to a port on this machine.
Command connecting(Command player, std::uint16_t port);

struct Exit {
  int status;  // negative: ended by that signal
  std::vector<std::string> lines;
  std::vector<std::string> error_lines;
};

// A running program whose output is collected. It outlives neither this object nor our patience.
class Process {
 public:
  explicit Process(Command command);
  ~Process();

  Exit wait();

 private:
  using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

  File output{std::tmpfile(), std::fclose};
  File errors{std::tmpfile(), std::fclose};
  pid_t pid = 0;
};
