#pragma once
// Result types of the world's queries.
#include "engine/math.h"

namespace physics {

class Body;
class Collider;

enum class QueryTriggers { Include, Ignore };

struct RaycastHit {
  Collider* collider = nullptr;  // valid until the end of the frame
  Body* body = nullptr;          // the collider's body; nullptr for a collider fixed in the world
  engine::Vec2 point;            // world
  engine::Vec2 normal;           // world, unit, facing the ray's origin
  float distance = 0;            // from the ray's origin
  bool isTrigger = false;
};

}  // namespace physics
