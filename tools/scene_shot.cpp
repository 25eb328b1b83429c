// Renders a template headless after some frames of simulation and writes a PNG:
//   scene_shot Demo/PhysicsDemo out.png [frames=120] [width=1280] [height=720]
// Only platform components are known here (bodies, joints, sprites, particles, cameras), which
// is what demo and content templates are checked with.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "anim/anim_components.h"
#include "audio/audio_components.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "physics/physics.h"
#include "physics/world.h"
#include "render/components.h"
#include "render/renderer.h"
#include "render/window.h"
#include "tween/tweens.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: scene_shot TEMPLATE OUT.png [frames] [width] [height]\n");
    return 2;
  }
  int frames = argc > 3 ? std::atoi(argv[3]) : 120;
  int width = argc > 4 ? std::atoi(argv[4]) : 1280;
  int height = argc > 5 ? std::atoi(argv[5]) : 720;
  engine::Engine engine;
  render::Window window(engine, render::WindowConfig{.width = width, .height = height, .headless = true});
  tween::Tweens tweens(engine);
  physics::World world(engine);
  render::Renderer renderer(engine, window);
  render::registerComponents(engine.components());
  physics::registerComponents(engine.components());
  audio::registerComponents(engine.components());
  anim::registerComponents(engine.components());
  if (!engine.instantiate(argv[1])) return 1;
  engine.runFrames(frames);
  return window.saveScreenshot(argv[2]) ? 0 : 1;
}
