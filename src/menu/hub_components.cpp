// Component types of the menu's hub screen.
#include "engine/engine.h"
#include "menu/main_screen.h"

void RegisterHubComponents(engine::Engine& engine) {
  auto& reg = engine.components();
  reg.add<MainScreen>("MainScreen");
}
