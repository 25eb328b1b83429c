// Component types of the front end.
#include "engine/engine.h"
#include "frontend/frontend_widgets.h"
#include "core/loading.h"

void RegisterFrontendComponents(engine::Engine& engine) {
  auto& reg = engine.components();
  reg.add<Loading>("Loading");
  RegisterFrontendWidgets(reg);
}
