#pragma once
// A data hub over fixture folders: templates written into a temp resources folder, an engine
// driven frame by frame with a tween manager, the preference store in a temp file. The hub's
// set-up runs at the first use of App, as at a start of the game; restart() is the next start.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>

#include "core/app.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "prefs/process_store.h"
#include "support/temp_dir.h"
#include "tween/tweens.h"

namespace hub_test {

class HubTest : public ::testing::Test {
 protected:
  HubTest() {
    engine::log::resetOnce();
    prefs::openStore(prefsFile());
    App::ResetForTests();
  }
  ~HubTest() override {
    App::ResetForTests();
    tweens_.reset();
    engine_.reset();
  }

  // A template whose root carries a shop component of `type` with the price (none: no field).
  void addShopItem(const std::string& folder, const std::string& name, const std::string& type,
                   std::optional<int> price) {
    nlohmann::json shop = {{"type", type}};
    if (price) shop["price"] = *price;
    addTemplate(folder, name, {{"name", name}, {"components", nlohmann::json::array({shop})}});
  }
  void addTemplate(const std::string& folder, const std::string& name, const nlohmann::json& tree) {
    addRaw(folder, name, tree.dump());
  }
  void addRaw(const std::string& folder, const std::string& name, const std::string& text) {
    testing_support::writeText(resources() / folder / (name + ".json"), text);
  }
  void makeFolder(const std::string& folder) { std::filesystem::create_directories(resources() / folder); }

  // The engine indexes the resources when it is made: write templates first.
  engine::Engine& startEngine() {
    std::filesystem::create_directories(resources());
    engine::EngineConfig c;
    c.resourcesDir = resources().string();
    c.clock = &clock_;
    engine_ = std::make_unique<engine::Engine>(c);
    tweens_ = std::make_unique<tween::Tweens>(*engine_);
    return *engine_;
  }
  engine::Engine& engine() { return *engine_; }

  // The next start of the game: the store read back from disk, the hub set up again.
  void restart() {
    App::ResetForTests();
    prefs::openStore(prefsFile());
  }

  void frames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) engine_->runFrame(dt);
  }

  std::filesystem::path resources() const { return dir_.path() / "resources"; }
  std::filesystem::path prefsFile() const { return dir_.path() / "prefs.json"; }

 private:
  testing_support::TempDir dir_{"hub"};
  engine::ManualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<tween::Tweens> tweens_;
};

}  // namespace hub_test
