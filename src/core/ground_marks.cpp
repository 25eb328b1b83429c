/*
 * Finds marks by casting each live component across to the mark class, which works because both
 * are polymorphic bases of the same object.
 */
#include "core/ground_marks.h"

#include "engine/game_object.h"

namespace {

template <class Mark>
bool hasMark(const engine::GameObject& object) {
  for (const auto& c : object.components())
    if (c->alive() && dynamic_cast<const Mark*>(c.get())) return true;
  return false;
}

}  // namespace

bool HasGroundMark(const engine::GameObject& object) { return hasMark<GroundMark>(object); }
bool HasKeepColourMark(const engine::GameObject& object) { return hasMark<KeepColourMark>(object); }
