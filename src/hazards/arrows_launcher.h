#pragma once
// ArrowsLauncher: a trigger zone holding a volley of arrows, made on its first frame and named
// "arrow1".."arrowN" so that a replay of the same level finds them. The first limb that enters
// fires the volley once, one arrow every `_arrowsDelay` seconds.
//
// Template fields: "arrowTemplate" (template name, e.g. "Hazards/Arrow"), "arrowsCount",
// "arrowsAngle", "spawnZone" [w, h], "widthSpawn", "heightSpawn", "arrowsDelay".
#include <string>
#include <vector>
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

class Arrow;

class ArrowsLauncher : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void onTriggerEnter(const engine::TriggerContact& contact) override;

  bool Fired() const { return _fired; }
  const std::vector<engine::Handle<Arrow>>& Arrows() const { return _arrows; }

  std::string _arrowTemplate;
  int _arrowsCount = 0;
  float _arrowsAngle = 0;
  engine::Vec2 _spawnZone{10, 10};
  bool _widthSpawn = true;
  bool _heightSpawn = true;
  float _arrowsDelay = 0;

 private:
  engine::Routine Volley();
  std::vector<engine::Handle<Arrow>> _arrows;
  bool _fired = false;
};
