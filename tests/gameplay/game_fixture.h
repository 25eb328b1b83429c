#pragma once
// Run controller tests: the real "Game" scene with its HUD, windows and results screen, on a
// catalogue of fixture templates (two dolls of plain boxes, a cart, two levels, two props and
// their poses), so each test depends on the few template values it states. The engine runs on an
// injected clock with physics, tweens and the interface (no drawing); a test driver presses the
// HUD's buttons as a player would. The preference store and the data folder are temp files.
//
// A stand-in recorder (FakeRecorder) and spells controller (FakeSpells) note what the run
// controller asks of them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/game_data.h"
#include "host/game_host.h"
#include "core/scene_files.h"
#include "core/user_data.h"
#include "records/custom_level.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "core/music_manager.h"
#include "core/sl.h"
#include "gameplay/doll.h"
#include "run/game.h"
#include "gameplay/game_links.h"
#include "run/power_bar.h"
#include "gameplay/score_panel.h"
#include "gameplay/vehicle.h"
#include "hazards/level.h"
#include "hazards/spawner.h"
#include "records/dismount_data.h"
#include "hazards/start_dismount.h"
#include "io/data_folder.h"
#include "physics/body.h"
#include "physics/world.h"
#include "prefs/process_store.h"
#include "records/replay.h"
#include "support/temp_dir.h"
#include "tween/tweens.h"
#include "ui/test_driver.h"
#include "ui/text.h"
#include "ui/ui_system.h"

namespace game_test {

// Runs between trial offers: far more than any test plays.
constexpr int kNoTrialOffer = 1 << 20;

using json = nlohmann::json;
using engine::Vec2;
using engine::Vec3;

// The recording side of the replay manager, as the run controller uses it.
class FakeRecorder : public engine::Component, public RunRecorder {
 public:
  struct Start {
    bool dollSimulating = false;
    size_t spawned = 0;
    bool vehicleKinematic = false;
  };
  void StartRecord(const CustomLevel* customLevel, int framerate, float startTime) override {
    recording = true;
    level = customLevel;
    rate = framerate;
    origin = startTime;
    Game* game = Game::Instanse.get();
    Start s;
    if (::Doll* d = game ? game->Doll() : nullptr) s.dollSimulating = d->IsSimulating;
    if (::Level* l = game ? game->Level() : nullptr)
      for (auto& sp : l->Spawners)
        if (sp) s.spawned += sp->gameObject().childCount();
    if (::Vehicle* v = game ? game->Vehicle() : nullptr)
      if (auto* body = v->gameObject().getComponentInChildren<physics::Body>()) s.vehicleKinematic = body->isKinematic();
    atStart = s;
    ++starts;
  }
  bool IsRecording() const override { return recording; }
  std::shared_ptr<Replay> StopRecord() override {
    if (!recording) return nullptr;
    recording = false;
    ++stops;
    return replay;
  }
  void AddElements(engine::GameObject& object) override { added.push_back(object.name()); }
  void AddEvent(const std::string& path, const std::string& method, const engine::CallArg&) override {
    events.push_back(path + ":" + method);
  }

  bool recording = false;
  const CustomLevel* level = nullptr;
  int rate = 0;
  float origin = -1;
  int starts = 0, stops = 0;
  Start atStart;
  std::shared_ptr<Replay> replay = std::make_shared<Replay>();
  std::vector<std::string> added;
  std::vector<std::string> events;
};

// The spells controller with its mystery panel.
class FakeSpells : public engine::Component, public RunSpells {
 public:
  void awake() override { RunSpells::Install(this); }
  void SetCheckSimulator(bool on) override { checkSimulator = on; }
  bool IsMysteryPanelActive() const override { return panelOpen; }
  void SetTimeScale(float scale) override { timeScale = scale; }
  void SetPanel() override {
    panelOpen = true;
    ++opened;
    engine().time().timeScale = 0;
  }
  bool checkSimulator = false;
  bool panelOpen = false;
  float timeScale = -1;
  int opened = 0;
};

// ---- fixture catalogue --------------------------------------------------------------------------

inline json box(const std::string& name, Vec2 at, Vec2 size, int layer, json extra) {
  json comps = json::array({{{"type", "SpriteRenderer"}, {"shape", "box"}, {"size", {size.x, size.y}}},
                            {{"type", "Body"}, {"bodyType", "kinematic"}, {"mass", 1.0}},
                            {{"type", "BoxCollider"}, {"size", {size.x, size.y}}}});
  for (auto& c : extra) comps.push_back(c);
  return {{"name", name}, {"layer", layer}, {"position", {at.x, at.y, 0}}, {"components", comps}};
}

// Fourteen limbs of plain boxes in a column, no joints: enough for the doll's accounting.
inline json dollJson(const std::string& name, int price) {
  json children = json::array();
  float y = 1.0f;
  for (std::string_view limb : Doll::kLimbNames) {
    std::string n(limb);
    bool body = n.starts_with("spine") || n == "head";
    std::string desc = n.starts_with("spine") ? "Spine" : n == "head" ? "Head" : n.starts_with("arm") ? "Arm" : "Leg";
    children.push_back(box(n, {0, y}, {0.3f, 0.3f}, body ? 9 : 10, json::array({{{"type", "DollPart"}, {"desc", desc}}})));
    y += 0.1f;
  }
  return {{"name", name},
          {"components", json::array({{{"type", "Doll"}, {"price", price}, {"isUseSlowMo", false}}})},
          {"children", children}};
}

inline json vehicleJson(const std::string& name, int price) {
  return {{"name", name},
          {"components", json::array({{{"type", "Vehicle"}, {"price", price}, {"addDollHoldersBreakForce", 30}}})},
          {"children", json::array({box("frame", {0, 0.5f}, {3, 0.4f}, 11, json::array({{{"type", "VehiclePart"}}}))})}};
}

inline json poseJson(float x) {
  return {{"position", {x, 0, 0}}, {"angle", 0}, {"names", {"spine1"}}, {"positions", {{x, 1, 0}}}, {"angles", {0}}};
}

// A level with two prop slots, a dropper of two objects and a chest; `bare` has none of them.
inline json levelJson(const std::string& name, bool bare) {
  json children = json::array();
  if (!bare) {
    auto slot = [](const std::string& n, float x) {
      return json{{"name", n},
                  {"position", {x, 0, 0}},
                  {"components", json::array({{{"type", "PropPlaceholder"}},
                                              {{"type", "BoxCollider"}, {"size", {2, 2}}, {"isTrigger", true}}})},
                  {"children", json::array({{{"name", "Marker"},
                                             {"components", json::array({{{"type", "SpriteRenderer"}, {"shape", "circle"}, {"size", {1, 1}}}})}}})}};
    };
    children.push_back(slot("SlotA", 12));
    children.push_back(slot("SlotB", 24));
    children.push_back({{"name", "Dropper"},
                        {"position", {30, 12, 0}},
                        {"components", json::array({{{"type", "Spawner"}, {"amount", 2}, {"minDelay", 0}, {"maxDelay", 0},
                                                     {"templates", json::array({{{"name", "Rock"},
                                                                                 {"components", json::array({{{"type", "Body"}},
                                                                                                             {{"type", "CircleCollider"}, {"radius", 0.3}}})}}})}}})}});
    children.push_back({{"name", "Chest"}, {"position", {40, 1, 0}}, {"components", json::array()}});
  }
  json level = {{"type", "Level"}, {"price", bare ? 100 : 0}, {"cameraPropsPosition", {18, 3}}, {"cameraPropsOrtho", 12}};
  if (!bare) level["lstRewart"] = {"Chest"};
  return {{"name", name}, {"components", json::array({level})}, {"children", children}};
}

inline json propJson(const std::string& name, int price) {
  return {{"name", name},
          {"components", json::array({{{"type", "Prop"}, {"price", price}}})},
          {"children", json::array({{{"name", "Shape"},
                                     {"components", json::array({{{"type", "SpriteRenderer"}, {"shape", "box"}, {"size", {2, 1}}},
                                                                 {{"type", "BoxCollider"}, {"size", {2, 1}}}})}}})}};
}

// The game's own resources without its catalogues, plus the fixture catalogue; made once.
inline const std::filesystem::path& FixtureResources() {
  static testing_support::TempDir dir("game-fixture");
  static const std::filesystem::path root = [] {
    namespace fs = std::filesystem;
    fs::path out = dir.path() / "resources";
    const fs::path real = STICKFALL_RESOURCES;
    const std::vector<std::string> catalogue = {"LevelsRenew", "DollsRuvo", "VehiclesRuvo", "propsVer",
                                                "PosesRenewRuvo", "Icons", "Demo", "Hazards"};
    fs::create_directories(out);
    for (const auto& entry : fs::directory_iterator(real)) {
      std::string name = entry.path().filename().string();
      if (std::find(catalogue.begin(), catalogue.end(), name) != catalogue.end()) continue;
      fs::copy(entry.path(), out / name, fs::copy_options::recursive);
    }
    auto write = [&](const std::string& rel, const json& j) { testing_support::writeText(out / (rel + ".json"), j.dump(1)); };
    write("DollsRuvo/Dummy", dollJson("Dummy", 0));
    write("DollsRuvo/Brute", dollJson("Brute", 500));
    write("VehiclesRuvo/Cart", vehicleJson("Cart", 0));
    write("VehiclesRuvo/Rocket", vehicleJson("Rocket", 400));
    write("VehiclesRuvo/None", {{"name", "None"}, {"components", json::array({{{"type", "Vehicle"}, {"price", 0}}})}});
    write("PosesRenewRuvo/NoVehicle/Stand", poseJson(0));
    write("PosesRenewRuvo/NoVehicle/Crouch", poseJson(0.1f));
    for (const char* v : {"Cart", "Rocket"})
      for (int i = 0; i < 3; ++i) write(std::string("PosesRenewRuvo/") + v + "/Sit" + std::to_string(i), poseJson(0.2f * i));
    write("LevelsRenew/Yard", levelJson("Yard", false));
    write("LevelsRenew/Bare", levelJson("Bare", true));
    write("propsVer/Block", propJson("Block", 0));
    write("propsVer/Plank", propJson("Plank", 300));
    return out;
  }();
  return root;
}

// ---- the fixture ------------------------------------------------------------------------------

class GameTest : public ::testing::Test {
 protected:
  GameTest() {
    engine::log::resetOnce();
    io::setDataFolder(dir_.path() / "files");
    prefs::openStore(dir_.path() / "prefs.json");
    // No trial offer covers the HUD unless a test asks for one.
    prefs::store().setInt("NumberShowReward", kNoTrialOffer);
    App::ResetForTests();
    Sl::ResetForTests();
    ResetRunStatics();
    engine::EngineConfig cfg;
    cfg.clock = &clock_;
    cfg.resourcesDir = FixtureResources().string();
    engine_ = std::make_unique<engine::Engine>(cfg);
    tweens_ = std::make_unique<tween::Tweens>(*engine_);
    world_ = std::make_unique<physics::World>(*engine_);
    ui_ = std::make_unique<ui::UiSystem>(*engine_);
    RegisterGameComponents(*engine_);
    engine_->components().add<FakeRecorder>("FakeRecorder");
    engine_->components().add<FakeSpells>("FakeSpells");
    RegisterSceneFiles(*engine_);
    driver_ = std::make_unique<ui::TestDriver>(*engine_);
  }
  ~GameTest() override {
    driver_.reset();
    engine_->shutdown();
    ui_.reset();
    world_.reset();
    tweens_.reset();
    engine_.reset();
    MusicManager::ResetForTests();
    ResetRunStatics();
    App::ResetForTests();
    Sl::ResetForTests();
  }

  static void ResetRunStatics() {
    Game::Clear();
    Game::_dollName.clear();
    Game::_dismountsToVideo = 0;
    Game::_lastTime = 0;
    GameData::mode = GameMode::Normal;
    GameData::stateScreen = StateScreen::None;
    Level::SpawnIds().clear();
    StartDismountEvent().clear();
    game_links::SetCustomLevelLoader(nullptr);
  }

  // Opens the game scene on a level and waits until the HUD is in (the second frame done and the
  // entrance slides over). With `recorder` the run root gets a stand-in recorder.
  Game& open(const std::string& level = "Yard", bool recorder = true) {
    App::Init();
    App::CurrentLevelName() = level;
    engine_->loadScene("Game");
    frames(1);
    Game* game = Game::Instanse.get();
    EXPECT_NE(game, nullptr);
    if (game) {
      // The stand-in (or none) takes the place of the scene's own recorder.
      for (const auto& c : game->gameObject().components())
        if (dynamic_cast<RunRecorder*>(c.get())) engine_->destroy(c.get());
      if (recorder) recorder_ = &game->gameObject().addComponent<FakeRecorder>();
    }
    seconds(1.2);
    return *game;
  }
  Game& game() { return *Game::Instanse.get(); }
  FakeRecorder& recorder() { return *recorder_.get(); }

  engine::Engine& engine() { return *engine_; }
  ui::TestDriver& driver() { return *driver_; }
  void frames(int n) { driver_->frames(n); }
  void seconds(double s) { driver_->seconds(s); }
  float timeScale() const { return engine_->time().timeScale; }
  // Game time moved on by `s` seconds (frames of 1/60 s of real time at the current scale).
  // Stops early when the game is frozen (time scale 0).
  void gameSeconds(double s) {
    double until = engine_->time().time + s - 1e-9;
    while (engine_->time().time < until && engine_->time().timeScale > 0) frames(1);
  }

  engine::GameObject* find(const std::string& path) { return engine_->find(path); }
  bool shown(const std::string& path) {
    engine::GameObject* g = find(path);
    return g && g->activeInHierarchy();
  }
  std::string textOf(const std::string& path) {
    engine::GameObject* g = find(path);
    ui::Text* t = g ? g->getComponentInChildren<ui::Text>(true) : nullptr;
    return t ? t->value() : std::string("<none>");
  }
  PowerBar& powerBar() { return *game().GetPowerBar(); }
  // Sends the doll's rest and movement events as its physics step would.
  void dollRests() { game().Doll()->MoveEnd.emit(); }
  void dollMoves() { game().Doll()->MoveStart.emit(); }

  testing_support::TempDir dir_{"game"};

 private:
  engine::ManualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<tween::Tweens> tweens_;
  std::unique_ptr<physics::World> world_;
  std::unique_ptr<ui::UiSystem> ui_;
  std::unique_ptr<ui::TestDriver> driver_;
  engine::Handle<FakeRecorder> recorder_;
};

}  // namespace game_test
