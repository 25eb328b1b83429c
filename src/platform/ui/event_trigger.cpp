/*
 * Keeps a separate callback list for each pointer event and empties them all when the component is
 * destroyed.
 */
#include "ui/event_trigger.h"

namespace ui {

Signal<const PointerEvent&>& EventTrigger::signal(TriggerEvent e) {
  switch (e) {
    case TriggerEvent::PointerDown: return down_;
    case TriggerEvent::PointerUp: return up_;
    case TriggerEvent::PointerClick: return click_;
    case TriggerEvent::PointerEnter: return enter_;
    // Serves PointerExit, and gives every path a list to return.
    default: return exit_;
  }
}

void EventTrigger::onDestroy() {
  down_.clear();
  up_.clear();
  click_.clear();
  enter_.clear();
  exit_.clear();
}

}  // namespace ui
