/*
 * Builds a small world under one root object, runs it one physics step per frame and records what
 * happens to the doll and its vehicle. The constructor makes the ground, the run controller, the
 * vehicle and the doll in that order, then runs a few steps so they settle. Start hooks the doll's
 * events and lets the simulation go; from then on each Step advances the engine, then updates the
 * ride's record and the camera. Outcome joins that record with the current state of doll, vehicle
 * and panel, so it can be read at any point of a run.
 */
#include "gameplay/dismount_scenario.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/game_object.h"
#include "engine/log.h"
#include "gameplay/doll.h"
#include "gameplay/doll_part.h"
#include "gameplay/doll_pose.h"
#include "gameplay/ground.h"
#include "gameplay/run_hooks.h"
#include "gameplay/score_panel.h"
#include "gameplay/vehicle.h"
#include "gameplay/vehicle_part.h"
#include "gameplay/vehicle_wheel.h"
#include "physics/joint.h"
#include "physics/body.h"
#include "physics/box_collider.h"
#include "render/camera.h"
#include "render/sprite_renderer.h"

// The run controller of a scenario: the vehicle, a score panel, the on-foot poses, no goal.
class ScenarioRunController : public engine::Component, public GameHooks {
 public:
  void awake() override {
    GameHooks::Install(this);
    poses_ = DollPose::LoadFolder(engine().resources(), DollPose::kNoVehicleFolder);
    panel_ = &gameObject().addComponent<::ScorePanel>();
  }
  void onDestroy() override {
    // Clears the hooks only while they still point here, so a controller installed later by
    // another scenario stays in place.
    if (GameHooks::Instanse() == this) GameHooks::Install(nullptr);
  }
  ::Vehicle* Vehicle() const override { return vehicle.get(); }
  const ::Goal* Goal() const override { return nullptr; }
  ::ScorePanel* ScorePanel() const override { return panel_.get(); }
  const std::vector<std::shared_ptr<const DollPose>>& Poses() const override { return poses_; }

  engine::Handle<::Vehicle> vehicle;

 private:
  engine::Handle<::ScorePanel> panel_;
  std::vector<std::shared_ptr<const DollPose>> poses_;
};

namespace {

engine::GameObject& staticBox(engine::Engine& engine, engine::GameObject& parent, const char* name, engine::Vec2 centre,
                              engine::Vec2 size, engine::Color colour, float friction = 1.2f) {
  engine::GameObject& g = engine.createObject(name, &parent);
  g.transform().setPosition(engine::Vec3{centre, 1.0f});
  auto& collider = g.addComponent<physics::BoxCollider>();
  collider.setSize(size);
  collider.setFriction(friction);
  g.addComponent<Ground>();
  // Drawn in pieces of at most 20 units: very long shapes draw badly when they reach far off
  // the screen.
  constexpr float kPiece = 20.0f;
  // The 1560 unit floor gives 78 pieces of 20, the 3 unit wall a single one. The lower bound of 1
  // keeps the width division below from dividing by zero.
  int pieces = std::max(1, static_cast<int>(std::ceil(size.x / kPiece)));
  for (int i = 0; i < pieces; ++i) {
    engine::GameObject& piece = engine.createObject("piece", &g);
    float w = size.x / static_cast<float>(pieces);
    // Places each piece by its middle, counted from the left edge: a width of 60 gives pieces at
    // -20, 0 and 20.
    piece.transform().setLocalPosition({-size.x * 0.5f + w * (static_cast<float>(i) + 0.5f), 0, 0});
    auto& sprite = piece.addComponent<render::SpriteRenderer>();
    sprite.setShape(render::SpriteShape::Box);
    // The extra 0.02 makes neighbours overlap a little, so no gap shows between them.
    sprite.setSize({w + 0.02f, size.y});
    sprite.setColor(colour);
    sprite.setOutline(false);
  }
  // The top edge, drawn once along the whole length.
  engine::GameObject& edge = engine.createObject("edge", &g);
  // The small negative z puts the line nearer to the camera, which sits at z -10, than the box it
  // outlines.
  edge.transform().setLocalPosition({0, size.y * 0.5f, -0.01f});
  auto& line = edge.addComponent<render::SpriteRenderer>();
  line.setShape(render::SpriteShape::Line);
  line.setPoints({{-size.x * 0.5f, 0}, {size.x * 0.5f, 0}});
  line.setLineWidth(0.05f);
  line.setColor(engine::Color{colour.r * 0.6f, colour.g * 0.6f, colour.b * 0.6f, 1});
  line.setOutline(false);
  return g;
}

}  // namespace

DismountScenario::DismountScenario(engine::Engine& engine, ScenarioOptions options)
    : engine_(engine), options_(std::move(options)) {
  using namespace scenario_tuning;
  engine::GameObject& root = engine_.createObject("Scenario");
  root_ = &root;
  engine_.instantiate("Effects/Particles", &root);

  if (!options_.level.empty()) {
    // The level's components come from the caller's registry (the whole game's in the tools).
    // Its road is the game scene's floor, which levels stand on.
    if (!engine_.instantiate("LevelsRenew/" + options_.level, &root))
      engine::log::error("Scenario: level \"{}\" could not be made", options_.level);
    staticBox(engine_, root, "floor", {1000.0f, -20.0f}, {2400.0f, 40.0f}, engine::Color::rgb255(111, 94, 78), 0.8f);
  } else {
    const engine::Color ground = engine::Color::rgb255(120, 104, 88);
    float width = kGroundRight - kGroundLeft;
    // Centre -2 and height 4 put the top of the floor at y = 0, where the wall's foot stands. The
    // level's floor above has its top at 0 too (-20 + 40 / 2).
    staticBox(engine_, root, "floor", {kGroundLeft + width * 0.5f, -2.0f}, {width, 4.0f}, ground);
    if (options_.wall)
      staticBox(engine_, root, "wall", {kWallX + 1.5f, kWallHeight * 0.5f}, {3.0f, kWallHeight},
                engine::Color::rgb255(150, 132, 112));
  }

  engine::GameObject& game = engine_.createObject("Game", &root);
  auto& controller = game.addComponent<ScenarioRunController>();
  controller_ = &controller;

  bool onFoot = options_.vehicle.empty() || options_.vehicle == "None";
  if (!onFoot) {
    // If the vehicle cannot be made, vehicle_ stays empty and the run goes on with the on-foot
    // poses.
    if (engine::GameObject* v = engine_.instantiate("VehiclesRuvo/" + options_.vehicle, &game)) {
      vehicle_ = v->getComponent<::Vehicle>();
      controller.vehicle = vehicle_;
    }
  }
  engine::GameObject* d = engine_.instantiate("DollsRuvo/" + options_.doll, &game);
  if (d) doll_ = d->getComponent<::Doll>();
  ::Doll* doll = doll_.get();
  if (!doll) {
    engine::log::error("Scenario: doll \"{}\" could not be made", options_.doll);
    // Without a doll ok() is false, and Start and WatchRide return at once.
    return;
  }
  doll->SetHead();
  const auto& poses = vehicle_ ? vehicle_->Poses : controller.Poses();
  // The index wraps round, so pose 7 of 5 gives pose 2 and an index past the end cannot leave the
  // list.
  if (!poses.empty()) doll->SetPose(*poses[static_cast<size_t>(options_.pose) % poses.size()]);
  if (::Vehicle* v = vehicle_.get()) v->SetDoll(doll);

  if (options_.camera) {
    engine::GameObject& cam = engine_.createObject("Camera", &root);
    auto& c = cam.addComponent<render::Camera>();
    c.setOrthographicSize(7.0f);
    c.setBackgroundColor(engine::Color::rgb255(128, 186, 222));
    c.setMain(true);
    camera_ = &cam;
    Track();
  }
  // Starts run, the doll takes its pose in the first steps; let the kinematic sweeps settle.
  Step(2);
  // The pose is set again because two frames have run since the first time; the step after it lets
  // the doll take it up.
  if (!poses.empty()) doll->SetPose(*poses[static_cast<size_t>(options_.pose) % poses.size()]);
  Step(1);
}

DismountScenario::~DismountScenario() {
  // Everything the scenario creates hangs below this root, so it is the one object to destroy.
  if (engine::GameObject* r = root_.get()) engine_.destroy(r);
}

::Doll* DismountScenario::Doll() const { return doll_.get(); }
::Vehicle* DismountScenario::Vehicle() const { return vehicle_.get(); }
ScorePanel* DismountScenario::Panel() const { return controller_ ? controller_->ScorePanel() : nullptr; }

// Counts from Start; before that startTime_ is 0 and this is the engine's own fixed time.
double DismountScenario::Time() const { return engine_.time().fixedTime - startTime_; }

void DismountScenario::Start(float power) {
  ::Doll* doll = doll_.get();
  if (!doll) return;
  ::Vehicle* vehicle = vehicle_.get();
  // The vehicle's extra holder strength has to be added before the simulation starts, and its
  // fraction is dropped.
  if (vehicle) doll->HoldersBreakForce += static_cast<int>(vehicle->AddDollHoldersBreakForce());
  startTime_ = engine_.time().fixedTime;
  // The handlers are added before StartSimulate so that an event raised during the start is not
  // missed. Only the first MoveStart sets the start time, but each one clears the end time through
  // the handler further down. A doll that rests at 6 s and is pushed again at 7 s therefore has no
  // end time until its next rest.
  doll->MoveStart.add([this] {
    if (moveStart_ < 0) moveStart_ = Time();
  });
  doll->MoveEnd.add([this] {
    if (moveStart_ >= 0) moveEnd_ = Time();
  });
  doll->MoveStart.add([this] { moveEnd_ = -1; });
  doll->BreakHolders.add([this] {
    if (letGo_ < 0) letGo_ = Time();
  });
  doll->StartSimulate(power);
  if (vehicle) vehicle->StartSimulate(power, false);
  if (vehicle) {
    // The frame: the heaviest part that hangs on no joint.
    for (const auto& p : vehicle->Parts()) {
      VehiclePart* part = p.get();
      // Wheels and jointed parts hang on something else, so they cannot be the frame. Among the
      // rest the strict comparison keeps the earlier of two equally heavy parts. On foot frame_
      // stays empty and no impact is looked for.
      if (!part || dynamic_cast<VehicleWheel*>(part) || part->gameObject().getComponent<physics::Joint>()) continue;
      physics::Body* b = part->Rigidbody();
      if (b && (!frame_ || b->mass() > frame_->mass())) frame_ = b;
    }
    if (physics::Body* f = frame_.get()) frameStartAngle_ = f->angle();
  }
}

namespace {

// Broken wheels are passed over, one unbroken wheel in the air is enough for false, and a vehicle
// with no unbroken wheel left also gives false.
bool wheelsOnGround(const Vehicle& vehicle) {
  int touching = 0;
  for (const auto& w : vehicle.Wheels()) {
    VehicleWheel* wheel = w.get();
    if (!wheel || wheel->IsBroken()) continue;
    if (!wheel->TouchGround()) return false;
    ++touching;
  }
  return touching > 0;
}

}  // namespace

void DismountScenario::WatchRide() {
  ::Doll* doll = doll_.get();
  ScorePanel* panel = Panel();
  if (!doll || !doll->IsSimulating || !panel) return;
  // The grip is latched: once gripEndTime is set, the doll counts as thrown off for the rest of
  // the run, whatever CheckHolders would say later.
  const bool gripping = ride_.gripEndTime < 0 && doll->CheckHolders();
  if (!gripping && ride_.gripEndTime < 0) ride_.gripEndTime = Time();
  auto air = panel->Scores().find(ScoreType::Air);
  int airNow = air == panel->Scores().end() ? 0 : air->second;
  if (airNow > airSeen_ && gripping && ride_.firstImpactTime < 0 && vehicle_.get() && wheelsOnGround(*vehicle_.get()))
    ++ride_.airAwardsOnGround;
  // Updated on every watched step, not only on counted ones, so a rise seen in the air is not
  // counted later on the ground.
  airSeen_ = airNow;
  physics::Body* frame = frame_.get();
  if (frame && ride_.firstImpactTime < 0) {
    float speed = frame->velocity().length();
    // The frame losing speed at once, a part torn off (a wheel at the wall), or the grip gone.
    const bool partLost = vehicle_.get() && vehicle_.get()->GetBrokenPartsCount() > 0;
    // Speeds are compared between neighbouring steps: falling from 15 to 10.5 loses 4.5, more than
    // the limit of 4, and is an impact. frameLastSpeed_ starts at 0, so the first step cannot look
    // like a loss. An impact and a flip in the same step count as an impact only.
    if (frameLastSpeed_ - speed > scenario_tuning::kImpactSpeedDrop || partLost || !gripping) {
      ride_.firstImpactTime = Time();
    } else if (engine::wrapAngle(frame->angle() - frameStartAngle_) > scenario_tuning::kFlipDegrees) {
      ride_.flippedBeforeImpact = true;
      ride_.firstImpactTime = Time();  // it lands on its back
    }
    frameLastSpeed_ = speed;
  }
  // The ride before the crash: the hits of the impact step itself belong to the crash.
  if (gripping && (ride_.firstImpactTime < 0 || !frame)) {
    // These are overwritten each step until the ride ends. The test must stay after the impact
    // check above, which has already set firstImpactTime in the crash step, so the values of the
    // step before remain.
    ride_.scoreWhileGripping = panel->Score();
    ride_.boneBreaksWhileGripping = doll->TotalBoneBreaksCount;
  }
}

void DismountScenario::Track() {
  engine::GameObject* cam = camera_.get();
  ::Doll* doll = doll_.get();
  engine::GameObject* spine = doll ? doll->TransformToFollow.get() : nullptr;
  if (!cam || !spine) return;
  engine::Vec2 at = spine->transform().position().xy();
  // Looks 2 units ahead of the doll and never drops below y = 4: a spine at y = 1 gives max(2.5,
  // 4) = 4.
  cam->transform().setPosition(engine::Vec3{at.x + 2.0f, std::max(at.y + 1.5f, 4.0f), -10.0f});
}

void DismountScenario::Step(int steps) {
  for (int i = 0; i < steps; ++i) {
    // One physics step per frame matters to WatchRide, whose speed limit is meant per step.
    engine_.runFrame(engine::Time::kFixedStep);
    if (::Doll* doll = doll_.get())
      if (engine::GameObject* spine = doll->TransformToFollow.get())
        if (auto* body = spine->getComponent<physics::Body>()) topSpeed_ = std::max(topSpeed_, body->velocity().length());
    WatchRide();
    Track();
  }
}

// Adding 0.5 rounds to the nearest step; a quotient of 49.999 from float error would otherwise be
// cut to 49 steps instead of 50.
void DismountScenario::RunSeconds(float seconds) { Step(static_cast<int>(seconds / engine::Time::kFixedStep + 0.5f)); }

bool DismountScenario::RunUntilRest(float maxSeconds, float settleSeconds) {
  // The loop runs past maxSeconds so that a late rest can still prove itself. With 20 and 1
  // seconds, a rest at 19.8 returns true at about 20.8, while one beginning at 20.3 is too late.
  // Moving again clears moveEnd_, so the settling time begins anew. Start must have been called,
  // since only its handlers set moveEnd_.
  while (Time() < maxSeconds + settleSeconds) {
    Step();
    if (moveEnd_ >= 0 && moveEnd_ <= maxSeconds && Time() - moveEnd_ >= settleSeconds) return true;
  }
  return false;
}

ScenarioOutcome DismountScenario::Outcome() const {
  // Starts from a copy of the ride's record, so the fields WatchRide keeps need no copying here;
  // what cannot be read because its object is gone keeps its default.
  ScenarioOutcome o = ride_;
  o.moveStartTime = moveStart_;
  o.moveEndTime = moveEnd_;
  o.letGoTime = letGo_;
  o.topSpeed = topSpeed_;
  if (::Doll* doll = doll_.get()) {
    o.boneBreaks = doll->TotalBoneBreaksCount;
    for (const auto& [name, count] : doll->BrokenBones) o.brokenLimbs.push_back(name);
    o.tornLimbs = doll->TearedParts;
    for (const auto& limb : doll->Dolls)
      if (engine::GameObject* g = limb.get()) o.limbPositions.push_back(g->transform().position().xy());
  }
  if (::Vehicle* v = vehicle_.get()) o.brokenVehicleParts = v->GetBrokenPartsCount();
  if (ScorePanel* p = Panel()) o.score = p->Score();
  return o;
}
