/*
 * Builds a complete interface environment in the constructor and takes it down in the destructor,
 * so that tests do not inherit each other's state. Engine, tweens, interface and driver are made
 * in the order in which they depend on each other and released in reverse, with a shutdown and a
 * renderer detach in between. Tests create objects from JSON, look up components by path and steer
 * the run through the driver. A sample screen with three buttons is provided at the end.
 */
#pragma once
// Front-end tests: the game's own resources (layouts, text tables, sounds), an engine driven
// frame by frame with tweens and the interface, a test driver for pointer and keys, the
// preference store in a temp file and a fresh data hub. With a window (headless) the frames
// are also drawn, for screenshots.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "audio/audio_components.h"
#include "core/app.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "frontend/frontend_widgets.h"
#include "frontend/message_box.h"
#include "core/music_manager.h"
#include "core/sl.h"
#include "prefs/process_store.h"
#include "render/components.h"
#include "render/renderer.h"
#include "render/window.h"
#include "support/temp_dir.h"
#include "tween/tweens.h"
#include "ui/test_driver.h"
#include "ui/ui_components.h"
#include "ui/ui_system.h"

namespace frontend_test {

class FrontendTest : public ::testing::Test {
 protected:
  // Derived fixtures choose the window and the screen size here; without a window the engine is
  // only told the size.
  explicit FrontendTest(bool withWindow = false, int width = 1920, int height = 1080) {
    engine::log::resetOnce();
    // The store is switched to the temp folder before App and Sl are reset, so what they read from
    // it afterwards does not come from a player's preferences.
    prefs::openStore(dir_ / "prefs.json");
    App::ResetForTests();
    Sl::ResetForTests();
    engine::EngineConfig cfg;
    // The engine takes its time from this clock and not from the system, so timings in tests do
    // not depend on the machine's speed.
    cfg.clock = &clock_;
    cfg.resourcesDir = STICKFALL_RESOURCES;
    engine_ = std::make_unique<engine::Engine>(cfg);
    if (withWindow)
      window_ = std::make_unique<render::Window>(*engine_, render::WindowConfig{.width = width, .height = height, .headless = true});
    else
      engine_->setScreenSize(width, height);
    tweens_ = std::make_unique<tween::Tweens>(*engine_);
    ui_ = std::make_unique<ui::UiSystem>(*engine_);
    // Drawing needs a window. The interface is then tied to the renderer, a link that has to be
    // undone before the renderer goes.
    if (window_) {
      renderer_ = std::make_unique<render::Renderer>(*engine_, *window_);
      ui_->attachRenderer(*renderer_);
    }
    // Component types have to be registered before JSON that names them is instantiated.
    auto& reg = engine_->components();
    ui::registerComponents(reg);
    audio::registerComponents(reg);
    render::registerComponents(reg);
    RegisterFrontendWidgets(reg);
    driver_ = std::make_unique<ui::TestDriver>(*engine_);
  }
  // The order matters. Shutdown runs while the tweens, the interface and the renderer still exist,
  // the interface lets go of the renderer before that is destroyed, and the engine goes after the
  // parts that were built on it. App and Sl are static, so they are reset by hand to keep their
  // state out of the next test.
  ~FrontendTest() override {
    MusicManager::ResetForTests();
    driver_.reset();
    engine_->shutdown();
    ui_->detachRenderer();
    renderer_.reset();
    ui_.reset();
    tweens_.reset();
    window_.reset();
    engine_.reset();
    App::ResetForTests();
    Sl::ResetForTests();
  }

  engine::Engine& engine() { return *engine_; }
  ui::TestDriver& driver() { return *driver_; }
  render::Window* window() { return window_.get(); }
  // Malformed JSON throws from parse. The layout pass gives the new rectangles their places
  // without waiting for a frame.
  engine::GameObject* make(const std::string& json) {
    engine::GameObject* g = engine_->instantiateJson(nlohmann::json::parse(json));
    ui_->layout();
    return g;
  }
  // Null means either no object at the path or no such component on it.
  template <class T> T* comp(const std::string& path) {
    engine::GameObject* g = engine_->find(path);
    return g ? g->getComponent<T>() : nullptr;
  }
  // Saves the last frame as <name>.png in the test's temp folder, and also into the folder named
  // by STICKFALL_SCREENSHOTS when a developer sets it to look at the pictures.
  std::filesystem::path screenshot(const std::string& name) {
    std::filesystem::path p = dir_ / (name + ".png");
    // A failure is recorded without stopping, since ASSERT cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(window_ && window_->saveScreenshot(p));
    // An unset variable and an empty one both mean no extra copy.
    if (const char* keep = std::getenv("STICKFALL_SCREENSHOTS"); keep && *keep)
      window_->saveScreenshot(std::filesystem::path(keep) / (name + ".png"));
    return p;
  }

  // Declared first, so it exists before the constructor body opens the store in it and is
  // destroyed after the other members.
  testing_support::TempDir dir_{"frontend"};

 private:
  // Declared before the engine, which is given its address, so it outlives the engine.
  engine::ManualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<render::Window> window_;
  std::unique_ptr<tween::Tweens> tweens_;
  std::unique_ptr<ui::UiSystem> ui_;
  std::unique_ptr<render::Renderer> renderer_;
  std::unique_ptr<ui::TestDriver> driver_;
};

// A menu-like screen with three buttons ("Screen/Play", "Screen/Editor", "Screen/Replays").
inline const char* kScreenWithButtons = R"({
  "name": "Screen", "components": [{"type": "Canvas", "match": 0.5}], "children": [
    {"name": "Sky", "components": [{"type": "RectTransform", "anchor": "stretch", "size": [0, 0]},
                                   {"type": "Image", "color": "#8EC9EC"}]},
    {"name": "Ground", "components": [{"type": "RectTransform", "anchor": "bottom-stretch", "pivot": [0.5, 0], "size": [0, 220]},
                                      {"type": "Image", "color": "#6FB04A"}]},
    {"name": "Title", "components": [{"type": "RectTransform", "anchor": "top", "pivot": [0.5, 1], "pos": [0, -90], "size": [1600, 220]},
      {"type": "Text", "text": "STICKFALL", "fontSize": 190, "bold": true, "color": "#FFFFFF",
       "shadowColor": [0.17, 0.23, 0.33, 0.5], "shadowOffset": [8, -8]}]},
    {"name": "Buttons", "components": [{"type": "RectTransform", "pos": [0, -120], "size": [1400, 170]},
                                       {"type": "HorizontalLayoutGroup", "spacing": 60, "childAlignment": "center"}],
     "children": [
      {"name": "Play", "components": [{"type": "RectTransform", "size": [420, 160]},
        {"type": "Image", "color": "#F28C28", "cornerRadius": 44, "outlineColor": "#B85E12", "outlineWidth": 6,
         "shadowColor": [0.3, 0.2, 0.05, 0.45], "shadowOffset": [0, -10]}, {"type": "Button"}, {"type": "MyButton"}],
       "children": [{"name": "Caption", "components": [{"type": "RectTransform", "anchor": "stretch", "size": [0, 0]},
         {"type": "Text", "text": "PLAY", "fontSize": 72, "bold": true, "color": "#FFFFFF", "shadowColor": [0, 0, 0, 0.3],
          "shadowOffset": [0, -4]}]}]},
      {"name": "Editor", "components": [{"type": "RectTransform", "size": [360, 140]},
        {"type": "Image", "color": "#2B3A55", "cornerRadius": 40, "outlineColor": "#1D2230", "outlineWidth": 6,
         "shadowColor": [0, 0, 0, 0.3], "shadowOffset": [0, -10]}, {"type": "Button"}],
       "children": [{"name": "Caption", "components": [{"type": "RectTransform", "anchor": "stretch", "size": [0, 0]},
         {"type": "Text", "text": "EDITOR", "fontSize": 58, "bold": true, "color": "#FFFFFF"}]}]},
      {"name": "Replays", "components": [{"type": "RectTransform", "size": [360, 140]},
        {"type": "Image", "color": "#2B3A55", "cornerRadius": 40, "outlineColor": "#1D2230", "outlineWidth": 6,
         "shadowColor": [0, 0, 0, 0.3], "shadowOffset": [0, -10]}, {"type": "Button"}],
       "children": [{"name": "Caption", "components": [{"type": "RectTransform", "anchor": "stretch", "size": [0, 0]},
         {"type": "Text", "text": "REPLAYS", "fontSize": 58, "bold": true, "color": "#FFFFFF"}]}]}
    ]}
  ]})";

}  // namespace frontend_test
