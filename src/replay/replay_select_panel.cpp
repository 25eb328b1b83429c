/*
 * Keeps one cell per saved replay and shows a hint when there are none. Init rebuilds the cells
 * from App::ReplaysData, each cell reports taps back through ElementClick, and a deleted cell
 * takes itself out through Forget. The panel holds handles, so a cell destroyed elsewhere reads as
 * empty.
 */
#include "replay/replay_select_panel.h"

#include "core/app.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "replay/replay_scroll_element.h"
#include "engine/template_refs.h"

void ReplaySelectPanel::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::Component::load(fields, ctx);
  engine::read(fields, "elementTemplate", _elementTemplate);
  std::string content, emptyHint;
  engine::read(fields, "content", content);
  engine::read(fields, "emptyHint", emptyHint);
  ctx.later([this, &ctx, content, emptyHint] {
    if (!content.empty()) _content = engine::refs::Find(ctx, content, &gameObject());
    if (!emptyHint.empty()) _emptyHint = engine::refs::Find(ctx, emptyHint, &gameObject());
  });
}

void ReplaySelectPanel::Init() {
  for (auto& cell : _elements)
    if (ReplayScrollElement* c = cell.get()) engine().destroy(&c->gameObject());
  _elements.clear();
  // Without a content object the cells go directly under the panel.
  engine::GameObject* parent = _content ? _content.get() : &gameObject();
  for (const auto& [name, record] : App::ReplaysData()) {
    engine::GameObject* g = engine().instantiate(_elementTemplate, parent);
    ReplayScrollElement* cell = g ? g->getComponent<ReplayScrollElement>() : nullptr;
    if (!cell) {
      engine::log::error("The replay list's cell template \"{}\" makes no cell; the list stays empty", _elementTemplate);
      // An instance without the cell component would stay in the list as a stray object, so it is
      // removed.
      if (g) engine().destroy(g);
      return;  // no "no replays yet" hint: there are replays, only their cells cannot be made
    }
    g->transform().setLocalScale({1, 1, 1});
    _elements.emplace_back(cell);
    cell->Init(this, name, record);
  }
  ShowEmptyHint();
}

void ReplaySelectPanel::Forget(ReplayScrollElement& element) {
  // Handles whose cell is already gone are dropped too, since one left behind would keep the empty
  // hint hidden.
  std::erase_if(_elements, [&](const auto& h) { return !h || h.get() == &element; });
  ShowEmptyHint();
}

void ReplaySelectPanel::ShowEmptyHint() {
  if (engine::GameObject* hint = _emptyHint.get()) hint->setActive(_elements.empty());
}

std::vector<ReplayScrollElement*> ReplaySelectPanel::Elements() const {
  // The pointers are good only while the cells live; Init destroys them all.
  std::vector<ReplayScrollElement*> out;
  for (auto& h : _elements)
    if (h) out.push_back(h.get());
  return out;
}
