#pragma once
// An engine driven frame by frame with a tween manager, for the tween tests.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "support/temp_dir.h"
#include "tween/tween.h"
#include "tween/tweens.h"

namespace tween_test {

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() : engine(makeConfig()), tweens(engine) { engine::log::resetOnce(); }

  engine::EngineConfig makeConfig() {
    engine::EngineConfig c;
    c.resourcesDir = dir.path().string();
    c.clock = &clock;
    return c;
  }
  // Frames of dt real seconds; dyadic steps keep the sums exact.
  void frames(int n, double dt = 0.125) {
    for (int i = 0; i < n; ++i) engine.runFrame(dt);
  }
  // A float tween target with a getter and setter that count the writes.
  struct Value {
    float v = 0;
    int writes = 0;
    std::function<float()> get() {
      return [this] { return v; };
    }
    std::function<void(const float&)> set() {
      return [this](const float& x) {
        v = x;
        ++writes;
      };
    }
  };

  testing_support::TempDir dir;
  engine::ManualClock clock;
  engine::Engine engine;
  tween::Tweens tweens;
};

}  // namespace tween_test
