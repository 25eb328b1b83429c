#pragma once
// An engine with a 1920 x 1080 screen, the interface's components and a test driver; trees are
// made from JSON text, the way layout files are.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "ui/test_driver.h"
#include "ui/ui_components.h"
#include "ui/ui_system.h"

namespace ui_test {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    engine::EngineConfig cfg;
    cfg.clock = &clock;
    eng = std::make_unique<engine::Engine>(cfg);
    eng->setScreenSize(1920, 1080);
    ui::registerComponents(eng->components());
    system = std::make_unique<ui::UiSystem>(*eng);
    driver = std::make_unique<ui::TestDriver>(*eng);
  }
  ~UiFixture() override {
    driver.reset();
    eng->shutdown();
    system.reset();
  }

  engine::GameObject* make(const std::string& json) {
    engine::GameObject* g = eng->instantiateJson(nlohmann::json::parse(json));
    system->layout();
    return g;
  }
  template <class T> T* comp(const std::string& path) {
    engine::GameObject* g = eng->find(path);
    return g ? g->getComponent<T>() : nullptr;
  }

  engine::ManualClock clock;
  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<ui::UiSystem> system;
  std::unique_ptr<ui::TestDriver> driver;
};

// A canvas with one 300 x 100 button named "Button" at the centre (caption "Label" inside).
inline const char* kButtonCanvas = R"({
  "name": "Canvas", "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Button", "components": [
       {"type": "RectTransform", "size": [300, 100]}, {"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Label", "components": [
       {"type": "RectTransform", "anchor": "stretch", "size": [0, 0]}, {"type": "Text", "text": "Play"}]}]}
  ]})";

}  // namespace ui_test
