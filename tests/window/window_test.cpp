// The real program in a real window: the game started on a virtual X display with the OpenGL
// renderer and driven only through the display server, as a player's mouse and window manager
// would. Click points come from the game's own layouts (screen_points.h) and are checked against
// the window's pixels before each click; the game's state is read from its data folder and log.
// Without a virtual display (no Xvfb) the tests say so and skip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>

#include "core/user_data.h"
#include "io/atomic_file.h"
#include "prefs/process_store.h"
#include "render/png.h"
#include "support/temp_dir.h"
#include "window/game_process.h"
#include "window/screen_points.h"
#include "window/x_display.h"

namespace window_test {
namespace {

using screen_boxes::Box;

constexpr int kWidth = 1280, kHeight = 720;  // the game's window at start
struct Shape {
  const char* name;  // of its capture
  int width, height;
};
// The other screen shapes of the layout test: 4:3 and 19.5:9.
constexpr Shape kShapes[] = {{"4x3", 1024, 768}, {"19x9", 1560, 720}};
// Generous: the sanitizer build draws on a CPU rasteriser, on a busy machine.
constexpr Seconds kStart{120}, kScene{120}, kRun{240}, kShort{60};

struct Rgb {
  int r, g, b;
};
constexpr Rgb kOrange{0xF2, 0x8C, 0x28};  // the level, play and restart buttons
constexpr Rgb kNavy{0x2B, 0x3A, 0x55};    // the pause button
constexpr Rgb kCream{0xF4, 0xF1, 0xE8};   // the character, vehicle and props buttons
constexpr Rgb kGreen{0x4C, 0xAF, 0x50};   // an owned level's play button in the level list

// The share of a box's pixels that are the colour (within a small tolerance).
double share(const render::Image& image, const Box& box, Rgb colour) {
  int hits = 0, all = 0;
  for (int y = static_cast<int>(box.y0); y < static_cast<int>(box.y1); ++y)
    for (int x = static_cast<int>(box.x0); x < static_cast<int>(box.x1); ++x) {
      if (!image.contains(x, y)) continue;
      const uint8_t* p = image.pixel(x, y);
      ++all;
      if (std::abs(p[0] - colour.r) <= 24 && std::abs(p[1] - colour.g) <= 24 && std::abs(p[2] - colour.b) <= 24) ++hits;
    }
  return all ? static_cast<double>(hits) / all : 0.0;
}

// How far the power bar is filled: the share of its middle row in a strong colour (the fill; the
// rest shows the level's grey backdrop through it).
double filled(const render::Image& image, const Box& bar) {
  int y = static_cast<int>((bar.y0 + bar.y1) / 2), hits = 0, all = 0;
  for (int x = static_cast<int>(bar.x0); x < static_cast<int>(bar.x1); ++x) {
    if (!image.contains(x, y)) continue;
    const uint8_t* p = image.pixel(x, y);
    ++all;
    if (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 80) ++hits;
  }
  return all ? static_cast<double>(hits) / all : 0.0;
}

// The left part of the restart button, which the play button (at the corner while running)
// never covers: orange there means the results screen is up.
Box restartFace(const Box& restart) {
  return {restart.name, restart.x0, restart.y0, restart.x0 + (restart.x1 - restart.x0) * 0.35f, restart.y1};
}

// The middle of a box, as xdotool's window-relative coordinates.
std::vector<std::string> middle(const Box& b) {
  return {std::to_string(static_cast<int>((b.x0 + b.x1) / 2)), std::to_string(static_cast<int>((b.y0 + b.y1) / 2))};
}

class RealWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    display_ = std::make_unique<XDisplay>(1600, 900, dir_ / "xvfb.log");
    if (!display_->ok()) GTEST_SKIP() << "No virtual X display can start (" << display_->why() << "); the window tests are skipped";
    points_ = screenPoints(kWidth, kHeight);
  }
  ~RealWindowTest() override { game_.reset(); }  // the game quits before the display goes
  void TearDown() override {
    if (HasFailure() && last_) keep("failure");  // what the window showed last
    if (game_ && game_->running()) game_->quit(kShort);
    if (HasFailure() && game_) std::cout << "--- the game's log ---\n" << game_->log() << "---\n";
  }

  std::filesystem::path data() const { return dir_ / "files"; }
  std::filesystem::path prefsFile() const { return data() / "prefs.json"; }

  // Starts the program in a window on the display with the OpenGL renderer, and waits for it.
  void startGame() {
    // No trial offer covers the game scene's HUD on these runs.
    if (!std::filesystem::exists(prefsFile())) {
      std::filesystem::create_directories(data());
      prefs::openStore(prefsFile()).setInt("NumberShowReward", 1 << 20);
      prefs::store().flush();
    }
    std::filesystem::path suppressions = std::filesystem::path(STICKFALL_RESOURCES).parent_path() / "tests/window/lsan.supp";
    std::vector<std::string> env = {"DISPLAY=" + display_->name(), "SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=opengl",
                                    "SDL_AUDIODRIVER=dummy", "ALSOFT_DRIVERS=null", "LIBGL_ALWAYS_SOFTWARE=1",
                                    "LSAN_OPTIONS=suppressions=" + suppressions.string() + ":print_suppressions=0"};
    game_ = std::make_unique<GameProcess>(std::filesystem::path(STICKFALL_BINARY_DIR) / "stickfall",
                                          std::vector<std::string>{"--data-dir", data().string()}, env, dir_ / "game.log");
    ASSERT_TRUE(game_->started());
    auto w = display_->findWindow("Stickfall", kStart);
    ASSERT_TRUE(w) << "no game window appeared";
    window_ = *w;
    // At the screen's corner, so every size tried fits on the screen and is captured whole.
    ASSERT_TRUE(display_->xdotool({"windowmove", window_, "0", "0"}));
  }

  std::optional<render::Image> capture() { return display_->capture(window_); }
  // Waits until the box shows the colour over at least `least` of it; the last capture is kept.
  bool waitForColour(const Box& box, Rgb colour, Seconds timeout, double least = 0.3) {
    return waitFor(
        [&] {
          if (!game_->running()) return true;
          last_ = capture();
          return last_ && share(*last_, box, colour) >= least;
        },
        timeout, Seconds(0.5)) &&
           game_->running() && last_ && share(*last_, box, colour) >= least;
  }
  // Saves the last capture as window_<name>.png in the test's folder, and in the folder named by
  // STICKFALL_SCREENSHOTS when a developer sets it to look at (or commit) the pictures.
  void keep(const std::string& name) {
    ASSERT_TRUE(last_);
    std::vector<uint8_t> bytes = render::png::encode(*last_);
    ASSERT_TRUE(io::writeFileAtomic(dir_ / ("window_" + name + ".png"), bytes));
    if (const char* folder = std::getenv("STICKFALL_SCREENSHOTS"); folder && *folder)
      io::writeFileAtomic(std::filesystem::path(folder) / ("window_" + name + ".png"), bytes);
  }
  void moveTo(const Box& b) {
    std::vector<std::string> m = middle(b);
    ASSERT_TRUE(display_->xdotool({"mousemove", "--window", window_, m[0], m[1]}));
  }
  void click(const Box& b) {
    moveTo(b);
    ASSERT_TRUE(display_->xdotool({"click", "1"}));
  }

  // The menu, its first level clicked, the game scene with its play button shown.
  void toTheFirstLevel() {
    startGame();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(game_->waitForLog("Scene \"Menu\" loaded", kScene)) << "the menu was not reached";
    // A first start opens the daily rewards over the hub: closed, the hub's Play shows bright.
    std::this_thread::sleep_for(Seconds(3));
    last_ = capture();
    keep("menu");
    click(points_.dailyClose);
    ASSERT_TRUE(waitForColour(points_.hubPlay, kOrange, kScene)) << "the hub's play button is not at " << points_.hubPlay;
    click(points_.hubPlay);
    ASSERT_TRUE(waitForColour(points_.level, kGreen, kScene)) << "the level list's first tile is not at " << points_.level;
    std::this_thread::sleep_for(Seconds(0.5));  // the list's fade ends
    keep("levels");
    click(points_.level);
    ASSERT_TRUE(game_->waitForLog("Scene \"Game\" loaded", kScene)) << "the level did not start";
    ASSERT_TRUE(waitForColour(points_.play, kOrange, kScene)) << "the play button is not shown at " << points_.play;
  }
  // Holds the play button about a second and lets go: the run starts, and the selection
  // buttons slide away. A press the game did not take (it came in the frame the pointer arrived,
  // on a slow machine) is tried again.
  void holdPlay() {
    ASSERT_TRUE(waitForColour(points_.character, kCream, kScene)) << "the character button is not at " << points_.character;
    auto running = [&] {
      last_ = capture();
      return last_ && share(*last_, points_.character, kCream) < 0.05;
    };
    for (int attempt = 0; attempt < 3; ++attempt) {
      moveTo(points_.play);
      std::this_thread::sleep_for(Seconds(0.3));  // the game sees the pointer on the button first
      ASSERT_TRUE(display_->xdotool({"mousedown", "1"}));
      // The power swings from empty to full and back each second: a player lets go near the top,
      // so the launch is a real one. Watched for up to a few swings.
      std::this_thread::sleep_for(Seconds(0.5));
      waitFor(
          [&] {
            auto shot = capture();
            return shot && filled(*shot, points_.powerBar) > 0.5;
          },
          Seconds(8), Seconds(0.05));
      ASSERT_TRUE(display_->xdotool({"mouseup", "1"}));
      if (waitFor(running, kShort, Seconds(0.5))) return;
    }
    FAIL() << "holding and releasing the play button did not start the run";
  }

  // Minimises the window as a window manager does (iconified, so unmapped), and restores it.
  void minimise() {
    display_->xdotool({"windowminimize", window_});
    // With no window manager on the display nothing iconifies it: unmap it as one would.
    if (!waitFor([&] { return !display_->mapped(window_); }, Seconds(3))) display_->xdotool({"windowunmap", window_});
    ASSERT_TRUE(waitFor([&] { return !display_->mapped(window_); }, kShort)) << "the window was not minimised";
  }
  void restore() {
    ASSERT_TRUE(display_->xdotool({"windowmap", window_}));
    display_->xdotool({"windowactivate", window_});  // needs a window manager; mapped is enough
    ASSERT_TRUE(waitFor([&] { return display_->mapped(window_); }, kShort)) << "the window was not restored";
  }

  testing_support::TempDir dir_{"window"};
  std::unique_ptr<XDisplay> display_;
  std::unique_ptr<GameProcess> game_;
  std::string window_;
  ScreenPoints points_;
  std::optional<render::Image> last_;
};

// Reads the stored state as the game reads it at its next start.
struct Stored {
  int coins = 0;
  int record = 0;
};
Stored stored(const std::filesystem::path& prefs, const std::string& level) {
  prefs::openStore(prefs);
  UserData user;
  return {user.Coins().Value(), user.GetLevelRecord(level)};
}

TEST_F(RealWindowTest, ARunFromTheMenuToTheResultsIsStoredAndRestarts) {
  toTheFirstLevel();
  if (HasFatalFailure()) return;
  EXPECT_EQ(game_->count("Renderer \"opengl\" (accelerated"), 1) << "the game does not draw with the accelerated renderer";
  Stored before = stored(prefsFile(), points_.firstLevel);
  holdPlay();
  if (HasFatalFailure()) return;
  keep("run");
  ASSERT_TRUE(waitForColour(restartFace(points_.restart), kOrange, kRun)) 
                  << "the results screen did not come: no restart button at " << points_.restart;
  keep("results");
  // The finished run paid its coins and set the level's record, on disk.
  Stored after = stored(prefsFile(), points_.firstLevel);
  EXPECT_GT(after.coins, before.coins);
  EXPECT_GT(after.record, 0);
  EXPECT_EQ(before.record, 0);

  int games = game_->count("Scene \"Game\" loaded");
  click(points_.restart);
  ASSERT_TRUE(game_->waitForLog("Scene \"Game\" loaded", kScene, games + 1)) << "Restart did not start the level again";
  ASSERT_TRUE(waitForColour(points_.play, kOrange, kScene)) << "the play button is not back";

  EXPECT_EQ(game_->quit(kShort), 0);
  EXPECT_EQ(game_->count("[error]"), 0);
}

TEST_F(RealWindowTest, ResizingDuringARunKeepsTheHudInPlaceAndMinimisingPausesAndResumes) {
  std::vector<ScreenPoints> shaped;
  for (const Shape& shape : kShapes) shaped.push_back(screenPoints(shape.width, shape.height));
  toTheFirstLevel();
  if (HasFatalFailure()) return;
  holdPlay();
  if (HasFatalFailure()) return;
  // The HUD of the run follows the window to each shape where the layouts put it there.
  for (size_t i = 0; i < shaped.size(); ++i) {
    const Shape& shape = kShapes[i];
    SCOPED_TRACE(shape.name);
    std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
    ASSERT_TRUE(display_->xdotool({"windowsize", window_, std::to_string(shape.width), std::to_string(shape.height)}));
    ASSERT_TRUE(game_->waitForLog("The window is now " + size, kShort)) << "the game did not take the new size";
    ASSERT_TRUE(waitForColour(shaped[i].play, kOrange, kShort)) << "the play button is not at " << shaped[i].play;
    EXPECT_TRUE(waitForColour(shaped[i].pause, kNavy, kShort)) << "the pause button is not at " << shaped[i].pause;
    EXPECT_EQ(last_->width, shape.width);
    EXPECT_EQ(last_->height, shape.height);
    keep("run_" + std::string(shape.name));
  }

  ASSERT_TRUE(display_->xdotool({"windowsize", window_, std::to_string(kWidth), std::to_string(kHeight)}));
  ASSERT_TRUE(game_->waitForLog("The window is now " + std::to_string(kWidth) + "x" + std::to_string(kHeight), kShort));

  // Minimised, the app pauses (its preferences are flushed: the store writes what changed since
  // its last write, and the run's state is on disk); restored, it resumes and draws again.
  ASSERT_TRUE(waitForColour(restartFace(points_.restart), kOrange, kRun)) 
                  << "the results screen did not come: no restart button at " << points_.restart;
  // What the run stored is whatever it scored (a launch let go late on a loaded machine can
  // score nothing); the first test checks the score itself. Here it only has to survive.
  Stored run = stored(prefsFile(), points_.firstLevel);
  minimise();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(game_->waitForLog("The application is paused", kShort)) << "minimising did not pause the app";
  restore();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(game_->waitForLog("The application resumes", kShort)) << "restoring did not resume the app";
  EXPECT_TRUE(waitForColour(restartFace(points_.restart), kOrange, kShort)) << "the game does not draw after the restore";
  keep("restored");

  // Killed while in the background, as a phone's system ends a paused app, it loses nothing.
  minimise();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(game_->waitForLog("The application is paused", kShort, 2));
  game_->kill();
  Stored after = stored(prefsFile(), points_.firstLevel);
  EXPECT_EQ(after.coins, run.coins);
  EXPECT_EQ(after.record, run.record);
}

}  // namespace
}  // namespace window_test
