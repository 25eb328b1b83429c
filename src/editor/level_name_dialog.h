#pragma once
// The name dialog of a custom level (a new level, a rename): asks with the localised `key` and a
// name field; an empty name or one whose level file exists is answered with its dialog, then the
// question comes again. A free name goes to `onName` as typed; cancel does nothing. Answers are
// handled once the dialog has finished hiding. `guard` (a component) ends the chain when it dies.
#include <functional>
#include <string>

namespace engine {
class Component;
}

void AskLevelName(engine::Component& guard, const std::string& key, std::function<void(const std::string&)> onName);
