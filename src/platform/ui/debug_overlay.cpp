/*
 * Runs a Dear ImGui context on the renderer's window and ties it to events, input and drawing.
 * Events reach ImGui through a window hook, input() decides whether the pointer is taken, and
 * draw() builds and renders a whole GUI frame inside the renderer's overlay callback. ok_ turns
 * true only once both backends have started; input, drawing and teardown all depend on it.
 */
#include "ui/debug_overlay.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <SDL2/SDL.h>

#include "engine/log.h"
#include "render/renderer.h"
#include "render/window.h"
#include "ui/debug_panels.h"
#include "ui/immediate_gui.h"
#include "ui/ui_system.h"

namespace ui {

DebugOverlay::DebugOverlay(engine::Engine& engine, render::Renderer& renderer) : engine_(engine), renderer_(renderer) {
  render::Window& w = renderer.window();
  // ImGui's current context is global, so an existing one belongs to someone else and is left
  // alone.
  if (!w.ok() || ImGui::GetCurrentContext()) {
    engine::log::warn("Debug overlay not started: {}", w.ok() ? "another one is running" : "no window");
    return;
  }
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing written next to the program
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  if (!ImGui_ImplSDL2_InitForSDLRenderer(w.sdlWindow()) || !ImGui_ImplSDLRenderer_Init(w.sdlRenderer())) {
    engine::log::error("Debug overlay could not start its GUI; it stays off");
    ImGui::DestroyContext();
    return;
  }
  ok_ = true;
  hook_ = w.addEventHook([](const SDL_Event& e) { ImGui_ImplSDL2_ProcessEvent(&e); });
  overlay_ = renderer.addOverlay([this](render::Painter&) { draw(); }, render::overlay_order::kDebug);
  if (UiSystem* ui = UiSystem::of(engine)) ui->setPointerCapture([this] { return capturesPointer(); });
  engine.addSystem(this);
}

// Removes the callbacks that use this object or ImGui first, then the backends, and the context
// last because the backends need it. The engine and renderer must still exist here.
DebugOverlay::~DebugOverlay() {
  if (!ok_) return;
  engine_.removeSystem(this);
  if (UiSystem* ui = UiSystem::of(engine_)) ui->setPointerCapture({});
  renderer_.removeOverlay(overlay_);
  renderer_.window().removeEventHook(hook_);
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool DebugOverlay::capturesPointer() const {
  // ok_ comes first because GetIO() needs a context. WantCaptureMouse keeps its last value while
  // no GUI frame runs, so the visibility test stops a hidden overlay from holding the pointer.
  return ok_ && (visible_ || hasImmediateGui()) && ImGui::GetIO().WantCaptureMouse;
}

void DebugOverlay::input() {
  engine::Input& in = engine_.input();
  if (ok_ && in.keyPressed(debug_tuning::kToggleKey)) visible_ = !visible_;
  if (capturesPointer()) in.pointerBlocked = true;
}

void DebugOverlay::draw() {
  if (!ok_ || (!visible_ && !hasImmediateGui())) return;
  float ms = engine_.time().unscaledDeltaTime * 1000.0f;
  // The first sample is taken as it is; after that each frame weighs 5%. One 36 ms frame after a
  // steady 16 ms gives 17 ms.
  smoothedFrameMs_ = smoothedFrameMs_ <= 0 ? ms : smoothedFrameMs_ * 0.95f + ms * 0.05f;
  // Both backends must start their frame before ImGui::NewFrame(), which in turn needs the
  // Render() below before the next one.
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  render::Window& window = renderer_.window();
  ImmediateGui gui(window.sdlRenderer(), window.device());
  runImmediateGui(gui);
  if (visible_) drawDebugWindows();
  ImGui::Render();
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
  // Removes the clip rectangle so that later drawing on this renderer is not cut off.
  SDL_RenderSetClipRect(renderer_.window().sdlRenderer(), nullptr);
}

void DebugOverlay::drawDebugWindows() {
  ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
  ImGui::Begin("Debug (F1)");
  ImGui::Text("frame %.2f ms, time scale %.2f, %d drawn", smoothedFrameMs_, engine_.time().timeScale,
              renderer_.lastDrawCount());
  ImGui::Text("scene %s", engine_.activeSceneName().c_str());
  ImGui::End();
  DebugPanel panel;
  forEachDebugPanel([&](const std::string& title, const DebugPanelFn& fn) {
    ImGui::SetNextWindowSize(ImVec2(320, 0), ImGuiCond_FirstUseEver);
    // Begin() returns false for a collapsed window, which skips the panel's content, but End()
    // must be called either way.
    if (ImGui::Begin(title.c_str())) fn(panel);
    ImGui::End();
  });
}

}  // namespace ui
