/*
 * Reads the background's path and resolves it through later, when the whole template tree exists.
 */
#include "frontend/off_bg_game.h"

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/templates.h"

void OffBgGame::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  std::string path = engine::get<std::string>(f, "bg", "");
  if (!path.empty()) ctx.later([this, &ctx, path] { bg = ctx.resolve(path); });
}
