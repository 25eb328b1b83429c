#pragma once
// Ragdoll and vehicle tests: an engine on the game's own resources with a physics world and a
// tween manager, driven one physics step per frame; the preference store in a temp file; a stand-in
// run controller (FakeGame) that is also the replay recorder; and small doll and vehicle fixtures
// built from JSON here, so each test states the few template values it depends on.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/game_data.h"
#include "host/game_host.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "gameplay/doll.h"
#include "gameplay/doll_part.h"
#include "gameplay/doll_pose.h"
#include "core/goal.h"
#include "gameplay/ground.h"
#include "gameplay/replay_event_sink.h"
#include "gameplay/run_hooks.h"
#include "support/stand_in_run.h"
#include "gameplay/score_panel.h"
#include "gameplay/vehicle.h"
#include "gameplay/vehicle_part.h"
#include "gameplay/vehicle_wheel.h"
#include "physics/body.h"
#include "physics/box_collider.h"
#include "physics/fixed_joint.h"
#include "physics/hinge_joint.h"
#include "physics/world.h"
#include "prefs/process_store.h"
#include "support/temp_dir.h"
#include "tween/tweens.h"

namespace ragdoll_test {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using nlohmann::json;

struct RecordedEvent {
  std::string path, method;
  engine::CallArg arg;
};

// The run controller and replay recorder of the tests: a score panel, a goal, the vehicle, the
// events recorded, the match-end checks started.
class FakeGame : public testing_support::StandInRun, public ReplayEventSink {
 public:
  // The base class goes first, then this object becomes the current event sink. The score panel is
  // added to the same object, so panel is unset until this has run.
  void awake() override {
    StandInRun::awake();
    ReplayEventSink::Install(this);
    panel = &gameObject().addComponent<::ScorePanel>();
  }
  void onDestroy() override {
    StandInRun::onDestroy();
    // Clears the sink only if it is still this one, so a sink installed later isn't removed by an
    // older object going away.
    if (ReplayEventSink::Current() == this) ReplayEventSink::Install(nullptr);
  }
  ::Vehicle* Vehicle() const override { return vehicle.get(); }
  // Null until a test fills in the optional. The pointer leads into this object, so it lasts no
  // longer than the stored goal.
  const ::Goal* Goal() const override { return goal ? &*goal : nullptr; }
  ::ScorePanel* ScorePanel() const override { return panel.get(); }
  // The counter goes up before the wait, so a test can see that a check began without running
  // through the five seconds.
  engine::Routine EndFakeMode() override {
    ++endChecks;
    co_await engine::wait::Seconds{5};
  }
  // Only reports the flag. AddEvent stores whatever it is given, so events that arrive with
  // recording off are still visible to a test.
  bool IsRecording() const override { return recording; }
  void AddEvent(const std::string& path, const std::string& method, const engine::CallArg& arg) override {
    events.push_back({path, method, arg});
  }

  // Returns copies in the order they were recorded, so the result stays valid while more events
  // come in.
  std::vector<RecordedEvent> Events(std::string_view method) const {
    std::vector<RecordedEvent> out;
    for (const auto& e : events)
      if (e.method == method) out.push_back(e);
    return out;
  }
  int Score(ScoreType type) const { return panel->Scores().at(type); }

  engine::Handle<::ScorePanel> panel;
  engine::Handle<::Vehicle> vehicle;
  std::optional<::Goal> goal;
  std::vector<RecordedEvent> events;
  bool recording = true;
  int endChecks = 0;
};

// What a fixture doll is made with.
struct DollOptions {
  // Adds both the holder objects and the paths to them in the Doll component; with false neither
  // is there.
  bool holders = false;       // a grip point on each hand and on the hip
  bool arrow = false;         // a launch arrow (shown) at arrowAt, pointing along +x
  // Given in world coordinates. The builder subtracts the root's position, which is exact only
  // while angle is 0, since the arrow is a child of the root and turns with it.
  Vec2 arrowAt{5, 5};
  Vec2 at{0, 0};              // the root
  float angle = 0;            // the root's turn (90: lying on its back)
  float headMultiplier = 1;
  bool sounds = true;         // hit, bone and ouch sounds
  bool relaxSprings = true;   // the template's own springs switched on
  // Applied after the other fields, so it can replace them: {\"pushForce\": 50} wins over the
  // built-in 100. Text that isn't valid JSON makes the parser throw.
  std::string extraDoll;      // extra fields of the Doll component, as a JSON object text
};

class RagdollTest : public ::testing::Test {
 public:
  // Members are built in the order they are declared, whatever this list says: the world and the
  // tween manager need an engine that exists. Component types are registered last, but before a
  // test body can instantiate JSON that names them.
  RagdollTest() : engine_(config()), world_(engine_), tweens_(engine_) {
    engine::log::resetOnce();
    // Points the store at a file in this test's own temporary folder, so saved preferences don't
    // pass from one test to the next.
    prefs::openStore(dir_.path() / "prefs.json");
    App::ResetForTests();
    GameData::mode = GameMode::Normal;
    RegisterGameComponents(engine_);
  }
  ~RagdollTest() override {
    GameData::mode = GameMode::Normal;
    // Called here while the world and tween manager still exist. Members are destroyed after this
    // body, in reverse order, so the engine object itself would go last.
    engine_.shutdown();
    App::ResetForTests();
  }

  engine::Engine& engine() { return engine_; }
  physics::World& world() { return world_; }
  // Frames of one physics step each.
  void steps(int n) { engine_.runFrames(n, engine::Time::kFixedStep); }

  FakeGame& game() {
    // Built on first use, so tests that never call this run without a score panel or event sink.
    if (!game_) game_ = &engine_.createObject("Game").addComponent<FakeGame>();
    return *game_;
  }

  // A static box; with `ground` it carries Ground.
  GameObject& staticBox(const std::string& name, Vec2 centre, Vec2 size, bool ground = true, int layer = 0) {
    GameObject& g = engine_.createObject(name);
    g.setLayer(layer);
    g.transform().setPosition(centre);
    // No Body is added, and that is what makes the box static.
    g.addComponent<physics::BoxCollider>().setSize(size);
    if (ground) g.addComponent<Ground>();
    return g;
  }

  static json limbJson(const std::string& name, Vec2 local, Vec2 size, Vec2 offset, const std::string& parentPath,
                       const std::string& desc, float multiplier, const DollOptions& opts, json children) {
    // Paths are written from the doll's root object: \"spine2\" under \"spine1\" becomes
    // \"spine1/spine2\". The root limb has an empty parent path and is just its name.
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    json comps = json::array();
    comps.push_back({{"type", "SpriteRenderer"}, {"shape", "box"}, {"size", {size.x, size.y}}, {"color", "#808080"}});
    // The body is listed before the collider, the same order the shipped templates must keep. It
    // starts kinematic, so a doll that hasn't been started stays where it was put.
    comps.push_back({{"type", "Body"}, {"bodyType", "kinematic"}, {"mass", 1.0}});
    comps.push_back({{"type", "BoxCollider"}, {"size", {size.x, size.y}}, {"offset", {offset.x, offset.y}}});
    // Only the root limb has no parent path, so it alone gets no hinge and no AntiTunnelling. The
    // hinge limits of 1e9 keep limbs on under ordinary test loads.
    if (!parentPath.empty()) {
      comps.push_back({{"type", "HingeJoint"},
                       {"connectedBody", parentPath},
                       {"breakForce", 1e9},
                       {"breakTorque", 1e9},
                       {"useSpring", opts.relaxSprings},
                       {"spring", {{"spring", 5}, {"damper", 0.5}, {"targetAngle", 0}}}});
      comps.push_back({{"type", "AntiTunnelling"}});
    }
    // The bone path refers to the child appended further down; the two names have to stay the
    // same.
    json part = {{"type", "DollPart"}, {"desc", desc}, {"damageMultiplier", multiplier}, {"bone", path + "/bone"}};
    // These paths lead to objects that the doll builder adds under the same flag. Setting one
    // without the other would leave paths with no target.
    if (opts.sounds) {
      part["bodyHit"] = "sounds/hit";
      part["boneBreak"] = "sounds/bone";
    }
    comps.push_back(part);
    children.push_back({{"name", "bone"},
                        {"components", json::array({{{"type", "SpriteRenderer"}, {"shape", "box"},
                                                     {"size", {0.05, 0.05}}, {"color", "#FFFFFF"}}})}});
    // Spine and head go on layer 9, arms and legs on layer 10.
    bool body = desc == "Spine" || desc == "Head";
    return {{"name", name},
            {"layer", body ? 9 : 10},
            {"position", {local.x, local.y, 0}},
            {"components", comps},
            {"children", children}};
  }

  // A 14-limb doll standing at opts.at: each limb a small box hanging from its joint.
  static json dollJson(const DollOptions& opts) {
    auto limb = [&](const std::string& name, Vec2 local, float len, const std::string& parentPath,
                    const std::string& desc, json children = json::array()) {
      // Spine boxes rise from their joint and the others hang below it. A spine limb of length 0.5
      // has its box centred 0.25 above the joint, an arm of that length 0.25 below. The head's
      // joint is 0.7 above spine3's, so its 0.4 long box covers 0.3 to 0.7.
      float dir = (desc == "Spine") ? 1.0f : -1.0f;
      float m = desc == "Head" ? opts.headMultiplier : 1.0f;
      return limbJson(name, local, {0.2f, len}, {0, dir * len * 0.5f}, parentPath, desc, m, opts, children);
    };
    // Each path must repeat the nesting built below, because the hinges find their connected body
    // through it.
    const std::string s1 = "spine1", s2 = "spine1/spine2", s3 = "spine1/spine2/spine3";
    json holder = {{"name", "holder"}, {"position", {0, -0.5, 0}}, {"components", json::array()}};
    // Inner limbs are made first: a json value is copied into its parent, so a child changed
    // afterwards wouldn't show up in the tree. The lower arm starts at -0.5, where the upper arm's
    // box ends, and the holder sits at its far end.
    json armLL = limb("armLL", {0, -0.5f}, 0.5f, s3 + "/armLU", "Arm", opts.holders ? json::array({holder}) : json::array());
    json armRL = limb("armRL", {0, -0.5f}, 0.5f, s3 + "/armRU", "Arm", opts.holders ? json::array({holder}) : json::array());
    json spine3 = limb("spine3", {0, 0.5f}, 0.5f, s2, "Spine",
                       json::array({limb("armLU", {0, 0.5f}, 0.5f, s3, "Arm", json::array({armLL})),
                                    limb("armRU", {0, 0.5f}, 0.5f, s3, "Arm", json::array({armRL})),
                                    limb("head", {0, 0.7f}, 0.4f, s3, "Head")}));
    json spine2 = limb("spine2", {0, 0.5f}, 0.5f, s1, "Spine", json::array({spine3}));
    // Side \"L\" gives legLU, legLL and footL. The joints are at 0, -0.6 and -1.2 and the foot is
    // 0.2 long, so the doll reaches 1.4 below its root; a test that stands it on ground has to
    // allow for that.
    auto leg = [&](const std::string& side) {
      std::string up = "leg" + side + "U", low = "leg" + side + "L", foot = "foot" + side;
      json f = limb(foot, {0, -0.6f}, 0.2f, s1 + "/" + up + "/" + low, "Leg");
      json l = limb(low, {0, -0.6f}, 0.6f, s1 + "/" + up, "Leg", json::array({f}));
      return limb(up, {0, 0}, 0.6f, s1, "Leg", json::array({l}));
    };
    json spine1Children = json::array({spine2, leg("L"), leg("R")});
    // Must be added before spine1 is built from this list.
    if (opts.holders)
      spine1Children.push_back({{"name", "holder"}, {"position", {0, -0.1, 0}}, {"components", json::array()}});
    json spine1 = limb("spine1", {0, 0}, 0.5f, "", "Spine", spine1Children);

    json children = json::array({spine1});
    json doll = {{"type", "Doll"}, {"tearBlood", "Effects/TearBlood"}, {"pushStart", "push"}, {"pushForce", 100}};
    // The order is left hand, right hand, hip.
    if (opts.holders) doll["holders"] = {s3 + "/armLU/armLL/holder", s3 + "/armRU/armRL/holder", "spine1/holder"};
    // The arrow object is the end point and its child at x = -1 the start, so the direction from
    // start to end is +x with length 1. With at (2, 0) and arrowAt (5, 5) the local position is
    // (3, 5).
    if (opts.arrow) {
      doll["arrowStart"] = "arrow/arrowStart";
      doll["arrowEnd"] = "arrow";
      children.push_back({{"name", "arrow"},
                          {"position", {opts.arrowAt.x - opts.at.x, opts.arrowAt.y - opts.at.y, 0}},
                          {"components", json::array()},
                          {"children", json::array({{{"name", "arrowStart"}, {"position", {-1, 0, 0}},
                                                     {"components", json::array()}}})}});
    }
    // Added whatever the options are, since the Doll component names it as pushStart in each case.
    children.push_back({{"name", "push"}, {"position", {0, 0.5, 0}}, {"components", json::array()}});
    if (opts.sounds) {
      json sounds = json::array();
      // These names are the last part of the paths used by the limbs and the doll, such as
      // \"sounds/hit\". The three share one clip, so a test can tell them apart by object but not
      // by sound.
      for (const char* n : {"hit", "bone", "ouch"})
        sounds.push_back({{"name", n},
                          {"components", json::array({{{"type", "AudioSource"}},
                                                      {{"type", "RandomAudio"}, {"clips", {"Sounds/thud_soft_1"}}}})}});
      sounds.push_back({{"name", "scream"},
                        {"components", json::array({{{"type", "AudioSource"}, {"clip", "Sounds/scream_1"}}})}});
      children.push_back({{"name", "sounds"}, {"components", json::array()}, {"children", sounds}});
      doll["ouchSound"] = "sounds/ouch";
      doll["screamSound"] = "sounds/scream";
    }
    if (!opts.extraDoll.empty()) {
      json extra = json::parse(opts.extraDoll);
      for (auto& [k, v] : extra.items()) doll[k] = v;
    }
    return {{"name", "Fixture"},
            {"position", {opts.at.x, opts.at.y, 0}},
            {"angle", opts.angle},
            {"components", json::array({doll})},
            {"children", children}};
  }

  // Builds a doll (not started) and runs its first frame, so its limbs have taken their paths.
  Doll& makeDoll(const DollOptions& opts = {}) {
    GameObject* g = engine_.instantiateJson(dollJson(opts), nullptr, "Fixture(Clone)");
    // The function returns a reference, so the stopping ASSERT form can't be used here.
    EXPECT_NE(g, nullptr);
    Doll* doll = g->getComponent<Doll>();
    steps(1);
    return *doll;
  }

  // A vehicle: a frame box (no joint), wheels on hinges and breakable parts on fixed joints,
  // all kinematic as in the game's templates, on the gripped-vehicle layer.
  struct WheelOptions {
    float x;
    float radius = 0.5f;
    float coefficient = 1;
    // So high that the joint holds unless a test lowers it on purpose.
    float breakForce = 1e9f;
  };
  struct PartOptions {
    std::string name;
    Vec2 at;
    float mass = 4;
    float breakForce = 1e9f;
  };
  struct VehicleOptions {
    Vec2 frameAt{0, 1};
    Vec2 frameSize{3, 0.4f};
    float frameMass = 20;
    std::vector<WheelOptions> wheels;
    std::vector<PartOptions> parts;
    int maxTorque = 20;
    int speed = 100;
    Vec2 pushForce{};   // with a push body (a part named "push") when not zero
    Vec2 moveForce{};   // with a move body (a part named "move") when not zero
    bool engineSound = false;
    bool moveSound = false;
  };
  // Parts and wheels are direct children of the root and refer to the frame by its plain name. The
  // frame has no joint, so it is the body the others hang on.
  static json vehicleJson(const VehicleOptions& opts) {
    auto body = [](float mass) { return json{{"type", "Body"}, {"bodyType", "kinematic"}, {"mass", mass}}; };
    json children = json::array();
    children.push_back({{"name", "frame"},
                        {"layer", 11},
                        {"position", {opts.frameAt.x, opts.frameAt.y, 0}},
                        {"components", json::array({body(opts.frameMass),
                                                    {{"type", "BoxCollider"}, {"size", {opts.frameSize.x, opts.frameSize.y}}},
                                                    {{"type", "VehiclePart"}, {"crashAudio", "sounds/crash"}}})}});
    int i = 0;
    for (const WheelOptions& w : opts.wheels) {
      // Wheels are named by their place in the list: wheel0, wheel1 and so on. Each one's centre
      // is put at the height of its radius, so wheels of different sizes all touch y = 0.
      std::string name = "wheel" + std::to_string(i++);
      children.push_back(
          {{"name", name},
           {"layer", 11},
           {"position", {w.x, w.radius, 0}},
           {"components",
            json::array({body(2), {{"type", "CircleCollider"}, {"radius", w.radius}, {"friction", 2}},
                         {{"type", "HingeJoint"}, {"connectedBody", "frame"}, {"breakForce", w.breakForce},
                          {"spring", {{"spring", 0}, {"damper", 50}, {"targetAngle", 0}}}},
                         {{"type", "VehicleWheel"}, {"torqueCoefficient", w.coefficient}}})}});
    }
    // One break limit serves for force and torque alike, so lowering it weakens the part against
    // both pulling and twisting.
    auto part = [&](const PartOptions& p) {
      children.push_back({{"name", p.name},
                          {"layer", 11},
                          {"position", {p.at.x, p.at.y, 0}},
                          {"components", json::array({body(p.mass), {{"type", "BoxCollider"}, {"size", {0.4, 0.4}}},
                                                      {{"type", "FixedJoint"}, {"connectedBody", "frame"},
                                                       {"breakForce", p.breakForce}, {"breakTorque", p.breakForce}},
                                                      {{"type", "VehiclePart"}, {"crashAudio", "sounds/crash"}}})}});
    };
    for (const PartOptions& p : opts.parts) part(p);
    json vehicle = {{"type", "Vehicle"}, {"maxTorque", opts.maxTorque}, {"speed", opts.speed}};
    // A zero force leaves out the part and both fields. Otherwise the part is centred at x = -1.8:
    // being 0.4 wide it covers -2.0 to -1.6, just clear of the default frame, which ends at -1.5.
    if (opts.pushForce != Vec2{}) {
      part({"push", {-1.8f, 1.0f}, 2, 1e9f});
      vehicle["pushBody"] = "push";
      vehicle["pushBodyForce"] = {opts.pushForce.x, opts.pushForce.y};
    }
    // Mirrors the push body on the other side, at x = 1.8. Both can be present together, as they
    // have different names.
    if (opts.moveForce != Vec2{}) {
      part({"move", {1.8f, 1.0f}, 2, 1e9f});
      vehicle["moveBody"] = "move";
      vehicle["moveBodyForce"] = {opts.moveForce.x, opts.moveForce.y};
    }
    // The crash sound is always there because the frame and each part point to it, while the
    // looping sounds below are added on request.
    json sounds = json::array({{{"name", "crash"},
                                {"components", json::array({{{"type", "AudioSource"}},
                                                            {{"type", "RandomAudio"}, {"clips", {"Sounds/crash_metal_1"}}}})}}});
    // Takes the object name so that the engine and the move body can each have a source of their
    // own; with a shared one, a change of pitch for one would be heard on the other.
    auto engineSound = [&](const char* name) {
      sounds.push_back({{"name", name},
                        {"components", json::array({{{"type", "AudioSource"}, {"clip", "Sounds/engine_car"}, {"loop", true}},
                                                    {{"type", "EngineAudio"}, {"maxPitch", 3}}})}});
    };
    if (opts.engineSound) {
      engineSound("engine");
      vehicle["engineAudio"] = "sounds/engine";
    }
    if (opts.moveSound) {
      engineSound("motor");
      vehicle["moveBodyAudio"] = "sounds/motor";
    }
    // Comes after the optional sounds, because the list is copied into the tree at this point.
    children.push_back({{"name", "sounds"}, {"components", json::array()}, {"children", sounds}});
    return {{"name", "FixtureVehicle"}, {"components", json::array({vehicle})}, {"children", children}};
  }
  // Unlike makeDoll this runs no step, so a test can still set things up before the vehicle's
  // first frame.
  Vehicle& makeVehicle(const VehicleOptions& opts) {
    GameObject* g = engine_.instantiateJson(vehicleJson(opts), nullptr, "FixtureVehicle(Clone)");
    EXPECT_NE(g, nullptr);
    return *g->getComponent<Vehicle>();
  }

  // The limb is looked up by its own name, such as \"armLL\", not by its path, and must exist and
  // have a body, since both results are dereferenced.
  static physics::Body& bodyOf(Doll& doll, std::string_view limb) { return *doll.Limb(limb)->Rigidbody(); }
  // Giving every limb the same velocity moves the doll as a whole, without the limbs pulling on
  // their joints at the start.
  static void setAllVelocities(Doll& doll, Vec2 v) {
    for (auto& limb : doll.Dolls) limb->getComponent<physics::Body>()->setVelocity(v);
  }

  // The folder and the clock are declared before the engine so that they exist before it and are
  // destroyed after it.
  testing_support::TempDir dir_{"ragdoll"};
  engine::ManualClock clock_;

 private:
  // Runs while the engine member is being constructed, so it may use only members declared
  // earlier; the clock is one of them. The engine keeps to this clock's address, not to a copy.
  engine::EngineConfig config() {
    engine::EngineConfig c;
    c.clock = &clock_;
    // A macro that has to be defined outside this header, by the build, as the path to the game's
    // resources.
    c.resourcesDir = STICKFALL_RESOURCES;
    return c;
  }
  // Keep this order: the world and the tween manager are constructed from the engine and must be
  // destroyed before it.
  engine::Engine engine_;
  physics::World world_;
  tween::Tweens tweens_;
  engine::Handle<FakeGame> game_;
};

}  // namespace ragdoll_test
