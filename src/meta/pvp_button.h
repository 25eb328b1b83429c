#pragma once
// The menu's button to the simulated match: it opens the dimmed popup background and the
// matchmaking popup. Template fields: "popup", "background" (paths from the scene's roots).
#include <string>

#include "engine/component.h"
#include "engine/handle.h"

class MyButton;

class PvPButton : public engine::Component {
 public:
  engine::Handle<engine::GameObject> popup, background;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void Open();

 private:
  std::string _popupPath, _backgroundPath;
};
