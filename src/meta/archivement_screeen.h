#pragma once
// The achievements screen of the menu: one row per kind (dismounts, score, broken bones, torn-off
// parts, air time, flips, broken vehicle parts). Each time it is shown the list scrolls to the
// top and every row is refreshed from the stored counters; a claim on a row runs the kind's
// reset (achievement_ladders.h). The back button hides the screen and the menu's dimmed popup
// background.
//
// Made from "UI/ArchivementScreen"; the ladders and row texts come from "Config/Achievements".
// Template fields (paths below the screen's root): "backButton", "rectListArchive" (the scrolled
// content, which holds the rows), "rows" (list of the seven row paths, in row order).
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "meta/achievement_ladders.h"

namespace ui {
class Button;
class RectTransform;
}  // namespace ui
class ArchievementRow;

class ArchivementScreeen : public engine::Component {
 public:
  engine::Handle<ui::Button> _backButton;
  engine::Handle<ui::RectTransform> _rectListArchive;
  std::vector<engine::Handle<ArchievementRow>> listArchivement;
  achievements::Ladders ladders;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDestroy() override;

  // Row `row` from the stored state (the kinds' DismountArchiveCheck ... BreakVehicleArchiveCheck).
  void ArchiveCheck(int row);
  // After a claim on row `row` of tier `current_archive` (DisMountArchiveReset ... BreakVehicleReset).
  void ArchiveReset(int row, int current_archive);

 private:
  void RefreshAll();
  void Back();
  uint64_t backListener_ = 0;
  std::vector<uint64_t> claimListeners_;
};
