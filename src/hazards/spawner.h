#pragma once
// A dropper of a level: once the run starts it drops `_amount` objects, each a random pick of its
// templates, from a random point of its zone, with a random rotation, a random downward start
// speed and a random pause after each drop. The picks of a run are what a replay needs to build
// the same objects again (Level::SpawnIds); their movement then comes from the recording.
//
// Dropped objects are named "spawned" followed by their drop number from 0 and become children
// of the dropper, so they have the same path in the run and in its replay.
//
// Template fields: "zone" ([width, height], centred on the dropper), "templates" (each a template
// name such as "Hazards/Crate" or an object tree written in place), "minStartSpeed",
// "maxStartSpeed" (units per second, downwards), "amount", "minDelay", "maxDelay" (seconds of
// game time).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace spawner_tuning {
constexpr const char* kSpawnedPrefix = "spawned";
}

class Spawner : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;

  // Draws the run's template indices (one per object, in drop order), starts the drop routine
  // (the first object exists when this returns) and returns the indices. A dropper without
  // templates drops nothing and returns an empty array (logged once).
  std::vector<int32_t> Spawn();
  // Rebuilds the dropped objects of a recorded run at the dropper's own position, kinematic, with
  // the same names. Entries that do not fit (missing, or outside the template range) are skipped
  // and logged.
  void SpawnForReplay(const std::vector<int32_t>& ids);

  const std::vector<int32_t>& Ids() const { return _ids; }
  int TemplateCount() const { return static_cast<int>(_templates.size()); }
  int Amount() const { return _amount; }

  std::vector<int32_t> _ids;
  engine::Vec2 _zone{1, 1};
  std::vector<nlohmann::json> _templates;
  float _minStartSpeed = 0;
  float _maxStartSpeed = 10;
  int _amount = 10;
  float _minDelay = 0;
  float _maxDelay = 1;

 private:
  engine::Routine Drop();
  // Makes the object of template `index` at a world point and rotation, named "spawned<k>",
  // under the dropper; nullptr (logged) when the template cannot be made.
  engine::GameObject* Make(int index, int k, engine::Vec2 at, float degrees);
};
