// Component types of the level select, statistics and customization screens.
#include "engine/engine.h"
#include "menu/customization_screen.h"
#include "menu/level_scroll_element.h"
#include "menu/level_select_panel.h"
#include "menu/levels_screen.h"
#include "menu/statistics_screen.h"

// Adds the five component types, each under a name equal to its class name. The registry is taken
// by reference from the engine passed in, so the entries land in that engine.
void RegisterLevelSelectComponents(engine::Engine& engine) {
  auto& reg = engine.components();
  reg.add<LevelsScreen>("LevelsScreen");
  reg.add<LevelSelectPanel>("LevelSelectPanel");
  reg.add<LevelScrollElement>("LevelScrollElement");
  reg.add<StatisticsScreen>("StatisticsScreen");
  reg.add<CustomizationScreen>("CustomizationScreen");
}
