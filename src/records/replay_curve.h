#pragma once
// The samples of one float property of one recorded object.
#include <functional>
#include <string>
#include <vector>

#include "records/replay_key.h"

class ReplayCurve {
 public:
  using Getter = std::function<float()>;

  ReplayCurve() = default;
  ReplayCurve(std::string objectPath, std::string type, std::string propertyName, Getter getter);

  // Appends (time, the getter's current value). A curve without a getter (every loaded curve)
  // records nothing; that is logged once.
  void AddKey(float time);

  std::string ObjectPath;    // path below the object that carries the ReplayManager
  std::string Type;          // name of the component type that owns the property, e.g. "Transform"
  std::string PropertyName;  // e.g. "localPosition.x"
  std::vector<ReplayKey> Keys;
  Getter ValueGetter;        // not stored
};
