#include "meta/pvp_button.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "frontend/my_button.h"

void PvPButton::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::Component::load(f, ctx);
  engine::read(f, "popup", _popupPath);
  engine::read(f, "background", _backgroundPath);
}

void PvPButton::start() {
  // Both live in another root of the scene, so they are looked up once the scene stands.
  popup = engine().find(_popupPath);
  background = engine().find(_backgroundPath);
  if (!popup) engine::log::warn("PvPButton: the scene has no popup at \"{}\"", _popupPath);
  if (MyButton* b = gameObject().getComponent<MyButton>()) b->AddOnClickListener([this] { Open(); });
}

void PvPButton::Open() {
  if (engine::GameObject* g = background.get()) g->setActive(true);
  if (engine::GameObject* g = popup.get()) g->setActive(true);
}
