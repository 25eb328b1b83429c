#pragma once
// Hazard tests: the preference store in a temp file, a fresh data hub, and an engine on the game's
// own resources with physics (no gravity unless a test asks), tweens and every game component
// type, driven one physics step per frame. A stand-in run controller makes the game scene present
// (with a chosen goal) and records replay events; a fourteen-limb doll of plain circles stands in
// for a doll template; every hazard hit is noted through the damage probe.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/audio_components.h"
#include "core/app.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "core/sl.h"
#include "gameplay/doll.h"
#include "gameplay/doll_part.h"
#include "gameplay/effects_components.h"
#include "core/goal.h"
#include "gameplay/replay_event_sink.h"
#include "gameplay/run_hooks.h"
#include "support/stand_in_run.h"
#include "hazards/hazard_context.h"
#include "hazards/start_dismount.h"
#include "physics/physics.h"
#include "prefs/process_store.h"
#include "render/components.h"
#include "support/temp_dir.h"
#include "tween/tweens.h"

void RegisterGameplayComponents(engine::Engine& engine);
void RegisterHazardsComponents(engine::Engine& engine);
void RegisterReplayComponents(engine::Engine& engine);

namespace hazard_test {

using engine::Vec2;
using engine::Vec3;

constexpr double kStep = 0.02;  // one frame = one physics step

// The run controller as the hazards see it: present, with a goal, recording replay events.
class FakeGame : public testing_support::StandInRun, public ReplayEventSink {
 public:
  struct Event {
    std::string path, method;
    engine::CallArg parameter;
  };
  void awake() override {
    StandInRun::awake();
    ReplayEventSink::Install(this);
  }
  const ::Goal* Goal() const override { return goal ? &*goal : nullptr; }
  bool IsRecording() const override { return true; }
  void AddEvent(const std::string& path, const std::string& method, const engine::CallArg& parameter) override {
    events.push_back({path, method, parameter});
  }
  int count(const std::string& method) const {
    int n = 0;
    for (auto& e : events) n += e.method == method;
    return n;
  }
  std::optional<::Goal> goal;
  std::vector<Event> events;
};

struct Hit {
  std::string limb;
  int damage;
  float blood;
};

inline engine::EngineConfig configWith(engine::ManualClock& clock) {
  engine::EngineConfig c;
  c.clock = &clock;
  c.resourcesDir = STICKFALL_RESOURCES;
  return c;
}

class HazardTest : public ::testing::Test {
 protected:
  HazardTest() : engine_(configWith(clock_)), tweens_(engine_), world_(engine_) {
    engine::log::resetOnce();
    prefs::openStore(dir_.path() / "prefs.json");
    Sl::ResetForTests(false);
    App::ResetForTests();
    world_.setGravity({0, 0});
    auto& reg = engine_.components();
    render::registerComponents(reg);
    physics::registerComponents(reg);
    audio::registerComponents(reg);
    RegisterEffectsComponents(engine_);
    RegisterGameplayComponents(engine_);
    RegisterHazardsComponents(engine_);
    RegisterReplayComponents(engine_);
    hazard_context::SetDamageProbe([this](DollPart& part, int damage, float blood) {
      hits.push_back({part.gameObject().name(), damage, blood});
    });
  }
  ~HazardTest() override {
    hazard_context::SetDamageProbe(nullptr);
    GameHooks::Install(nullptr);
    ReplayEventSink::Install(nullptr);
    StartDismountEvent().clear();
    App::ResetForTests();
    Sl::ResetForTests(false);
  }

  engine::Engine& engine() { return engine_; }
  physics::World& world() { return world_; }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine_.runFrame(kStep);
  }
  void seconds(double s) { steps(static_cast<int>(s / kStep + 0.5)); }

  // Makes the game scene present; with a goal of `type` when given.
  FakeGame& startGame(std::optional<GoalType> type = std::nullopt) {
    auto& g = engine_.createObject("Game").addComponent<FakeGame>();
    if (type) g.goal.emplace(10, *type, 100, false, "");
    game_ = &g;
    return g;
  }
  FakeGame& game() { return *game_; }
  float goalProgress() { return App::UserData().GoalValue().Value(); }

  // A body with a circle collider at `at` on `layer`.
  engine::GameObject& circleBody(const std::string& name, Vec2 at, float radius = 0.5f, int layer = 0,
                                 bool kinematic = false) {
    auto& g = engine_.createObject(name);
    g.setLayer(layer);
    g.transform().setPosition(Vec3{at, 0});
    auto& body = g.addComponent<physics::Body>();
    body.setKinematic(kinematic);
    g.addComponent<physics::CircleCollider>().setRadius(radius);
    return g;
  }
  // A limb (layer 9) with a doll part.
  DollPart& limb(const std::string& name, Vec2 at, bool kinematic = false) {
    auto& g = circleBody(name, at, 0.5f, 9, kinematic);
    return g.addComponent<DollPart>();
  }
  // A doll of fourteen circle limbs in a column at `at`, spine1 lowest.
  Doll& doll(Vec2 at) {
    auto& root = engine_.createObject("DollRoot");
    root.transform().setPosition(Vec3{at, 0});
    int i = 0;
    for (std::string_view name : Doll::kLimbNames) {
      auto& g = engine_.createObject(std::string(name), &root);
      g.setLayer(name.starts_with("spine") || name == "head" ? 9 : 10);
      g.transform().setPosition(Vec3{at + Vec2{0, 0.3f * static_cast<float>(i++)}, 0});
      g.addComponent<physics::Body>();
      auto& c = g.addComponent<physics::CircleCollider>();
      c.setRadius(0.2f);
      g.addComponent<DollPart>();
    }
    return root.addComponent<Doll>();
  }
  // A component on a new object at `at`: a dynamic circle body, or a bare object.
  template <class T>
  T& on(const std::string& name, Vec2 at, bool withBody = true) {
    engine::GameObject& g = withBody ? circleBody(name, at) : engine_.createObject(name);
    if (!withBody) g.transform().setPosition(Vec3{at, 0});
    return g.addComponent<T>();
  }
  // Instantiates a template from resources/ at `at`.
  engine::GameObject& make(const std::string& templateName, Vec2 at = {}) {
    engine::GameObject* g = engine_.instantiate(templateName);
    EXPECT_NE(g, nullptr) << templateName;
    g->transform().setPosition(Vec3{at, 0});
    return *g;
  }
  // A hand-made contact, as physics delivers it after a step.
  static engine::Collision contact(engine::GameObject& other, Vec2 relativeVelocity, Vec2 point = {},
                                   Vec2 normal = {0, 1}) {
    engine::Collision c;
    c.gameObject = &other;
    c.body = other.getComponent<physics::Body>();
    c.collider = other.getComponent<physics::Collider>();
    c.relativeVelocity = relativeVelocity;
    c.contacts.push_back({point, normal});
    return c;
  }
  std::vector<int> damagesOf(const std::string& limbName) const {
    std::vector<int> out;
    for (auto& h : hits)
      if (h.limb == limbName) out.push_back(h.damage);
    return out;
  }

  std::vector<Hit> hits;
  testing_support::TempDir dir_{"hazards"};

 private:
  engine::ManualClock clock_;
  engine::Engine engine_;
  tween::Tweens tweens_;
  physics::World world_;
  FakeGame* game_ = nullptr;
};

}  // namespace hazard_test
