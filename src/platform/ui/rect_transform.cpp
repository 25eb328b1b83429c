/*
 * Turns anchors, pivot, offset and size into a place and a matrix, and keeps them in step with the
 * object's Transform. Sizes are worked out on demand by walking up the parents, while canvas and
 * screen conversions use the matrix stored by the last applyLayout. That method also records what
 * it wrote, so the next pass can tell whether the Transform or anchoredPosition was changed in
 * between. A parent has to be laid out before its children, because their matrices are built on
 * its own.
 */
#include "ui/rect_transform.h"

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "ui/canvas.h"
#include "ui/save_fields.h"

namespace ui {

using engine::GameObject;
using engine::Vec2;

namespace {

// Anchor presets for layout files: "anchor": "stretch", "top-left", ...
bool presetAnchors(std::string_view name, Vec2& min, Vec2& max) {
  struct Preset {
    std::string_view name;
    Vec2 min, max;
  };
  static constexpr Preset kPresets[] = {
      {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},   {"stretch", {0, 0}, {1, 1}},
      {"top", {0.5f, 1}, {0.5f, 1}},             {"bottom", {0.5f, 0}, {0.5f, 0}},
      {"left", {0, 0.5f}, {0, 0.5f}},            {"right", {1, 0.5f}, {1, 0.5f}},
      {"top-left", {0, 1}, {0, 1}},              {"top-right", {1, 1}, {1, 1}},
      {"bottom-left", {0, 0}, {0, 0}},           {"bottom-right", {1, 0}, {1, 0}},
      {"top-stretch", {0, 1}, {1, 1}},           {"bottom-stretch", {0, 0}, {1, 0}},
      {"left-stretch", {0, 0}, {0, 1}},          {"right-stretch", {1, 0}, {1, 1}},
      {"middle-stretch", {0, 0.5f}, {1, 0.5f}},  {"center-stretch", {0.5f, 0}, {0.5f, 1}},
  };
  for (auto& p : kPresets)
    if (p.name == name) {
      min = p.min;
      max = p.max;
      return true;
    }
  return false;
}

}  // namespace

void RectTransform::load(const nlohmann::json& f, engine::LoadContext&) {
  std::string preset;
  engine::read(f, "anchor", preset);
  // An unknown name writes to neither anchor.
  if (!preset.empty() && !presetAnchors(preset, anchorMin, anchorMax))
    engine::log::warn("Unknown anchor preset \"{}\" on {}; centre kept", preset, gameObject().name());
  // Read after the preset, so an explicit anchor overrides it, one end at a time if need be.
  engine::read(f, "anchorMin", anchorMin);
  engine::read(f, "anchorMax", anchorMax);
  engine::read(f, "pivot", pivot);
  // Both spellings fill the same field; if a file has both, the long name is read last and wins.
  // The same goes for the size.
  engine::read(f, "pos", anchoredPosition);
  engine::read(f, "anchoredPosition", anchoredPosition);
  engine::read(f, "size", sizeDelta);
  engine::read(f, "sizeDelta", sizeDelta);
}

void RectTransform::save(nlohmann::json& f, const SaveContext&) const {
  f["anchorMin"] = toJson(anchorMin);
  f["anchorMax"] = toJson(anchorMax);
  f["pivot"] = toJson(pivot);
  f["pos"] = toJson(anchoredPosition);
  f["size"] = toJson(sizeDelta);
}

Vec2 RectTransform::parentSize() const {
  // The nearest ancestor with a Canvas or a rectangle decides; plain objects in between are
  // skipped.
  for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
    if (auto* c = p->getComponent<Canvas>()) return c->size();
    if (auto* rt = rectOf(*p)) return rt->size();
  }
  return {};
}

Vec2 RectTransform::size() const {
  if (auto* c = gameObject().getComponent<Canvas>()) return c->size();
  Vec2 ps = parentSize();
  // Anchors 0 to 1 in a parent 400 wide with sizeDelta.x of -20 give 380; with equal anchors the
  // size is sizeDelta itself.
  return {(anchorMax.x - anchorMin.x) * ps.x + sizeDelta.x, (anchorMax.y - anchorMin.y) * ps.y + sizeDelta.y};
}

render::Rect RectTransform::rect() const {
  Vec2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::setSize(Vec2 s) {
  Vec2 ps = parentSize();
  sizeDelta = {s.x - (anchorMax.x - anchorMin.x) * ps.x, s.y - (anchorMax.y - anchorMin.y) * ps.y};
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  // The size must be taken while the old anchors still hold. anchoredPosition is not adjusted, so
  // the rectangle may move even though its size stays.
  Vec2 s = size();
  anchorMin = min;
  anchorMax = max;
  setSize(s);
}

void RectTransform::stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {};
  anchoredPosition = {};
}

Vec2 RectTransform::anchorReference(const render::Rect& pr) const {
  Vec2 amin{pr.x + anchorMin.x * pr.w, pr.y + anchorMin.y * pr.h};
  Vec2 amax{pr.x + anchorMax.x * pr.w, pr.y + anchorMax.y * pr.h};
  return {engine::lerp(amin.x, amax.x, pivot.x), engine::lerp(amin.y, amax.y, pivot.y)};
}

void RectTransform::applyLayout(const render::Rect& parentRect, const engine::Affine& parentMatrix, Canvas* canvas) {
  canvas_ = canvas;
  engine::Transform& t = transform();
  Vec2 ref = anchorReference(parentRect);
  Vec2 local = t.localPosition().xy();
  // Someone moved the object through its Transform since the last pass: keep that place, unless
  // anchoredPosition was also set since then (the later, explicit placement wins).
  bool anchoredSet = !(anchoredPosition == anchoredWritten_);
  // wrote_ keeps the first pass from taking the Transform's initial position for a move. With the
  // reference at {50, 0}, an object moved to {80, 0} ends up with an anchoredPosition of {30, 0}.
  if (wrote_ && !anchoredSet && !(local == written_) && engine::isFinite(local)) anchoredPosition = local - ref;
  if (!engine::isFinite(anchoredPosition)) {
    engine::log::warnOnce("ui-nan-pos", "An interface object had a non-finite position; reset to its anchor");
    anchoredPosition = {};
  }
  Vec2 pos = ref + anchoredPosition;
  if (!(local == pos)) t.setLocalPosition({pos, t.localPosition().z});
  written_ = pos;
  anchoredWritten_ = anchoredPosition;
  wrote_ = true;
  engine::Vec3 s = t.localScale();
  canvasMatrix_ = parentMatrix * engine::Affine::trs(pos, t.localAngle(), {s.x, s.y});
}

void RectTransform::setCanvasPosition(Vec2 p) {
  // Undo the parent's matrix: the pivot's place in the parent's frame, then the anchored offset.
  Vec2 local = p;
  GameObject* parent = gameObject().parent();
  RectTransform* prt = parent ? rectOf(*parent) : nullptr;
  if (prt) local = prt->canvasToLocal(p);
  Vec2 cur = transform().localPosition().xy();
  // The anchor reference is the same before and after the move, so adding the difference is enough
  // and it need not be computed here.
  anchoredPosition += local - cur;
  transform().setLocalPosition({local, transform().localPosition().z});
  // Recording both values marks the move as already in step, so a later move through the Transform
  // is still noticed. canvasMatrix_ keeps its old value until the next pass.
  written_ = local;
  anchoredWritten_ = anchoredPosition;
}

Canvas* RectTransform::canvas() const { return canvas_.get(); }

Vec2 RectTransform::localToScreen(Vec2 p) const {
  Canvas* c = canvas();
  Vec2 cp = localToCanvas(p);
  // Without a canvas, the canvas coordinates are returned unchanged.
  return c ? c->canvasToScreen(cp) : cp;
}

Vec2 RectTransform::screenToLocal(Vec2 px) const {
  Canvas* c = canvas();
  return canvasToLocal(c ? c->screenToCanvas(px) : px);
}

RectTransform* rectOf(const engine::GameObject& object) { return object.getComponent<RectTransform>(); }

}  // namespace ui
