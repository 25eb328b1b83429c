/*
 * Renders small scenes into a headless window and checks the pixels read back from it. The fixture
 * joins engine, window, interface system and renderer; a test loads JSON, runs at least one frame
 * and only then samples, because the picture comes from the last frame drawn. Sample points are in
 * pixels while the JSON sizes are in canvas units, three to a pixel. The last test counts calls of
 * a debug panel instead of looking at pixels.
 */
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "render/renderer.h"
#include "render/window.h"
#include "ui/debug_overlay.h"
#include "ui/debug_panels.h"
#include "ui/image.h"
#include "ui/ui_components.h"
#include "ui/ui_system.h"

namespace {

// A headless window of 640 x 360 pixels: one canvas unit is a third of a pixel.
class DrawTest : public ::testing::Test {
 protected:
  DrawTest() {
    engine::EngineConfig cfg;
    // The engine is handed a pointer to the clock, which is declared before it and so is destroyed
    // after it.
    cfg.clock = &clock;
    eng = std::make_unique<engine::Engine>(cfg);
    window = std::make_unique<render::Window>(*eng, render::WindowConfig{.width = 640, .height = 360, .headless = true});
    system = std::make_unique<ui::UiSystem>(*eng);
    renderer = std::make_unique<render::Renderer>(*eng, *window);
    system->attachRenderer(*renderer);
    ui::registerComponents(eng->components());
  }
  ~DrawTest() override {
    // The order is explicit because it differs from that of the members: the engine shuts down
    // while system, renderer and window still exist, and the engine object itself goes last, after
    // this body.
    overlay.reset();
    eng->shutdown();
    system.reset();
    renderer.reset();
    window.reset();
  }
  // Reads the whole frame back at each call, and gives the clear colour if there is no frame;
  // loops over many pixels should read the frame once, as the text test does.
  engine::Color pixel(int x, int y) {
    auto img = window->readFrame();
    return img ? img->color(x, y) : engine::Color::clear();
  }
  engine::ManualClock clock;
  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<render::Window> window;
  std::unique_ptr<ui::UiSystem> system;
  std::unique_ptr<render::Renderer> renderer;
  std::unique_ptr<ui::DebugOverlay> overlay;
};

TEST_F(DrawTest, CanvasesDrawInSortOrderWithAlphaGroupsAndFills) {
  ASSERT_TRUE(window->ok());
  eng->instantiateJson(nlohmann::json::parse(R"({"name": "Top", "components": [{"type": "Canvas", "sortOrder": 5}],
    "children": [{"name": "Green", "components": [{"type": "RectTransform", "size": [300, 300]},
                                                  {"type": "Image", "color": "#00FF00"}]}]})"));
  // The lower canvas is created second, so creation order alone would put red and blue over the
  // green square. Half is 200 px wide from the left edge and 100 px high about the middle; a fill
  // of 0.5 leaves blue only for x below 100.
  eng->instantiateJson(nlohmann::json::parse(R"({"name": "Below", "components": [{"type": "Canvas"}], "children": [
    {"name": "Red", "components": [{"type": "RectTransform", "anchor": "stretch", "size": [0, 0]},
                                   {"type": "Image", "color": "#FF0000"}]},
    {"name": "Half", "components": [{"type": "RectTransform", "anchor": "left", "pivot": [0, 0.5], "size": [600, 300]},
                                    {"type": "CanvasGroup", "alpha": 0.5}, {"type": "Image", "color": "#0000FF",
                                     "fillMethod": "horizontal", "fillAmount": 0.5}]}]})"));
  eng->runFrame(1.0 / 60);
  // Compares red, green and blue only; 0.03 allows about 7 steps of 255 for rounding in the blend.
  auto near = [](engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) < 0.03f && std::fabs(a.g - b.g) < 0.03f && std::fabs(a.b - b.b) < 0.03f;
  };
  EXPECT_TRUE(near(pixel(320, 180), {0, 1, 0, 1}));       // the higher canvas covers the lower
  EXPECT_TRUE(near(pixel(5, 5), {1, 0, 0, 1}));           // stretched over the whole screen
  EXPECT_TRUE(near(pixel(50, 180), {0.5f, 0, 0.5f, 1}));  // half-transparent blue over red
  EXPECT_TRUE(near(pixel(150, 180), {1, 0, 0, 1}));       // past the 50 % fill (100 px)
}

TEST_F(DrawTest, AClearFillWithAnOutlineDrawsARing) {
  ASSERT_TRUE(window->ok());
  eng->instantiateJson(nlohmann::json::parse(R"({"name": "C", "components": [{"type": "Canvas"}], "children": [
    {"name": "Ring", "components": [{"type": "RectTransform", "size": [600, 600]},
      {"type": "Image", "shape": "circle", "color": [0, 0, 0, 0], "outlineColor": "#FFFFFF", "outlineWidth": 30}]}]})"));
  eng->runFrame(1.0 / 60);
  // 600 units across are 200 px and the outline 10 px round them: the ring from 100 to 110 px out.
  EXPECT_GT(pixel(320 + 105, 180).r, 0.9f);
  EXPECT_GT(pixel(320, 180 - 105).r, 0.9f);
  EXPECT_LT(pixel(320, 180).r, 0.1f);
  EXPECT_LT(pixel(320 + 90, 180).r, 0.1f);
}

TEST_F(DrawTest, TextLeavesInkInsideItsBox) {
  eng->instantiateJson(nlohmann::json::parse(R"({"name": "C", "components": [{"type": "Canvas"}], "children": [
    {"name": "T", "components": [{"type": "RectTransform", "size": [1200, 300]},
       {"type": "Text", "text": "<color=#FF0000>HELLO</color> WORLD", "fontSize": 120, "bold": true}]}]})"));
  eng->runFrame(1.0 / 60);
  auto img = window->readFrame();
  ASSERT_TRUE(img);
  int redInk = 0, whiteInk = 0, outside = 0;
  for (int y = 0; y < img->height; ++y)
    for (int x = 0; x < img->width; ++x) {
      engine::Color c = img->color(x, y);
      // 1200 x 300 units are 400 x 100 px, centred at (320, 180): x from 120 to 519 and y from 130
      // to 229.
      bool inBox = x >= 120 && x < 520 && y >= 130 && y < 230;
      // The strict limits count only strongly coloured pixels, so blended glyph edges may fall
      // into neither count.
      if (c.r > 0.8f && c.g < 0.2f) ++redInk;
      if (c.r > 0.8f && c.g > 0.8f) ++whiteInk;
      if (!inBox && c.r + c.g + c.b > 0.3f) ++outside;
    }
  EXPECT_GT(redInk, 100);
  EXPECT_GT(whiteInk, 100);
  EXPECT_EQ(outside, 0);
}

TEST_F(DrawTest, DebugOverlayIsOffUntilF1AndDrawsRegisteredPanels) {
  overlay = std::make_unique<ui::DebugOverlay>(*eng, *renderer);
  ASSERT_TRUE(overlay->ok());
  int drawn = 0;
  // The panel holds a reference to the local counter, so it has to be removed before this test
  // returns.
  int id = ui::addDebugPanel("Counters", [&](ui::DebugPanel& p) {
    ++drawn;
    p.value("drawn", drawn);
  });
  eng->runFrames(3);
  EXPECT_EQ(drawn, 0);
  EXPECT_FALSE(overlay->visible());
  // Pressed once, yet three frames draw three times: the overlay opens in the first frame and must
  // not toggle again in the next ones.
  eng->input().keysPressed.insert(SDLK_F1);
  eng->runFrames(3);
  EXPECT_TRUE(overlay->visible());
  EXPECT_EQ(drawn, 3);
  ui::removeDebugPanel(id);
  eng->runFrames(2);
  EXPECT_EQ(drawn, 3);
  ui::DebugPanel outside;
  bool flag = false;
  EXPECT_FALSE(outside.checkbox("no frame", flag));  // harmless outside the overlay
}

}  // namespace
