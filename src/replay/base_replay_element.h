#pragma once
// The base of every replay element: a component that owns the curves of its object's recorded
// properties. The recorder prepares each element once (PrepareToRecord adds its curves) and then
// samples it at its rate (AddKey appends one key to every curve).
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "records/replay_curve.h"

class BaseReplayElement : public engine::Component {
 public:
  void awake() override { EnsureCreated(); }

  // Adds the element's curves; each subclass runs its base's first. The base starts a fresh list,
  // so an element prepared for a second recording does not feed the first one's curves.
  virtual void PrepareToRecord();

  // A null curve is ignored.
  void AddCurve(std::shared_ptr<ReplayCurve> curve);
  // One key at `time` on every curve, in order.
  void AddKey(float time);
  const std::vector<std::shared_ptr<ReplayCurve>>& Curves() const { return _curves; }

 protected:
  // The creation step: caches what the element reads. It runs when the element wakes, or at
  // its preparation when its object never was active.
  virtual void OnCreate() {}
  void EnsureCreated();
  // A curve of this element's object, reading `getter`.
  void AddCurve(const std::string& path, std::string type, std::string property, ReplayCurve::Getter getter);

  std::vector<std::shared_ptr<ReplayCurve>> _curves;

 private:
  bool created_ = false;
};
