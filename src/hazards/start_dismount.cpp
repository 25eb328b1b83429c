/*
 * Keeps the event in a function-local static, built on first use.
 */
#include "hazards/start_dismount.h"

engine::Signal<>& StartDismountEvent() {
  static engine::Signal<> event;
  return event;
}
