#pragma once
// Private: the world's record of touching collider pairs.
//
// Box2D reports touches from inside its step (and from fixture or body removal); those
// callbacks only append to a queue. After the step the queue is folded into the pair table,
// the overlap pass adds trigger pairs that Box2D never makes (both bodies non-dynamic), the
// data of continuing contacts is refreshed, and then every pair is delivered once: enter
// (with what was captured at first touch: relative velocity before the solver, points,
// normal), stay, or exit. Handlers run during delivery and may change the world; whatever that
// reports is queued for the next step, and the table itself is never changed while delivering.
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/collision.h"
#include "engine/handle.h"
#include "physics/layers.h"

class b2World;
class b2Contact;

namespace physics {

class Collider;

class ContactBook : public b2ContactListener, public b2ContactFilter {
 public:
  explicit ContactBook(const Layers& layers) : layers_(layers) {}

  // b2ContactFilter / b2ContactListener: read-only, queue only.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // Folds queued reports into the pair table.
  void absorb();
  // Triggers on non-dynamic bodies against colliders on non-dynamic bodies.
  void overlapPass(b2World& world, const std::vector<Collider*>& colliders);
  // Current points, normals and relative velocities of continuing contacts.
  void refreshStays();
  // Calls the hooks; see the header comment.
  void deliver();

  size_t pairCount() const { return pairs_.size(); }

 private:
  struct Key {
    uint64_t lo, hi;
    bool operator<(const Key& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
  };
  struct Side {
    engine::Handle<Collider> collider;
    engine::Handle<engine::GameObject> object;      // the collider's object
    engine::Handle<engine::Component> body;         // its Body, empty when fixed in the world
    engine::Handle<engine::GameObject> bodyObject;  // the body's object when it is another one
  };
  struct Report {
    bool begin = false;
    Key key{};
    b2Contact* contact = nullptr;
    Side a, b;  // a: the collider with the lower serial
    bool trigger = false;
    engine::Vec2 velA, velB;
    int pointCount = 0;
    engine::Vec2 points[2];
    engine::Vec2 normal;  // from a towards b
  };
  struct Pair {
    Side a, b;
    bool trigger = false;
    bool touching = false;
    bool reported = false;  // enter delivered, exit not yet
    bool began = false;     // since the last delivery
    bool fromPass = false;
    bool seenByPass = false;
    b2Contact* contact = nullptr;  // valid while touching (Box2D pairs)
    engine::Collision forA, forB;  // what each side is told
    engine::TriggerContact triggerA, triggerB;
  };

  bool fillReport(b2Contact* contact, bool begin, Report& r) const;
  static Side sideOf(Collider& c);
  void begin(const Key& key, const Side& a, const Side& b, bool trigger, b2Contact* contact);
  void capture(Pair& p, const Report& r);
  void capturePass(Pair& p);
  void deliverEnter(Pair& p);
  void deliverStay(Pair& p);
  void deliverExit(Pair& p);

  const Layers& layers_;
  std::vector<Report> queue_;
  std::map<Key, Pair> pairs_;
};

}  // namespace physics
