/*
 * Runs a program with its standard output and error redirected to temporary files. wait() reaps
 * the program first and only then reads both files back as lines. A program that was never waited
 * for is killed and reaped by the destructor.
 */
#include "tests/support/process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

#include "tests/support/system.h"

namespace {

// The child's writes moved the file offset that both processes share, hence the rewind.
std::vector<std::string> read_lines(std::FILE* file) {
  std::rewind(file);
  std::vector<std::string> lines;
  std::string line;
  for (int symbol = std::getc(file); symbol != EOF; symbol = std::getc(file)) {
    if (symbol == '\n') {
      lines.push_back(std::exchange(line, {}));
    } else {
      line += static_cast<char>(symbol);
    }
  }
  if (!line.empty()) lines.push_back(line + " (no line end)");
  return lines;
}

}  // namespace

Command connecting(Command player, std::uint16_t port) {
  player.insert(player.end(), {"127.0.0.1", std::to_string(port)});
  return player;
}

Process::Process(Command command) {
  if (!output || !errors) throw std::runtime_error("cannot create a temporary file");
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid = must("fork", fork());
  if (pid == 0) {
    dup2(fileno(output.get()), STDOUT_FILENO);
    dup2(fileno(errors.get()), STDERR_FILENO);
    alarm(PATIENCE_SECONDS);  // survives the exec, and fires even if the parent is killed
    execvp(argv[0], argv.data());
    std::perror(argv[0]);
    // Leaves without running exit handlers or flushing stdio buffers that fork copied from the
    // parent.
    _exit(127);
  }
}

Process::~Process() {
  if (pid == 0) return;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

Exit Process::wait() {
  int status = 0;
  // Clearing pid keeps the destructor from signalling a reaped process, whose number may be
  // reused.
  must("waitpid", waitpid(std::exchange(pid, 0), &status, 0));
  // Exit code 3 stays 3, while death by SIGKILL gives -9.
  return {.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status),
          .lines = read_lines(output.get()),
          .error_lines = read_lines(errors.get())};
}
