/*
 * Samples a property through a stored callback, one key per call.
 */
#include "records/replay_curve.h"

#include "engine/log.h"

ReplayCurve::ReplayCurve(std::string objectPath, std::string type, std::string propertyName, Getter getter)
    : ObjectPath(std::move(objectPath)),
      Type(std::move(type)),
      PropertyName(std::move(propertyName)),
      ValueGetter(std::move(getter)) {}

void ReplayCurve::AddKey(float time) {
  if (!ValueGetter) {
    engine::log::warnOnce("ReplayCurve.AddKey.noGetter", "A replay curve without a getter cannot record keys; skipped");
    return;
  }
  // Keys are appended unsorted, so they are in time order only if callers pass rising times.
  Keys.push_back({time, ValueGetter()});
}
