/*
 * Starts a program through spawn and follows it by its pid and its log file, which is read afresh
 * for each query. A positive pid_ with no exitCode_ means the child has not been reaped yet. On a
 * normal end running() reaps it, and kill() and quit() ask running() first, so no signal goes to a
 * pid already collected.
 */
#include "window/game_process.h"

#include <signal.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

namespace window_test {

GameProcess::GameProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& env, const std::filesystem::path& logFile)
    : logFile_(logFile) {
  std::vector<std::string> argv = {program.string()};
  argv.insert(argv.end(), args.begin(), args.end());
  pid_ = spawn(argv, env, logFile);
}

GameProcess::~GameProcess() {
  if (running()) quit(Seconds(30));
}

bool GameProcess::running() {
  if (pid_ <= 0 || exitCode_) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  // A child can be reaped only once, so its code is kept. Death by a signal maps as in a shell:
  // SIGKILL, 9, gives 137.
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return false;
}

std::string GameProcess::log() const {
  std::ifstream in(logFile_, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int GameProcess::count(const std::string& text) const {
  std::string all = log();
  int n = 0;
  // Resumes after each match, so two matches on one line count as two.
  for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + text.size())) ++n;
  return n;
}

bool GameProcess::waitForLog(const std::string& text, Seconds timeout, int times) {
  // The wait also ends when the game exits, so the final count decides the result.
  return waitFor([&] { return count(text) >= times || !running(); }, timeout, Seconds(0.2)) && count(text) >= times;
}

void GameProcess::kill() {
  if (!running()) return;
  ::kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

std::optional<int> GameProcess::quit(Seconds timeout) {
  if (running()) {
    ::kill(pid_, SIGTERM);
    if (!waitFor([&] { return !running(); }, timeout, Seconds(0.1))) {
      ::kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      exitCode_ = std::nullopt;
      pid_ = -1;
      return std::nullopt;
    }
  }
  return exitCode_;
}

}  // namespace window_test
