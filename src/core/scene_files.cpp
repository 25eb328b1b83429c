/*
 * Registers a builder for each listed scene; the scene's JSON is read only when its builder runs.
 */
#include "core/scene_files.h"

#include "engine/engine.h"
#include "engine/log.h"

void RegisterSceneFiles(engine::Engine& engine) {
  for (const std::string& name : engine.resources().list("Scenes")) {
    // The name is captured by copy because the builder outlives this loop.
    engine.registerScene(name, [name](engine::Engine& e) {
      auto scene = e.resources().json("Scenes/" + name);
      if (!scene || !scene->is_object() || !scene->contains("objects") || !(*scene)["objects"].is_array()) {
        engine::log::error("Scene file {} is missing or damaged; the scene is empty", name);
        return;
      }
      for (const auto& obj : (*scene)["objects"]) e.instantiateJson(obj);
    });
  }
}
