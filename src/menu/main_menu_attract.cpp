// MainMenu's attract loop: a doll on a vehicle rides into a prop, a few more dolls rain down, and
// after a rest the pool is cleared and it all starts again (16.2 to 16.6 s at time scale 1).
// Every draw comes from the engine's random numbers in the order below; integer draws include
// both ends of their ranges. The waits run in game time.
#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "gameplay/doll.h"
#include "gameplay/doll_pose.h"
#include "gameplay/vehicle.h"
#include "menu/main_menu.h"
#include "physics/body.h"

namespace tuning = main_menu_tuning;

namespace {

// A uniform integer from `min` to `max`, both included.
int between(engine::Random& random, int min, int max) { return random.range(min, max + 1); }

}  // namespace

void MainMenu::ClearPool() {
  engine::GameObject* pool = poolObjectMenu.get();
  if (!pool) return;
  for (const auto& child : pool->children())
    if (child->alive()) engine().destroy(child.get());
}

engine::GameObject* MainMenu::Make(const std::vector<std::string>& list, int index, const char* what,
                                   engine::Vec3 local) {
  engine::GameObject* pool = poolObjectMenu.get();
  if (!pool) {
    engine::log::warnOnce("menu-no-pool", "The menu has no pool for its attract loop; nothing is made");
    return nullptr;
  }
  if (index < 0 || static_cast<size_t>(index) >= list.size()) {
    engine::log::warnOnce(fmt::format("menu-no-{}-{}", what, index),
                          fmt::format("The menu has no {} template number {}; that one is left out", what, index));
    return nullptr;
  }
  engine::GameObject* g = engine().instantiate(list[static_cast<size_t>(index)], pool);
  if (!g) return nullptr;  // logged by the engine
  g->transform().setLocalPosition(local);
  g->transform().setLocalScale({1, 1, 1});
  return g;
}

engine::Routine MainMenu::ScriptMenu() {
  engine::Random& random = engine().random();
  for (;;) {
    ClearPool();
    engine::GameObject* d = Make(dolls, between(random, 0, 3), "doll", tuning::kDollSpawn);
    const int v = between(random, 0, 1);
    engine::GameObject* vg = Make(vehicles, v, "vehicle", tuning::kVehicleSpawn);
    const int p = between(random, 0, 4);
    engine::GameObject* pg = Make(props, p, "prop", tuning::kPropSpawn);
    engine::Handle<Doll> doll(d ? d->getComponent<Doll>() : nullptr);
    engine::Handle<Vehicle> vehicle(vg ? vg->getComponent<Vehicle>() : nullptr);
    engine::Handle<engine::GameObject> prop(pg);

    co_await engine::wait::Seconds{tuning::kLaunchWait};
    Launch(doll.get(), vehicle.get(), prop.get(), v, p);

    co_await engine::wait::Seconds{tuning::kRainWait};
    const int n = between(random, tuning::kMinRain, tuning::kMaxRain);
    for (int i = 0; i < n; ++i) {
      MakeRainDoll();
      co_await engine::wait::Seconds{tuning::kRainInterval};
    }
    co_await engine::wait::Seconds{tuning::kCycleRest};
  }
}

void MainMenu::Launch(Doll* doll, Vehicle* vehicle, engine::GameObject* prop, int v, int p) {
  if (doll) {
    doll->IsUseBehaviour = false;
    if (vehicle && !vehicle->Poses.empty() && vehicle->Poses.front()) doll->SetPose(*vehicle->Poses.front());
    doll->isSlow = false;
    // The vehicle's hold on its rider, as at the start of a run: the doll's own grip alone lets go
    // at the first push.
    if (vehicle) doll->HoldersBreakForce += static_cast<int>(vehicle->AddDollHoldersBreakForce());
    doll->StartSimulate(0);
    doll->transform().setPosition(v == 1 ? tuning::kSeatOnVehicle1 : tuning::kSeatOnVehicle0);
    doll->SetDollVehicle();
  }
  const float power = engine().random().range(tuning::kMinPower, tuning::kMaxPower);
  if (vehicle) vehicle->StartSimulate(power, false);
  if (prop && p != tuning::kPropKeepingBodies)
    for (physics::Body* body : prop->getComponentsInChildren<physics::Body>(true))
      if (body->isKinematic()) body->setKinematic(false);
}

Doll* MainMenu::MakeRainDoll() {
  engine::Random& random = engine().random();
  engine::GameObject* g = Make(dolls, between(random, 0, 3), "doll", {});
  Doll* doll = g ? g->getComponent<Doll>() : nullptr;
  if (doll) doll->IsUseBehaviour = false;
  const int pose = between(random, 0, 2);
  if (doll && static_cast<size_t>(pose) < poseD.size()) doll->SetPose(*poseD[static_cast<size_t>(pose)]);
  else if (doll) engine::log::warnOnce(fmt::format("menu-no-pose-{}", pose),
                                       fmt::format("The menu has no pose number {} for its falling dolls", pose));
  if (doll) doll->isSlow = false;
  const int a = between(random, tuning::kRainMinX, tuning::kRainMaxX);
  const int b = between(random, tuning::kRainMinY, tuning::kRainMaxY);
  if (!doll) return nullptr;
  doll->transform().setLocalPosition({tuning::kRainCentre.x + static_cast<float>(a), tuning::kRainCentre.y + static_cast<float>(b), 0});
  doll->StartSimulate(0);
  return doll;
}
