// Component types of the menu scene itself: its controller and the attract loop.
#include "engine/engine.h"

void RegisterMenuSceneComponents(engine::Engine& engine) {
  auto& reg = engine.components();
  (void)reg;
}
