#pragma once
// Screens and panels are laid out in data files: templates under resources/ (for example
// "UI/MessageBox") whose objects carry the interface's components. Loading one makes the tree
// and lays it out at once, so its rectangles can be read in the same frame.
#include <string_view>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace ui {

// The instantiated layout ("<Name>(Clone)"), or nullptr (logged) when the file is missing or
// damaged.
engine::GameObject* loadLayout(engine::Engine& engine, std::string_view name, engine::GameObject* parent = nullptr);

}  // namespace ui
