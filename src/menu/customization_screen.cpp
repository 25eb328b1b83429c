/*
 * Connects three pickers to the player's stored backdrop choices and to the previews. load() keeps
 * the paths and resolves the screen's own parts later; start() finds the menu's camera and level,
 * fills the pickers and then attaches the handlers. From then on a pick updates the selection in
 * App::UserData() and redraws what depends on it, and SaveChoices() writes the selections to the
 * store. Pickers count from 1 and selections from 0, so each crossing adds or takes off 1.
 */
#include "menu/customization_screen.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/app.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/template_refs.h"
#include "frontend/list_field.h"
#include "hazards/level.h"
#include "prefs/process_store.h"
#include "prefs/store.h"
#include "render/camera.h"
#include "ui/image.h"

namespace {

// The table's colour at a 0-based pick; white (logged once) outside the table.
engine::Color colourAt(const App::ColorTable& table, int index, const char* what) {
  if (index >= 0 && index < static_cast<int>(table.size())) return table[static_cast<size_t>(index)];
  // The key contains `what`, so the background and the ground each get their own single warning.
  engine::log::warnOnce(std::string("customization-range-") + what,
                        fmt::format("Customization: {} {} is outside its table", what, index));
  return engine::Color::white();
}

}  // namespace

void CustomizationScreen::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  BaseMenuScreen::load(f, ctx);
  auto path = [&](const char* key) { return engine::get<std::string>(f, key, ""); };
  cameraPath_ = path("camera");
  levelPath_ = path("level");
  std::string back = path("backGround"), ground = path("ground"), parallax = path("parallax"), backField = path("backGroundField"),
              groundField = path("groundField"), elementField = path("elementField");
  // Runs after load() has returned, so the path strings are captured by value. ctx is captured by
  // reference and must still be alive then.
  ctx.later([=, this, &ctx] {
    const engine::GameObject* self = &gameObject();
    const char* owner = "Customization screen";
    engine::refs::Into(ctx, owner, back, _backGround, self);
    engine::refs::Into(ctx, owner, ground, _ground, self);
    _parallax = engine::refs::Find(ctx, parallax, self);
    engine::refs::Into(ctx, owner, backField, _backGroundField, self);
    engine::refs::Into(ctx, owner, groundField, _groundField, self);
    engine::refs::Into(ctx, owner, elementField, _elementField, self);
  });
}

int CustomizationScreen::ParallaxCount() {
  std::string folder = customization_tuning::kParallaxFolder;
  // The constant ends in a slash because drawParallax() appends a number to it; the listing gets
  // the folder name without it.
  folder.pop_back();
  return static_cast<int>(engine::Engine::current().resources().list(folder, ".png").size());
}

void CustomizationScreen::start() {
  // The menu's camera and level preview, which the picks recolour.
  engine::Engine& e = engine();
  if (engine::GameObject* g = cameraPath_.empty() ? nullptr : e.find(cameraPath_)) _camera = g->getComponent<render::Camera>();
  // Also reached when the path names an object that has no camera.
  if (!_camera) _camera = e.findComponent<render::Camera>();
  if (engine::GameObject* g = levelPath_.empty() ? nullptr : e.find(levelPath_)) _level = g;
  if (!_level)
    if (Level* level = e.findComponent<Level>()) _level = &level->gameObject();

  UserData& user = App::UserData();
  ListField* back = _backGroundField.get();
  ListField* ground = _groundField.get();
  ListField* element = _elementField.get();
  // Ranges, then values, then previews; the handlers come last so the set-up stores nothing.
  if (back) {
    back->SetMinValue(1);
    back->SetMaxValue(static_cast<int>(App::BackGroundColors().size()));
    // A stored selection of 0 shows as 1, and the last entry of a table of n colours shows as n.
    back->SetValue(user.BackGroundColor().Value() + 1);
  }
  if (ground) {
    ground->SetMinValue(1);
    ground->SetMaxValue(static_cast<int>(App::GroundColors().size()));
    ground->SetValue(user.GroundColor().Value() + 1);
  }
  if (element) {
    element->SetMinValue(1);
    // With no sprites in the folder the range is still 1 to 1 rather than ending below its
    // minimum.
    element->SetMaxValue(std::max(1, ParallaxCount()));
    element->SetValue(user.ParallaxElement().Value() + 1);
  }
  if (ui::Image* img = _backGround.get(); img && back)
    img->color = colourAt(App::BackGroundColors(), back->Value() - 1, "background");
  if (ui::Image* img = _ground.get(); img && ground) img->color = colourAt(App::GroundColors(), ground->Value() - 1, "ground");
  drawParallax();

  // The handlers hold a handle instead of `this`, so a pick that arrives after the screen is gone
  // does nothing.
  engine::Handle<CustomizationScreen> self(this);
  if (back) back->ValueChanged.add([self](int v) {
      CustomizationScreen* s = self.get();
      if (!s) return;
      if (ui::Image* img = s->_backGround.get()) img->color = colourAt(App::BackGroundColors(), v - 1, "background");
      // The parallax tint is worked out from the preview image's colour, so this has to follow the
      // line that sets it.
      s->drawParallax();
      App::UserData().BackGroundColor().Set(v - 1);
      s->recolourMenu();
    });
  if (ground) ground->ValueChanged.add([self](int v) {
      CustomizationScreen* s = self.get();
      if (!s) return;
      if (ui::Image* img = s->_ground.get()) img->color = colourAt(App::GroundColors(), v - 1, "ground");
      App::UserData().GroundColor().Set(v - 1);
      s->recolourMenu();
    });
  if (element) element->ValueChanged.add([self](int v) {
      CustomizationScreen* s = self.get();
      if (!s) return;
      // Set before drawing, because drawParallax() reads the selection back to choose the sprite.
      App::UserData().ParallaxElement().Set(v - 1);
      s->drawParallax();
    });
  started_ = true;
}

void CustomizationScreen::recolourMenu() {
  App::SetLevelColors(_camera.get(), _level.get());
}

void CustomizationScreen::drawParallax() {
  engine::GameObject* parent = _parallax.get();
  ui::Image* back = _backGround.get();
  // The tint comes from the background preview, so without that image the parallax isn't drawn
  // either.
  if (!parent || !back) return;
  // The parent's own image first, then those below it in order.
  std::vector<ui::Image*> images = parent->getComponentsInChildren<ui::Image>(true);
  const engine::Color c = back->color;
  const std::string sprite = customization_tuning::kParallaxFolder + std::to_string(App::UserData().ParallaxElement().Value());
  for (size_t i = 0; i < images.size(); ++i) {
    // Image 0 gets t = 0.5 and k = 0.75, image 1 gets 0.75 and 0.875, and from image 2 on both are
    // 1, the plain background colour.
    const float t = engine::clamp01(static_cast<float>(i + 2) * 0.25f);
    // Half the background colour, brightened back towards it by t.
    const float k = 0.5f + 0.5f * t;
    images[i]->color = {c.r * k, c.g * k, c.b * k, 1};
    // All the images show the same sprite, named by the 0-based selection, and differ only in
    // tint.
    images[i]->sprite = sprite;
  }
}

void CustomizationScreen::SaveChoices() {
  UserData& user = App::UserData();
  prefs::Store::Batch batch(prefs::store());
  // A part never picked stays unstored, so each level keeps showing its own look for it.
  for (PlayerPrefInt* choice : {&user.BackGroundColor(), &user.GroundColor(), &user.ParallaxElement()})
    if (choice->IsChosen()) choice->Save();
  if (!batch.commit()) engine::log::warn("Customization: the backdrop choices could not be stored");
}

void CustomizationScreen::Hide(float time) {
  // The choices are saved before the base class starts hiding the screen.
  SaveChoices();
  BaseMenuScreen::Hide(time);
}

void CustomizationScreen::onApplicationPause(bool paused) {
  // started_ is set at the end of start(), so a pause or quit before that stores nothing.
  if (paused && started_) SaveChoices();
}

void CustomizationScreen::onApplicationQuit() {
  if (started_) SaveChoices();
}
