#pragma once
// One recorded call that playback repeats: at Time, MethodName on the object at ObjectPath, with
// one parameter that is none, a float or a text.
#include <string>
#include <utility>

#include "engine/call_registry.h"

class ReplayEvent {
 public:
  ReplayEvent() = default;
  ReplayEvent(float time, std::string objectPath, std::string methodName, engine::CallArg methodParameter)
      : Time(time),
        ObjectPath(std::move(objectPath)),
        MethodName(std::move(methodName)),
        MethodParameter(std::move(methodParameter)) {}

  float Time = 0;              // seconds since the recording started
  std::string ObjectPath;      // path below the object that carries the ReplayManager
  std::string MethodName;      // reached only through the engine's call registry
  engine::CallArg MethodParameter;
};
