#pragma once
// The scene-change overlay: every scene change goes through Loading::Load, which fades a
// full-screen overlay in (real time), switches the scene while the screen is covered, runs the
// caller's follow-up and fades the overlay out again, ducking the music meanwhile. The overlay is
// made on first use from the template "Loading" and survives every scene change. While it is
// visible new requests are dropped.
#include <functional>
#include <string>

#include "engine/component.h"

namespace ui {
class CanvasGroup;
}

class Loading : public engine::Component {
 public:
  float _fadeTime = 0.25f;
  float _hideDelayTime = 0.5f;

  static inline std::string PrevSceneName;
  static inline int PrevSceneIndex = -1;

  static void Load(const std::string& sceneName, std::function<void()> action = {});
  static void Hide();
  static bool IsVisible();
  static float FadeTime();

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onDestroy() override;

  // The live overlay, if made (tests).
  static Loading* instance() { return _instance.get(); }

 private:
  static inline engine::Handle<Loading> _instance;
  engine::Handle<ui::CanvasGroup> _canvasGroup;
};
