#pragma once
// The component of the first scene: fills the template name lists, shows the logo, sets up the
// data hub, loads the saved replays' run records and the custom levels, then moves to the menu.
// It runs again after a restore from backup; the hub's one-time set-up does not.
#include "engine/component.h"
#include "engine/routine.h"

namespace ui {
class Graphic;
}

class FirstScene : public engine::Component {
 public:
  engine::Handle<ui::Graphic> _logo;
  float _logoShowDelay = 0.5f;
  float _logoShowTime = 1.0f;
  float _logoStandTime = 1.0f;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void start() override;

  // Fills GameData's level, doll and vehicle names from the resource folders (vehicles without
  // the "None" ones), each list emptied first.
  static void FillNameLists(engine::Engine& engine);
  // The guarded loading step: run records of saved replays, then the custom levels.
  static void LoadStoredRecords();

 private:
  engine::Routine Run();
};
