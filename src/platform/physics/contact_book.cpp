/*
 * Turns Box2D contacts into Enter, Stay and Exit calls on components. BeginContact and EndContact
 * just queue reports, and absorb later folds them into pairs_, keyed by the two fixture serials
 * with the lower first. overlapPass adds trigger overlaps for which Box2D makes no contact,
 * refreshStays renews the data of lasting collisions, and deliver calls the hooks and erases
 * finished pairs. refreshStays must follow absorb, which drops the pointers of ended contacts, and
 * deliver comes last because it clears the began flags the others set or read.
 */
#include "physics/contact_book.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/game_object.h"
#include "physics/b2_convert.h"
#include "physics/body.h"
#include "physics/collider.h"
#include "physics/fixture_lookup.h"

namespace physics {
namespace {

// Box2D makes no contact between two bodies when neither is dynamic; overlapPass covers triggers
// in such pairs.
bool nonDynamic(const b2Body* b) { return b->GetType() != b2_dynamicBody; }

// Calls `hook` on every enabled component of the side's object(s).
template <class F>
void forEachTarget(const engine::Handle<engine::GameObject>& object, const engine::Handle<engine::GameObject>& bodyObject,
                   F&& hook) {
  // sideOf leaves bodyObject empty when the collider sits on the body's own object, so no
  // component is called twice.
  for (const auto* h : {&object, &bodyObject}) {
    engine::GameObject* g = h->get();
    if (!g || !g->activeInHierarchy()) continue;
    // By index: a handler may add components.
    for (size_t i = 0; i < g->components().size(); ++i) {
      engine::Component* c = g->components()[i].get();
      if (c->isActiveAndEnabled()) hook(*c);
    }
  }
}

}  // namespace

bool ContactBook::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const Collider* ca = colliderOf(a);
  const Collider* cb = colliderOf(b);
  if (!ca || !cb) return false;
  return layers_.collides(ca->layer(), cb->layer());
}

void ContactBook::BeginContact(b2Contact* contact) {
  Report r;
  if (fillReport(contact, true, r)) queue_.push_back(std::move(r));
}

// Also runs outside a step, when Collider::detach destroys a fixture; the report then waits in the
// queue for the next absorb.
void ContactBook::EndContact(b2Contact* contact) {
  Report r;
  if (fillReport(contact, false, r)) queue_.push_back(std::move(r));
}

ContactBook::Side ContactBook::sideOf(Collider& c) {
  Side s;
  s.collider = &c;
  s.object = &c.gameObject();
  if (Body* b = c.attachedBody()) {
    s.body = b;
    if (&b->gameObject() != &c.gameObject()) s.bodyObject = &b->gameObject();
  }
  return s;
}

bool ContactBook::fillReport(b2Contact* contact, bool begin, Report& r) const {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider* ca = colliderOf(fa);
  Collider* cb = colliderOf(fb);
  if (!ca || !cb) return false;
  // Box2D may list the fixtures in either order, so the lower serial becomes side a: serials 9 and
  // 4 give the key {4, 9}, for the begin and the end alike.
  bool swap = ca->serial() > cb->serial();
  if (swap) {
    std::swap(fa, fb);
    std::swap(ca, cb);
  }
  r.begin = begin;
  r.key = {ca->serial(), cb->serial()};
  r.contact = contact;
  r.pointCount = 0;
  // An end is matched by its key alone, so the sides, velocities and points stay unset.
  if (!begin) return true;
  r.a = sideOf(*ca);
  r.b = sideOf(*cb);
  r.trigger = fa->IsSensor() || fb->IsSensor();
  // Called before the solver of this (sub-)step ran: these are the velocities of first touch.
  r.velA = toVec(fa->GetBody()->GetLinearVelocity());
  r.velB = toVec(fb->GetBody()->GetLinearVelocity());
  if (!r.trigger) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    // Only this many entries of wm.points are filled in.
    r.pointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < r.pointCount; ++i) r.points[i] = toVec(wm.points[i]);
    // Box2D's normal runs from its fixture A to B; negating it after a swap keeps it running from
    // side a to side b.
    r.normal = swap ? -toVec(wm.normal) : toVec(wm.normal);
  }
  return true;
}

void ContactBook::absorb() {
  for (const Report& r : queue_) {
    if (r.begin) {
      auto [it, fresh] = pairs_.try_emplace(r.key);
      Pair& p = it->second;
      if (fresh) {
        p.a = r.a;
        p.b = r.b;
        p.trigger = r.trigger;
      }
      p.contact = r.contact;
      // A real contact now backs the pair, so overlapPass must not end it for being unseen.
      p.fromPass = false;
      if (p.touching) continue;
      p.touching = true;
      // On touch, part and touch again within one step, the second begin finds began set and the
      // data of the first touch is kept.
      if (!p.began) {
        p.began = true;
        p.trigger = r.trigger;
        capture(p, r);
      }
    } else if (auto it = pairs_.find(r.key); it != pairs_.end()) {
      // began is left set, so a touch that starts and ends between two deliveries still gets its
      // Enter and Exit.
      it->second.touching = false;
      // Box2D can free the contact after its end callback, so the pointer must not be kept.
      it->second.contact = nullptr;
    }
  }
  queue_.clear();
}

void ContactBook::capture(Pair& p, const Report& r) {
  if (p.trigger) {
    capturePass(p);
    return;
  }
  // relVel is the other side's velocity minus this side's: with a moving right at 3 and b at rest,
  // forA gets -3 and forB gets 3. The list is cleared first because a pair that touches again is
  // filled again.
  auto fill = [&](engine::Collision& c, const Side& self, const Side& other, engine::Vec2 relVel, engine::Vec2 normal) {
    c.gameObject = other.object;
    c.collider = engine::Handle<engine::Component>(other.collider);
    c.body = other.body;
    c.thisCollider = engine::Handle<engine::Component>(self.collider);
    c.relativeVelocity = relVel;
    c.contacts.clear();
    for (int i = 0; i < r.pointCount; ++i) c.contacts.push_back({r.points[i], normal});
  };
  // Normals point from the other collider towards this one.
  fill(p.forA, p.a, p.b, r.velB - r.velA, -r.normal);
  fill(p.forB, p.b, p.a, r.velA - r.velB, r.normal);
}

void ContactBook::capturePass(Pair& p) {
  p.triggerA = {p.b.object, engine::Handle<engine::Component>(p.b.collider), engine::Handle<engine::Component>(p.a.collider)};
  p.triggerB = {p.a.object, engine::Handle<engine::Component>(p.a.collider), engine::Handle<engine::Component>(p.b.collider)};
}

void ContactBook::overlapPass(b2World& world, const std::vector<Collider*>& colliders) {
  CollectFixtures query;
  for (Collider* c : colliders) {
    b2Fixture* f = c->fixture();
    if (!f || !f->IsSensor() || !c->alive()) continue;
    b2Body* body = f->GetBody();
    if (!nonDynamic(body) || !body->IsEnabled()) continue;
    query.found.clear();
    // The query compares boxes and can return fixtures that merely lie near; b2TestOverlap below
    // decides on the real shapes.
    world.QueryAABB(&query, f->GetAABB(0));
    for (b2Fixture* g : query.found) {
      Collider* d = colliderOf(g);
      if (!d || g == f || g->GetBody() == body || !nonDynamic(g->GetBody()) || !d->alive()) continue;
      // Two triggers: handled once, from the side with the lower serial.
      if (g->IsSensor() && d->serial() < c->serial()) continue;
      if (!layers_.collides(c->layer(), d->layer())) continue;
      if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body->GetTransform(), g->GetBody()->GetTransform())) continue;
      bool cLow = c->serial() < d->serial();
      Key key = cLow ? Key{c->serial(), d->serial()} : Key{d->serial(), c->serial()};
      auto [it, fresh] = pairs_.try_emplace(key);
      Pair& p = it->second;
      if (fresh) {
        p.a = sideOf(cLow ? *c : *d);
        p.b = sideOf(cLow ? *d : *c);
      }
      // Set before the touching test, or a lasting overlap would look unseen in the loop at the
      // end and be closed.
      p.seenByPass = true;
      if (p.touching) continue;
      p.touching = true;
      p.fromPass = true;
      p.contact = nullptr;
      if (!p.began) {
        p.began = true;
        p.trigger = true;
        capturePass(p);
      }
    }
  }
  for (auto& [key, p] : pairs_) {
    // Ends pairs that this pass opened and no longer finds; those backed by a Box2D contact end
    // through EndContact instead.
    if (p.fromPass && p.touching && !p.seenByPass) p.touching = false;
    p.seenByPass = false;
  }
}

void ContactBook::refreshStays() {
  for (auto& [key, p] : pairs_) {
    // Pairs that began since the last delivery are left out, so that Enter shows the values of
    // first touch. Triggers carry no points or velocities to renew.
    if (p.trigger || !p.touching || !p.contact || p.began || !p.reported) continue;
    b2Contact* contact = p.contact;
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    // Restores the order used by the key, so that fa belongs to side a and the signs match those
    // set in capture.
    bool swap = colliderOf(fa)->serial() != key.lo;
    if (swap) std::swap(fa, fb);
    engine::Vec2 va = toVec(fa->GetBody()->GetLinearVelocity());
    engine::Vec2 vb = toVec(fb->GetBody()->GetLinearVelocity());
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    int n = contact->GetManifold()->pointCount;
    engine::Vec2 normal = swap ? -toVec(wm.normal) : toVec(wm.normal);
    p.forA.relativeVelocity = vb - va;
    p.forB.relativeVelocity = va - vb;
    p.forA.contacts.resize(n);
    p.forB.contacts.resize(n);
    for (int i = 0; i < n; ++i) {
      p.forA.contacts[i] = {toVec(wm.points[i]), -normal};
      p.forB.contacts[i] = {toVec(wm.points[i]), normal};
    }
  }
}

void ContactBook::deliverEnter(Pair& p) {
  // Only between two live colliders.
  if (!p.a.collider || !p.b.collider) return;
  if (p.trigger) {
    forEachTarget(p.a.object, p.a.bodyObject, [&](engine::Component& c) { c.onTriggerEnter(p.triggerA); });
    // The handles are read again here, so if a hook on side a destroyed side b's object, these
    // calls fall away.
    forEachTarget(p.b.object, p.b.bodyObject, [&](engine::Component& c) { c.onTriggerEnter(p.triggerB); });
  } else {
    forEachTarget(p.a.object, p.a.bodyObject, [&](engine::Component& c) { c.onCollisionEnter(p.forA); });
    forEachTarget(p.b.object, p.b.bodyObject, [&](engine::Component& c) { c.onCollisionEnter(p.forB); });
  }
}

void ContactBook::deliverStay(Pair& p) {
  if (!p.a.collider || !p.b.collider) return;
  if (p.trigger) {
    forEachTarget(p.a.object, p.a.bodyObject, [&](engine::Component& c) { c.onTriggerStay(p.triggerA); });
    forEachTarget(p.b.object, p.b.bodyObject, [&](engine::Component& c) { c.onTriggerStay(p.triggerB); });
  } else {
    forEachTarget(p.a.object, p.a.bodyObject, [&](engine::Component& c) { c.onCollisionStay(p.forA); });
    forEachTarget(p.b.object, p.b.bodyObject, [&](engine::Component& c) { c.onCollisionStay(p.forB); });
  }
}

void ContactBook::deliverExit(Pair& p) {
  // Also when the other side is gone, so the survivor can let go of it.
  if (p.trigger) {
    if (p.a.collider) forEachTarget(p.a.object, p.a.bodyObject, [&](engine::Component& c) { c.onTriggerExit(p.triggerA); });
    if (p.b.collider) forEachTarget(p.b.object, p.b.bodyObject, [&](engine::Component& c) { c.onTriggerExit(p.triggerB); });
  } else {
    if (p.a.collider) forEachTarget(p.a.object, p.a.bodyObject, [&](engine::Component& c) { c.onCollisionExit(p.forA); });
    if (p.b.collider) forEachTarget(p.b.object, p.b.bodyObject, [&](engine::Component& c) { c.onCollisionExit(p.forB); });
  }
}

void ContactBook::deliver() {
  // A hook that destroys a collider ends its contacts through EndContact, which adds to queue_ and
  // leaves pairs_ alone, so the iterator stays valid.
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& p = it->second;
    if (p.reported && p.began) {  // parted and touched again since the last step
      deliverExit(p);
      p.reported = false;
    }
    // A first touch gets Enter without a Stay in the same delivery. If it has already parted, the
    // check below adds Exit at once; if it lasts, the next delivery sends Stay.
    if (!p.reported && p.began) {
      deliverEnter(p);
      p.reported = true;
    } else if (p.reported && p.touching) {
      deliverStay(p);
    }
    if (p.reported && !p.touching) {
      deliverExit(p);
      p.reported = false;
    }
    p.began = false;
    // A pair is kept while it touches or still owes an Exit; erase returns the next iterator.
    it = (!p.touching && !p.reported) ? pairs_.erase(it) : std::next(it);
  }
}

}  // namespace physics
