// Component types of the selection windows and the results screen.
#include "engine/engine.h"
#include "frontend/end_screen.h"
#include "frontend/free_coins_window.h"
#include "frontend/scroll_element.h"
#include "frontend/selection_window.h"

void RegisterWindowsComponents(engine::Engine& engine) {
  auto& reg = engine.components();
  reg.add<ScrollElement>("ScrollElement");
  reg.add<Window>("Window");
  reg.add<EndScreen>("EndScreen");
  reg.add<FreeCoinsWindow>("FreeCoinsWindow");
}
