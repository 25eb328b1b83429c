/*
 * Manages the life of a Box2D joint on behalf of a component. Enabling registers with the world
 * and tries to make the joint; disabling removes only the joint, and the registration lasts until
 * onDestroy(). Changes to the anchor, partner or collision flag go through remake(). For breaking,
 * beginStep() must clear the peaks, trackReaction() raise them, and checkBreak() judge them
 * afterwards.
 */
#include "physics/joint.h"

#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "physics/body.h"
#include "physics/world.h"

namespace physics {

Joint::~Joint() {
  // Normally gone in onDestroy; here only when the object is freed without its hooks.
  if (world_ && joint_) world_->box2d().DestroyJoint(joint_);
  if (world_) world_->removeJoint(*this);
}

void Joint::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  std::string path;
  engine::read(fields, "connectedBody", path);
  if (!path.empty()) {
    // Keeps tryCreate() from tying the body to the ground while the partner is still unresolved;
    // setConnectedBody() clears it.
    connectedMissing_ = true;  // until resolved
    ctx.later([this, path, &ctx] {
      engine::GameObject* g = ctx.resolve(path);  // logs a missing path
      Body* b = g ? g->getComponent<Body>() : nullptr;
      if (g && !b)
        engine::log::warn("Joint on {}: the object at \"{}\" has no Body; the joint is not made", gameObject().name(), path);
      if (b) setConnectedBody(b);
    });
  }
  engine::read(fields, "anchor", anchor_);
  engine::read(fields, "breakForce", breakForce_);
  engine::read(fields, "breakTorque", breakTorque_);
  engine::read(fields, "enableCollision", enableCollision_);
}

void Joint::setConnectedBody(Body* body) {
  connected_ = body;
  // Lets tryCreate() tell a partner that has died from a joint meant for the world, since the
  // handle reads empty in both cases.
  hadConnected_ = body != nullptr;
  connectedMissing_ = false;
  remake();
}

void Joint::setAnchor(engine::Vec2 localAnchor) {
  if (!engine::isFinite(localAnchor)) {
    engine::log::warnOnce("joint-anchor-nan", "A joint was given an anchor that is not a number; kept");
    return;
  }
  anchor_ = localAnchor;
  remake();
}

void Joint::setEnableCollision(bool on) {
  if (on == enableCollision_) return;
  enableCollision_ = on;
  remake();
}

void Joint::onEnable() {
  // Enabling again finds the world already set, so the joint is not registered twice.
  if (!world_) {
    world_ = World::of(engine());
    if (!world_) {
      engine::log::warnOnce("physics-no-world", "A joint was made in an engine without a physics world; it stays inert");
      return;
    }
    world_->addJoint(*this);
  }
  tryCreate();
}

void Joint::onDisable() { destroyJoint(); }

void Joint::onDestroy() {
  destroyJoint();
  if (world_) world_->removeJoint(*this);
  world_ = nullptr;
}

// Only drops the pointers, so later cleanup touches neither the world nor the Box2D joint.
void Joint::forgetWorld() {
  world_ = nullptr;
  joint_ = nullptr;
}

// Can be called repeatedly: an existing joint is kept, and a missing Body just means false until a
// later try.
bool Joint::tryCreate() {
  if (joint_) return true;
  if (!world_ || !alive() || !isActiveAndEnabled() || connectedMissing_) return false;
  Body* own = gameObject().getComponent<Body>();
  if (!own) {
    engine::log::warnOnce("joint-no-body:" + gameObject().name(),
                          fmt::format("Joint on {} needs a Body on the same object; it waits for one", gameObject().name()));
    return false;
  }
  b2Body* b = own->box2d();
  if (!b) return false;
  Body* con = connected_.get();
  if (hadConnected_ && !con) {
    // The connected body went away: so does the joint.
    engine().destroy(this);
    return false;
  }
  b2Body* a = con ? con->box2d() : world_->groundBody();
  if (!a) return false;
  if (a == b) {
    engine::log::warnOnce("joint-self:" + gameObject().name(),
                          fmt::format("Joint on {} is connected to its own body; it is not made", gameObject().name()));
    return false;
  }
  joint_ = make(a, b, transform().transformPoint(anchor_));
  if (joint_) joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
  return joint_ != nullptr;
}

void Joint::destroyJoint() {
  if (joint_ && world_) world_->box2d().DestroyJoint(joint_);
  // Cleared so that onDisable() followed by onDestroy() frees the joint once.
  joint_ = nullptr;
}

void Joint::remake() {
  destroyJoint();
  tryCreate();
}

void Joint::jointDestroyedByWorld() {
  // Box2D disposes of this joint itself, so the pointer must go before the component's teardown
  // could destroy it again.
  joint_ = nullptr;
  if (alive()) engine().destroy(this);
}

bool Joint::breakable() const { return std::isfinite(breakForce_) || std::isfinite(breakTorque_); }

void Joint::trackReaction(float invDt) {
  if (!joint_) return;
  // Keeps the peak: sub-steps of 40, 90 and 60 leave 90.
  stepForce_ = std::max(stepForce_, joint_->GetReactionForce(invDt).Length());
  stepTorque_ = std::max(stepTorque_, std::fabs(joint_->GetReactionTorque(invDt)));
}

bool Joint::checkBreak() {
  // Copied before the early returns, so unbreakable joints report their load too.
  lastForce_ = stepForce_;
  lastTorque_ = stepTorque_;
  if (!joint_ || !breakable()) return false;
  // Only a load above a limit breaks: at a limit of 100, exactly 100 holds.
  if (!(stepForce_ > breakForce_) && !(stepTorque_ > breakTorque_)) return false;
  destroyJoint();
  world_->queueJointBreak(gameObject(), stepForce_);
  engine().destroy(this);
  return true;
}

}  // namespace physics
