// Component types of the level editor and its custom-level lists, and the custom-level rebuild
// the game scene calls.
#include "editor/camera_scroll_and_zoom.h"
#include "editor/camera_scroll_zone_collider.h"
#include "editor/camera_scroll_zone_ui.h"
#include "records/custom_level.h"
#include "editor/custom_level_scroll_element.h"
#include "editor/custom_level_select_panel.h"
#include "editor/custom_levels_screen.h"
#include "editor/level_editor.h"
#include "editor/level_editor_item_panel.h"
#include "editor/level_editor_item_properties_panel.h"
#include "editor/level_editor_options_panel.h"
#include "editor/level_item.h"
#include "editor/level_item_icon.h"
#include "editor/selected_item_panel.h"
#include "engine/engine.h"
#include "frontend/base_menu_screen.h"
#include "gameplay/game_links.h"
#include "hazards/level.h"

// Binds each component type to a type name in the engine's registry. "LevelItem" is also the type
// that OrderOf in the level editor searches for in a template's component list, so a rename there
// has to be made in both places.
void RegisterEditorComponents(engine::Engine& engine) {
  auto& reg = engine.components();
  reg.add<LevelItem>("LevelItem");
  reg.add<CameraScrollAndZoom>("CameraScrollAndZoom");
  reg.add<CameraScrollZoneCollider>("CameraScrollZoneCollider");
  reg.add<CameraScrollZoneUI>("CameraScrollZoneUI");
  reg.add<SelectedItemPanel>("SelectedItemPanel");
  reg.add<LevelItemIcon>("LevelItemIcon");
  reg.add<LevelEditorItemPanel>("LevelEditorItemPanel");
  reg.add<LevelEditorItemPropertiesPanel>("LevelEditorItemPropertiesPanel");
  reg.add<LevelEditorOptionsPanel>("LevelEditorOptionsPanel");
  reg.add<LevelEditor>("LevelEditor");
  reg.add<CustomLevelScrollElement>("CustomLevelScrollElement");
  reg.add<CustomLevelSelectPanel>("CustomLevelSelectPanel");
  reg.add<CustomLevelsScreen>("CustomLevelsScreen");
  // Gives the game side a plain function for building a custom level, through which it needs to
  // know only Level and the floor object.
  game_links::SetCustomLevelLoader([](const CustomLevel& level, engine::GameObject& floor) -> Level* {
    // The raw pointer taken from the handle owns nothing: the Level is a component of the root
    // object that Load creates.
    return level.Load(floor).get();
  });
}
