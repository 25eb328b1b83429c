#pragma once
// A level tile of the menu's level list: the list cell (buy, play once for an advert, play) plus
// the level's progress bar, an unlock-by-adverts button with its counter, and the full-level gift
// markers: "ready" (the claim button sits on it) at 100 % progress, "taken" once claimed.
//
// The adverts watched towards unlocking are stored per level as the plain integer preference
// "CurrentCountADSLevel" + name; reaching the tile's need unlocks the level and sets the counter
// back to 0. Off screen (more than 0.6 of its width past either edge) the tile hides its content.
//
// Template fields (paths below the tile's root) besides the cell's: "progessLevel" (a Slider),
// "buttonWatchADToUnlock", "getRewardFullLevel", "iconCanClaim", "iconClaimed", "texCountAds",
// "content".
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "screens/scroll_element.h"

namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui

namespace level_tile_tuning {
constexpr const char* kAdsCountPrefix = "CurrentCountADSLevel";
// How far past a screen edge, in tile widths, a tile still draws.
constexpr float kCullMargin = 0.6f;
}  // namespace level_tile_tuning

class LevelScrollElement : public ScrollElement {
 public:
  engine::Handle<ui::Slider> _progessLevel;
  engine::Handle<ui::Button> buttonWatchADToUnlock;
  engine::Handle<ui::Button> getRewardFullLevel;
  engine::Handle<engine::GameObject> iconCanClaim;
  engine::Handle<engine::GameObject> iconClaimed;
  engine::Handle<ui::Text> texCountAds;
  engine::Handle<engine::GameObject> _content;

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void start() override;
  void onEnable() override;
  void update() override;

  void Init(IClickPerformable* owner, const std::string& icon, const std::string& name, int price, bool isAvailable,
            bool isEnoughMoney, int countAds) override;
  // The unlock button hides and the progress bar shows.
  void HideAndShow() override;

  // One rewarded advert towards unlocking; nothing once the need is reached.
  void WatchAdsToUnlock();
  // Stores the adverts watched; reaching the need unlocks the level and stores 0.
  void SetCountADSCurrent(int count);
  // Opens the gift pop-up of the level list for this level.
  void GetRewardFullLevel();

  // Stores `count` adverts watched towards unlocking `levelName`; reaching `need` stores the
  // level as owned and the count as 0 (true then).
  static bool StoreAdsCount(const std::string& levelName, int count, int need);
  // The stored count of adverts watched towards unlocking `levelName`.
  static int WatchedAds(const std::string& levelName);
  // Shows or hides the tile's content by where it is on screen.
  void Cull();

 private:
  void writeCounter(int watched);
};
