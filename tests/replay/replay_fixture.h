// A small run tree for the recorder and the player: an engine on an injected clock with every
// game component type, a root "Game" carrying a ReplayManager and its animation player, and a
// probe component whose registered method records the calls a replay repeats.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim/animation.h"
#include "core/app.h"
#include "host/game_host.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "core/sl.h"
#include "io/data_folder.h"
#include "physics/world.h"
#include "prefs/process_store.h"
#include "replay/replay_manager.h"
#include "support/temp_dir.h"
#include "tween/tweens.h"

namespace replay_test {

constexpr double kFrame = 1.0 / 60.0;

// Repeats what a replay calls on it: "Ping" with a float, at the engine time of the call.
class Probe : public engine::Component {
 public:
  void Ping(float value) { calls.push_back({static_cast<float>(engine().time().time), value}); }
  struct Call {
    float at;
    float value;
  };
  std::vector<Call> calls;
};

inline engine::EngineConfig configWith(engine::ManualClock& clock) {
  engine::EngineConfig c;
  c.clock = &clock;
  return c;
}

class ReplayTest : public ::testing::Test {
 protected:
  ReplayTest() : engine_(configWith(clock_)), tweens_(engine_), world_(engine_) {
    engine::log::resetOnce();
    io::setDataFolder(dir_.path());
    prefs::openStore(dir_.path() / "prefs.json");
    Sl::ResetForTests(false);
    App::ResetForTests();
    RegisterGameComponents(engine_);
    engine_.calls().add<Probe>("Ping", &Probe::Ping);
  }

  ~ReplayTest() override {
    App::ResetForTests();
    Sl::ResetForTests(false);
  }

  engine::Engine& engine() { return engine_; }
  void frames(int n) { engine_.runFrames(n, kFrame); }
  void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

  // A run root named "Game" with the manager and its animation player.
  ReplaySystem::ReplayManager& makeRoot(const std::string& name = "Game") {
    auto& root = engine_.createObject(name);
    root.addComponent<anim::Animation>();
    auto& m = root.addComponent<ReplaySystem::ReplayManager>();
    frames(1);
    return m;
  }
  engine::GameObject& child(engine::GameObject& parent, const std::string& name) {
    return engine_.createObject(name, &parent);
  }

 protected:
  testing_support::TempDir dir_{"replay"};

 private:
  engine::ManualClock clock_;
  engine::Engine engine_;
  tween::Tweens tweens_;
  physics::World world_;
};

}  // namespace replay_test
