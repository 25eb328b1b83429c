#include "editor/editor_menu_button.h"

#include "core/game_data.h"
#include "editor/custom_levels_screen.h"
#include "engine/game_object.h"
#include "frontend/menu_screens_manager.h"
#include "ui/button.h"

void EditorMenuButton::awake() {
  if (auto* button = gameObject().getComponent<ui::Button>()) button->onClick.add([] { ShowList(); });
}

void EditorMenuButton::start() {
  if (GameData::mode == GameMode::Editor) ShowList();
}

void EditorMenuButton::ShowList() {
  GameData::mode = GameMode::Editor;
  MenuScreensManager* screens = MenuScreensManager::Instanse.get();
  if (!screens) return;
  // The plain first screen stands for the main hub, so the back button has a way home.
  if (!screens->Current()) screens->ShowScreen(typeid(BaseMenuScreen));
  screens->Show<CustomLevelsScreen>();
}
