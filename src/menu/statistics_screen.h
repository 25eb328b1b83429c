#pragma once
// The player's lifetime statistics: one row per statistic in enum order, its localised name and
// its stored count, made once when the screen first starts from a row template whose first child
// is the value text (the template itself stays hidden in place). The menu scene is loaded afresh
// after every run, which rebuilds the rows.
//
// Template fields: "statItem" (path to the row template), and the screen's own ("showBack").
#include <vector>

#include "engine/handle.h"
#include "frontend/base_menu_screen.h"

namespace ui {
class Text;
}

class StatisticsScreen : public BaseMenuScreen {
 public:
  engine::Handle<ui::Text> _statItem;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;

  // The rows made, in enum order.
  const std::vector<engine::Handle<ui::Text>>& Rows() const { return rows_; }

 private:
  std::vector<engine::Handle<ui::Text>> rows_;
};
