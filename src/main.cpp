// The program: parses the options, runs the game until the window closes (or for --frames N
// frames), and quits cleanly, flushing the player's state.
#include <SDL.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "host/game_host.h"
#include "engine/log.h"
#include "render/frame_pacer.h"
#include "render/window.h"

namespace {

// Empty `frames` means the program runs until it is asked to quit.
struct Options {
  GameOptions game;
  std::optional<long> frames;
  std::string screenshot;
};

void usage() {
  std::cerr << "usage: stickfall [--data-dir DIR] [--frames N [--screenshot FILE]] [--headless] [--debug]\n";
}

std::optional<Options> parse(int argc, char** argv) {
  Options o;
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  // SDL's "dummy" video driver implies a headless run; no option switches that off again.
  o.game.headless = driver && std::strcmp(driver, "dummy") == 0;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the argument after the option and moves i past it, so the loop doesn't read it as an
    // option. Gives null when the option is last.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--data-dir") {
      const char* v = value();
      if (!v) return std::nullopt;
      o.game.dataDir = v;
    } else if (a == "--frames") {
      const char* v = value();
      long n = 0;
      // Text that doesn't start with a number, a value too big for long and a negative count are
      // all refused; 0 is accepted and runs no frame.
      if (!v || std::from_chars(v, v + std::strlen(v), n).ec != std::errc() || n < 0) return std::nullopt;
      o.frames = n;
    } else if (a == "--screenshot") {
      const char* v = value();
      if (!v) return std::nullopt;
      o.screenshot = v;
    } else if (a == "--debug") {
      o.game.debugOverlay = true;
    } else if (a == "--headless") {
      o.game.headless = true;
    } else {
      return std::nullopt;
    }
  }
  // Checked after the loop, so --screenshot may come before --frames.
  if (!o.screenshot.empty() && !o.frames) return std::nullopt;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  auto options = parse(argc, argv);
  if (!options) {
    usage();
    // Exit code 2 means bad options; 1 means the screenshot couldn't be saved.
    return 2;
  }
  GameHost host(options->game);
  engine::Engine& engine = host.engine();
  host.start();
  if (options->frames) {
    // A fixed 1/60 s per frame, so a run of N frames is the same timeline on every machine.
    for (long i = 0; i < *options->frames && !engine.quitRequested(); ++i) engine.runFrame(1.0 / 60.0);
    if (!options->screenshot.empty() && !host.window().saveScreenshot(options->screenshot)) return 1;
  } else {
    render::FramePacer pacer(engine.time().targetFrameRate);
    while (!engine.quitRequested()) {
      engine.tick();
      // The target rate is read again each frame, so a change made while the game runs takes
      // effect at once.
      pacer.setTargetFps(engine.time().targetFrameRate);
      pacer.wait();
    }
  }
  engine::log::info("Quit");
  return 0;
}
