#pragma once
// The root of an interface tree, drawn over the world in screen space. Canvases draw in order of
// sortOrder (then in the order they were found in the scene); the topmost one takes the pointer
// first. The loading overlay uses a high sort order so it covers every scene's interface.
//
// Scaling: the canvas is laid out in reference units (1920 x 1080 by default). With scaling on,
// one unit is scaleFactor() pixels, where the factor blends the width ratio and the height ratio
// of screen to reference logarithmically by matchWidthOrHeight (0: match the width, 1: match
// the height); the canvas's size in units is the screen size divided by the factor.
#include <nlohmann/json_fwd.hpp>

#include "engine/component.h"
#include "engine/math.h"
#include "ui/clone.h"

namespace ui {

class Canvas : public engine::Component, public Savable {
 public:
  int sortOrder = 0;
  engine::Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0;  // 0..1
  bool scaleWithScreen = true;   // off: one unit is one pixel

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  const char* typeName() const override { return "Canvas"; }
  void save(nlohmann::json& fields, const SaveContext& ctx) const override;

  // Screen size in pixels the canvas covers (the engine's screen).
  engine::Vec2 screenSize() const;
  float scaleFactor() const;
  engine::Vec2 size() const;  // canvas units
  // Canvas units (bottom-left origin, y up) to screen pixels (top-left origin, y down), and back.
  engine::Vec2 canvasToScreen(engine::Vec2 p) const;
  engine::Vec2 screenToCanvas(engine::Vec2 px) const;
  // The canvas-to-screen matrix.
  engine::Affine screenMatrix() const;
};

// Scale factor for a screen and reference size blended by `match` (0 width .. 1 height); 1 when
// either size is not positive.
float canvasScaleFactor(engine::Vec2 screen, engine::Vec2 reference, float match);

}  // namespace ui
