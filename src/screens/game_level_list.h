#pragma once
// A plain list of the built-in levels for the menu, standing in until the level select exists:
// one button per level of the catalogue, cheapest first. An owned level starts a run on it (mode
// Normal); a locked one shows its price and cannot be pressed.
//
// Template fields: "content" (path below the template's root of the object the buttons go under),
// "button" (the object tree of one button: a Button, with its caption the first Text below it).
// Each button is named after its level.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"

class GameLevelList : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;

  // Starts a run on the level (what a button does).
  static void Play(const std::string& levelName);

 private:
  engine::Handle<engine::GameObject> _content;
  nlohmann::json _button;
};
