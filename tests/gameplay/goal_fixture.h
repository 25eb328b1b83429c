#pragma once
// Goal and score tests: the preference store in a temp file, a fresh data hub (without
// catalogues) and an engine with a tween manager driven frame by frame. The text tables start
// empty (every lookup gives its key) and are emptied again after each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "core/sl.h"
#include "prefs/process_store.h"
#include "support/temp_dir.h"
#include "tween/tweens.h"

namespace goal_test {

class GoalTest : public ::testing::Test {
 protected:
  GoalTest() : engine_(config()), tweens_(engine_) {
    engine::log::resetOnce();
    prefs::openStore(dir_.path() / "prefs.json");
    Sl::ResetForTests(false);
    App::ResetForTests();
  }
  ~GoalTest() override {
    App::ResetForTests();
    Sl::ResetForTests(false);
  }

  // A localized text of the current language, for this test only.
  void setText(const std::string& key, const std::string& text) { Sl::CurrentLanguage()->SetValue(key, text); }
  float progress() { return App::UserData().GoalValue().Value(); }
  void setProgress(float value) { App::UserData().GoalValue().Set(value); }

  engine::Engine& engine() { return engine_; }
  void frames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) engine_.runFrame(dt);
  }

 private:
  engine::EngineConfig config() {
    std::filesystem::create_directories(dir_.path() / "resources");
    engine::EngineConfig c;
    c.resourcesDir = (dir_.path() / "resources").string();
    c.clock = &clock_;
    return c;
  }

  testing_support::TempDir dir_{"goals"};
  engine::ManualClock clock_;
  engine::Engine engine_;
  tween::Tweens tweens_;
};

}  // namespace goal_test
