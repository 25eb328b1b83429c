#pragma once
// The start of a run as the hazards see it: the run controller raises this event once, when the
// doll is launched; fuses, turrets and other timed hazards subscribe while a game scene exists
// and unsubscribe when they are destroyed.
//
// It lives here, process-wide, so hazards need no game-scene header; the run controller calls
// StartDismountEvent().emit() from its start of a run.
#include "engine/signal.h"

engine::Signal<>& StartDismountEvent();
