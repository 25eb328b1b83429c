#pragma once
// Components: behaviour attached to a game object and driven by the engine's hooks.
//
// Hook order for a component: awake (when its object is first active), onEnable, start (before
// its first frame or physics-step hook), then every frame update and lateUpdate, every physics
// step fixedUpdate, and contact, trigger and joint-break hooks after the step that produced
// them; onDisable when it or its object goes inactive; onDestroy once, at the end of the frame
// in which it was destroyed. Routines belong to their component and end with it.
#include <nlohmann/json_fwd.hpp>

#include <string>

#include "engine/collision.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class LoadContext;

class Component : public Trackable {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Reads fields from a template. Unknown fields are ignored; a bad value logs and keeps the
  // default. Paths to other objects resolve through ctx.later() once the whole tree exists.
  virtual void load(const nlohmann::json& fields, LoadContext& ctx);

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void fixedUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionStay(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}
  virtual void onTriggerEnter(const TriggerContact&) {}
  virtual void onTriggerStay(const TriggerContact&) {}
  virtual void onTriggerExit(const TriggerContact&) {}
  virtual void onJointBreak(float breakForce) { (void)breakForce; }
  virtual void onApplicationPause(bool paused) { (void)paused; }
  virtual void onApplicationQuit() {}
  // Platform hooks: the object's layer or active state changed (physics refilters).
  virtual void onLayerChanged() {}

  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle handle);
  void stopAllRoutines();

  // Lifecycle flags kept by the engine.
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable ran without a matching onDisable
  bool destroyCalled_ = false;
};

}  // namespace engine
