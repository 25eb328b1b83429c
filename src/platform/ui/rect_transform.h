#pragma once
// The rectangle of an interface object inside its parent's rectangle, in canvas units (y up, the
// canvas's bottom-left corner at 0, 0).
//
// anchorMin / anchorMax are fractions of the parent's rectangle; equal anchors pin a point,
// different ones stretch. The rectangle's size is (anchorMax - anchorMin) x parent size +
// sizeDelta; its pivot (a fraction of its own size) sits at anchoredPosition from the anchor
// point lerp(anchorMin, anchorMax, pivot). Scale and z rotation are the object's Transform's,
// applied about the pivot.
//
// The interface's layout pass (UiSystem) writes the pivot's place into Transform::localPosition
// every frame, so world positions of interface objects read as canvas positions. Code that moves
// an interface object through its Transform is honoured: the next layout turns the new local
// position back into anchoredPosition (when both were changed, anchoredPosition wins).
#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "engine/math.h"
#include "render/rect.h"
#include "ui/clone.h"

namespace ui {

class Canvas;

class RectTransform : public engine::Component, public Savable {
 public:
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 anchoredPosition{};
  engine::Vec2 sizeDelta{100, 100};

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  const char* typeName() const override { return "RectTransform"; }
  void save(nlohmann::json& fields, const SaveContext& ctx) const override;

  // Size of the parent's rectangle now (the canvas's for a canvas child; 0 without either).
  engine::Vec2 parentSize() const;
  // Own size and own rectangle around the pivot (local units, before scale and rotation).
  engine::Vec2 size() const;
  render::Rect rect() const;
  // Sets sizeDelta so that the size becomes `size` with the current anchors and parent.
  void setSize(engine::Vec2 size);
  void setWidth(float w) { setSize({w, size().y}); }
  void setHeight(float h) { setSize({size().x, h}); }
  // Both anchors at `anchor`, keeping the size.
  void setAnchors(engine::Vec2 min, engine::Vec2 max);
  // Stretches over the whole parent (anchors 0..1, no inset).
  void stretch();

  // Local-to-canvas matrix of the last layout pass, and conversions through it.
  const engine::Affine& canvasMatrix() const { return canvasMatrix_; }
  engine::Vec2 localToCanvas(engine::Vec2 p) const { return canvasMatrix_.apply(p); }
  engine::Vec2 canvasToLocal(engine::Vec2 p) const { return canvasMatrix_.inverse().apply(p); }
  // The pivot's place on the canvas (last layout), and a move that puts it at `p`.
  engine::Vec2 canvasPosition() const { return canvasMatrix_.apply({0, 0}); }
  void setCanvasPosition(engine::Vec2 p);
  // Centre of the rectangle on the canvas (last layout).
  engine::Vec2 canvasCenter() const { return localToCanvas(rect().center()); }
  // The canvas this object was laid out under at the last pass (nullptr before the first).
  Canvas* canvas() const;
  // Screen pixels (top-left origin, y down) of a local point, and back.
  engine::Vec2 localToScreen(engine::Vec2 p) const;
  engine::Vec2 screenToLocal(engine::Vec2 px) const;
  bool containsScreenPoint(engine::Vec2 px) const { return rect().contains(screenToLocal(px)); }

  // Layout pass (UiSystem): places this object in the parent's rectangle and stores the matrix.
  // `parentRect` is the parent's own rectangle around its pivot.
  void applyLayout(const render::Rect& parentRect, const engine::Affine& parentMatrix, Canvas* canvas);
  // The anchor reference point in the parent's local frame for a parent rectangle.
  engine::Vec2 anchorReference(const render::Rect& parentRect) const;

 private:
  engine::Affine canvasMatrix_{};
  engine::Handle<Canvas> canvas_;
  engine::Vec2 written_{};          // local position the last layout wrote
  engine::Vec2 anchoredWritten_{};  // anchoredPosition at that time
  bool wrote_ = false;
};

// The RectTransform of an object, or nullptr.
RectTransform* rectOf(const engine::GameObject& object);

}  // namespace ui
