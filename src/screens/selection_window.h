#pragma once
// The selection window of the game scene: a pop-up grid of cells listing the props, vehicles or
// characters of the data hub's catalogues with the player's owned flags. The run controller
// opens it for a kind, subscribes to ElementClick and decides what a click does (select the
// item, or offer it for coins through OfferPurchase).
//
// Made once per game scene from "UI/SelectionWindow" (the component sits on the panel that grows
// and shrinks; the dimming overlay is a sibling). Init makes the cells once; every Show refills
// them for its kind. A catalogue longer than the cells makes the missing cells at that Show, so
// every item has a cell. The grow and shrink tweens run in real time.
//
// Template fields (paths below the template's root): "gridLayoutGroupContent", "headerPanel",
// "title", "closeButton", "scrollRect", "content", "black"; "cellTemplate" (template name of a
// ScrollElement cell); "showTime", "showType", "hideTime", "hideType" (easing names, e.g.
// "BackOut").
//
// Main thread only.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "frontend/i_click_performable.h"
#include "frontend/window_type.h"
#include "engine/signal.h"
#include "frontend/gui_shop.h"
#include "tween/ease.h"

namespace ui {
class Button;
class GridLayoutGroup;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace ui

class ScrollElement;

namespace window_tuning {
constexpr int kCellCount = 20;  // cells made by the run controller's Init
constexpr const char* kTemplate = "UI/SelectionWindow";
constexpr const char* kBuyQuestion = "Do you want to buy this item?";
}  // namespace window_tuning

class Window : public engine::Component, public IClickPerformable, public WalletList {
 public:
  // The live window (set when it is created), read by the wallet's refresh.
  static inline engine::Handle<Window> instance;

  engine::Handle<ui::GridLayoutGroup> gridLayoutGroupContent;
  engine::Signal<WindowType, ScrollElement&> ElementClick;
  bool IsVisible = false;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onDestroy() override;

  // Makes `maxElementsCount` cells and hides the window; once per scene.
  void Init(int maxElementsCount);
  // Opens the window for a kind, growing from `initPosition`, a point in screen pixels
  // (top-left origin, y down) such as a button's or a prop placeholder's place on screen.
  // Nothing while it is visible.
  void Show(WindowType type, engine::Vec2 initPosition);
  // Shrinks back to where it grew from; nothing while hidden or while a tween runs on it.
  void Hide();
  // Re-checks the owned and affordable state of the cells of the kind shown last.
  void CheckWindowElement();
  void PerformElementClick(ScrollElement& element) override;
  void CheckAfterCoinChange() override { CheckWindowElement(); }

  // The run controller's answer to a click on a locked cell: with enough coins, asks "Do you
  // want to buy this item?" and buys at OK (ScrollElement::ConfirmPurchase: checked again at OK),
  // then runs `onBought`; with too few coins nothing happens and false is returned.
  static bool OfferPurchase(ScrollElement& cell, std::function<void()> onBought);

  WindowType Type() const { return _type; }
  const std::vector<engine::Handle<ScrollElement>>& Elements() const { return _elements; }

  engine::Vec3 _startPosition{};
  engine::Vec2 _initPosition{};
  engine::Color _blackColor{};
  std::vector<engine::Handle<ScrollElement>> _elements;
  WindowType _type = WindowType::Props;
  std::string _cellTemplate;
  engine::Handle<ui::Image> _headerPanel;
  engine::Handle<ui::Text> _title;
  engine::Handle<ui::Button> _closeButton;
  engine::Handle<ui::ScrollRect> _scrollRect;
  engine::Handle<ui::RectTransform> _content;
  engine::Handle<ui::Image> _black;
  float _showTime = 0.25f;
  tween::Ease _showType = tween::Ease::BackOut;
  float _hideTime = 0.25f;
  tween::Ease _hideType = tween::Ease::ExpoOut;

 private:
  bool makeCell();
  // The screen point as a local position of the window's parent (z kept from the start place).
  engine::Vec3 localPointOf(engine::Vec2 screenPx) const;
  int closeListener_ = 0;
};
