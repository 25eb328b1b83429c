// Component types of the selection windows and the results screen.
#include "engine/engine.h"
#include "screens/end_screen.h"
#include "screens/free_coins_window.h"
#include "screens/scroll_element.h"
#include "screens/selection_window.h"

void RegisterWindowsComponents(engine::Engine& engine) {
  auto& reg = engine.components();
  reg.add<ScrollElement>("ScrollElement");
  reg.add<Window>("Window");
  reg.add<EndScreen>("EndScreen");
  reg.add<FreeCoinsWindow>("FreeCoinsWindow");
}
