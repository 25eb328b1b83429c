/*
 * Treats jointed bodies as a graph and searches it for one that touches ground. Creation adds the
 * joint links, contacts update the touch flag and the last bumped detector, and CheckForGrounded
 * walks both kinds of edge depth first. The visited list belongs to the detector on which the
 * search was started, so the other detectors' lists stay untouched.
 */
#include "gameplay/ground_dedector.h"

#include <algorithm>

#include "engine/game_object.h"
#include "gameplay/ground.h"
#include "physics/body.h"
#include "physics/joint.h"

namespace {

// Detector identities count up from 1, link ids down from -1: the two never meet in a visited
// list.
int nextIdentity = 0;
int nextLinkId = 0;

engine::GameObject* bodyObject(const engine::Collision& c) {
  engine::Component* body = c.body.get();
  return body ? &body->gameObject() : nullptr;
}

// Tries the collider's object before its body's object, so a component on the collider's own
// object wins when both carry one.
template <class T>
T* onOtherSide(const engine::Collision& c) {
  if (engine::GameObject* g = c.gameObject.get())
    if (T* t = g->getComponent<T>()) return t;
  if (engine::GameObject* b = bodyObject(c))
    if (T* t = b->getComponent<T>()) return t;
  return nullptr;
}

}  // namespace

GroundDedector::GroundDedector() : identity_(++nextIdentity) {}

void GroundDedector::awake() {
  _rigidbody = gameObject().getComponent<physics::Body>();
  physics::Joint* joint = gameObject().getComponent<physics::Joint>();
  if (!joint || !joint->connectedBody()) return;
  GroundDedector* parent = joint->connectedBody()->gameObject().getComponent<GroundDedector>();
  if (!parent || parent == this) return;
  auto link = std::make_shared<GdLink>();
  link->Id = --nextLinkId;
  link->Joint = joint;
  link->Parent = parent;
  link->Child = this;
  // Both ends store the same link, so a search can cross the joint from either side.
  parent->_links.push_back(link);
  _links.push_back(link);
}

bool GroundDedector::CarriesGround(const engine::Collision& collision) { return onOtherSide<Ground>(collision) != nullptr; }

GroundDedector* GroundDedector::DetectorOf(const engine::Collision& collision) {
  return onOtherSide<GroundDedector>(collision);
}

void GroundDedector::onCollisionEnter(const engine::Collision& collision) {
  // While the flag is set, further contacts are dropped, so they do not replace the bumped
  // detector either.
  if (_touchGround) return;
  _touchGround = CarriesGround(collision);
  _collided = DetectorOf(collision);
}

void GroundDedector::onCollisionExit(const engine::Collision& collision) {
  _collided.reset();
  // One flag, not a count: leaving one of two grounds clears it.
  if (_touchGround && CarriesGround(collision)) _touchGround = false;
}

bool GroundDedector::CheckForGrounded() {
  // Ids left from the last search would make this one return false at once.
  _checkedIds.clear();
  return Check(*this);
}

bool GroundDedector::Visited(int id) const {
  return std::find(_checkedIds.begin(), _checkedIds.end(), id) != _checkedIds.end();
}

bool GroundDedector::Check(GroundDedector& detector) {
  // Ends cycles: if A and B last bumped each other, the search goes from A to B, finds A visited
  // and stops there.
  if (Visited(detector.identity_)) return false;
  _checkedIds.push_back(detector.identity_);
  if (detector._touchGround) return true;
  if (GroundDedector* bumped = detector._collided.get())
    if (bumped->_touchGround || Check(*bumped)) return true;
  for (const auto& link : detector._links) {
    if (Visited(link->Id)) continue;
    // The id is noted before the broken test, so a link is examined once per search, whichever end
    // reaches it first.
    _checkedIds.push_back(link->Id);
    if (link->IsBroken()) continue;
    GroundDedector* parent = link->Parent.get();
    GroundDedector* child = link->Child.get();
    // A hand that bumped a frame reaches a wheel on the ground this way: the bump leads to the
    // frame, and the frame's link to the wheel.
    if ((parent && parent != &detector && Check(*parent)) || (child && child != &detector && Check(*child)))
      return true;
  }
  return false;
}
