#pragma once
// The path by which a replay names an object: its path below the topmost object of the run's
// tree, where the replay manager sits; a topmost object is named by itself. Taken at an object's
// first frame, once the run's tree is built.
#include <string>

#include "engine/game_object.h"

inline std::string ReplayPathOf(const engine::GameObject& object) {
  return object.parent() ? object.pathFromRoot() : object.name();
}
