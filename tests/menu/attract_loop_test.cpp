// The menu's attract loop in the real menu scene: the timeline of one cycle (launch, the falling
// dolls, the restart with an empty pool), which sounds are muted, the seeded draws in order, the
// doll's seat on each vehicle and the prop's bodies at the launch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio/audio_source.h"
#include "engine/clone_name.h"
#include "gameplay/doll.h"
#include "gameplay/doll_part.h"
#include "gameplay/doll_pose.h"
#include "gameplay/time_scale_depended_audio.h"
#include "gameplay/vehicle.h"
#include "menu/menu_scene_fixture.h"
#include "physics/body.h"
#include "physics/fixed_joint.h"

namespace menu_scene_test {
namespace {

using whole_game_test::kFrame;
namespace tuning = main_menu_tuning;

struct AttractLoopTest : MenuSceneTest {
  AttractLoopTest() : MenuSceneTest("attract-loop") {}

  // Runs until the loop has made its first doll, vehicle and prop; the game time then.
  double waitForCycle() {
    EXPECT_TRUE(runUntil([&] { return pooled().size() == 3; }, 2));
    return now();
  }
  bool underPool(const engine::GameObject& g) {
    engine::GameObject* pool = MainMenu::Instance->poolObjectMenu.get();
    for (const engine::GameObject* p = &g; p; p = p->parent())
      if (p == pool) return true;
    return false;
  }
};

// What the loop made at the start of a cycle and the dolls that fell, as seen in the scene.
struct Cycle {
  std::string doll, vehicle, prop;
  struct Rain {
    std::string doll;
    int pose, a, b;
    bool operator==(const Rain&) const = default;
  };
  std::vector<Rain> rain;
};

TEST_F(AttractLoopTest, ACycleLaunchesAt08RainsFrom48AndRestartsWithAnEmptyPool) {
  ASSERT_NE(openMenu(), nullptr);
  const double t0 = waitForCycle();
  std::vector<engine::GameObject*> first = pooled();
  ASSERT_EQ(first.size(), 3u);
  engine::Handle<Doll> doll(first[0]->getComponent<Doll>());
  ASSERT_TRUE(doll);
  EXPECT_NE(first[1]->getComponent<Vehicle>(), nullptr);
  std::vector<engine::Handle<engine::GameObject>> firstObjects(first.begin(), first.end());

  double launch = -1, restart = -1;
  std::vector<double> rain;
  size_t count = 3;
  while (now() - t0 < 17.5 && restart < 0) {
    driver->frames(1);
    if (launch < 0 && doll && doll->IsSimulating) launch = now() - t0;
    if (!firstObjects[0]) {
      restart = now() - t0;
      break;
    }
    if (pooled().size() > count) rain.push_back(now() - t0);
    count = pooled().size();
  }
  EXPECT_GE(launch, tuning::kLaunchWait - 1e-6);
  EXPECT_LE(launch, tuning::kLaunchWait + kFrame + 1e-6);
  ASSERT_GE(rain.size(), 2u);
  ASSERT_LE(rain.size(), 4u);
  EXPECT_GE(rain[0], 4.8 - 1e-6);
  EXPECT_LE(rain[0], 4.8 + 2 * kFrame + 1e-6);
  for (size_t i = 1; i < rain.size(); ++i) {
    EXPECT_GE(rain[i] - rain[i - 1], 0.2 - 1e-6) << i;
    EXPECT_LE(rain[i] - rain[i - 1], 0.2 + kFrame + 1e-6) << i;
  }
  EXPECT_GE(restart, 16.2 - 1e-6);
  EXPECT_LE(restart, 16.6 + 6 * kFrame);
  EXPECT_NEAR(restart - rain.back(), 11.2, 1.5 * kFrame);

  // The new cycle starts from an empty pool: nothing of the last one is left.
  for (const auto& h : firstObjects) EXPECT_FALSE(h);
  EXPECT_EQ(pooled().size(), 3u);
}

TEST_F(AttractLoopTest, OnlyTheSoundsPresentAtCreationAreMuted) {
  ASSERT_NE(openMenu(), nullptr);
  waitForCycle();
  driver->seconds(5.5);  // launched, and the first dolls fell
  int present = 0, spawned = 0;
  for (const auto& root : engine().roots())
    for (TimeScaleDependedAudio* sound : root->getComponentsInChildren<TimeScaleDependedAudio>(true)) {
      audio::AudioSource* source = sound->AudioSource();
      if (!source) continue;
      if (underPool(sound->gameObject())) {
        ++spawned;
        EXPECT_FALSE(source->mute()) << sound->gameObject().name();
      } else {
        ++present;
        EXPECT_TRUE(source->mute()) << sound->gameObject().name();
      }
    }
  EXPECT_GT(present, 0) << "the handle doll's sounds at least";
  EXPECT_GT(spawned, 0);
}

// The draws of the loop for a wall-clock millisecond, seen through what they made: the
// templates, the falling dolls' poses and places. The numbers are this scene's and its
// templates': content that draws differently between the draws changes them.
TEST_F(AttractLoopTest, TheDrawsComeInTheWrittenOrderFromTheMillisecondSeed) {
  wall.set(engine::LocalDateTime::fromCivil(2026, 1, 5, 12, 0, 0, 417));
  MainMenu* menu = openMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->poseD.size(), 3u);
  auto poseOf = [&](Doll& d) {
    // The pose whose limbs lie, relative to the root, as this doll's do.
    engine::Vec3 root = d.transform().position();
    for (size_t k = 0; k < menu->poseD.size(); ++k) {
      const DollPose& pose = *menu->poseD[k];
      bool same = true;
      for (size_t i = 0; i < pose._names.size() && same; ++i) {
        if (pose._names[i] == DollPose::kArrowName) continue;
        engine::GameObject* limb = d.Limb(pose._names[i]) ? &d.Limb(pose._names[i])->gameObject() : nullptr;
        if (!limb) continue;
        engine::Vec3 at = limb->transform().position() - root;
        engine::Vec3 want = pose._positions[i] - pose._position;
        same = std::abs(at.x - want.x) < 1e-3f && std::abs(at.y - want.y) < 1e-3f;
      }
      if (same) return static_cast<int>(k);
    }
    return -1;
  };
  std::vector<Cycle> cycles;
  for (int c = 0; c < 2; ++c) {
    ASSERT_TRUE(runUntil([&] { return pooled().size() == 3 && !pooled()[0]->getComponent<Doll>()->IsSimulating; }, 17));
    std::vector<engine::GameObject*> made = pooled();
    Cycle cycle;
    cycle.doll = made[0]->getComponent<Doll>()->Name;
    cycle.vehicle = engine::withoutCloneSuffix(made[1]->name());
    cycle.prop = engine::withoutCloneSuffix(made[2]->name());
    size_t seen = 3;
    const double start = now();
    while (now() - start < 5.8) {
      driver->frames(1);
      std::vector<engine::GameObject*> all = pooled();
      for (; seen < all.size(); ++seen) {
        Doll& d = *all[seen]->getComponent<Doll>();
        engine::Vec3 local = d.transform().localPosition();
        cycle.rain.push_back({d.Name, poseOf(d), static_cast<int>(std::lround(local.x - 150)),
                              static_cast<int>(std::lround(local.y - 25))});
      }
    }
    cycles.push_back(cycle);
    ASSERT_TRUE(runUntil([&] { return pooled().size() == 3; }, 12));
  }
  // Per cycle: doll, vehicle and prop (d 0-3, v 0-1, p 0-4), the launch power, then n (2-4)
  // falling dolls, each a template, a pose (0-2) and a place (a -3 to 9, b -5 to 9). The crash
  // between them draws from the same generator (hit sounds, screams), so retuned doll or vehicle
  // templates write a new table.
  const std::vector<Cycle> golden = {
      {"Stickman", "Buggy", "MegaRamp", {{"CrashDummy", 1, 8, 4}, {"Bighead", 1, -3, 4}}},
      {"CrashDummy", "Scooter", "MegaRamp", {{"Bighead", 2, 0, 0}, {"Stickman", 0, 3, -2}, {"Stickman", 1, 6, 8}, {"Noodle", 1, 2, 9}}},
  };
  ASSERT_EQ(cycles.size(), golden.size());
  for (size_t c = 0; c < golden.size(); ++c) {
    EXPECT_EQ(cycles[c].doll, golden[c].doll) << c;
    EXPECT_EQ(cycles[c].vehicle, golden[c].vehicle) << c;
    EXPECT_EQ(cycles[c].prop, golden[c].prop) << c;
    EXPECT_EQ(cycles[c].rain, golden[c].rain) << c;
  }
}

// The doll sits on either vehicle as it sits on it in the game, grips it, and stays on it while
// it rides off.
TEST_F(AttractLoopTest, TheDollSitsOnEachVehicleAndRidesOnIt) {
  MainMenu* menu = openMenu();
  ASSERT_NE(menu, nullptr);
  waitForCycle();
  menu->stopRoutine(menu->scriptmenu);
  for (int v = 0; v < 2; ++v) {
    for (engine::GameObject* g : pooled()) engine().destroy(g);
    driver->frames(1);
    engine::GameObject* pool = menu->poolObjectMenu.get();
    engine::GameObject* dg = engine().instantiate(menu->dolls.at(0), pool);
    engine::GameObject* vg = engine().instantiate(menu->vehicles.at(static_cast<size_t>(v)), pool);
    ASSERT_TRUE(dg && vg);
    dg->transform().setLocalPosition(tuning::kDollSpawn);
    vg->transform().setLocalPosition(tuning::kVehicleSpawn);
    driver->frames(1);
    Doll* doll = dg->getComponent<Doll>();
    Vehicle* vehicle = vg->getComponent<Vehicle>();
    ASSERT_TRUE(doll && vehicle && !vehicle->Poses.empty()) << v;
    menu->Launch(doll, vehicle, nullptr, v, 0);

    // Relative to the vehicle, every limb lies where the vehicle's first pose puts it.
    const DollPose& pose = *vehicle->Poses.front();
    engine::Vec3 origin = vg->transform().position();
    for (size_t i = 0; i < pose._names.size(); ++i) {
      DollPart* limb = doll->Limb(pose._names[i]);
      if (!limb) continue;
      engine::Vec3 at = limb->transform().position() - origin;
      EXPECT_NEAR(at.x, pose._positions[i].x, 0.1f) << v << " " << pose._names[i];
      EXPECT_NEAR(at.y, pose._positions[i].y, 0.1f) << v << " " << pose._names[i];
    }
    // It grips the vehicle, and after a second of riding it still does, where it gripped.
    std::vector<physics::FixedJoint*> grips = dg->getComponentsInChildren<physics::FixedJoint>();
    ASSERT_FALSE(grips.empty()) << v;
    std::vector<engine::Handle<physics::FixedJoint>> held(grips.begin(), grips.end());
    std::vector<float> gaps;
    for (physics::FixedJoint* j : grips) {
      ASSERT_NE(j->connectedBody(), nullptr);
      const engine::GameObject* onVehicle = &j->connectedBody()->gameObject();
      while (onVehicle && onVehicle != vg) onVehicle = onVehicle->parent();
      EXPECT_EQ(onVehicle, vg) << "a grip holds something else than the vehicle";
      gaps.push_back(engine::distance(j->transform().position().xy(), j->connectedBody()->position()));
    }
    const float start = doll->Limb("spine1")->transform().position().x;
    driver->seconds(1.0);
    EXPECT_GT(doll->Limb("spine1")->transform().position().x - start, 1.0f) << v << ": the doll did not ride off";
    for (size_t i = 0; i < held.size(); ++i) {
      ASSERT_TRUE(held[i]) << v << ": a grip broke";
      float gap = engine::distance(held[i]->transform().position().xy(), held[i]->connectedBody()->position());
      EXPECT_NEAR(gap, gaps[i], 0.2f) << v;
    }
  }
}

TEST_F(AttractLoopTest, ThePropsKinematicBodiesTurnDynamicExceptOnPropThree) {
  MainMenu* menu = openMenu();
  ASSERT_NE(menu, nullptr);
  waitForCycle();
  menu->stopRoutine(menu->scriptmenu);
  for (int p : {0, 3}) {
    engine::GameObject* prop = engine().instantiateJson(nlohmann::json::parse(R"({"name": "prop", "children": [
      {"name": "block", "components": [{"type": "Body", "bodyType": "kinematic"}, {"type": "BoxCollider", "size": [1, 1]}]},
      {"name": "base", "components": [{"type": "Body", "bodyType": "static"}, {"type": "BoxCollider", "size": [1, 1]}]}]})"),
                                                        menu->poolObjectMenu.get());
    ASSERT_NE(prop, nullptr);
    menu->Launch(nullptr, nullptr, prop, 0, p);
    auto typeOf = [&](const char* name) { return prop->find(name)->getComponent<physics::Body>()->type(); };
    EXPECT_EQ(typeOf("block"), p == 3 ? physics::BodyType::Kinematic : physics::BodyType::Dynamic) << p;
    EXPECT_EQ(typeOf("base"), physics::BodyType::Static) << p;
  }
}

}  // namespace
}  // namespace menu_scene_test
