#pragma once
// LevelItemIcon: one palette icon, on a button. With a picture it shows the item's localised
// name in upper case and raises OnClicked with the item's template name when tapped; without one
// it stays blank and inert. Template fields: "nameText", "image" (paths below the root).
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/signal.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

class LevelItemIcon : public engine::Component {
 public:
  engine::Signal<const std::string&> OnClicked;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void onDestroy() override { OnClicked.clear(); }
  // `spriteName` is the item's template name; `sprite` the picture's resource name, empty when
  // the icon has no picture.
  void SetItemIcon(const std::string& spriteName, const std::string& sprite);
  const std::string& Name() const { return _name; }

 private:
  std::string _name;
  engine::Handle<ui::Text> _nameText;
  engine::Handle<ui::Image> _image;
  bool _wired = false;
};
