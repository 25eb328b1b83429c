/*
 * Runs a private Xvfb server and drives its windows through the command line tools xdotool,
 * xwininfo and xwd. spawn leaves a child running with its output in a file, while run waits for
 * one and returns what it printed. The constructor learns the display number from a pipe the
 * server writes to, and the other methods pass that number to each tool as DISPLAY. A capture is
 * an xwd dump decoded here into an RGBA image.
 */
#include "window/x_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace window_test {

namespace {

using Clock = std::chrono::steady_clock;

// In a forked child: ends it when the test process dies, then replaces it by the program.
[[noreturn]] void execChild(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  // The request survives exec, so the started program still gets SIGTERM when its parent dies.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // putenv keeps the pointer it is given instead of copying the text, hence the strdup.
  for (const std::string& e : env) putenv(strdup(e.c_str()));
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  // Reached only when execvp fails. _exit skips the exit handlers and stream buffers copied from
  // the test process, and 127 is the shell's code for a command not found.
  _exit(127);
}

// Asks with SIGTERM, polls 50 times at 100 ms, about five seconds, then kills. Either way the
// child is reaped and leaves no zombie.
void stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 50; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(100000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// Reads four bytes with the highest first: 00 00 05 00 gives 1280. The caller makes sure that at +
// 3 lies within the string.
uint32_t bigEndian32(const std::string& b, size_t at) {
  auto u = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])); };
  return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

// Counts the zero bits below a colour mask: 0x00FF0000 gives 16. A zero mask gives 0 instead of
// looping forever.
int shiftOf(uint32_t mask) {
  int s = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++s;
  }
  return s;
}

}  // namespace

// A positive result means only that the fork worked: a program that cannot be executed shows up
// later as exit code 127.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const std::filesystem::path& output) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  int log = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (log >= 0) {
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
  }
  execChild(argv, env);
}

// Returns the standard output only if the program exits with 0 in time; a failed start, a signal,
// another exit code or a time-out all give nullopt.
std::optional<std::string> run(const std::vector<std::string>& argv, const std::vector<std::string>& env, Seconds timeout) {
  int out[2];
  if (argv.empty() || pipe(out) != 0) return std::nullopt;
  pid_t pid = fork();
  if (pid < 0) {
    close(out[0]);
    close(out[1]);
    return std::nullopt;
  }
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    int devnull = open("/dev/null", O_WRONLY);
    if (devnull >= 0) dup2(devnull, STDERR_FILENO);
    close(out[0]);
    close(out[1]);
    execChild(argv, env);
  }
  // While the parent held this write end, read would never report the end of the output.
  close(out[1]);
  std::string text;
  auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
  bool open = true;
  while (open && Clock::now() < end) {
    pollfd p{out[0], POLLIN, 0};
    // Waits at most 100 ms at a time, so the deadline is checked even when the child prints
    // nothing.
    if (poll(&p, 1, 100) <= 0) continue;
    char buf[65536];
    ssize_t n = read(out[0], buf, sizeof buf);
    if (n > 0) text.append(buf, static_cast<size_t>(n));
    else if (n == 0 || errno != EINTR) open = false;
  }
  close(out[0]);
  if (open) {  // timed out
    stop(pid);
    return std::nullopt;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

XDisplay::XDisplay(int width, int height, const std::filesystem::path& logFile) {
  int fds[2];
  if (pipe(fds) != 0) {
    why_ = "no pipe";
    return;
  }
  // The server inherits the pipe's write end through fork and exec, and -displayfd tells it that
  // descriptor's number. Xvfb then picks a free display itself, so parallel runs do not collide.
  std::vector<std::string> argv = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                   std::to_string(width) + "x" + std::to_string(height) + "x24",
                                   "-nolisten", "tcp", "-noreset", "+extension", "GLX"};
  server_ = spawn(argv, {}, logFile);
  close(fds[1]);
  if (server_ < 0) {
    why_ = "fork failed";
    close(fds[0]);
    return;
  }
  // Xvfb writes the display number it took once it accepts connections.
  std::string number;
  auto end = Clock::now() + std::chrono::seconds(30);
  while (Clock::now() < end && number.find('\n') == std::string::npos) {
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) {
      if (waitpid(server_, nullptr, WNOHANG) == server_) {
        // Already reaped here, so the pid is dropped and stop() below does nothing with it.
        server_ = -1;
        break;
      }
      continue;
    }
    char buf[32];
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    number.append(buf, static_cast<size_t>(n));
  }
  close(fds[0]);
  // The newline marks a complete number; without it the digits read so far could be cut short. The
  // log's first line then serves as the reason.
  if (number.find('\n') == std::string::npos) {
    std::ifstream log(logFile);
    std::string first;
    std::getline(log, first);
    why_ = "Xvfb did not start: " + (first.empty() ? std::string("not installed, or it failed silently") : first);
    stop(server_);
    server_ = -1;
    return;
  }
  number_ = std::atoi(number.c_str());
}

XDisplay::~XDisplay() { stop(server_); }

std::optional<std::string> XDisplay::xdotool(const std::vector<std::string>& args) const {
  std::vector<std::string> argv = {"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  return run(argv, {"DISPLAY=" + name()}, Seconds(30));
}

std::optional<std::string> XDisplay::findWindow(const std::string& title, Seconds timeout) const {
  std::optional<std::string> found;
  waitFor(
      [&] {
        // xdotool takes the name as a regular expression, and the anchors keep out windows that
        // merely contain the title.
        auto out = xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"});
        if (!out || out->empty()) return false;
        // Several matches come one id per line; the first is taken.
        found = out->substr(0, out->find('\n'));
        return true;
      },
      timeout, Seconds(0.25));
  return found;
}

std::optional<XDisplay::Geometry> XDisplay::geometry(const std::string& window) const {
  auto out = xdotool({"getwindowgeometry", "--shell", window});
  if (!out) return std::nullopt;
  Geometry g;
  std::istringstream lines(*out);
  for (std::string line; std::getline(lines, line);) {
    auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = line.substr(0, eq);
    // atoi reads the text after the sign, so WIDTH=1280 gives 1280. Keys not listed below are
    // passed over.
    int value = std::atoi(line.c_str() + eq + 1);
    if (key == "X") g.x = value;
    else if (key == "Y") g.y = value;
    else if (key == "WIDTH") g.width = value;
    else if (key == "HEIGHT") g.height = value;
  }
  return g;
}

bool XDisplay::mapped(const std::string& window) const {
  auto out = run({"xwininfo", "-id", window}, {"DISPLAY=" + name()}, Seconds(30));
  // IsViewable needs the window and all its ancestors to be mapped, so an iconified window counts
  // as not mapped.
  return out && out->find("Map State: IsViewable") != std::string::npos;
}

std::optional<render::Image> XDisplay::capture(const std::string& window) const {
  auto out = run({"xwd", "-silent", "-id", window}, {"DISPLAY=" + name()}, Seconds(30));
  return out ? decodeXwd(*out) : std::nullopt;
}

std::optional<render::Image> decodeXwd(const std::string& b) {
  constexpr size_t kHeaderWords = 25;
  if (b.size() < kHeaderWords * 4) return std::nullopt;
  // The header is read as big-endian 32-bit words whatever the order of the pixel data, which
  // byteOrder tells separately.
  auto word = [&](size_t i) { return bigEndian32(b, i * 4); };
  uint32_t headerSize = word(0), format = word(2), width = word(4), height = word(5), byteOrder = word(7);
  uint32_t bitsPerPixel = word(11), bytesPerLine = word(12), red = word(14), green = word(15), blue = word(16);
  uint32_t colours = word(19);
  constexpr uint32_t kZPixmap = 2, kMaxSide = 1 << 14;
  // Takes only 32-bit ZPixmap data. The side limit of 16384 also bounds the memory that a damaged
  // header could ask for.
  if (format != kZPixmap || bitsPerPixel != 32 || width == 0 || height == 0 || width > kMaxSide || height > kMaxSide ||
      bytesPerLine < width * 4)
    return std::nullopt;
  // The pixels follow the header and a colour table of 12 bytes an entry: 256 colours take 3072
  // bytes.
  size_t pixels = static_cast<size_t>(headerSize) + static_cast<size_t>(colours) * 12;
  if (b.size() < pixels + static_cast<size_t>(bytesPerLine) * height) return std::nullopt;
  render::Image image(static_cast<int>(width), static_cast<int>(height));
  int rs = shiftOf(red), gs = shiftOf(green), bs = shiftOf(blue);
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) {
      // Rows are bytesPerLine apart, which may exceed width * 4 when they are padded.
      size_t at = pixels + static_cast<size_t>(y) * bytesPerLine + x * 4;
      uint32_t v = bigEndian32(b, at);
      // Bytes 28 8C F2 00 read as 0x288CF200 and swap to 0x00F28C28, from which a red mask of
      // 0x00FF0000 takes 0xF2.
      if (byteOrder == 0) v = __builtin_bswap32(v);  // least significant byte first
      uint8_t* px = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
      px[0] = static_cast<uint8_t>((v & red) >> rs);
      px[1] = static_cast<uint8_t>((v & green) >> gs);
      px[2] = static_cast<uint8_t>((v & blue) >> bs);
      // The dump's fourth byte is not used as alpha, so each pixel is made opaque.
      px[3] = 255;
    }
  return image;
}

}  // namespace window_test
