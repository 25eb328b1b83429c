/*
 * Drives a headless window through SDL's own event queue and checks what the engine then sees. The
 * event tests push events, call window_.input() to hand them over, and read the result through
 * in() or engine_. Pressed and released are facts of one frame, so a test that spans frames calls
 * beginFrame() before it pushes the next batch. The last tests render a frame and compare its
 * pixels, or a saved PNG, with the scene.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "io/atomic_file.h"
#include "render/png.h"
#include "render_fixture.h"
#include "support/temp_dir.h"

namespace {

using namespace render_test;

class WindowTest : public RenderFixture {
 protected:
  // SDL_PushEvent returns 1 only when the event was queued; 0 means an event filter dropped it. A
  // failed assertion returns from push alone, so the calling test goes on.
  static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
  static SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event key(Uint32 type, SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = repeat ? 1 : 0;
    return e;
  }
  // Not static like the other builders, because the event must carry the ID of the live window.
  SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = SDL_GetWindowID(window_.sdlWindow());
    return e;
  }
  engine::Input& in() { return engine_.input(); }
};

TEST_F(WindowTest, StartsHeadlessAtTheAskedSizeAndTellsTheEngine) {
  EXPECT_TRUE(window_.ok());
  EXPECT_TRUE(window_.headless());
  EXPECT_EQ(window_.width(), 200);
  EXPECT_EQ(window_.height(), 100);
  EXPECT_EQ(engine_.screenWidth(), 200);
  EXPECT_EQ(engine_.screenHeight(), 100);
}

TEST_F(WindowTest, PointerWheelKeysAndTextReachTheInput) {
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 12;
  move.motion.y = 34;
  push(move);
  push(mouseButton(SDL_MOUSEBUTTONDOWN, 15, 40));
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // The integer y stays 0, so 1.5 can only come from the precise field.
  wheel.wheel.preciseY = 1.5f;
  push(wheel);
  push(key(SDL_KEYDOWN, SDLK_a));
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "ж!");
  push(text);
  window_.input();
  // The button event carries its own position and came later, so it wins over the 12, 34 of the
  // motion event.
  EXPECT_EQ(in().pointer, (Vec2{15, 40}));
  EXPECT_TRUE(in().pointerHeld);
  EXPECT_TRUE(in().pointerPressed);
  EXPECT_FLOAT_EQ(in().wheel, 1.5f);
  EXPECT_TRUE(in().keyPressed(SDLK_a));
  EXPECT_TRUE(in().keyHeld(SDLK_a));
  EXPECT_EQ(in().text, "ж!");
  EXPECT_FALSE(in().backPressed);

  // Next frame: a key repeat is held, not pressed again; the button comes up.
  in().beginFrame();
  push(key(SDL_KEYDOWN, SDLK_a, true));
  push(mouseButton(SDL_MOUSEBUTTONUP, 16, 41));
  window_.input();
  EXPECT_FALSE(in().keyPressed(SDLK_a));
  EXPECT_TRUE(in().keyHeld(SDLK_a));
  EXPECT_FALSE(in().pointerHeld);
  EXPECT_TRUE(in().pointerReleased);
  EXPECT_FALSE(in().pointerPressed);

  in().beginFrame();
  push(key(SDL_KEYUP, SDLK_a));
  window_.input();
  EXPECT_FALSE(in().keyHeld(SDLK_a));
}

TEST_F(WindowTest, EscapeAndTheBackKeyAreBack) {
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    // A fresh frame, so that the second key cannot pass on the first key's press.
    in().beginFrame();
    push(key(SDL_KEYDOWN, k));
    window_.input();
    EXPECT_TRUE(in().backPressed) << k;
  }
}

TEST_F(WindowTest, ClosingQuitsAndLosingFocusPauses) {
  std::vector<bool> pauses;
  engine_.onPause([&](bool p) { pauses.push_back(p); });
  push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));  // already paused: no second call
  push(windowEvent(SDL_WINDOWEVENT_RESTORED));
  push(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  window_.input();
  // Four events make two calls: one pause for losing focus and minimizing, one resume for
  // restoring and regaining focus.
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  EXPECT_FALSE(engine_.quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  window_.input();
  EXPECT_TRUE(engine_.quitRequested());
}

TEST_F(WindowTest, EventHooksSeeEveryEventUntilRemoved) {
  int seen = 0;
  int id = window_.addEventHook([&](const SDL_Event& e) {
    // Counts key presses only, as SDL may queue events of its own during the test.
    if (e.type == SDL_KEYDOWN) ++seen;
  });
  push(key(SDL_KEYDOWN, SDLK_b));
  window_.input();
  EXPECT_EQ(seen, 1);
  window_.removeEventHook(id);
  push(key(SDL_KEYDOWN, SDLK_b));
  window_.input();
  EXPECT_EQ(seen, 1);
}

TEST_F(WindowTest, ResizingKeepsTheFrameAndTheEngineInStep) {
  SDL_SetWindowSize(window_.sdlWindow(), 300, 120);
  // Lets the window handle the resize event before the sizes are read.
  window_.input();
  EXPECT_EQ(window_.width(), 300);
  EXPECT_EQ(window_.height(), 120);
  EXPECT_EQ(engine_.screenWidth(), 300);
  addCamera(1, {}, kGreen);
  auto img = frame();
  EXPECT_EQ(img.width, 300);
  // The last pixel of a 300 by 120 frame; a frame still 200 by 100 would not reach it.
  EXPECT_TRUE(near(img.color(299, 119), kGreen));
}

TEST_F(WindowTest, ScreenshotIsTheLastFrameAsAPngFile) {
  addCamera(1, {}, kBlue);
  addBox("Red", {0, 0, 0}, {1, 1}, kRed);
  auto img = frame();
  testing_support::TempDir dir("render-shot");
  // Nothing here makes the "shots" folder, so success means that saving creates it.
  ASSERT_TRUE(window_.saveScreenshot(dir / "shots/last.png"));
  auto bytes = io::readFile(dir / "shots/last.png");
  ASSERT_TRUE(bytes);
  auto decoded = render::png::decode(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->rgba, img.rgba);
  // The middle of the 200 by 100 frame, where the box at the origin is drawn.
  EXPECT_TRUE(near(decoded->color(100, 50), kRed));
  EXPECT_EQ(decoded->color(0, 0).a, 1.0f);
  // A path that cannot be written: false and a log line, no crash.
  engine::log::Capture log;
  // The path is an existing directory, so no file can be written there.
  EXPECT_FALSE(window_.saveScreenshot(dir.path()));
  EXPECT_GE(log.count(engine::log::Level::Error), 1);
}

}  // namespace
