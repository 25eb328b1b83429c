#pragma once
// The backdrop choices: the background colour, the ground colour and the parallax element of
// the levels, each on a previous / next picker showing 1-based values over 0-based stored
// selections. Previews on the screen and the menu's level preview follow every pick at once;
// the picks are held in memory and stored when the screen hides, and also when the app pauses
// or quits while the screen is open.
//
// Template fields (paths below the screen's root): "backGround", "ground" (Images), "parallax"
// (the parent of the parallax preview images), "backGroundField", "groundField", "elementField"
// (ListFields); "camera" and "level" (scene paths of the menu's camera and level preview;
// default the scene's first camera and first level).
#include <string>

#include "engine/handle.h"
#include "frontend/base_menu_screen.h"

class ListField;
namespace render {
class Camera;
}
namespace ui {
class Image;
}

namespace customization_tuning {
constexpr const char* kParallaxFolder = "ParallaxElementsRuvo/";
}

class CustomizationScreen : public BaseMenuScreen {
 public:
  engine::Handle<ui::Image> _backGround;
  engine::Handle<ui::Image> _ground;
  engine::Handle<engine::GameObject> _parallax;
  engine::Handle<ListField> _backGroundField;
  engine::Handle<ListField> _groundField;
  engine::Handle<ListField> _elementField;
  engine::Handle<render::Camera> _camera;
  engine::Handle<engine::GameObject> _level;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

  // Stores the choices, then hides.
  void Hide(float time) override;

  // Stores the three selections in one write.
  static void SaveChoices();
  // The number of parallax sprites in the resources.
  static int ParallaxCount();

 private:
  void drawParallax();
  void recolourMenu();
  std::string cameraPath_, levelPath_;
  bool started_ = false;
};
