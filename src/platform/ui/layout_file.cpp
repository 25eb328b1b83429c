/*
 * Instantiates a template and, if that worked and a UiSystem exists, runs a layout pass before
 * returning.
 */
#include "ui/layout_file.h"

#include "engine/engine.h"
#include "ui/ui_system.h"

namespace ui {

engine::GameObject* loadLayout(engine::Engine& engine, std::string_view name, engine::GameObject* parent) {
  engine::GameObject* g = engine.instantiate(name, parent);
  if (g)
    if (UiSystem* ui = UiSystem::of(engine)) ui->layout();
  return g;
}

}  // namespace ui
