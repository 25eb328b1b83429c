#pragma once
// The root component of every playable level: built-in levels ("LevelsRenew/<Name>") carry it on
// their root object; the custom-level loader adds it to the "Custom<Name>" root it builds.
//
// A level gives the scenes its name (the key of its record), its prop slots (PropPlaceholder,
// indexed in hierarchy order), its droppers (Spawner, in hierarchy order, which is the order of
// SpawnIds), its reward chests and the camera framing used while the player places props.
//
// Set-up runs when the component wakes: for a template, when it is instantiated. A loader that
// adds slots or droppers after adding the component calls Setup() again.
//
// Template fields (besides "price"): "cameraPropsPosition" ([x, y]), "cameraPropsOrtho",
// "lstRewart" (paths below the root of the chest objects).
//
//   { "name": "Meadow", "components": [ { "type": "Level", "price": 0,
//       "cameraPropsPosition": [14, 3], "cameraPropsOrtho": 9, "lstRewart": ["Chest"] } ], ... }
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base_shop_element.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/signal.h"

namespace engine {
class GameObject;
}
class PropPlaceholder;
class Spawner;

namespace level_tuning {
constexpr float kDefaultCameraPropsOrtho = 5.0f;
}  // namespace level_tuning

class Level : public BaseShopElement {
 public:
  // One array per dropper of the last level that spawned or was rebuilt for a replay, in
  // Spawners order; array i holds the template index of each object dropper i dropped, in drop
  // order. Empty at the start of the process; replaced (never changed in place) by every Spawn
  // and every SpawnForReplay with a list, so a copy taken for a run record stays as it was.
  using SpawnList = std::vector<std::vector<int32_t>>;
  static SpawnList& SpawnIds();

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;

  // Name from the object's name; the active slots and droppers below the root (the root
  // included), in hierarchy order; each slot told its level and index.
  void Setup();

  // Shows (true) or hides (false) every slot, in order.
  void SetPropPlaceholdersVisibility(bool isVisible);
  // Raises PropPlaceholderClick with the slot.
  void PerformPropPlaceholderClick(PropPlaceholder& propPlaceholder);

  // The run's start: a new SpawnIds with the array of every dropper's Spawner::Spawn, in order.
  void Spawn();
  // A replay's rebuild from a run record's spawn list: nothing for none (the level had no
  // droppers); else SpawnIds becomes the list and dropper i rebuilds from entry i. A list that
  // no longer fits the droppers (a template changed since the run) is rebuilt as far as it fits;
  // the rest is skipped and logged.
  void SpawnForReplay(const std::optional<SpawnList>& spawnIds);
  // Deactivates every chest of lstRewart, in order (a chest that paid calls it).
  void HideChestReward();

  engine::Vec2 CameraPropsPosition() const { return _cameraPropsPosition; }
  float CameraPropsOrtho() const { return _cameraPropsOrtho; }

  // Raised when the player taps a prop slot.
  engine::Signal<PropPlaceholder&> PropPlaceholderClick;
  // The root object's name with every "(Clone)" removed.
  std::string Name;
  std::vector<engine::Handle<PropPlaceholder>> PropPlaceholders;
  std::vector<engine::Handle<Spawner>> Spawners;
  // The level's reward chests (their objects); empty for a level made at run time.
  std::vector<engine::Handle<engine::GameObject>> lstRewart;

 private:
  engine::Vec2 _cameraPropsPosition{};
  float _cameraPropsOrtho = level_tuning::kDefaultCameraPropsOrtho;
};
