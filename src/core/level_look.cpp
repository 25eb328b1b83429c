/*
 * Reads a level's look indices from its template and finds the look that applies to an object by
 * searching upwards from it.
 */
#include "core/level_look.h"

#include "engine/fields.h"
#include "engine/game_object.h"

void LevelLook::load(const nlohmann::json& fields, engine::LoadContext&) {
  engine::read(fields, "backGround", BackGround);
  engine::read(fields, "ground", Ground);
  engine::read(fields, "parallax", Parallax);
}

const LevelLook* LevelLook::Of(engine::GameObject* object) {
  if (!object || !object->alive()) return nullptr;
  return object->getComponentInParent<LevelLook>();
}
