#pragma once
// The data hub every scene reads: the catalogues of levels, props, vehicles and dolls with their
// prices (cheapest first), the goal list, the two colour tables of the backdrop, the player's
// stored state, the selections scenes hand to each other (the level to play, the custom level,
// the replay to show) and the saved replays' run records and the custom levels.
//
// Static, set up once per process at its first use (any accessor triggers it; Init() does
// nothing else), in this order: colour tables; UserData (reads its stored values); empty replay
// and custom-level collections; the four catalogues from "LevelsRenew", "propsVer",
// "VehiclesRuvo", "DollsRuvo" (free items stored as owned); a store flush; the goal list; the
// tween manager set to replace a running tween on the same property. The catalogues need the
// live engine's resources; without an engine they stay empty (logged).
//
// The catalogues, goals, colour tables and UserData are read-only for everyone but the hub; the
// selections and collections are live objects that other scenes change directly. Main thread only.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ordered_map.h"
#include "engine/math.h"
#include "core/goal.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine
namespace render {
class Camera;
}
class UserData;
class LevelLook;
class DismountData;
class CustomLevel;
class Replay;

namespace app_tuning {
// Slide tweens of interface panels: offsets in the panel's local position units, a duration
// drawn uniformly from the range (seconds of real time, so pauses do not stop them).
constexpr engine::Vec3 kSlideTop{0, 300, 0};
constexpr engine::Vec3 kSlideBottom{0, -300, 0};
constexpr engine::Vec3 kSlideRight{350, 0, 0};
constexpr engine::Vec3 kSlideLeft{-350, 0, 0};
constexpr float kSlideMinSeconds = 0.35f;
constexpr float kSlideMaxSeconds = 0.7f;
// The particle emitters tinted with the ground, and the brightening of their start colour.
constexpr const char* kDustEmitter = "Dust";
constexpr const char* kWheelDustEmitter = "WheelDust";
constexpr float kDustTintFactor = 2.0f;
// The scene object whose sprite is the level's floor.
constexpr const char* kFloorObject = "floor";
}  // namespace app_tuning

class App {
 public:
  App() = delete;

  using ColorTable = std::array<engine::Color, 9>;

  // Makes sure the one-time set-up has run.
  static void Init();

  static ::UserData& UserData();

  static const std::vector<std::string>& LevelNames();
  static const std::vector<int>& LevelPrices();
  static const std::vector<std::string>& PropNames();
  static const std::vector<int>& PropPrices();
  static const std::vector<std::string>& VehicleNames();
  static const std::vector<int>& VehiclePrices();
  static const std::vector<std::string>& DollNames();
  static const std::vector<int>& DollPrices();

  // The goal list; UserData's GoalIndex indexes it.
  static const std::vector<Goal>& Goals();

  // The built-in level chosen for the next run, or "Custom" when a custom level is played.
  static std::string& CurrentLevelName();
  // The recording the replay scene shows and its run record.
  static std::shared_ptr<::Replay>& Replay();
  static std::optional<::DismountData>& ReplayData();
  // True when the replay scene was opened from the saved-replay list (it returns to "Menu").
  static bool& ReplayFromMenu();
  // Run records of the saved replays by replay name.
  static OrderedMap<::DismountData>& ReplaysData();
  // The custom level being edited or played (null for a built-in level), and all custom levels.
  static std::shared_ptr<::CustomLevel>& CustomLevel();
  static std::vector<std::shared_ptr<::CustomLevel>>& CustomLevels();

  // Camera backgrounds and grounds, indexed by UserData's BackGroundColor resp. GroundColor.
  static const ColorTable& BackGroundColors();
  static const ColorTable& GroundColors();
  // The player's chosen colours; nullopt (logged once) when the stored index is outside the table.
  static std::optional<engine::Color> CurrentBackGroundColor();
  static std::optional<engine::Color> CurrentGroundColor();
  // What a level is drawn with: per part of the backdrop, the player's choice once made (saved,
  // or being changed on the customization screen), else the level's own look when it has one,
  // else the player's (default) entry. Colours are nullopt (logged once) outside the table.
  static std::optional<engine::Color> BackGroundColorFor(const LevelLook* look);
  static std::optional<engine::Color> GroundColorFor(const LevelLook* look);
  static int ParallaxElementFor(const LevelLook* look);

  // Adds a run record; throws std::invalid_argument when the name is already present.
  static void AddReplayData(const std::string& name, ::DismountData data);
  // Orders ReplaysData by the records' time, oldest first.
  static void SortReplaysData();
  // Orders CustomLevels by their time, newest first.
  static void SortCustomLevelsInfos();

  // Colours a scene: the camera's background and the level's grounds (except those on bounce
  // pads and pistons), the "floor" object's sprite and the dust emitters. Either may be null.
  // The colours are those of the level's look (LevelLook on the level's root) as
  // BackGroundColorFor and GroundColorFor give them.
  static void SetLevelColors(render::Camera* cam, engine::GameObject* level);

  // Unowned items of a catalogue whose price is at most the coins: what the player can buy now.
  static int GetAvailableLevelsCount();
  static int GetAvailableVehiclesCount();
  static int GetAvailablePropsCount();
  static int GetAvailableDollsCount();

  // True when the component is missing or its object is inactive (its own flag).
  static bool IsNullOrDisabled(const engine::Component* component);

  // Slide-ins: the panel is hidden, then slides from its home position plus the offset back to
  // its home, shown as the slide begins; withDelay waits the loading overlay's fade time first.
  // Slide-outs: from where it is to its home plus the offset, then hidden and put back at home.
  // A panel's home is where it stood at its first slide, so a slide started mid-slide never
  // leaves it displaced.
  static void TweenFromTop(engine::Transform& trnsfrm, bool withDelay);
  static void TweenFromBottom(engine::Transform& trnsfrm, bool withDelay);
  static void TweenFromRight(engine::Transform& trnsfrm, bool withDelay);
  static void TweenFromLeft(engine::Transform& trnsfrm, bool withDelay);
  static void TweenToBottom(engine::Transform& trnsfrm);
  static void TweenToRight(engine::Transform& trnsfrm);
  static void TweenToLeft(engine::Transform& trnsfrm);

  // Tests only: forgets the set-up and everything the hub holds, as a new process would start.
  static void ResetForTests();
};
