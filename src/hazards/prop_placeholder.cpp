/*
 * Turns pointer presses and releases into taps on a slot and animates its marker in and out. Show
 * and Hide both tween the marker's scale and first kill the tween already running on it, so the
 * latest call wins. The slot object itself is active for the whole animation and goes inactive
 * only once hiding is done.
 */
#include "hazards/prop_placeholder.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "hazards/level.h"
#include "physics/collider.h"
#include "render/camera.h"
#include "render/sprite_renderer.h"
#include "tween/transform_tweens.h"
#include "tween/tween.h"

void PropPlaceholder::awake() {
  // The template's scale is kept before any animation changes it; Show grows back to this value.
  // Without a child the slot works with no marker.
  if (engine::GameObject* marker = gameObject().child(0)) {
    _child = marker;
    _childScale = marker->transform().localScale();
  }
}

void PropPlaceholder::onDestroy() {
  // The tweens are bound to the marker's transform, not to this component, so they are killed by
  // that target.
  if (engine::GameObject* marker = _child.get()) tween::kill(&marker->transform());
}

void PropPlaceholder::Init(::Level* level, int index) {
  _level = level;
  Index = index;
}

void PropPlaceholder::Show() {
  engine::GameObject* marker = _child.get();
  if (marker) {
    tween::kill(&marker->transform());
    // Zero before activation, otherwise the marker would stand at its old size through the show
    // delay.
    marker->transform().setLocalScale({0, 0, 0});
  }
  gameObject().setActive(true);
  if (!marker) return;
  using namespace prop_placeholder_tuning;
  tween::scaleLocal(marker->transform(), _childScale, kShowSeconds).setEase(tween::Ease::BackOut).setDelay(kShowDelay);
}

void PropPlaceholder::Hide() {
  engine::GameObject* marker = _child.get();
  if (!marker) {
    gameObject().setActive(false);
    return;
  }
  tween::kill(&marker->transform());
  // A handle, since the slot may be gone by the time the shrink completes.
  engine::Handle<engine::GameObject> slot(&gameObject());
  tween::scaleLocal(marker->transform(), {0, 0, 0}, prop_placeholder_tuning::kHideSeconds)
      .setEase(tween::Ease::Linear)
      .onComplete([slot] {
        if (engine::GameObject* g = slot.get()) g->setActive(false);
      });
}

void PropPlaceholder::Tap() {
  if (::Level* level = _level.get()) level->PerformPropPlaceholderClick(*this);
  if (engine::GameObject* marker = _child.get())
    if (auto* sprite = marker->getComponent<render::SpriteRenderer>()) {
      engine::Color c = engine::Color::white();
      c.a = prop_placeholder_tuning::kTappedAlpha;
      sprite->setColor(c);
    }
}

void PropPlaceholder::update() {
  const engine::Input& input = engine().input();
  // Remembers where the press began: a press on the slot released elsewhere is no tap, nor is one
  // dragged onto it. Press and release within one frame still count, as the release is tested
  // afterwards.
  if (input.pointerPressed) _pressedOver = !input.pointerBlocked && UnderPointer(input.pointer);
  if (!input.pointerReleased) return;
  bool tapped = _pressedOver && !input.pointerBlocked && UnderPointer(input.pointer);
  _pressedOver = false;
  if (tapped) Tap();
}

bool PropPlaceholder::UnderPointer(engine::Vec2 screenPoint) const {
  render::Camera* camera = render::Camera::main(engine());
  if (!camera) return false;
  engine::Vec2 world = camera->screenToWorldPoint(screenPoint);
  for (physics::Collider* c : gameObject().getComponentsInChildren<physics::Collider>())
    if (c->overlapsPoint(world)) return true;
  return false;
}
