/*
 * Loads a camera's template fields, picks the main camera and converts between world units, target
 * pixels and viewport fractions. The point conversions all rest on the matrix from worldToPixels,
 * built anew on each call, so they follow the current target size, viewport and object position.
 * World y points up and pixel y down, which is why signs flip on the way.
 */
#include "render/camera.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "render/render_target.h"

namespace render {

using engine::Vec2;
using engine::Vec3;

namespace {

// Accepts a number or a list of layers: [0, 3] gives 1 | 8 = 9, -1 gives every layer and an empty
// list none. out is written only on success, so a bad field leaves the camera's mask as it was.
bool readMask(const nlohmann::json& v, uint32_t& out) {
  if (v.is_number_integer()) {
    long long n = v.get<long long>();
    if (n == -1) {
      out = 0xFFFFFFFFu;
      return true;
    }
    if (n < 0 || n > static_cast<long long>(std::numeric_limits<uint32_t>::max())) return false;
    out = static_cast<uint32_t>(n);
    return true;
  }
  if (!v.is_array()) return false;
  uint32_t mask = 0;
  for (auto& e : v) {
    if (!e.is_number_integer()) return false;
    int layer = e.get<int>();
    if (layer < 0 || layer > 31) return false;
    mask |= 1u << layer;
  }
  out = mask;
  return true;
}

}  // namespace

void Camera::load(const nlohmann::json& fields, engine::LoadContext&) {
  engine::read(fields, "orthographicSize", size_);
  engine::read(fields, "background", background_);
  engine::read(fields, "clear", clear_);
  engine::read(fields, "depth", depth_);
  engine::read(fields, "main", main_);
  std::vector<float> vp;
  engine::read(fields, "viewport", vp);
  if (vp.size() == 4) viewport_ = {vp[0], vp[1], vp[2], vp[3]};
  else if (!vp.empty()) engine::warnField("viewport", fields["viewport"]);
  if (auto it = fields.find("cullingMask"); it != fields.end())
    if (!readMask(*it, mask_)) engine::warnField("cullingMask", *it);
}

int Camera::targetWidth() const {
  if (target_ && target_->ok()) return target_->width();
  return engine().screenWidth();
}

int Camera::targetHeight() const {
  if (target_ && target_->ok()) return target_->height();
  return engine().screenHeight();
}

// A viewport of (0, 0, 1, 0.25) on an 800 x 600 target gives a top of (1 - 0 - 0.25) * 600 = 450
// and a height of 150, the bottom quarter.
Rect Camera::pixelRectIn(int targetW, int targetH) const {
  float w = static_cast<float>(targetW), h = static_cast<float>(targetH);
  // The viewport's origin is at the bottom; pixel rows count from the top.
  return {viewport_.x * w, (1.0f - viewport_.y - viewport_.h) * h, viewport_.w * w, viewport_.h * h};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.h > 0 ? r.w / r.h : 1.0f;
}

engine::Affine Camera::worldToPixels(const Rect& r) const {
  float ppu = pixelsPerUnit(r);
  Vec2 c = transform().position().xy();
  Vec2 mid = r.center();
  // With size 5 and an 800 x 600 rectangle ppu is 60. For a camera at (2, 1), the world point (3,
  // 2) lands at x = 280 + 180 = 460 and y = 360 - 120 = 240, one unit right of and above the
  // centre.
  return {ppu, 0, 0, -ppu, mid.x - c.x * ppu, mid.y + c.y * ppu};
}

Vec2 Camera::worldToScreenPoint(Vec2 world) const { return worldToPixels(pixelRect()).apply(world); }

Vec2 Camera::screenToWorldPoint(Vec2 screen) const { return worldToPixels(pixelRect()).inverse().apply(screen); }

Vec3 Camera::worldToScreenPointWithDepth(Vec3 world) const {
  return {worldToScreenPoint(world.xy()), world.z - transform().position().z};
}

Vec3 Camera::screenToWorldPointAtDepth(Vec3 screen) const {
  return {screenToWorldPoint(screen.xy()), transform().position().z + screen.z};
}

Vec2 Camera::worldToViewportPoint(Vec2 world) const {
  Rect r = pixelRect();
  Vec2 p = worldToScreenPoint(world);
  // An empty rectangle gives (0, 0) instead of a division by zero.
  if (r.w <= 0 || r.h <= 0) return {};
  return {(p.x - r.x) / r.w, 1.0f - (p.y - r.y) / r.h};
}

Camera* Camera::main(engine::Engine& engine) {
  Camera* best = nullptr;
  for (Camera* c : engine.findComponents<Camera>()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->isMain()) return c;
    // The strict comparison keeps the first camera found among those of equal depth.
    if (!best || c->depth() < best->depth()) best = c;
  }
  return best;
}

}  // namespace render
