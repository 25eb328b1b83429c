#pragma once
// The render module: window, cameras, sprites, particles, render targets, PNG and text.
//
// A program sets it up in this order (the window's input must come before other systems):
//   render::Window window(engine, {.headless = headless});
//   render::Renderer renderer(engine, window);
//   render::registerComponents(engine.components());
//   render::FramePacer pacer(engine.time().targetFrameRate);
//   while (!engine.quitRequested()) { engine.tick(); pacer.wait(); }
//   window.saveScreenshot(path);  // the last frame, for --screenshot
#include "render/camera.h"
#include "render/components.h"
#include "render/frame_pacer.h"
#include "render/image.h"
#include "render/painter.h"
#include "render/particle_emitter.h"
#include "render/png.h"
#include "render/render_target.h"
#include "render/renderer.h"
#include "render/sprite_renderer.h"
#include "render/text_renderer.h"
#include "render/texture_cache.h"
#include "render/window.h"
