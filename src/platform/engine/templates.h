#pragma once
// Templates: JSON object trees under resources/<Folder>/<Name>.json, turned into game objects.
//
//   { "name": "Crate", "layer": 0, "active": true, "tag": "",
//     "position": [x, y, z], "angle": deg, "scale": [x, y, z] (or one number),
//     "components": [ { "type": "SpriteRenderer", "enabled": true, ...fields } ],
//     "children": [ { ...object... }, { "template": "Folder/Name", "name": ..., "position": ... } ] }
//
// A child with "template" instantiates that template in place (nested templates). Component
// types come from the ComponentRegistry; an unknown type is logged and skipped.
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace engine {

class Engine;
class GameObject;

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  template <class T> void add(const std::string& type) {
    factories_[type] = [] { return std::make_unique<T>(); };
  }
  bool has(std::string_view type) const { return factories_.find(type) != factories_.end(); }
  std::unique_ptr<Component> make(std::string_view type) const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

// Handed to Component::load while a template is being built.
class LoadContext {
 public:
  LoadContext(Engine& engine, GameObject& root) : engine_(engine), root_(root) {}
  Engine& engine() const { return engine_; }
  GameObject& root() const { return root_; }
  // Runs once the whole tree exists, before any awake: the place to resolve paths.
  void later(std::function<void()> fn) { later_.push_back(std::move(fn)); }
  // An object by path below the template's root ("" or "." is the root); logged when missing.
  GameObject* resolve(std::string_view path) const;
  void runLater();

 private:
  Engine& engine_;
  GameObject& root_;
  std::vector<std::function<void()>> later_;
};

}  // namespace engine
