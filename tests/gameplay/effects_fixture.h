#pragma once
// Effect tests: the preference store in a temp file, a fresh data hub, and an engine on the
// game's own resources (templates, backdrop sprites, sounds) driven frame by frame with the
// render, audio and effect components registered.
#include <gtest/gtest.h>

#include "audio/audio_components.h"
#include "core/app.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "gameplay/effects_components.h"
#include "prefs/process_store.h"
#include "render/camera.h"
#include "render/components.h"
#include "support/temp_dir.h"

namespace effects_test {

using engine::Vec2;
using engine::Vec3;

inline engine::EngineConfig configWith(engine::ManualClock& clock) {
  engine::EngineConfig c;
  c.clock = &clock;
  c.resourcesDir = STICKFALL_RESOURCES;
  return c;
}

class EffectsTest : public ::testing::Test {
 protected:
  EffectsTest() : engine_(configWith(clock_)) {
    engine::log::resetOnce();
    prefs::openStore(dir_ / "prefs.json");
    App::ResetForTests();
    render::registerComponents(engine_.components());
    audio::registerComponents(engine_.components());
    RegisterEffectsComponents(engine_);
  }
  ~EffectsTest() override { App::ResetForTests(); }

  engine::Engine& engine() { return engine_; }
  void frames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) engine_.runFrame(dt);
  }

  // An orthographic camera marked as the main one, at z -10.
  render::Camera& addCamera(float size, Vec2 at = {}) {
    engine::GameObject& g = engine_.createObject("Camera");
    g.transform().setPosition(Vec3{at, -10});
    auto& cam = g.addComponent<render::Camera>();
    cam.setMain(true);
    cam.setOrthographicSize(size);
    return cam;
  }

  testing_support::TempDir dir_{"effects"};

 private:
  engine::ManualClock clock_;
  engine::Engine engine_;
};

}  // namespace effects_test
