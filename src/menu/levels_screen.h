#pragma once
// The menu's level list screen.
#include "engine/handle.h"
#include "frontend/base_menu_screen.h"

class LevelsScreen : public BaseMenuScreen {
 public:
  static inline engine::Handle<LevelsScreen> instance;
};
