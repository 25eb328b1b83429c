#pragma once
// One cell of the saved-replay list: the replay's name, a two- or three-line description (level,
// vehicle when there was one, score) and a delete button that asks first. A tap on the cell
// reports it to its panel. Off-screen cells hide their content (culled by x: hidden at or beyond
// 0.6 of the cell's width past either screen edge, shown again inside).
//
// Template fields (paths below the cell): "button", "nameText", "descText", "removeButton",
// "content".
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "records/dismount_data.h"

namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui
class ReplaySelectPanel;

namespace replay_list_tuning {
constexpr float kCullWidths = 0.6f;
}

class ReplayScrollElement : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void update() override;
  void onDestroy() override;

  void Init(ReplaySelectPanel* owner, const std::string& replayName, const DismountData& data);
  // The description lines for a run record.
  static std::string Describe(const DismountData& data);
  // Asks, then deletes the replay's files and entry and this cell.
  void AskDelete();

  engine::Handle<ui::Button> Button;
  std::string ReplayName;
  DismountData ReplayData;
  engine::Handle<ReplaySelectPanel> Owner;

  engine::Handle<ui::RectTransform> _rectTransform;
  engine::Handle<ui::Text> _nameText, _descText;
  engine::Handle<ui::Button> _removeButton;
  engine::Handle<engine::GameObject> _content;

 private:
  int _clickId = 0, _removeId = 0;
};
