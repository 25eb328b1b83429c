/*
 * Represents one placed item in the editor: its transform and speed, its overlaps with other
 * items, and clicks on it. On awake the item's content is frozen, leaving the shape on its own
 * object for editing. Trigger callbacks maintain a list of overlapping colliders, and update turns
 * that list into the intersected flag and then looks for a click. Clicks are resolved through
 * TopmostAt, so one item among several under the pointer answers.
 */
#include "editor/level_item.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/clone_name.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/template_refs.h"
#include "hazards/angular_velocity.h"
#include "hazards/saw.h"
#include "physics/body.h"
#include "physics/collider.h"
#include "physics/world.h"
#include "render/camera.h"
#include "render/particle_emitter.h"

namespace {

// Shared by all items and increased before use, so the first one gets 1. TopmostAt uses the number
// to prefer the later of two items at equal depth.
uint64_t& placementCounter() {
  static uint64_t counter = 0;
  return counter;
}

// The first component of type T on the object or below it, the object first, then its
// children depth-first; active objects only.
template <class T>
T* firstActive(engine::GameObject& g) {
  if (!g.activeInHierarchy()) return nullptr;
  if (T* t = g.getComponent<T>()) return t;
  for (auto& child : g.children())
    if (T* t = firstActive<T>(*child)) return t;
  return nullptr;
}

}  // namespace

void LevelItem::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::read(f, "order", _order);
  engine::read(f, "isAspect", _isAspect);
  engine::read(f, "isIntersectable", _isIntersectable);
  engine::read(f, "isRotatable", _isRotatable);
  engine::read(f, "isScalable", _isScalable);
  engine::read(f, "isStickmanZone", _isStickmanZone);
  engine::read(f, "isKinematic", _isKinematic);
  engine::read(f, "defaultSpeed", _defaultSpeed);
  engine::read(f, "maxSpeed", _maxSpeed);
  engine::read(f, "speedMultiplier", _speedMultiplier);
  engine::read(f, "isAllowParticles", _isAllowParticles);
  engine::read(f, "scaleX", scaleX);
  engine::read(f, "scaleY", scaleY);
  engine::read(f, "vtY", vtY);
  // Keeps the bounds of the clamp in SetCurrentSpeed in order: std::clamp is undefined when the
  // lower bound exceeds the upper one, as a negative maximum would cause.
  _maxSpeed = std::max(0, _maxSpeed);
  engine::refs::ResolveObject(f, "content", ctx, _content);
  engine::refs::ResolveObject(f, "intersectedSprite", ctx, _intersectedSprite);
}

// Remembers the editing shape, freezes the content and applies the default speed. The last call
// brings the marker in line with the stored flag.
void LevelItem::awake() {
  _placement = ++placementCounter();
  _collider = gameObject().getComponent<physics::Collider>();
  HoldContentStill();
  SetCurrentSpeed(_defaultSpeed);
  SetIsIntersected(_isIntersected);
}

void LevelItem::start() {
  if (!_isAllowParticles) startRoutine(StopParticlesAfterFirstFrame());
}

engine::Routine LevelItem::StopParticlesAfterFirstFrame() {
  // Waiting for the end of the frame lets the emitters run once before their objects are switched
  // off.
  co_await engine::wait::EndOfFrame{};
  for (render::ParticleEmitter* emitter : gameObject().getComponentsInChildren<render::ParticleEmitter>())
    emitter->gameObject().setActive(false);
}

// Instantiated objects carry clone suffixes; without them the name matches the template, which is
// what the save stores.
std::string LevelItem::Name() const { return engine::withoutCloneSuffixes(gameObject().name()); }

// Applies a stored state. Only the z part of the rotation is used, and the speed goes through the
// same clamp as one set by the slider.
void LevelItem::SetItem(engine::Vec3 position, engine::Vec3 rotation, engine::Vec3 scale, int speed) {
  engine::Transform& t = transform();
  t.setPosition(position);
  t.setAngle(rotation.z);
  t.setLocalScale(scale);
  SetCurrentSpeed(speed);
  SetIsIntersected(_isIntersected);
}

// Clamps the speed and passes it to the first active saw and the first active spinner found. With
// a maximum of 5 and a multiplier of 30, a request for 8 is stored as 5 and spins at 150.
void LevelItem::SetCurrentSpeed(int speed) {
  _currentSpeed = std::clamp(speed, -_maxSpeed, _maxSpeed);
  float spin = _speedMultiplier * static_cast<float>(_currentSpeed);
  if (Saw* saw = firstActive<Saw>(gameObject())) saw->SetRotateSpeed(spin);
  if (AngularVelocity* spinner = firstActive<AngularVelocity>(gameObject())) spinner->SetVelocity(spin);
}

// The flag is stored in either case, but an item with _isIntersectable set leaves its marker
// alone.
void LevelItem::SetIsIntersected(bool intersected) {
  _isIntersected = intersected;
  if (_isIntersectable) return;
  if (engine::GameObject* marker = _intersectedSprite.get()) marker->setActive(intersected);
}

void LevelItem::SetCollider(physics::Collider* collider) { _collider = collider; }

// Makes the content's bodies kinematic and disables its colliders, so that hazards neither fall
// nor collide during editing. Colliders that were already disabled are not recorded, so
// EditingColliders returns just those switched off here.
void LevelItem::HoldContentStill() {
  engine::GameObject* content = _content.get();
  if (!content) return;
  for (physics::Body* body : content->getComponentsInChildren<physics::Body>(true)) body->setKinematic(true);
  for (physics::Collider* c : content->getComponentsInChildren<physics::Collider>(true))
    if (c->enabled()) {
      c->setEnabled(false);
      _editingColliders.emplace_back(c);
    }
}

std::vector<physics::Collider*> LevelItem::EditingColliders() const {
  std::vector<physics::Collider*> out;
  for (const auto& h : _editingColliders)
    if (physics::Collider* c = h.get()) out.push_back(c);
  return out;
}

// ---- overlaps -------------------------------------------------------------------------------

void LevelItem::onTriggerEnter(const engine::TriggerContact& contact) {
  if (_isIntersectable) return;
  engine::Component* other = contact.collider.get();
  engine::GameObject* otherObject = contact.gameObject.get();
  // Overlaps count only with objects that carry a LevelItem themselves, so other scenery is
  // ignored.
  if (!other || !otherObject || !otherObject->getComponent<LevelItem>()) return;
  if (contact.thisCollider.get() != _collider.get()) return;  // only the editing shape counts
  // A repeated enter for the same collider must not add a second entry, as update drops just one
  // vanished entry per frame.
  bool listed = std::any_of(_collidersEnter.begin(), _collidersEnter.end(), [&](auto& h) { return h.get() == other; });
  if (!listed) _collidersEnter.emplace_back(other);
}

void LevelItem::onTriggerExit(const engine::TriggerContact& contact) {
  if (_isIntersectable) return;
  engine::Component* other = contact.collider.get();
  // If the contact's collider is already gone, other is null and this removes the entries whose
  // handles have expired.
  std::erase_if(_collidersEnter, [&](auto& h) { return h.get() == other; });
}

// ---- each frame: vanished overlaps, clicks ---------------------------------------------------

void LevelItem::update() {
  // One vanished entry a frame, as a deleted neighbour's exit may never come.
  auto gone = std::find_if(_collidersEnter.begin(), _collidersEnter.end(), [](auto& h) { return !h.get(); });
  if (gone != _collidersEnter.end()) _collidersEnter.erase(gone);
  // Recomputed each frame from the list, so a value set from outside lasts until the next update.
  // If two overlapping neighbours vanish together, the first update leaves one entry and the flag
  // stays true; the second clears it.
  SetIsIntersected(!_collidersEnter.empty());

  const engine::Input& in = engine().input();
  if (in.pointerPressed) {
    // The press is handled before the release, so a tap that begins and ends within one frame
    // still counts.
    _canClick = PointerOnThis();
    _startMousePosition = in.pointer;
  }
  // Going past the slop cancels the click for good: dragging back to the start does not restore it
  // before the next press.
  if (_canClick && engine::distance(in.pointer, _startMousePosition) > level_item_tuning::kClickSlopPx)
    _canClick = false;
  if (in.pointerReleased) {
    bool click = _canClick && PointerOnThis();
    _canClick = false;
    // Emitted last, after _canClick is reset, so no member is touched here once the listeners have
    // run.
    if (click) OnLevelItemClicked.emit(*this);
  }
}

// Asks for the topmost item at the pointer instead of testing this item's own shape, so a covered
// item does not react. A blocked pointer or a missing main camera counts as a miss.
bool LevelItem::PointerOnThis() const {
  const engine::Input& in = engine().input();
  if (in.pointerBlocked) return false;
  render::Camera* camera = render::Camera::main(engine());
  if (!camera) return false;
  return TopmostAt(engine(), camera->screenToWorldPoint(in.pointer)) == this;
}

LevelItem* LevelItem::TopmostAt(engine::Engine& engine, engine::Vec2 worldPoint) {
  physics::World* world = physics::World::of(engine);
  if (!world) return nullptr;
  LevelItem* best = nullptr;
  for (physics::Collider* c : world->overlapPoint(worldPoint)) {
    LevelItem* item = c->gameObject().getComponent<LevelItem>();
    // Content colliders do not count: the hit must be the item's own editing shape, and the item
    // must be active and enabled.
    if (!item || item->Collider() != c || !item->isActiveAndEnabled()) continue;
    if (!best) {
      best = item;
      continue;
    }
    float z = item->transform().position().z, bestZ = best->transform().position().z;
    // The lower z wins, and equal z goes to the later placement. At z 0, placement 7 beats
    // placement 3, while an item at z -1 beats both.
    if (z < bestZ || (z == bestZ && item->_placement > best->_placement)) best = item;
  }
  return best;
}

void LevelItem::onDestroy() { OnLevelItemClicked.clear(); }
