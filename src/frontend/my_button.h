#pragma once
// A button with five ordered listener lists, one per pointer event (click, up, down, enter,
// exit). Listeners run in order of addition while the button is interactable; duplicates are
// allowed. Remove one by passing the same MyButton::Listener that was added:
//
//   MyButton::Listener onTap([this] { Buy(); });
//   button->AddOnClickListener(onTap);
//   ...
//   button->RemoveOnClickListeners(onTap);
//
// A listener made in place (from a lambda) can only be cleared with the list.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "ui/pointer_events.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

class MyButton : public engine::Component,
                 public ui::PointerClickHandler,
                 public ui::PointerUpHandler,
                 public ui::PointerDownHandler,
                 public ui::PointerEnterHandler,
                 public ui::PointerExitHandler {
 public:
  // A callback with an identity: copies compare equal, separately made ones do not.
  class Listener {
   public:
    Listener() = default;
    template <class F>
      requires std::is_invocable_v<F&>
    Listener(F fn) : fn_(std::make_shared<std::function<void()>>(std::move(fn))) {}
    void operator()() const {
      if (fn_ && *fn_) (*fn_)();
    }
    bool operator==(const Listener& o) const { return fn_ == o.fn_; }
    explicit operator bool() const { return fn_ && *fn_; }

   private:
    std::shared_ptr<std::function<void()>> fn_;
  };

  void awake() override;
  void onDestroy() override { RemoveAllListeners(); }

  void onPointerClick(const ui::PointerEvent& e) override;
  void onPointerUp(const ui::PointerEvent& e) override;
  void onPointerDown(const ui::PointerEvent& e) override;
  void onPointerEnter(const ui::PointerEvent& e) override;
  void onPointerExit(const ui::PointerEvent& e) override;

  void AddOnClickListener(Listener l) { _onClickListeners.push_back(std::move(l)); }
  void AddOnUpListener(Listener l) { _onUpListeners.push_back(std::move(l)); }
  void AddOnDownListener(Listener l) { _onDownListeners.push_back(std::move(l)); }
  void AddOnEnterListener(Listener l) { _onEnterListeners.push_back(std::move(l)); }
  void AddOnExitListener(Listener l) { _onExitListeners.push_back(std::move(l)); }
  void RemoveOnClickListeners(const Listener& l) { removeFirst(_onClickListeners, l); }
  void RemoveOnUpListeners(const Listener& l) { removeFirst(_onUpListeners, l); }
  void RemoveOnDownListeners(const Listener& l) { removeFirst(_onDownListeners, l); }
  void RemoveOnEnterListeners(const Listener& l) { removeFirst(_onEnterListeners, l); }
  void RemoveOnExitListeners(const Listener& l) { removeFirst(_onExitListeners, l); }
  void RemoveOnClickAllListeners() { _onClickListeners.clear(); }
  void RemoveOnUpAllListeners() { _onUpListeners.clear(); }
  void RemoveOnDownAllListeners() { _onDownListeners.clear(); }
  void RemoveOnEnterAllListeners() { _onEnterListeners.clear(); }
  void RemoveOnExitAllListeners() { _onExitListeners.clear(); }
  void RemoveAllListeners();

  // The caption (first text among the children).
  std::string Text() const;
  void SetText(const std::string& text);
  // The button's interactable flag.
  bool IsEnabled() const;
  void SetEnabled(bool on);

 private:
  bool active() const;
  static void run(const std::vector<Listener>& list);
  static void removeFirst(std::vector<Listener>& list, const Listener& l);

  engine::Handle<ui::Button> _button;
  engine::Handle<ui::Text> _text;
  std::vector<Listener> _onClickListeners, _onUpListeners, _onDownListeners, _onEnterListeners, _onExitListeners;
};
