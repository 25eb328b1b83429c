#include "hazards/start_dismount.h"

MulticastEvent<>& StartDismountEvent() {
  static MulticastEvent<> event;
  return event;
}
