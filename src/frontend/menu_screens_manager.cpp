/*
 * Moves the menu between screens: ShowScreen picks one by type and records it, ShowPrevious drops
 * the newest record and returns to the one below, and both hand the switch to show, which hides
 * the old screen, shows the new one and adjusts the backdrop and back button. The front of
 * _history stands for the screen on display. awake hides everything, and start must have stored
 * the back button's place before its first slide.
 */
#include "frontend/menu_screens_manager.h"

#include <nlohmann/json.hpp>

#include "engine/fields.h"
#include "engine/templates.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "frontend/off_bg_game.h"
#include "tween/tween.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/rect_transform.h"

void MenuScreensManager::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  std::vector<std::string> screens;
  engine::read(f, "screens", screens);
  engine::read(f, "showTime", _showTime);
  engine::read(f, "backAlpha", _backAlpha);
  std::string back = engine::get<std::string>(f, "whiteBack", "");
  std::string button = engine::get<std::string>(f, "backButton", "");
  ctx.later([this, &ctx, screens, back, button] {
    for (auto& p : screens) {
      engine::GameObject* g = ctx.resolve(p);
      BaseMenuScreen* s = g ? g->getComponent<BaseMenuScreen>() : nullptr;
      // A path that names no screen is logged and left out; the others keep their template order,
      // which decides the pick when two screens share a type.
      if (s) _screens.emplace_back(s);
      else engine::log::warn("Menu screens: \"{}\" is not a screen; left out", p);
    }
    if (auto* g = back.empty() ? nullptr : ctx.resolve(back)) _whiteBack = g->getComponent<ui::Image>();
    if (auto* g = button.empty() ? nullptr : ctx.resolve(button)) _backButton = g->getComponent<ui::Button>();
  });
}

void MenuScreensManager::awake() {
  // The latest manager to wake takes over the shared handle.
  Instanse = this;
  if (ui::Button* b = _backButton.get()) {
    b->gameObject().setActive(false);
    engine::Handle<MenuScreensManager> self(this);
    b->onClick.add([self] {
      if (self) self->ShowPrevious();
    });
  }
  // Nothing is visible until the first ShowScreen call.
  for (auto& s : _screens)
    if (s) s->gameObject().setActive(false);
}

void MenuScreensManager::start() {
  if (ui::Button* b = _backButton.get())
    if (ui::RectTransform* rt = ui::rectOf(b->gameObject())) {
      // The layout's position is kept as the shown place before the button is parked. A button
      // laid out at x = 60 waits at x = -440.
      _backButtonPosition = rt->anchoredPosition;
      rt->anchoredPosition = _backButtonPosition - engine::Vec2{screens_tuning::kBackButtonParkOffset, 0};
    }
}

void MenuScreensManager::onDestroy() {
  // A manager that is no longer the registered one must not clear its successor's handle.
  if (Instanse.get() == this) Instanse.reset();
}

std::vector<BaseMenuScreen*> MenuScreensManager::History() const {
  std::vector<BaseMenuScreen*> out;
  for (auto& h : _history)
    if (h) out.push_back(h.get());
  return out;
}

void MenuScreensManager::ShowScreen(const std::type_info& type) {
  BaseMenuScreen* pick = nullptr;
  // typeid on the object gives its runtime class, so the first living screen of exactly that class
  // is taken.
  for (auto& s : _screens)
    if (BaseMenuScreen* p = s.get(); p && typeid(*p) == type) {
      pick = p;
      break;
    }
  // An unknown type and the screen already on display both change nothing, so asking twice adds no
  // second history entry.
  if (!pick || pick == _current.get()) return;
  show(*pick);
  _history.insert(_history.begin(), engine::Handle<BaseMenuScreen>(pick));
}

void MenuScreensManager::ShowPrevious() {
  // Dead handles go first, so that the size test and front() below deal only with living screens.
  std::erase_if(_history, [](auto& h) { return !h; });
  // The front entry is the current screen, so going back takes two. From C, B, A the step back
  // removes C and shows B, leaving B, A.
  if (_history.size() < 2) {
    engine::log::debug("Back pressed with nothing to go back to");
    return;
  }
  _history.erase(_history.begin());
  show(*_history.front());
  // Without a popup-background holder in the scene there is no background to hide.
  if (OffBgGame* off = OffBgGame::instance.get()) off->SetOffBackground();
}

void MenuScreensManager::show(BaseMenuScreen& screen) {
  if (BaseMenuScreen* cur = _current.get()) cur->Hide(_showTime);
  // Set before updateBackground, and after the old screen has been told to hide.
  _current = &screen;
  screen.Show(_showTime);
  updateBackground(screen);
}

void MenuScreensManager::updateBackground(BaseMenuScreen& screen) {
  ui::Image* back = _whiteBack.get();
  ui::Button* button = _backButton.get();
  ui::RectTransform* brt = button ? ui::rectOf(button->gameObject()) : nullptr;
  if (back) tween::kill(back);
  if (brt) tween::kill(&brt->transform());

  auto tweenColor = [this](ui::Image& img, float alpha) {
    engine::Handle<ui::Image> h(&img);
    // Starting from the present colour and replacing only alpha keeps the backdrop's tint.
    engine::Color c = img.color;
    c.a = alpha;
    return tween::to<engine::Color>(
               tween::Target(&img, "color"), [h] { return h ? h->color : engine::Color{}; },
               [h](const engine::Color& v) {
                 if (h) h->color = v;
               },
               c, _showTime)
        .setEase(tween::Ease::CubicOut)
        .setUpdate(tween::UpdateKind::RealTime);
  };
  // Keyed on the transform although it moves anchoredPosition, to match the kill above.
  auto tweenButton = [this](ui::RectTransform& rt, engine::Vec2 to) {
    engine::Handle<ui::RectTransform> h(&rt);
    return tween::to<engine::Vec2>(
               tween::Target(&rt.transform(), "anchoredPosition"), [h] { return h ? h->anchoredPosition : engine::Vec2{}; },
               [h](const engine::Vec2& p) {
                 if (h) h->anchoredPosition = p;
               },
               to, _showTime)
        .setEase(tween::Ease::BackOut)
        .setUpdate(tween::UpdateKind::RealTime);
  };

  if (screen.IsShowBackground()) {
    // The backdrop's active flag stands for the pair being shown, so going between two screens
    // that both want it starts no new tween. Without a backdrop image the button is left alone
    // too.
    if (!back || back->gameObject().activeSelf()) return;
    back->gameObject().setActive(true);
    tweenColor(*back, _backAlpha);
    if (button && brt) {
      button->gameObject().setActive(true);
      tweenButton(*brt, _backButtonPosition);
    }
    return;
  }
  if (!back || !back->gameObject().activeSelf()) return;
  engine::Handle<engine::GameObject> backObj(&back->gameObject());
  // Switched off only when the fade ends, so the backdrop stays visible while it fades.
  tweenColor(*back, 0).onComplete([backObj] {
    if (backObj) backObj->setActive(false);
  });
  if (button && brt) {
    engine::Handle<engine::GameObject> buttonObj(&button->gameObject());
    // The target is worked out from the stored shown place, not the present one, so repeated
    // slides cannot drift.
    tweenButton(*brt, _backButtonPosition - engine::Vec2{screens_tuning::kBackButtonParkOffset, 0}).onComplete([buttonObj] {
      if (buttonObj) buttonObj->setActive(false);
    });
  }
}
