/*
 * Keeps one weak handle, shared by the whole program, to the component that takes replay events,
 * and routes recording through it. The handle is looked up afresh on each call, so a destroyed
 * sink is noticed at once.
 */
#include "gameplay/replay_event_sink.h"

#include "engine/component.h"
#include "engine/log.h"

namespace {

engine::Handle<engine::Component>& installed() {
  static engine::Handle<engine::Component> sink;
  return sink;
}

}  // namespace

void ReplayEventSink::Install(engine::Component* owner) {
  // The handle stores a plain Component, so this check ensures that Current can cast back; a
  // rejected owner leaves the earlier sink installed.
  if (owner && !dynamic_cast<ReplayEventSink*>(owner)) {
    engine::log::warn("A component that cannot take replay events was offered as the replay sink; ignored");
    return;
  }
  installed() = engine::Handle<engine::Component>(owner);
}

ReplayEventSink* ReplayEventSink::Current() { return dynamic_cast<ReplayEventSink*>(installed().get()); }

float ReplayEventSink::CurrentRecordTime() {
  ReplayEventSink* sink = Current();
  return sink ? sink->RecordTime() : 0.0f;
}

bool ReplayEventSink::RecordIfRecording(const std::string& relativePath, const std::string& methodName,
                                        const engine::CallArg& parameter) {
  ReplayEventSink* sink = Current();
  if (!sink || !sink->IsRecording()) return false;
  sink->AddEvent(relativePath, methodName, parameter);
  return true;
}
