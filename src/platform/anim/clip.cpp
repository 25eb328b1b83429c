/*
 * Builds a clip's data: curves that are unique by path, type and property, and events sorted by
 * time, an order the player's event walk depends on. The length is worked out from the curves at
 * each call, so it follows every change. The rotation repair rewrites key values in place and is
 * meant to run once the curves are complete, since keys bound later are not covered.
 */
#include "anim/clip.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace anim {

void Clip::setCurve(std::string path, std::string type, std::string property, Curve curve) {
  for (auto& b : curves_)
    if (b.path == path && b.type == type && b.property == property) {
      b.curve = std::move(curve);
      return;
    }
  curves_.push_back({std::move(path), std::move(type), std::move(property), std::move(curve)});
}

void Clip::addEvent(float time, std::string method, engine::CallArg arg) {
  if (!std::isfinite(time)) {
    engine::log::warnOnce("anim-event-nan", "A clip event at a time that is not a number is skipped");
    return;
  }
  auto it = std::upper_bound(events_.begin(), events_.end(), time, [](float t, const Event& e) { return t < e.time; });
  events_.insert(it, Event{time, std::move(method), std::move(arg)});
}

float Clip::length() const {
  float len = 0;
  for (auto& b : curves_)
    if (!b.curve.empty()) len = std::max(len, b.curve.endTime());
  return len;
}

void Clip::repairQuaternionContinuity(std::string_view base) {
  auto isPart = [base](const std::string& p) {
    // With the base "localRotation", "localRotation.x" passes, while "localRotation" and
    // "localRotation.xy" fail on their size.
    return p.size() == base.size() + 2 && p.starts_with(base) && p[base.size()] == '.' &&
           std::string_view("xyzw").find(p.back()) != std::string_view::npos;
  };
  std::vector<bool> done(curves_.size(), false);
  for (size_t i = 0; i < curves_.size(); ++i) {
    if (done[i] || !isPart(curves_[i].property)) continue;
    // The curves of one rotation: same path and type, properties base.x .. base.w.
    std::vector<Curve*> group;
    for (size_t j = i; j < curves_.size(); ++j) {
      const auto& b = curves_[j];
      if (b.path == curves_[i].path && b.type == curves_[i].type && isPart(b.property)) {
        group.push_back(&curves_[j].curve);
        done[j] = true;
      }
    }
    // This reference stays valid during the repair, because setValue changes values but neither
    // adds keys nor moves times.
    const auto& times = group.front()->keys();
    bool shared = std::all_of(group.begin(), group.end(), [&](const Curve* c) {
      if (c->size() != times.size()) return false;
      for (size_t k = 0; k < times.size(); ++k)
        if (c->keys()[k].time != times[k].time) return false;
      return true;
    });
    if (!shared) {
      engine::log::warnOnce("anim-quat-times:" + curves_[i].path,
                            fmt::format("Rotation curves of \"{}\" do not share their key times; not repaired",
                                        curves_[i].path));
      continue;
    }
    // Each key is compared with the one before it after that one's own repair, so a flip carries
    // on: for a lone w curve, 1, -0.9, -0.8 becomes 1, 0.9, 0.8.
    for (size_t k = 1; k < times.size(); ++k) {
      float dot = 0;
      for (const Curve* c : group) dot += c->keys()[k].value * c->keys()[k - 1].value;
      // A negative dot product means opposite sides. All the group's parts change sign together,
      // as negating only some would give another rotation.
      if (dot < 0)
        for (Curve* c : group) c->setValue(k, -c->keys()[k].value);
    }
  }
}

}  // namespace anim
