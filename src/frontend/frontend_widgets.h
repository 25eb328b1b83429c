#pragma once
// Registers the front end's interface components (screens, dialog, music, widgets, texts) and
// the wallet with the template loader.
namespace engine {
class ComponentRegistry;
}

void RegisterFrontendWidgets(engine::ComponentRegistry& registry);
