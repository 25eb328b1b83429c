/*
 * Fills one cell of the saved-replay list, passes taps to its panel and runs the delete dialog.
 * load reads the template paths and leaves the lookups to a later step; awake hooks the buttons
 * found there, and Init supplies the owner, name and record. The callbacks hold handles, so a tap
 * or an answer that comes after the cell is gone does nothing. Meanwhile update hides the content
 * of cells scrolled out of view.
 */
#include "replay/replay_scroll_element.h"

#include "core/app.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "frontend/message_box.h"
#include "core/sl.h"
#include "replay/replay_manager.h"
#include "replay/replay_select_panel.h"
#include "ui/button.h"
#include "engine/template_refs.h"
#include "ui/rect_transform.h"
#include "ui/text.h"

void ReplayScrollElement::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::Component::load(fields, ctx);
  auto path = [&](const char* key) { return fields.is_object() ? fields.value(key, std::string()) : std::string(); };
  std::string button = path("button"), name = path("nameText"), desc = path("descText"), remove = path("removeButton"),
              content = path("content");
  // The paths are captured by value because load's locals are gone if this step runs after it
  // returns.
  ctx.later([this, &ctx, button, name, desc, remove, content] {
    engine::GameObject& self = gameObject();
    // An empty path gives the cell itself, which is meant for the tap button only. The other
    // lookups test their path first, so they never pick up a component of the cell instead.
    auto find = [&](const std::string& p) { return p.empty() ? &self : engine::refs::Find(ctx, p, &self); };
    if (engine::GameObject* g = find(button)) Button = g->getComponent<ui::Button>();
    if (engine::GameObject* g = find(name); g && !name.empty()) _nameText = g->getComponent<ui::Text>();
    if (engine::GameObject* g = find(desc); g && !desc.empty()) _descText = g->getComponent<ui::Text>();
    if (engine::GameObject* g = find(remove); g && !remove.empty()) _removeButton = g->getComponent<ui::Button>();
    if (!content.empty()) _content = find(content);
  });
}

void ReplayScrollElement::awake() {
  _rectTransform = ui::rectOf(gameObject());
  engine::Handle<ReplayScrollElement> self(this);
  // The owner is looked up at tap time, so Init may set it after this runs.
  if (ui::Button* b = Button.get()) _clickId = b->onClick.add([self] {
      if (ReplayScrollElement* cell = self.get())
        if (ReplaySelectPanel* owner = cell->Owner.get()) owner->PerformElementClick(*cell);
    });
  if (ui::Button* b = _removeButton.get()) _removeId = b->onClick.add([self] {
      if (ReplayScrollElement* cell = self.get()) cell->AskDelete();
    });
}

void ReplayScrollElement::onDestroy() {
  if (ui::Button* b = Button.get()) b->onClick.remove(_clickId);
  if (ui::Button* b = _removeButton.get()) b->onClick.remove(_removeId);
}

std::string ReplayScrollElement::Describe(const DismountData& data) {
  std::string text = Sl::GetValue("Level") + ": " + Sl::GetValue(data.LevelName) + "\n";
  if (!data.VehicleName.empty()) text += Sl::GetValue("Vehicle") + ": " + Sl::GetValue(data.VehicleName) + "\n";
  text += Sl::GetValue("Score") + ": " + std::to_string(data.Score);
  return text;
}

void ReplayScrollElement::Init(ReplaySelectPanel* owner, const std::string& replayName, const DismountData& data) {
  ReplayData = data;
  Owner = owner;
  ReplayName = replayName;
  if (ui::Text* t = _nameText.get()) t->setText(replayName);
  if (ui::Text* t = _descText.get()) t->setText(Describe(data));
}

void ReplayScrollElement::AskDelete() {
  engine::Handle<ReplayScrollElement> self(this);
  MessageBox::Show(Sl::Format(Sl::GetValue("ReplayDeleteDialog"), ReplayName),
                   MessageBoxConfig().SetCancelButton(true).SetOkAction([self](const std::string&) {
                     ReplayScrollElement* cell = self.get();
                     if (!cell) return;
                     const std::string name = cell->ReplayName;
                     ReplaySystem::ReplayManager::DeleteReplay(name);
                     // Files that are still there would bring the replay back at the next start.
                     if (ReplaySystem::ReplayManager::CheckReplayExist(name)) {
                       engine::log::error("Replay {} could not be deleted; it stays in the list", name);
                       return;
                     }
                     // The cell is needed to reach its owner, so its object is destroyed last,
                     // after the entry and the panel's handle have gone.
                     App::ReplaysData().erase(name);
                     if (ReplaySelectPanel* owner = cell->Owner.get()) owner->Forget(*cell);
                     cell->engine().destroy(&cell->gameObject());
                   }));
}

void ReplayScrollElement::update() {
  ui::RectTransform* rt = _rectTransform.get();
  engine::GameObject* content = _content.get();
  // Content that is the cell itself is left alone, or this check would switch off the object it
  // runs on.
  if (!rt || !content || content == &gameObject()) return;
  render::Rect r = rt->rect();
  engine::Vec2 left = rt->localToScreen({r.x, r.y + r.h / 2}), right = rt->localToScreen({r.x + r.w, r.y + r.h / 2});
  float w = right.x - left.x;
  float x = (left.x + right.x) / 2;
  float screen = static_cast<float>(engine().screenWidth());
  // A cell 200 wide on a screen 1000 wide gets a margin of about 120: it hides once its centre is
  // at -120 or less, or beyond 1120. Half a width already puts it out of sight; the other tenth is
  // slack.
  float margin = replay_list_tuning::kCullWidths * w;
  if (content->activeSelf()) {
    if (x <= -margin || x > screen + margin) content->setActive(false);
  } else if (x > -margin && x <= screen + margin) {
    content->setActive(true);
  }
}
