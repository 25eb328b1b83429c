#pragma once
// What the effect components need of the running game's replay recording: whether it records,
// and a place to add an event. The game scene's controller installs itself (through its replay
// manager) while its scene lives; with none installed there is no game, and nothing is recorded.
//
// The sink is held weakly: a destroyed controller reads as absent.
#include <string>

#include "engine/call_registry.h"
#include "engine/handle.h"

namespace engine {
class Component;
}

class ReplayEventSink {
 public:
  virtual ~ReplayEventSink() = default;
  virtual bool IsRecording() const = 0;
  // Seconds since the recording's time origin (events that carry their own time use it); 0 for
  // a sink without a clock.
  virtual float RecordTime() const { return 0; }
  virtual void AddEvent(const std::string& relativePath, const std::string& methodName,
                        const engine::CallArg& parameter) = 0;

  // `owner` must also derive from ReplayEventSink; nullptr uninstalls.
  static void Install(engine::Component* owner);
  // The installed sink while its component lives, else nullptr.
  static ReplayEventSink* Current();
  // Adds the event when a sink is installed and recording; false when nothing was recorded.
  // The installed sink's RecordTime, 0 without one.
  static float CurrentRecordTime();
  static bool RecordIfRecording(const std::string& relativePath, const std::string& methodName,
                                const engine::CallArg& parameter);
};
