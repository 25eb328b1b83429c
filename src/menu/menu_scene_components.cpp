// Component types of the menu scene itself: its controller and the attract loop.
#include "engine/engine.h"
#include "menu/main_menu.h"

void RegisterMenuSceneComponents(engine::Engine& engine) {
  auto& reg = engine.components();
  reg.add<MainMenu>("MainMenu");
}
