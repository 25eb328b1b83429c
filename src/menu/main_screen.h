#pragma once
// The menu's hub: the first screen of the menu scene, from which every other screen opens.
#include "engine/handle.h"
#include "frontend/base_menu_screen.h"

class MainScreen : public BaseMenuScreen {
 public:
  static inline engine::Handle<MainScreen> instance;
};
