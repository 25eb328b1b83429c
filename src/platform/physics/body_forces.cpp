// Forces, torques and the explosion push of Body.
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>

#include <cmath>
#include <limits>

#include "engine/log.h"
#include "physics/b2_convert.h"
#include "physics/body.h"
#include "physics/explosion.h"

namespace physics {
namespace {

// Hands the flag back unchanged and logs when it is false. Callers test it before dynamicReady, so
// a bad value is reported even on a body that takes no forces.
bool finiteForce(bool ok) {
  if (!ok) engine::log::warnOnce("body-force-nan", "A force that is not a number was ignored");
  return ok;
}

}  // namespace

// Box2D ignores forces and impulses on static and kinematic bodies, so callers stop here for those
// as well as for a null body_.
bool Body::dynamicReady() const { return body_ && body_->GetType() == b2_dynamicBody; }

void Body::addForce(engine::Vec2 force, ForceMode mode) {
  if (!finiteForce(engine::isFinite(force)) || !dynamicReady()) return;
  b2Vec2 f = toB2(force);
  switch (mode) {
    case ForceMode::Force: body_->ApplyForceToCenter(f, true); break;
    // Scaling by the mass cancels it out again: an acceleration of 3 on a mass of 2 is applied as
    // a force of 6, and 6 / 2 gives 3. The true argument wakes a sleeping body, which would
    // otherwise ignore the force.
    case ForceMode::Acceleration: body_->ApplyForceToCenter(body_->GetMass() * f, true); break;
    case ForceMode::Impulse: body_->ApplyLinearImpulseToCenter(f, true); break;
    case ForceMode::VelocityChange: body_->ApplyLinearImpulseToCenter(body_->GetMass() * f, true); break;
  }
}

void Body::addForceAtPosition(engine::Vec2 force, engine::Vec2 worldPoint, ForceMode mode) {
  if (!finiteForce(engine::isFinite(force) && engine::isFinite(worldPoint)) || !dynamicReady()) return;
  // The arm from the centre of mass to the point decides the torque, so the pose has to be current
  // first.
  syncPose();
  b2Vec2 f = toB2(force), p = toB2(worldPoint);
  switch (mode) {
    case ForceMode::Force: body_->ApplyForce(f, p, true); break;
    case ForceMode::Acceleration: body_->ApplyForce(body_->GetMass() * f, p, true); break;
    case ForceMode::Impulse: body_->ApplyLinearImpulse(f, p, true); break;
    case ForceMode::VelocityChange: body_->ApplyLinearImpulse(body_->GetMass() * f, p, true); break;
  }
}

void Body::addRelativeForce(engine::Vec2 localForce, ForceMode mode) {
  if (!finiteForce(engine::isFinite(localForce)) || !dynamicReady()) return;
  // GetWorldVector turns the vector by the body's angle, so a stale angle would send the force the
  // wrong way.
  syncPose();
  addForce(toVec(body_->GetWorldVector(toB2(localForce))), mode);
}

void Body::addTorque(float torque, ForceMode mode) {
  if (!finiteForce(std::isfinite(torque)) || !dynamicReady()) return;
  switch (mode) {
    case ForceMode::Force: body_->ApplyTorque(torque, true); break;
    // Inertia plays the part mass has in addForce: an angular acceleration of 4 with inertia 0.5
    // needs a torque of 2.
    case ForceMode::Acceleration: body_->ApplyTorque(inertia() * torque, true); break;
    case ForceMode::Impulse: body_->ApplyAngularImpulse(torque, true); break;
    case ForceMode::VelocityChange: body_->ApplyAngularImpulse(inertia() * torque, true); break;
  }
}

void Body::addExplosionForce(float strength, engine::Vec2 centre, float radius, float upwardsModifier, ForceMode mode) {
  if (!finiteForce(std::isfinite(strength) && engine::isFinite(centre) && std::isfinite(radius) &&
                   std::isfinite(upwardsModifier)) ||
      !dynamicReady())
    return;
  // closestPoint gives back the centre itself when it lies inside a solid fixture. explosionPush
  // may yield nothing, and then no force is added.
  auto push = explosionPush(strength, centre, radius, upwardsModifier, closestPoint(centre), worldCenterOfMass());
  if (push) addForce(*push, mode);
}

engine::Vec2 Body::closestPoint(engine::Vec2 worldPoint) const {
  syncPose();
  if (!body_) return worldPoint;
  b2Vec2 p = toB2(worldPoint);
  b2CircleShape point;  // radius 0
  b2DistanceInput in;
  in.proxyB.Set(&point, 0);
  in.transformA = body_->GetTransform();
  in.transformB.Set(p, 0.0f);
  // With radii counted, pointA lies on a circle's rim; without them it would be the circle's
  // centre.
  in.useRadii = true;
  float best = std::numeric_limits<float>::max();
  // Remains the answer when the body has no solid fixture.
  b2Vec2 nearest = body_->GetWorldCenter();
  for (const b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    if (f->IsSensor()) continue;
    if (f->TestPoint(p)) return worldPoint;
    in.proxyA.Set(f->GetShape(), 0);
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    if (out.distance < best) {
      best = out.distance;
      nearest = out.pointA;
    }
  }
  return toVec(nearest);
}

}  // namespace physics
