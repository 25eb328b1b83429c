#pragma once
// Scatters the parallax backdrop of a level when created: `_count` elements made from the
// element template, each with a random strength in [_min, _max]. The stronger an element, the
// deeper it sits (z + strength x _zCoeff), the closer to the generator's corner it is placed
// (the zone shrinks toward _zoneCoeff of its size), the smaller it is drawn and the closer its
// colour is to the background colour. Each element's sprite is the backdrop set,
// "ParallaxElementsRuvo/<n>": the player's choice, or the look of the level the generator sits
// in while the player has not chosen (App::ParallaxElementFor); the colour likewise.
//
// Template fields: "element" (template name, e.g. "Effects/ParallaxElement"), "zone" ([x, y]),
// "zoneCoeff", "zCoeff", "min", "max", "count".
#include <string>

#include "engine/component.h"
#include "engine/math.h"

class ParallaxBackGenerator : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;

 private:
  // Makes one element; false when the template cannot be made.
  bool Spawn(const std::string& sprite, const engine::Color* background);

  std::string _element;
  engine::Vec3 _zone{10, 10, 0};
  float _zoneCoeff = 0.2f;
  float _zCoeff = 10;
  float _min = 0.5f;
  float _max = 0.9f;
  int _count = 100;
};
