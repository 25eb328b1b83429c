#pragma once
// Game time (scaled), real time, the time scale and the fixed physics step. All clocks come from
// one injectable source, so tests drive frames and steps exactly.
#include <chrono>
#include <cstdint>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() = 0;  // seconds, monotonic
};

class SystemClock : public Clock {
 public:
  double now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
};

// A clock that only moves when told to (tests).
class ManualClock : public Clock {
 public:
  double now() override { return t_; }
  void advance(double seconds) { t_ += seconds; }

 private:
  double t_ = 0;
};

struct Time {
  static constexpr float kFixedStep = 0.02f;  // seconds of game time per physics step
  static constexpr float kMaxFrameGameTime = 0.3333f;  // longest game time one frame may add

  float timeScale = 1;          // 0 pauses game time and physics; real time goes on
  int targetFrameRate = 60;

  double time = 0;              // game seconds since start
  double unscaledTime = 0;      // real seconds since start
  double fixedTime = 0;         // game seconds of completed physics steps
  float frameDelta = 0;         // game seconds of this frame
  float unscaledDeltaTime = 0;  // real seconds of this frame
  int64_t frameCount = 0;
  int64_t stepCount = 0;
  bool inFixedStep = false;
  float fixedAlpha = 0;         // fraction of a step accumulated since the last one (drawing)

  // Game seconds of the current hook: the fixed step inside physics-step hooks, else the frame's.
  float deltaTime() const { return inFixedStep ? kFixedStep : frameDelta; }
  float fixedDeltaTime() const { return kFixedStep; }
};

}  // namespace engine
