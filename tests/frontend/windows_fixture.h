#pragma once
// Tests of the selection window and the results screen: every component type of the game on an
// engine with an injected clock, tweens, physics and the interface, a temp data folder, a fresh
// data hub and a test driver for the pointer. Frames are drawn only when a test asks for a
// (headless) window, for screenshots. The game's own resources by default; a test may give
// another resources folder (a catalogue of its own).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/game_data.h"
#include "host/game_host.h"
#include "io/data_folder.h"
#include "physics/world.h"
#include "prefs/process_store.h"
#include "render/renderer.h"
#include "tween/tweens.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "frontend/message_box.h"
#include "screens/scroll_element.h"
#include "screens/selection_window.h"
#include "core/sl.h"
#include "render/window.h"
#include "support/temp_dir.h"
#include "ui/button.h"
#include "ui/layout_file.h"
#include "ui/rect_transform.h"
#include "ui/test_driver.h"
#include "ui/text.h"
#include "ui/ui_system.h"

namespace windows_test {

class WindowsTest : public ::testing::Test {
 protected:
  void SetUp() override { start(STICKFALL_RESOURCES); }
  void TearDown() override {
    stop();
    App::ResetForTests();
    Sl::ResetForTests();
    GameData::mode = GameMode::Normal;
    GameData::stateScreen = StateScreen::None;
    GameData::listProps.clear();
  }

  // (Re)starts the game on a resources folder, as a fresh install: a new data folder and hub.
  // The screen (and the window, when asked for) is width x height pixels.
  void start(const std::filesystem::path& resources, bool withWindow = false, int width = 1920, int height = 1080) {
    stop();
    engine::log::resetOnce();
    App::ResetForTests();
    Sl::ResetForTests();
    dataDir_ = dir_.path() / ("files" + std::to_string(++starts_));
    io::setDataFolder(dataDir_);
    prefs::openStore(dataDir_ / "prefs.json");
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{.resourcesDir = resources.string(), .clock = &clock_});
    if (withWindow)
      window_ = std::make_unique<render::Window>(*engine_, render::WindowConfig{.width = width, .height = height, .headless = true});
    else
      engine_->setScreenSize(width, height);
    tweens_ = std::make_unique<tween::Tweens>(*engine_);
    world_ = std::make_unique<physics::World>(*engine_);
    ui_ = std::make_unique<ui::UiSystem>(*engine_);
    if (window_) {
      renderer_ = std::make_unique<render::Renderer>(*engine_, *window_);
      ui_->attachRenderer(*renderer_);
    }
    RegisterGameComponents(*engine_);
    driver_ = std::make_unique<ui::TestDriver>(*engine_);
    App::Init();
  }
  void stop() {
    driver_.reset();
    if (!engine_) return;
    engine_->shutdown();
    ui_->detachRenderer();
    renderer_.reset();
    ui_.reset();
    world_.reset();
    tweens_.reset();
    window_.reset();
    engine_.reset();
  }

  engine::Engine& engine() { return *engine_; }
  ui::TestDriver& driver() { return *driver_; }
  render::Window& window() { return *window_; }
  UserData& user() { return App::UserData(); }
  // The coins the next start of the game reads from disk.
  int storedCoins() {
    prefs::openStore(dataDir_ / "prefs.json");
    return user().Coins().GetFromFile();
  }

  engine::GameObject* layout(const std::string& name) {
    engine::GameObject* g = ui::loadLayout(engine(), name);
    EXPECT_NE(g, nullptr) << name;
    return g;
  }
  // The selection window with its cells made, hidden as the run controller leaves it.
  Window& selectionWindow(int cells = window_tuning::kCellCount) {
    engine::GameObject* g = layout(window_tuning::kTemplate);
    Window* w = g ? g->getComponentInChildren<Window>() : nullptr;
    if (!w) throw std::runtime_error("no selection window");
    w->Init(cells);
    driver().frames(1);
    return *w;
  }
  // The cells shown now, in list order.
  static std::vector<ScrollElement*> shownCells(const Window& w) {
    std::vector<ScrollElement*> out;
    for (auto& h : w.Elements())
      if (ScrollElement* c = h.get(); c && c->gameObject().activeSelf()) out.push_back(c);
    return out;
  }
  // Taps a widget where the player sees it.
  void tap(engine::Component& widget) {
    ui::UiSystem::of(engine())->layout();
    ui::RectTransform* rt = ui::rectOf(widget.gameObject());
    ASSERT_NE(rt, nullptr);
    driver().clickAt(rt->localToScreen(rt->rect().center()));
  }
  bool dialogShown() { return MessageBox::IsShowing(); }
  // Presses the dialog's OK or cancel button and lets it close.
  void answerDialog(bool ok) {
    ASSERT_TRUE(dialogShown());
    driver().seconds(0.6);  // grown: its buttons take the pointer
    ASSERT_TRUE(driver().click(ok ? "MessageBox(Clone)/Window/Buttons/Ok" : "MessageBox(Clone)/Window/Buttons/Cancel"));
    driver().seconds(0.7);
  }
  std::string dialogText() {
    MessageBox* box = MessageBox::Instance();
    engine::GameObject* t = box ? box->gameObject().find("Window/Message") : nullptr;
    ui::Text* text = t ? t->getComponent<ui::Text>() : nullptr;
    return text ? text->text : "";
  }

  // Saves the last drawn frame under the test's temp folder, and into the folder named by
  // STICKFALL_SCREENSHOTS when a developer sets it.
  std::filesystem::path screenshot(const std::string& name) {
    std::filesystem::path p = dir_ / (name + ".png");
    EXPECT_TRUE(window_ && window_->saveScreenshot(p));
    if (const char* keep = std::getenv("STICKFALL_SCREENSHOTS"); keep && *keep)
      window().saveScreenshot(std::filesystem::path(keep) / (name + ".png"));
    return p;
  }

  testing_support::TempDir dir_{"windows"};
  engine::ManualClock clock_;

 private:
  std::filesystem::path dataDir_;
  int starts_ = 0;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<render::Window> window_;
  std::unique_ptr<tween::Tweens> tweens_;
  std::unique_ptr<physics::World> world_;
  std::unique_ptr<ui::UiSystem> ui_;
  std::unique_ptr<render::Renderer> renderer_;
  std::unique_ptr<ui::TestDriver> driver_;
};

}  // namespace windows_test
