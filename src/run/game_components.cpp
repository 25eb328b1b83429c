// Component types of the run: the run controller, the spells and their popup, the power bar, the slow-motion trigger and the
// level object with its prop slots and droppers.
#include "engine/engine.h"
#include "run/game.h"
#include "run/popup_info_tool.h"
#include "run/power_bar.h"
#include "run/tools.h"
#include "gameplay/slow_motion_zone.h"
#include "hazards/level.h"
#include "hazards/prop_placeholder.h"
#include "hazards/spawner.h"

void RegisterRunComponents(engine::Engine& engine) {
  auto& reg = engine.components();
  reg.add<Game>("Game");
  reg.add<PowerBar>("PowerBar");
  reg.add<Slow>("Slow");
  reg.add<Level>("Level");
  reg.add<PropPlaceholder>("PropPlaceholder");
  reg.add<Spawner>("Spawner");
  reg.add<Tools>("Tools");
  reg.add<PopupInfoTool>("PopupInfoTool");
}
