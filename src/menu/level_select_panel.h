#pragma once
// The strip of level tiles of the menu's level list, one per built-in level in catalogue order
// (cheapest first) with the "coming soon" tile last, and the full-level gift pop-up.
//
// Each level's gift kind is drawn the first time it is listed and stored with the level
// (level_gift.h). The pop-up shows what the gift gives (coins drawn as it opens, or a random
// item of the kind not owned yet) and pays it for a rewarded advert; a kind with nothing left to
// give offers coins. The panel is the wallet's level list: a coin change re-checks every tile.
//
// Template fields (paths below the panel's root unless said): "elementTemplate" (the tile
// template, default "UI/LevelTile"), "content", "comingSoon", "scrollRect", "countAdsLevel" (the
// adverts that unlock each level, by level index; levels past the list need 1), "icon",
// "textCoin", "btnWatchAds", "btnExit", "spriteCoin" (a sprite name), "panelGift".
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "frontend/gui_shop.h"
#include "frontend/i_click_performable.h"
#include "ui/signal.h"

class ScrollElement;
namespace ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace ui

class LevelSelectPanel : public engine::Component, public IClickPerformable, public WalletList {
 public:
  std::vector<engine::Handle<ScrollElement>> scrollElementsList;
  ui::Signal<ScrollElement&> ElementClick;
  int coin = 0;
  int gift = 0;
  std::string nameGift;
  std::string nameMap;
  std::vector<engine::Handle<ScrollElement>> _elements;
  std::string _elementTemplate = "UI/LevelTile";
  engine::Handle<engine::GameObject> _content;
  engine::Handle<engine::GameObject> _comingSoon;
  engine::Handle<ui::ScrollRect> scrollRect;
  std::vector<int> countAdsLevel;
  engine::Handle<ui::Image> icon;
  engine::Handle<ui::Text> textCoin;
  engine::Handle<ui::Button> btnWatchAds;
  engine::Handle<ui::Button> btnExit;
  std::string spriteCoin;
  engine::Handle<engine::GameObject> panelGift;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void awake() override;
  void onEnable() override;
  void onDestroy() override;

  // Builds the tiles afresh (the old ones go).
  void Init();
  // Re-checks the owned and affordable state of every tile.
  void CheckLevelElement();
  void CheckAfterCoinChange() override { CheckLevelElement(); }
  void PerformElementClick(ScrollElement& element) override { ElementClick.emit(element); }
  // Called by the hub when it opens the level list; the tiles refresh elsewhere.
  void CheckScollElement() {}

  // Opens the gift pop-up of level `nameMap` for gift code `gift`.
  void OpenLevelGift(int gift, const std::string& nameMap);
  // The pop-up's advert: once it completes, the gift shown is paid and the tiles rebuilt.
  void GiveReward(int code);
  void CloseGift();
  bool GiftShown() const;

  // The adverts that unlock the level at `index`.
  int AdsNeeded(size_t index) const;

 private:
  int watchListener_ = 0, exitListener_ = 0;
};
