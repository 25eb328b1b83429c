/*
 * Turns an object's local transform and sprite colour into curves, one for each number. Loading
 * sets the switches and creation caches the sprite; preparation then passes the object's path and
 * a table of axes to the shared AddCurves, whose getters each read a single channel when a key is
 * sampled.
 */
#include "replay/replay_element.h"

#include "engine/fields.h"
#include "engine/game_object.h"
#include "render/sprite_renderer.h"
#include "replay/replay_manager.h"

namespace {

constexpr TransformRecording::Axes kAxes3D{"xyz", "xyzw", "xyz"};
// Rotation in the plane turns about z only, which leaves the quaternion's x and y at 0. A turn of
// 90 degrees is z = w = 0.707, so these two carry it all.
constexpr TransformRecording::Axes kAxes2D{"xy", "zw", "xy"};

float axisOf(engine::Vec3 v, char axis) { return axis == 'x' ? v.x : axis == 'y' ? v.y : v.z; }

// Any letter other than x, y or z reads w, so the axis tables must hold valid letters.
float axisOf(engine::Quat q, char axis) {
  switch (axis) {
    case 'x': return q.x;
    case 'y': return q.y;
    case 'z': return q.z;
    default: return q.w;
  }
}

float channelOf(engine::Color c, char channel) {
  switch (channel) {
    case 'r': return c.r;
    case 'g': return c.g;
    case 'b': return c.b;
    default: return c.a;
  }
}

}  // namespace

void TransformRecording::Load(const nlohmann::json& fields) {
  engine::read(fields, "recordPosition", _recordPosition);
  engine::read(fields, "recordRotation", _recordRotation);
  engine::read(fields, "recordScale", _recordScale);
  engine::read(fields, "recordSpriteColor", _recordSpriteColor);
}

void TransformRecording::AddCurves(BaseReplayElement& element, const std::string& path, const Axes& axes) {
  // The getters read through the element's own transform; the recorder samples live elements only.
  engine::Transform* t = &element.transform();
  // Each letter both completes the property name and selects the value: "xy" gives localPosition.x
  // and localPosition.y. The getter copies the letter, since the pointer a moves on.
  if (_recordPosition)
    for (const char* a = axes.position; *a; ++a)
      element.AddCurve(std::make_shared<ReplayCurve>(path, "Transform", std::string("localPosition.") + *a,
                                                     [t, c = *a] { return axisOf(t->localPosition(), c); }));
  if (_recordRotation)
    for (const char* a = axes.rotation; *a; ++a)
      element.AddCurve(std::make_shared<ReplayCurve>(path, "Transform", std::string("localRotation.") + *a,
                                                     [t, c = *a] { return axisOf(t->localRotation(), c); }));
  if (_recordScale)
    for (const char* a = axes.scale; *a; ++a)
      element.AddCurve(std::make_shared<ReplayCurve>(path, "Transform", std::string("localScale.") + *a,
                                                     [t, c = *a] { return axisOf(t->localScale(), c); }));
  // Without a sprite at preparation no colour curves are added at all.
  if (_recordSpriteColor && _spriteRenderer)
    for (const char* c = "rgba"; *c; ++c)
      element.AddCurve(std::make_shared<ReplayCurve>(path, "SpriteRenderer", std::string("m_Color.") + *c,
                                                     [h = _spriteRenderer, ch = *c] {
                                                       // A sprite destroyed later reads as 0, so its curves
                                                       // keep receiving keys.
                                                       render::SpriteRenderer* s = h.get();
                                                       return s ? channelOf(s->color(), ch) : 0.0f;
                                                     }));
}

void ReplayElement::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  BaseReplayElement::load(fields, ctx);
  Load(fields);
}

void ReplayElement::OnCreate() { _spriteRenderer = gameObject().getComponent<render::SpriteRenderer>(); }

// The base call must come first: it clears the old curves and makes sure OnCreate has cached the
// sprite that AddCurves tests.
void ReplayElement::PrepareToRecord() {
  BaseReplayElement::PrepareToRecord();
  AddCurves(*this, ReplaySystem::ReplayManager::GetObjectPath(transform()), kAxes3D);
}

void ReplayElement2D::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  BaseReplayElement::load(fields, ctx);
  Load(fields);
}

void ReplayElement2D::OnCreate() { _spriteRenderer = gameObject().getComponent<render::SpriteRenderer>(); }

// Needs the same order as ReplayElement; only the axis table differs.
void ReplayElement2D::PrepareToRecord() {
  BaseReplayElement::PrepareToRecord();
  AddCurves(*this, ReplaySystem::ReplayManager::GetObjectPath(transform()), kAxes2D);
}
