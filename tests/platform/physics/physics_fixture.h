#pragma once
// Shared set-up for the physics tests: an engine with a world, one physics step per frame, and
// a component that records the hooks it receives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "physics/physics.h"

namespace physics_test {

using engine::GameObject;
using engine::Vec2;

struct Recorder : engine::Component {
  int enter = 0, stay = 0, exit = 0;
  int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
  std::vector<engine::Collision> enters;
  std::vector<engine::Collision> exits;
  std::vector<float> breaks;
  std::function<void(const engine::Collision&)> onEnter;

  void onCollisionEnter(const engine::Collision& c) override {
    ++enter;
    enters.push_back(c);
    if (onEnter) onEnter(c);
  }
  void onCollisionStay(const engine::Collision&) override { ++stay; }
  void onCollisionExit(const engine::Collision& c) override {
    ++exit;
    exits.push_back(c);
  }
  void onTriggerEnter(const engine::TriggerContact&) override { ++triggerEnter; }
  void onTriggerStay(const engine::TriggerContact&) override { ++triggerStay; }
  void onTriggerExit(const engine::TriggerContact&) override { ++triggerExit; }
  void onJointBreak(float force) override { breaks.push_back(force); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  engine::Engine engine{engine::EngineConfig{.resourcesDir = "/nonexistent"}};
  physics::World world{engine};

  // Frames of exactly one physics step each.
  void steps(int n) { engine.runFrames(n, engine::Time::kFixedStep); }

  GameObject& object(const std::string& name, Vec2 pos, GameObject* parent = nullptr) {
    GameObject& g = engine.createObject(name, parent);
    g.transform().setPosition(pos);
    return g;
  }
  // An object with a box collider and, unless type is empty, a body of that type.
  GameObject& box(const std::string& name, Vec2 pos, Vec2 size,
                  std::optional<physics::BodyType> type = physics::BodyType::Dynamic) {
    GameObject& g = object(name, pos);
    if (type) g.addComponent<physics::Body>().setType(*type);
    g.addComponent<physics::BoxCollider>().setSize(size);
    return g;
  }
  GameObject& circle(const std::string& name, Vec2 pos, float radius,
                     std::optional<physics::BodyType> type = physics::BodyType::Dynamic) {
    GameObject& g = object(name, pos);
    if (type) g.addComponent<physics::Body>().setType(*type);
    g.addComponent<physics::CircleCollider>().setRadius(radius);
    return g;
  }
  static physics::Body& body(GameObject& g) { return *g.getComponent<physics::Body>(); }
};

}  // namespace physics_test
