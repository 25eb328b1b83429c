/*
 * Works out how many pixels one canvas unit covers and converts points between the two spaces.
 * Size and matrix are derived from scaleFactor() on every call and nothing is cached, so a changed
 * screen size or setting shows in the next result.
 */
#include "ui/canvas.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/fields.h"
#include "ui/rect_transform.h"
#include "ui/save_fields.h"

namespace ui {

using engine::Vec2;

float canvasScaleFactor(Vec2 screen, Vec2 reference, float match) {
  // Written as a negated test so that a NaN size also ends in the factor 1.
  if (!(screen.x > 0 && screen.y > 0 && reference.x > 0 && reference.y > 0)) return 1;
  float m = engine::clamp01(std::isfinite(match) ? match : 0);
  float logW = std::log2(screen.x / reference.x);
  float logH = std::log2(screen.y / reference.y);
  // For a 3840 x 1080 screen, a 1920 x 1080 reference and match 0.5, the logarithms are 1 and 0,
  // their blend is 0.5 and the factor is about 1.41.
  return std::exp2(engine::lerp(logW, logH, m));
}

void Canvas::load(const nlohmann::json& f, engine::LoadContext&) {
  engine::read(f, "sortOrder", sortOrder);
  engine::read(f, "referenceResolution", referenceResolution);
  engine::read(f, "match", matchWidthOrHeight);
  // Read after "match", so this key wins when a template holds both.
  engine::read(f, "matchWidthOrHeight", matchWidthOrHeight);
  engine::read(f, "scaleWithScreen", scaleWithScreen);
}

void Canvas::save(nlohmann::json& f, const SaveContext&) const {
  f["sortOrder"] = sortOrder;
  f["referenceResolution"] = toJson(referenceResolution);
  f["match"] = matchWidthOrHeight;
  f["scaleWithScreen"] = scaleWithScreen;
}

void Canvas::awake() {
  if (!rectOf(gameObject())) gameObject().addComponent<RectTransform>();
}

Vec2 Canvas::screenSize() const {
  const engine::Engine& e = engine();
  return {static_cast<float>(e.screenWidth()), static_cast<float>(e.screenHeight())};
}

float Canvas::scaleFactor() const {
  return scaleWithScreen ? canvasScaleFactor(screenSize(), referenceResolution, matchWidthOrHeight) : 1.0f;
}

Vec2 Canvas::size() const {
  float s = scaleFactor();
  Vec2 px = screenSize();
  return {px.x / s, px.y / s};
}

engine::Affine Canvas::screenMatrix() const {
  float s = scaleFactor();
  // The negative scale flips y: with s = 2 on a screen 1080 pixels high, y 0 maps to 1080 and y
  // 540 to 0.
  return {s, 0, 0, -s, 0, screenSize().y};
}

Vec2 Canvas::canvasToScreen(Vec2 p) const { return screenMatrix().apply(p); }

Vec2 Canvas::screenToCanvas(Vec2 px) const { return screenMatrix().inverse().apply(px); }

}  // namespace ui
