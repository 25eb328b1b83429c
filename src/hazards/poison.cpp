/*
 * Reacts to each limb that enters by starting a damage routine for it, and on the first limb with
 * a parent also starts the one routine that turns the doll into pieces. The two kinds of routine
 * run side by side and share only the doll handle, which both names the object to break up and
 * marks that this has begun. Targets are held as handles and looked up again after each wait,
 * since they may be gone by then.
 */
#include "hazards/poison.h"

#include <vector>

#include "engine/engine.h"
#include "engine/fields.h"
#include "gameplay/doll_part.h"
#include "hazards/hazard_context.h"
#include "physics/physics.h"
#include "render/sprite_renderer.h"
#include "tween/tween.h"

namespace {

// Sets the starting alpha at once, then tweens to the end value and leaves red, green and blue as
// they are. An absent object or one without a sprite is passed over.
void fadeAlpha(engine::GameObject* object, float from, float to) {
  auto* sprite = object ? object->getComponent<render::SpriteRenderer>() : nullptr;
  if (!sprite) return;
  engine::Color c = sprite->color();
  c.a = from;
  sprite->setColor(c);
  tween::to<float>(tween::Target(sprite, "alpha"), [sprite] { return sprite->color().a; },
                   [sprite](const float& a) {
                     engine::Color k = sprite->color();
                     k.a = a;
                     sprite->setColor(k);
                   },
                   to, poison_tuning::kFadeSeconds)
      .setEase(tween::Ease::Linear)
      .setUpdate(tween::UpdateKind::RealTime);
}

}  // namespace

void Poison::load(const nlohmann::json& fields, engine::LoadContext&) { engine::read(fields, "damage", damage); }

void Poison::onTriggerEnter(const engine::TriggerContact& contact) {
  engine::GameObject* other = contact.gameObject.get();
  DollPart* part = other ? other->getComponent<DollPart>() : nullptr;
  if (!part) return;
  // Not guarded by doll: a limb that enters twice gets two routines, whose ticks overlap.
  startRoutine(Poisoning(part));
  // A limb without a parent leaves doll empty, so a later limb can still start Dying.
  if (!doll && other->parent()) {
    doll = other->parent();
    startRoutine(Dying());
  }
}

engine::Routine Poison::Poisoning(engine::Handle<DollPart> part) {
  for (int i = 0; i < poison_tuning::kTicks; ++i) {
    // No wait before the first tick, so the hits fall at about 0, 1, 2, 3 and 4 seconds.
    if (i > 0) co_await engine::wait::Seconds{poison_tuning::kTickSeconds};
    DollPart* p = part.get();
    if (!p) co_return;
    engine::Vec3 at = p->transform().position();
    hazard_context::Damage(*p, damage, {&at, 1}, 1);
  }
}

engine::Routine Poison::Dying() {
  co_await engine::wait::Seconds{poison_tuning::kDyingDelay};
  std::vector<engine::Handle<physics::Body>> bodies;
  // If the doll went away during the delay the list stays empty and both loops below do nothing.
  if (engine::GameObject* root = doll.get())
    for (physics::Body* b : root->getComponentsInChildren<physics::Body>(true)) bodies.emplace_back(b);
  for (auto& h : bodies) {
    physics::Body* body = h.get();
    if (!body) continue;
    body->setKinematic(true);
    engine::GameObject& g = body->gameObject();
    // A body with fewer than two children has no piece to show; it is stopped here and hidden
    // after the fade.
    if (g.childCount() < 2) continue;
    fadeAlpha(g.child(0), 1, 0);
    g.child(1)->setActive(true);
    fadeAlpha(g.child(1), 0, 1);
  }
  co_await engine::wait::Seconds{poison_tuning::kFadeSeconds};
  for (auto& h : bodies) {
    physics::Body* body = h.get();
    if (!body) continue;
    engine::GameObject& g = body->gameObject();
    if (auto* sprite = g.getComponent<render::SpriteRenderer>()) sprite->setEnabled(false);
    // The limb stops colliding before its piece gets a collider and body of its own.
    if (auto* collider = g.getComponent<physics::Collider>()) collider->setEnabled(false);
    if (g.childCount() < 2) continue;
    engine::GameObject* piece = g.child(1);
    piece->addComponent<physics::BoxCollider>();
    auto& pieceBody = piece->addComponent<physics::Body>();
    pieceBody.setMass(poison_tuning::kPieceMass);
    pieceBody.setKinematic(false);
    pieceBody.setUseGravity(true);
    pieceBody.setFixedRotation(true);
    pieceBody.addForce({0, poison_tuning::kPiecePush}, physics::ForceMode::Force);
  }
}
