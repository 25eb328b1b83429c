#pragma once
// The menu's navigator: shows one screen at a time by type, keeps a back history (newest first,
// unbounded, a screen may stand in it more than once) and shows a dimmed backdrop and the back
// button behind every screen that asks for them. Fades, backdrop and back-button moves last
// _showTime seconds of real time.
//
// Template fields: "screens" (paths to the screens, in order), "showTime", "whiteBack" (path to
// the backdrop image), "backAlpha", "backButton" (path to the back button).
#include <typeinfo>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "frontend/base_menu_screen.h"

namespace ui {
class Button;
class Image;
}  // namespace ui

namespace screens_tuning {
constexpr float kBackButtonParkOffset = 500;  // canvas units to the left of its shown place
}

class MenuScreensManager : public engine::Component {
 public:
  static inline engine::Handle<MenuScreensManager> Instanse;

  std::vector<engine::Handle<BaseMenuScreen>> _screens;
  engine::Handle<BaseMenuScreen> _current;
  std::vector<engine::Handle<BaseMenuScreen>> _history;
  float _showTime = 0.5f;
  engine::Handle<ui::Image> _whiteBack;
  float _backAlpha = 0.8f;
  engine::Handle<ui::Button> _backButton;
  engine::Vec2 _backButtonPosition{};

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  // Shows the first screen whose exact type is T (a subclass does not match).
  template <class T>
  void Show() {
    ShowScreen(typeid(T));
  }
  void ShowScreen(const std::type_info& type);
  void ShowPrevious();

  BaseMenuScreen* Current() const { return _current.get(); }
  // The history, newest first, without screens that are gone.
  std::vector<BaseMenuScreen*> History() const;

 private:
  void updateBackground(BaseMenuScreen& screen);
  void show(BaseMenuScreen& screen);
};
