#pragma once
// The saved-replay list: one cell per entry of App::ReplaysData, in the map's order (oldest
// first), made from the cell template under the list's content. Template fields: "content" (path
// to the content rectangle), "elementTemplate" (the cell template, e.g. "UI/ReplayCell"),
// "emptyHint" (an object shown while the list has no cell).
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "ui/signal.h"

class ReplayScrollElement;

class ReplaySelectPanel : public engine::Component {
 public:
  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void onDestroy() override { ElementClick.clear(); }

  // Builds the cells afresh (the old ones go).
  void Init();
  void PerformElementClick(ReplayScrollElement& element) { ElementClick.emit(element); }
  // A deleted cell leaves the list.
  void Forget(ReplayScrollElement& element);
  std::vector<ReplayScrollElement*> Elements() const;

  ui::Signal<ReplayScrollElement&> ElementClick;
  std::vector<engine::Handle<ReplayScrollElement>> _elements;
  std::string _elementTemplate = "UI/ReplayCell";
  engine::Handle<engine::GameObject> _content;
  engine::Handle<engine::GameObject> _emptyHint;

 private:
  void ShowEmptyHint();
};
