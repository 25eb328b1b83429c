#pragma once
// CustomLevelScrollElement: one cell of the custom-level list: the level's thumbnail and name, an
// edit button (opens the level in the editor) and a delete button (after a confirmation). A cell
// of an invalid level shows its marker and cannot be played. Off screen, its content is hidden.
//
// Template fields besides the cell's own (scroll_element.h), paths below the root: "content",
// "editButton", "deleteButton", "invalid".
#include <memory>

#include "screens/scroll_element.h"

class CustomLevel;

namespace custom_level_cell_tuning {
constexpr float kCullMargin = 0.6f;  // widths beyond the screen's edges before a cell is hidden
}

class CustomLevelScrollElement : public ScrollElement {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void update() override;

  void Init(IClickPerformable* owner, std::shared_ptr<CustomLevel> level);
  void Delete();
  const std::shared_ptr<CustomLevel>& Level() const { return _level; }
  bool ShowsThumbnail() const;

 private:
  std::shared_ptr<CustomLevel> _level;
  engine::Handle<engine::GameObject> _content;
  engine::Handle<ui::Button> _editButton;
  engine::Handle<ui::Button> _deleteButton;
  engine::Handle<engine::GameObject> _invalid;
};
