#pragma once
// A keyframe clip: float curves bound to (object path, component type, property) and events.
//
// The path is relative to the object of the player that plays the clip ("" is that object,
// "a/b" its child b of child a); the type and property are looked up in a PropertyRegistry when
// the clip is played. An event calls a registered method by name, with no argument, a float or a
// text, on the player's own object when playback passes its time.
#include <string>
#include <string_view>
#include <vector>

#include "anim/curve.h"
#include "engine/call_registry.h"

namespace anim {

struct CurveBinding {
  std::string path;
  std::string type;
  std::string property;
  Curve curve;
};

struct Event {
  float time = 0;
  std::string method;
  engine::CallArg arg;
};

class Clip {
 public:
  // Binds a curve; a curve bound to the same (path, type, property) is replaced.
  void setCurve(std::string path, std::string type, std::string property, Curve curve);
  // Adds an event; events stay in time order, those of equal time in the order added. A time
  // that is not a number is skipped (logged once).
  void addEvent(float time, std::string method, engine::CallArg arg = {});

  const std::vector<CurveBinding>& curves() const { return curves_; }
  const std::vector<Event>& events() const { return events_; }
  // The latest key time of the curves; 0 without keys. Events after it are never reached.
  float length() const;

  // A quaternion and its negation are the same rotation, but keys that flip between them make
  // the interpolation swing the long way round. For every (path, type) with curves base.x/.y/.z/
  // .w (any of them), negates keys so that each lies on the same side as the key before it.
  // The curves of one rotation must share their key times; a group whose curves do not is left
  // as it is (logged once).
  void repairQuaternionContinuity(std::string_view base = "localRotation");

 private:
  std::vector<CurveBinding> curves_;
  std::vector<Event> events_;
};

}  // namespace anim
