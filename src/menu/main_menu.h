#pragma once
// The menu scene's controller. When created it brings the data hub up, seeds the engine's random
// numbers from the wall clock's milliseconds and mutes the time-scaled sounds already in the
// scene; when the scene starts it shows the hub, starts the menu music, colours the scene and
// runs the attract loop behind the screens: a doll rides a vehicle into a prop, a few more dolls
// rain down, and the pool is cleared and the loop starts again (main_menu_attract.cpp). On the
// first menu start of the process it shows one remote notice (main_menu_notices.cpp). It also
// launches every run: the level tiles and the custom-level list go through it while it lives.
//
// Template fields (paths below the component's root): "level", "cameraFollow", "doll" (the handle
// of the engine's time scale), "pool" (parent of what the loop makes); template names: "dolls"
// (4 used), "vehicles" (2), "props" (5); pose resources: "poses" (3, the extra dolls' poses).
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"

class CameraFollow;
class CustomLevel;
class Doll;
class DollPose;
class Vehicle;

namespace main_menu_tuning {
// Where the loop puts its objects, local to the pool, and where the doll is put for the launch
// (world positions, one per vehicle template).
constexpr engine::Vec3 kDollSpawn{132, 2.84f, 0};
constexpr engine::Vec3 kVehicleSpawn{133.01f, 0, 0};
constexpr engine::Vec3 kPropSpawn{156.67f, 0, 0};
constexpr engine::Vec3 kSeatOnVehicle0{132, 4.06f, 0};
constexpr engine::Vec3 kSeatOnVehicle1{131.5f, 2.93f, 0};
constexpr float kLaunchWait = 0.8f;
constexpr float kMinPower = 1.0f, kMaxPower = 1.8f;
constexpr int kPropKeepingBodies = 3;
constexpr float kRainWait = 4.0f;
constexpr int kMinRain = 2, kMaxRain = 4;
constexpr engine::Vec2 kRainCentre{150, 25};
constexpr int kRainMinX = -3, kRainMaxX = 9, kRainMinY = -5, kRainMaxY = 9;
constexpr float kRainInterval = 0.2f;
constexpr float kCycleRest = 11.0f;
// The music while a run loads.
constexpr float kLaunchMusicVolume = 0.25f;
// The notices.
constexpr const char* kNoticesApp = "Kavrillo";
constexpr float kNoticesTimeout = 3.0f;
}  // namespace main_menu_tuning

class MainMenu : public engine::Component {
 public:
  static inline engine::Handle<MainMenu> Instance;
  // The next menu start is the first of the process (tests set it back).
  static inline bool _firstTime = true;

  engine::Handle<engine::GameObject> _level;
  engine::Handle<CameraFollow> _cameraFollow;
  engine::Handle<Doll> _doll;
  std::vector<std::string> dolls;
  std::vector<std::string> vehicles;
  std::vector<std::string> props;
  std::vector<std::shared_ptr<const DollPose>> poseD;
  engine::Handle<engine::GameObject> poolObjectMenu;
  engine::RoutineHandle scriptmenu;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  // A run on a built-in level, resp. on a custom level, in the game scene.
  void LoadLevel(const std::string& levelName);
  void LoadCustomLevel(const std::shared_ptr<CustomLevel>& level);

  // The attract loop's launch (its step after the first wait): the doll takes the vehicle's
  // first pose and its seat on vehicle template `v`, grips it, and the vehicle sets off with a
  // random power; the prop's kinematic bodies turn dynamic unless it is prop `p` 3.
  void Launch(Doll* doll, Vehicle* vehicle, engine::GameObject* prop, int v, int p);

 private:
  engine::Routine ScriptMenu();
  engine::Routine Notifications();
  // Destroys everything under the pool.
  void ClearPool();
  // Template `index` of `list` under the pool at `local` (scale 1); nullptr, logged once, when the
  // list has no such entry or the template cannot be made.
  engine::GameObject* Make(const std::vector<std::string>& list, int index, const char* what, engine::Vec3 local);
  Doll* MakeRainDoll();
  void StartRun(const std::string& levelName, std::shared_ptr<CustomLevel> custom);
};
