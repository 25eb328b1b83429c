#pragma once
// Scenes are data: resources/Scenes/<Name>.json holds {"objects": [ object trees ]}. Every file
// of the folder is registered as a scene of its name; building a scene instantiates its objects
// in order.
namespace engine {
class Engine;
}

void RegisterSceneFiles(engine::Engine& engine);
