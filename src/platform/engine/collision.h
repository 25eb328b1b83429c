#pragma once
// Contact and trigger data handed to component hooks after a physics step. The physics module
// fills these; the engine core only carries them.
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class GameObject;
class Component;

struct ContactPoint {
  Vec2 point;   // world
  Vec2 normal;  // world, pointing from the other collider towards this one
};

struct Collision {
  Handle<GameObject> gameObject;   // the other object (the one holding its collider)
  Handle<Component> collider;      // the other collider
  Handle<Component> body;          // the other body, empty for a collider without one
  Handle<Component> thisCollider;  // our collider that took part
  Vec2 relativeVelocity;           // other minus ours at first touch, before the solver ran
  std::vector<ContactPoint> contacts;
};

struct TriggerContact {
  Handle<GameObject> gameObject;  // the other object
  Handle<Component> collider;     // the other collider
  Handle<Component> thisCollider;
};

}  // namespace engine
