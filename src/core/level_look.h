#pragma once
// A built-in level's own look: the entries of the data hub's colour tables (camera background,
// ground) and the parallax set ("ParallaxElementsRuvo/<n>") it is drawn with, so that courses
// differ from each other. Each entry counts only while the player has not chosen that part of the
// backdrop on the customization screen: the player's choice, once made, holds on every level
// (App::BackGroundColorFor and the others).
// Template fields (on the level's root): "backGround", "ground", "parallax" (0-based indices).
#include "engine/component.h"

class LevelLook : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;

  // The look on the object or the nearest one above it; nullptr when there is none.
  static const LevelLook* Of(engine::GameObject* object);

  int BackGround = 0;
  int Ground = 0;
  int Parallax = 0;
};
