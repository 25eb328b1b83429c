#pragma once
// The program's window: SDL video, one SDL renderer and the frame everything is drawn into.
//
// Every frame is drawn into an off-screen frame texture the size of the window, then copied to
// the screen, so the last frame can always be read back (screenshots) and headless runs draw
// exactly as windowed ones. Headless (or with SDL_VIDEODRIVER=dummy) the dummy video driver and
// the software renderer are used and nothing is shown.
//
// As an engine system the window pumps SDL events into engine::Input at the start of each frame,
// keeps the engine's screen size current, asks the engine to quit when the window is closed and
// pauses the application while the window is minimised or loses focus.
//
// Textures, fonts and render targets made on the window must not be used after it is gone; they
// are then harmless to destroy (see texture.h).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "render/image.h"
#include "render/texture.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace render {

class TextureCache;
class TextRenderer;

struct WindowConfig {
  std::string title = "Stickfall";  // window title
  int width = 1280;                 // pixels
  int height = 720;                 // pixels
  bool headless = false;            // no window shown: dummy video driver, software renderer
  bool vsync = true;                // windowed only
};

class Window : public engine::System {
 public:
  // Starts SDL and adds itself to the engine's systems (add it before the renderer so its input
  // comes first). A failure is logged; the window then reports !ok() and draws nothing.
  Window(engine::Engine& engine, WindowConfig config = {});
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool ok() const { return renderer_ != nullptr && frame_.sdl() != nullptr; }
  bool headless() const { return headless_; }
  // True when the renderer draws on the graphics device (OpenGL), false for the software one.
  bool accelerated() const { return accelerated_; }
  int width() const { return width_; }    // frame size in pixels
  int height() const { return height_; }
  SDL_Window* sdlWindow() const { return window_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }
  DeviceToken device() const { return life_; }
  TextureCache& textures() { return *textures_; }
  TextRenderer& text() { return *text_; }

  // engine::System: reads the SDL events of this frame.
  void input() override;
  // Called for every SDL event before the window handles it (the debug GUI listens here).
  int addEventHook(std::function<void(const SDL_Event&)> hook);
  void removeEventHook(int id);
  void startTextInput();
  void stopTextInput();

  // Frame: beginFrame points drawing at the frame texture and clears it black; present shows it.
  void beginFrame();
  void present();
  // The last frame drawn, fully opaque; nullopt when nothing can be read.
  std::optional<Image> readFrame();
  // Writes the last frame as a PNG file (atomically); false (logged) on failure.
  bool saveScreenshot(const std::filesystem::path& path);

 private:
  void handle(const SDL_Event& e);
  void updateSize();
  void setPaused(bool paused);
  // Logs which renderer draws (name, accelerated or software, the OpenGL driver) at start.
  void logRenderer();

  engine::Engine& engine_;
  WindowConfig config_;
  bool headless_ = false;
  bool sdlStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::shared_ptr<int> life_;
  Texture frame_;
  int width_ = 0, height_ = 0;
  float pointerScaleX_ = 1, pointerScaleY_ = 1;
  bool paused_ = false;
  bool accelerated_ = false;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<TextRenderer> text_;
  struct Hook {
    int id;
    std::function<void(const SDL_Event&)> fn;
  };
  std::vector<Hook> hooks_;
  int nextHook_ = 1;
};

}  // namespace render
