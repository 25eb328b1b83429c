#pragma once
// Tests of unreadable files run as an ordinary user: root reads a mode-000 file. While an
// Unprivileged lives, a process running as root acts as the user "nobody" for file access;
// otherwise it does nothing.
#include <sys/fsuid.h>
#include <unistd.h>

namespace testing_support {

class Unprivileged {
 public:
  Unprivileged() {
    if (::geteuid() == 0) {
      ::setfsgid(kNobody);
      ::setfsuid(kNobody);
      active_ = true;
    }
  }
  ~Unprivileged() {
    if (active_) {
      ::setfsuid(0);
      ::setfsgid(0);
    }
  }
  Unprivileged(const Unprivileged&) = delete;
  Unprivileged& operator=(const Unprivileged&) = delete;

 private:
  static constexpr unsigned kNobody = 65534;
  bool active_ = false;
};

}  // namespace testing_support
