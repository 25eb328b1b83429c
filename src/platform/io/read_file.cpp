/*
 * Opens the path once and runs the later checks on that descriptor, so type, size and bytes belong
 * to the same file even if the path is replaced meanwhile. The file's type and then the cap are
 * checked before the buffer is allocated. Every refusal returns through failure(), which leaves
 * bytes unset.
 */
#include "io/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace io {
namespace {

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

std::string mib(uint64_t bytes) { return fmt::format("{:.1f} MiB", static_cast<double>(bytes) / (1 << 20)); }

ReadResult failure(ReadError error, std::string reason) {
  ReadResult r;
  r.error = error;
  r.reason = std::move(reason);
  return r;
}

// Closes the descriptor on every path out.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

ReadResult readFileChecked(const std::filesystem::path& path, uint64_t maxBytes) {
  // Non-blocking, so a pipe at the path is seen by fstat instead of waited on.
  Fd f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (f.fd < 0) {
    // Saved at once, because a later library call may overwrite errno.
    int e = errno;
    if (e == ENOENT) return failure(ReadError::Missing, "there is no such file");
    return failure(ReadError::Failed, std::strerror(e));
  }
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) return failure(ReadError::Failed, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return failure(ReadError::NotAFile, kindOf(st.st_mode));
  const auto size = static_cast<uint64_t>(st.st_size);
  // A file of exactly maxBytes passes.
  if (size > maxBytes) return failure(ReadError::TooLarge, fmt::format("{}, above the {} cap", mib(size), mib(maxBytes)));

  std::string data(size, '\0');
  size_t done = 0;
  // read may return less than asked, so each pass continues at done: 10 bytes may come as 6 and
  // then 4. An empty file skips the loop and gives an empty string, not nullopt.
  while (done < data.size()) {
    ssize_t n = ::read(f.fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return failure(ReadError::Failed, std::strerror(errno));
    // End of file before the expected size; without this return the loop would never end.
    if (n == 0) return failure(ReadError::Failed, "the file became shorter while it was read");
    done += static_cast<size_t>(n);
  }
  ReadResult r;
  r.bytes = std::move(data);
  return r;
}

std::optional<std::string> readFile(const std::filesystem::path& path, uint64_t maxBytes) {
  return readFileChecked(path, maxBytes).bytes;
}

}  // namespace io
