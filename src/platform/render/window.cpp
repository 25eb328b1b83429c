/*
 * Opens SDL video, a window and a renderer step by step; a step that cannot be replaced ends the
 * constructor and leaves the later members empty, which is why the frame methods test ok() first.
 * Within a frame, input() drains the event queue, beginFrame() directs drawing into the frame
 * texture and present() copies that to the screen. updateSize() creates the frame texture and
 * keeps the pointer scale and the engine's screen size in step with it.
 */
#include "render/window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "engine/log.h"
#include "io/atomic_file.h"
#include "render/frame_stats.h"
#include "render/png.h"
#include "render/text_renderer.h"
#include "render/texture_cache.h"

namespace render {

Window::Window(engine::Engine& engine, WindowConfig config) : engine_(engine), config_(std::move(config)) {
  // Registered before anything can fail, so the destructor's removeSystem() has a match on every
  // path.
  engine_.addSystem(this);
  // The hint is needed only while video starts. Both outcomes reset it, so it does not force the
  // dummy driver on a later start in the same process.
  if (config_.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (config_.headless) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    engine::log::error("The video system cannot start: {}", SDL_GetError());
    return;
  }
  // Tells input() that events may be polled and the destructor that there is a subsystem start to
  // balance.
  sdlStarted_ = true;
  if (config_.headless) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  const char* driver = SDL_GetCurrentVideoDriver();
  // The dummy driver can also be chosen through the environment, so the driver actually running is
  // checked as well as the config.
  headless_ = config_.headless || (driver && std::strcmp(driver, "dummy") == 0);
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) engine::log::warn("PNG support is missing: {}", IMG_GetError());

  int w = std::max(config_.width, 1), h = std::max(config_.height, 1);
  Uint32 flags = headless_ ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window_) {
    engine::log::error("The window cannot be opened: {}", SDL_GetError());
    return;
  }
  if (!headless_) {
    Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (config_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    // Consecutive draws with the same texture and state go to the device as one. SDL turns this
    // off by itself when a render driver is chosen (SDL_RENDER_DRIVER), so it is asked for here.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    SDL_ResetHint(SDL_HINT_RENDER_BATCHING);
    if (!renderer_) engine::log::warn("No accelerated renderer ({}); drawing in software", SDL_GetError());
  }
  // Reached both by headless runs, which skip the accelerated attempt, and by windowed runs where
  // that attempt failed.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) {
    engine::log::error("No renderer can be made: {}", SDL_GetError());
    return;
  }
  logRenderer();
  // The token must exist before device() is handed to the caches below and to the frame texture in
  // updateSize(); before this line device() would give them an empty one.
  life_ = std::make_shared<int>(0);
  // SDL reads this hint when a texture is created, so it has to be set before the frame and the
  // cached pictures are made.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  textures_ = std::make_unique<TextureCache>(renderer_, device(), engine_.resources());
  text_ = std::make_unique<TextRenderer>(renderer_, device());
  updateSize();
  if (!headless_) startTextInput();
}

Window::~Window() {
  engine_.removeSystem(this);
  // Everything made on the renderer goes before it.
  text_.reset();
  textures_.reset();
  frame_ = Texture{};
  // The window's own textures are released while the token is still held, and the token is dropped
  // before the renderer is destroyed.
  life_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  // IMG_Quit is left out: it is not counted, and PNG coding works without a window.
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

namespace {

// The OpenGL driver's own name and version, when the renderer draws through OpenGL.
std::string glDescription() {
  using GetString = const unsigned char* (*)(unsigned);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  // glGetString gives a meaningful answer only with a current context, so without one the
  // description stays empty.
  if (!get || !SDL_GL_GetCurrentContext()) return {};
  constexpr unsigned kGlRenderer = 0x1F01, kGlVersion = 0x1F02;
  const unsigned char* name = get(kGlRenderer);
  const unsigned char* version = get(kGlVersion);
  if (!name) return {};
  // The name stands in for a null version, so the formatter is never given a null string.
  return fmt::format(", OpenGL {} {}", reinterpret_cast<const char*>(version ? version : name),
                     reinterpret_cast<const char*>(name));
}

}  // namespace

void Window::logRenderer() {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0) return;
  std::string name = info.name ? info.name : "unknown";
  accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  std::string gl = name.starts_with("opengl") ? glDescription() : std::string();
  engine::log::info("Renderer \"{}\" ({}{}), video driver \"{}\"{}", name, accelerated_ ? "accelerated" : "software",
                    (info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : "", SDL_GetCurrentVideoDriver(), gl);
}

void Window::updateSize() {
  if (!renderer_) return;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  w = std::max(w, 1);
  h = std::max(h, 1);
  int ww = w, wh = h;
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  // Mouse events come in window units while the frame is in pixels. On a high-density display a
  // window 1280 wide with an output 2560 wide gives a scale of 2, so a mouse x of 100 becomes 200.
  pointerScaleX_ = ww > 0 ? static_cast<float>(w) / ww : 1.0f;
  pointerScaleY_ = wh > 0 ? static_cast<float>(h) / wh : 1.0f;
  if (w != width_ || h != height_ || !frame_) {
    if (frame_) engine::log::info("The window is now {}x{}", w, h);
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    // On failure the previous frame texture and its recorded size stay as they were. At the first
    // call there is no frame yet, so ok() remains false.
    if (!t) {
      engine::log::error("The {}x{} frame cannot be made: {}", w, h, SDL_GetError());
      return;
    }
    frame_ = Texture(t, w, h, device());
    width_ = w;
    height_ = h;
  }
  engine_.setScreenSize(width_, height_);
}

int Window::addEventHook(std::function<void(const SDL_Event&)> hook) {
  // Ids count up from 1 and are not reused, so removing an old id cannot hit a newer hook.
  hooks_.push_back({nextHook_, std::move(hook)});
  return nextHook_++;
}

void Window::removeEventHook(int id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Window::startTextInput() { SDL_StartTextInput(); }
void Window::stopTextInput() { SDL_StopTextInput(); }

void Window::input() {
  if (!sdlStarted_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Iterating over a copy lets a hook add or remove hooks while it runs. One added during an
    // event first hears the next event; one removed still gets the current one.
    for (auto& h : std::vector<Hook>(hooks_)) h.fn(e);
    handle(e);
  }
}

void Window::setPaused(bool paused) {
  // Minimising can bring both a minimised and a focus-lost event; the second finds the state
  // already set and is dropped, so the engine hears of each change once.
  if (paused == paused_) return;
  paused_ = paused;
  engine::log::info("{}", paused ? "The application is paused" : "The application resumes");
  engine_.setApplicationPaused(paused);
}

void Window::handle(const SDL_Event& e) {
  engine::Input& in = engine_.input();
  switch (e.type) {
    case SDL_QUIT:
      engine_.requestQuit();
      break;
    case SDL_MOUSEMOTION:
      in.pointer = {e.motion.x * pointerScaleX_, e.motion.y * pointerScaleY_};
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      in.pointer = {e.button.x * pointerScaleX_, e.button.y * pointerScaleY_};
      // The pressed and released flags mark changes, not the held state. A press and release
      // polled in the same input() call leave both flags set with pointerHeld false, so a quick
      // tap is not lost.
      if (!in.pointerHeld) in.pointerPressed = true;
      in.pointerHeld = true;
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      in.pointer = {e.button.x * pointerScaleX_, e.button.y * pointerScaleY_};
      if (in.pointerHeld) in.pointerReleased = true;
      in.pointerHeld = false;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION: {
      // SDL gives finger positions as fractions of the window, so 0.5 across a screen 1280 wide is
      // 640. A finger whose first seen event is a motion is added as if it had just gone down.
      engine::Vec2 at{e.tfinger.x * engine_.screenWidth(), e.tfinger.y * engine_.screenHeight()};
      auto it = std::find_if(in.touches.begin(), in.touches.end(), [&](auto& t) { return t.id == e.tfinger.fingerId; });
      if (it == in.touches.end()) in.touches.push_back({e.tfinger.fingerId, at});
      else it->position = at;
      break;
    }
    case SDL_FINGERUP:
      std::erase_if(in.touches, [&](auto& t) { return t.id == e.tfinger.fingerId; });
      break;
    case SDL_MOUSEWHEEL: {
      float steps = e.wheel.preciseY;
      // SDL reports flipped (natural) scrolling with the sign reversed; negating it gives the
      // wheel the same meaning under either system setting.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      in.wheel += steps;
      break;
    }
    case SDL_KEYDOWN: {
      int key = e.key.keysym.sym;
      // Auto-repeat events keep the key in keysHeld but do not count as new presses.
      if (!e.key.repeat) {
        in.keysPressed.insert(key);
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) in.backPressed = true;
      }
      in.keysHeld.insert(key);
      break;
    }
    case SDL_KEYUP:
      in.keysHeld.erase(e.key.keysym.sym);
      break;
    case SDL_TEXTINPUT:
      // Appended, since several text events can arrive in one poll loop.
      in.text += e.text.text;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      setPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      setPaused(false);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          updateSize();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
          setPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          setPaused(false);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          engine_.requestQuit();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

void Window::beginFrame() {
  if (!ok()) return;
  SDL_SetRenderTarget(renderer_, frame_.sdl());
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  frame_stats::countDraw();
}

void Window::present() {
  if (!ok()) return;
  // Done before the headless return, so drawing no longer targets the frame texture after
  // present() in either mode.
  SDL_SetRenderTarget(renderer_, nullptr);
  if (headless_) return;  // nothing to show; the frame texture keeps the picture
  // The measured time covers the copy and SDL_RenderPresent, including any wait for vsync.
  auto start = std::chrono::steady_clock::now();
  SDL_RenderCopy(renderer_, frame_.sdl(), nullptr, nullptr);
  frame_stats::countDraw();
  SDL_RenderPresent(renderer_);
  frame_stats::addPresentMs(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

std::optional<Image> Window::readFrame() {
  if (!ok()) return std::nullopt;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, frame_.sdl());
  Image image(width_, height_);
  // RGBA32 means bytes in the order r, g, b, a on any byte order, with rows of width * 4 bytes:
  // 5120 for a frame 1280 wide.
  int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), width_ * 4);
  SDL_SetRenderTarget(renderer_, previous);
  if (rc != 0) {
    engine::log::error("The frame cannot be read: {}", SDL_GetError());
    return std::nullopt;
  }
  // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4.
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

bool Window::saveScreenshot(const std::filesystem::path& path) {
  auto image = readFrame();
  if (!image) return false;
  std::vector<uint8_t> bytes = png::encode(*image);
  if (bytes.empty()) return false;
  if (!io::writeFileAtomic(path, bytes)) return false;
  engine::log::info("Screenshot saved to {}", path.string());
  return true;
}

}  // namespace render
