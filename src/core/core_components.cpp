// Component types of the application core.
#include "core/first_scene.h"
#include "core/game_loader.h"
#include "core/level_look.h"
#include "core/prop.h"
#include "engine/engine.h"

void RegisterCoreComponents(engine::Engine& engine) {
  auto& reg = engine.components();
  reg.add<FirstScene>("FirstScene");
  reg.add<GameLoader>("GameLoader");
  reg.add<Prop>("Prop");
  reg.add<LevelLook>("LevelLook");
}
