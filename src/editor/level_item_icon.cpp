/*
 * Fills one palette button with an item's name and picture, and passes its taps on as that item's
 * template name.
 */
#include "editor/level_item_icon.h"

#include <nlohmann/json.hpp>

#include "engine/game_object.h"
#include "core/sl.h"
#include "engine/template_refs.h"
#include "text/upper_case.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

void LevelItemIcon::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::refs::ResolveComponent(f, "nameText", ctx, _nameText);
  engine::refs::ResolveComponent(f, "image", ctx, _image);
}

void LevelItemIcon::SetItemIcon(const std::string& spriteName, const std::string& sprite) {
  if (sprite.empty()) return;
  _name = spriteName;
  if (ui::Text* t = _nameText.get()) t->text = text::toUpper(Sl::GetValue(spriteName));
  if (ui::Image* i = _image.get()) i->sprite = sprite;
  // The listener reads _name at the moment of the tap, so refilling the icon needs no new one; a
  // second listener would emit OnClicked twice per tap.
  if (_wired) return;
  if (auto* button = gameObject().getComponent<ui::Button>()) {
    _wired = true;
    button->onClick.add([this] { OnClicked.emit(_name); });
  }
}
