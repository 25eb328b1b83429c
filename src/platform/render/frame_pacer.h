#pragma once
// Keeps the main loop at a target frame rate (60 by default) by sleeping until the next frame is
// due. A frame that runs late starts a new schedule instead of rushing to catch up, so a hitch
// never turns into a burst of short frames. The clock and the sleep can be replaced (tests).
#include <functional>

namespace render {

class FramePacer {
 public:
  using Now = std::function<double()>;         // seconds, monotonic
  using Sleep = std::function<void(double)>;   // sleeps the given seconds

  explicit FramePacer(int targetFps = 60, Now now = {}, Sleep sleep = {});

  // A rate of 0 or below turns pacing off.
  void setTargetFps(int fps) { fps_ = fps; }
  int targetFps() const { return fps_; }
  // Sleeps until the next frame is due, then schedules the one after.
  void wait();

 private:
  int fps_;
  Now now_;
  Sleep sleep_;
  double next_ = -1;
};

}  // namespace render
