#pragma once
// Editor tests: the whole game headless (every component type, physics, tweens, interface,
// drawing) on its own resources, an injected clock and a fresh data folder, with the interface
// test driver. Tests build what they need in the engine, or open the editor scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/app.h"
#include "host/game_host.h"
#include "editor/level_editor.h"
#include "editor/level_item.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "core/music_manager.h"
#include "physics/world.h"
#include "render/camera.h"
#include "support/temp_dir.h"
#include "ui/test_driver.h"

namespace editor_test {

constexpr double kFrame = 1.0 / 60.0;

class EditorTest : public ::testing::Test {
 protected:
  EditorTest() {
    engine::log::resetOnce();
    App::ResetForTests();
    host_ = std::make_unique<GameHost>(GameOptions{.dataDir = dir_.path() / "files", .headless = true, .clock = &clock_});
    driver_ = std::make_unique<ui::TestDriver>(host_->engine(), kFrame);
  }
  ~EditorTest() override {
    driver_.reset();
    host_.reset();
    MusicManager::ResetForTests();
    App::ResetForTests();
  }

  engine::Engine& engine() { return host_->engine(); }
  ui::TestDriver& driver() { return *driver_; }
  GameHost& host() { return *host_; }
  void frames(int n) { driver_->frames(n); }

  // A camera looking at the plane from z = -30 (the editor's), main, of the given size.
  render::Camera& camera(float size = 10, engine::Vec2 at = {}) {
    auto& g = engine().createObject("Main Camera");
    g.transform().setPosition(engine::Vec3{at.x, at.y, -30});
    auto& c = g.addComponent<render::Camera>();
    c.setOrthographicSize(size);
    c.setMain(true);
    return c;
  }
  // An item template of "LevelEditorItemsRenew" placed at a world point.
  LevelItem& item(const std::string& name, engine::Vec2 at = {}) {
    engine::GameObject* g = engine().instantiate("LevelEditorItemsRenew/" + name);
    EXPECT_NE(g, nullptr) << name;
    auto* li = g->getComponent<LevelItem>();
    li->SetItem({at.x, at.y, 0}, {}, g->transform().localScale(), li->CurrentSpeed());
    return *li;
  }
  // Opens the editor scene on App::CustomLevel (a new level when none is set).
  LevelEditor& openEditor() {
    engine().loadScene("LevelEditor");
    frames(2);
    LevelEditor* editor = engine().findComponent<LevelEditor>();
    EXPECT_NE(editor, nullptr);
    return *editor;
  }
  // The screen point of a world point through the main camera.
  engine::Vec2 screenOf(engine::Vec2 world) {
    return render::Camera::main(engine())->worldToScreenPoint(world);
  }

  testing_support::TempDir dir_{"editor"};

 private:
  engine::ManualClock clock_;
  std::unique_ptr<GameHost> host_;
  std::unique_ptr<ui::TestDriver> driver_;
};

}  // namespace editor_test
