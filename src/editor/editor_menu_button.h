#pragma once
// EditorMenuButton: the menu's way into the level editor, on a button: a tap switches the game
// to editor mode and shows the custom-level list through the screen manager. A menu opened in
// editor mode (back from the editor or from a run on a custom level) shows the list at once.
#include "engine/component.h"

class EditorMenuButton : public engine::Component {
 public:
  void awake() override;
  void start() override;

  static void ShowList();
};
