/*
 * Fills a pop-up panel with one cell per catalogue item and animates it out of, and back into, a
 * point on the screen. Init must run first: it records the resting position and overlay colour
 * that later animations use. Show picks the catalogue by window type, refills the shared cells and
 * starts the grow tween; Hide reverses it from wherever the panel stands. Clicks come back from
 * the cells through PerformElementClick and leave as the ElementClick signal, while
 * CheckWindowElement refreshes the cells in place when coins change.
 */
#include "screens/selection_window.h"

#include <nlohmann/json.hpp>

#include "core/app.h"
#include "core/game_data.h"
#include "core/game_data_pref.h"
#include "core/user_data.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "frontend/popup_window.h"
#include "screens/scroll_element.h"
#include "core/sl.h"
#include "engine/template_refs.h"
#include "tween/tween.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/grid_layout_group.h"
#include "ui/image.h"
#include "ui/rect_transform.h"
#include "ui/scroll_rect.h"
#include "ui/text.h"

namespace {

constexpr const char* kGrow = "grow";
constexpr const char* kOwner = "Selection window";

// What each kind lists and how its header looks.
struct Kind {
  engine::Color header;
  const char* title;
  // Function pointers rather than copied lists, so each use reads the catalogue as it is at that
  // moment.
  const std::vector<std::string>& (*names)();
  const std::vector<int>& (*prices)();
  // Joined directly with the item name to form the icon path, so the trailing slash is required.
  const char* iconFolder;
};

// A value outside the three kinds falls into the props case, so callers get a usable row for any
// input.
Kind kindOf(WindowType type) {
  switch (type) {
    case WindowType::Vehicles:
      return {{0.2f, 0.4f, 0.2f, 1}, "VEHICLE SELECT", &App::VehicleNames, &App::VehiclePrices, "Icons/VehicleIconsRuvo/"};
    case WindowType::Doll:
      return {{0.2f, 0.4f, 0.4f, 1}, "CHARACTER SELECT", &App::DollNames, &App::DollPrices, "Icons/dolliconsRuvo/"};
    case WindowType::Props:
    default:
      return {{0.4f, 0.4f, 0.2f, 1}, "PROPS SELECT", &App::PropNames, &App::PropPrices, "Icons/propiconsRuvo/"};
  }
}

// The trial offers' snapshot of prop ownership, taken when the props window closes. While the
// free-props trial runs the snapshot is the one from before the trial and must stay.
constexpr GameDataPref<int> kCurrentReward{"CurrentReward", 0};
constexpr int kFreeProp = 6;

void takePropsSnapshot() {
  // Leaves before the clear below, so during the trial the old entries survive untouched.
  if (kCurrentReward.Get() == kFreeProp) return;
  GameData::listProps.clear();
  const auto& names = App::PropNames();
  for (size_t i = 0; i < names.size(); ++i)
    GameData::listProps[static_cast<int>(i)] = App::UserData().GetItemBuyStatus(names[i]) ? 1 : 0;
}

}  // namespace

void Window::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::read(f, "cellTemplate", _cellTemplate);
  engine::read(f, "showTime", _showTime);
  engine::read(f, "hideTime", _hideTime);
  popup_window::ReadEase(f, "showType", _showType, kOwner);
  popup_window::ReadEase(f, "hideType", _hideType, kOwner);
  auto path = [&](const char* key) { return engine::get<std::string>(f, key, ""); };
  std::string grid = path("gridLayoutGroupContent"), header = path("headerPanel"), title = path("title"),
              close = path("closeButton"), scroll = path("scrollRect"), content = path("content"), black = path("black");
  // The paths are resolved later, after load has returned. The strings are therefore captured by
  // copy, while ctx is captured by reference and must still exist when the callback runs.
  ctx.later([=, this, &ctx] {
    const engine::refs::Resolver resolveInto(ctx, kOwner);
    resolveInto(grid, gridLayoutGroupContent);
    resolveInto(header, _headerPanel);
    resolveInto(title, _title);
    resolveInto(close, _closeButton);
    resolveInto(scroll, _scrollRect);
    resolveInto(content, _content);
    resolveInto(black, _black);
  });
}

void Window::awake() {
  instance = this;
  GuiShop::SetSelectionWindow(this);
}

void Window::onDestroy() {
  if (ui::Button* b = _closeButton.get()) b->onClick.remove(closeListener_);
  ElementClick.clear();
  // Clears the shared handle only if it still points here; a newer window that has already
  // registered itself keeps its place.
  if (instance.get() == this) instance.reset();
}

// Takes the resting position and overlay colour before any animation can change them, because Show
// and Hide treat both as the fixed reference.
void Window::Init(int maxElementsCount) {
  _startPosition = transform().localPosition();
  if (ui::Image* black = _black.get()) _blackColor = black->color;
  if (ui::Button* b = _closeButton.get()) {
    // Dropping the previous listener first keeps one close action on the button even if Init runs
    // again.
    b->onClick.remove(closeListener_);
    engine::Handle<Window> self(this);
    closeListener_ = b->onClick.add([self] {
      if (self) self->Hide();
    });
  }
  // A failed makeCell adds nothing to the list, so without the break this loop would never end.
  while (static_cast<int>(_elements.size()) < maxElementsCount)
    if (!makeCell()) break;
  gameObject().setActive(false);
  if (ui::Image* black = _black.get()) black->gameObject().setActive(false);
}

// Adds one cell to the list, or returns false and leaves the list unchanged. A template without a
// ScrollElement is logged once per template name, and its useless instance is destroyed.
bool Window::makeCell() {
  ui::RectTransform* content = _content.get();
  engine::GameObject* g = engine().instantiate(_cellTemplate, content ? &content->gameObject() : &gameObject());
  ScrollElement* cell = g ? g->getComponent<ScrollElement>() : nullptr;
  if (!cell) {
    if (engine::log::firstTime("window-cell-" + _cellTemplate))
      engine::log::error("Selection window: the cell template \"{}\" has no list cell; no cells are made", _cellTemplate);
    if (g) engine().destroy(g);
    return false;
  }
  g->transform().setLocalScale({1, 1, 1});
  _elements.emplace_back(cell);
  return true;
}

void Window::Show(WindowType type, engine::Vec2 initPosition) {
  // Looked up again on each call, replacing the handle that load resolved, and done even when the
  // window is already visible.
  gridLayoutGroupContent = gameObject().getComponentInChildren<ui::GridLayoutGroup>(true);
  if (IsVisible) return;

  Kind kind = kindOf(type);
  if (ui::Image* header = _headerPanel.get()) header->color = kind.header;
  if (ui::Text* title = _title.get()) title->text = Sl::GetValue(kind.title);
  const std::vector<std::string>& names = kind.names();
  const std::vector<int>& prices = kind.prices();
  // Every catalogue item gets a cell, however long the catalogue has grown.
  while (_elements.size() < names.size())
    if (!makeCell()) break;
  // Read once, so every cell in this pass is judged against the same balance.
  int coins = App::UserData().Coins().Value();
  for (size_t i = 0; i < _elements.size(); ++i) {
    ScrollElement* cell = _elements[i].get();
    if (!cell) continue;
    // An item needs both a name and a price. With 20 cells, 12 names and 12 prices, cells 0 to 11
    // are filled and 12 to 19 are switched off, ready for a longer catalogue.
    bool listed = i < names.size() && i < prices.size();
    cell->gameObject().setActive(listed);
    if (!listed) continue;
    cell->Init(this, kind.iconFolder + names[i], names[i], prices[i], App::UserData().GetItemBuyStatus(names[i]),
               coins >= prices[i], 0);
  }

  _type = type;
  IsVisible = true;
  // Kept in screen pixels, not local units, so Hide can convert it again against the parent as it
  // is then.
  _initPosition = initPosition;
  gameObject().setActive(true);
  engine::Transform* t = &transform();
  t->setLocalPosition(_startPosition);
  t->setLocalScale({1, 1, 1});

  // Grow from the tapped point; the list starts at its top.
  engine::Vec3 from = localPointOf(initPosition);
  engine::Vec3 to = _startPosition;
  engine::Handle<ui::ScrollRect> scroll = _scrollRect;
  // The factor k drives position and scale together: 0 is a point at the tapped place, 1 is the
  // resting place at full size. An easing such as BackOut passes 1 briefly, which carries the
  // panel slightly beyond both before it settles.
  tween::fromTo<float>(
      tween::Target(t, kGrow),
      [t, from, to](const float& k) {
        t->setLocalPosition(from + (to - from) * k);
        t->setLocalScale({k, k, 1});
      },
      0.0f, 1.0f, _showTime)
      .setEase(_showType)
      .setUpdate(tween::UpdateKind::RealTime)
      .onUpdate([scroll] {
        if (ui::ScrollRect* s = scroll.get()) {
          s->stopMovement();
          s->setVerticalNormalizedPosition(1);
        }
      });
  // Puts the panel in the k = 0 state at once, replacing the full-size placement set above.
  t->setLocalScale({0, 0, 1});
  t->setLocalPosition(from);

  popup_window::ShowOverlay(_black.get(), _blackColor, _showTime);
  if (ui::GridLayoutGroup* grid = gridLayoutGroupContent.get()) {
    grid->setEnabled(false);
    grid->setEnabled(true);
  }
}

void Window::Hide() {
  if (!IsVisible || tween::isTweening(&transform())) return;
  // Cleared as the shrink starts, not when it ends; the object itself stays active until the
  // completion handler runs.
  IsVisible = false;
  engine::Transform* t = &transform();
  engine::Vec3 from = t->localPosition();
  engine::Vec3 to = localPointOf(_initPosition);
  // Starting from the current scale avoids a jump. From scale 1, k = 0.25 gives 0.75 and k = 1
  // gives 0.
  float fromScale = t->localScale().x;
  tween::fromTo<float>(
      tween::Target(t, kGrow),
      [t, from, to, fromScale](const float& k) {
        t->setLocalPosition(from + (to - from) * k);
        float s = fromScale * (1 - k);
        t->setLocalScale({s, s, 1});
      },
      0.0f, 1.0f, _hideTime)
      .setEase(_hideType)
      .setUpdate(tween::UpdateKind::RealTime)
      .onComplete(popup_window::DeactivateWhenClosed(*this, _black));
  popup_window::HideOverlay(_black.get(), _blackColor, _hideTime);
  if (_type == WindowType::Props) takePropsSnapshot();
}

// Updates the state of existing cells without refilling or reordering them. Index i means the same
// item as in Show, so the loop stops at the shortest of cells, names and prices.
void Window::CheckWindowElement() {
  Kind kind = kindOf(_type);
  const std::vector<std::string>& names = kind.names();
  const std::vector<int>& prices = kind.prices();
  int coins = App::UserData().Coins().Value();
  for (size_t i = 0; i < _elements.size() && i < names.size() && i < prices.size(); ++i)
    if (ScrollElement* cell = _elements[i].get())
      cell->CheckElement(App::UserData().GetItemBuyStatus(names[i]), coins >= prices[i]);
}

// Cells receive this window as their click target in Show; the signal adds the kind, which a cell
// is not given.
void Window::PerformElementClick(ScrollElement& element) {
  if (!ElementClick.empty()) ElementClick.emit(_type, element);
}

bool Window::OfferPurchase(ScrollElement& cell, std::function<void()> onBought) {
  // An exact match is enough: 100 coins cover a price of 100. A true result means the question was
  // asked, not that the item was bought.
  if (App::UserData().Coins().Value() < cell.Price) return false;
  cell.ConfirmPurchase(window_tuning::kBuyQuestion, std::move(onBought));
  return true;
}

// Converts by the parent's rectangle if there is one, then by its canvas, and otherwise returns
// the pixels unconverted. In the canvas case the origin moves to the centre: on a 1280 by 720
// canvas, the point (640, 360) becomes (0, 0).
engine::Vec3 Window::localPointOf(engine::Vec2 screenPx) const {
  float z = _startPosition.z;
  engine::GameObject* parent = gameObject().parent();
  if (!parent) return {screenPx, z};
  if (ui::RectTransform* prt = ui::rectOf(*parent)) return {prt->screenToLocal(screenPx), z};
  // A canvas without a rectangle places its children around its centre.
  if (ui::Canvas* canvas = parent->getComponent<ui::Canvas>()) {
    engine::Vec2 size = canvas->size();
    engine::Vec2 p = canvas->screenToCanvas(screenPx);
    return {engine::Vec2{p.x - size.x * 0.5f, p.y - size.y * 0.5f}, z};
  }
  return {screenPx, z};
}
