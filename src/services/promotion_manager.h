#pragma once
// Cross promotion: a small image button in a corner that advertises another app. The remote copy
// sets its links and size and starts the image download; the button is drawn through the
// immediate-mode GUI only while shown and loaded, and a click opens the link (http, https or the
// store only) and counts it in analytics.
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "render/image.h"

enum class CrossPromotionPosition { TopLeft = 0, BottomLeft = 1, TopRight = 2, BottomRight = 3 };

namespace promotion_tuning {
constexpr float kMargin = 10;     // pixels from the screen's edges
constexpr int kMaxImageSide = 4096;  // pixels; bigger downloads are not decoded
}  // namespace promotion_tuning

class PromotionManager : public engine::Component {
 public:
  std::string CrossPromotionUrl;  // kept in memory only
  std::string ImageUrl;
  std::shared_ptr<const render::Image> TextureLoaded;  // the downloaded image, or none
  bool canShow = false;
  engine::Vec2 size{0, 0};  // pixels
  CrossPromotionPosition position = CrossPromotionPosition::TopLeft;

  void SetPosition(CrossPromotionPosition p) { position = p; }
  void ShowPromotion() { canShow = true; }
  void HidePromotion() { canShow = false; }
  // Starts the image download when both links are set.
  void LoadImage();
  // The button's top-left corner on a W x H screen (origin top left, pixels).
  static engine::Vec2 Corner(CrossPromotionPosition position, engine::Vec2 screen, engine::Vec2 size);
  // Opens the link and counts the click.
  void Click();
  // The picture in downloaded bytes: a PNG of at most kMaxImageSide a side, else none.
  static std::shared_ptr<const render::Image> DecodeImage(const std::string& bytes);

  void load(const nlohmann::json& fields, engine::LoadContext& ctx) override;
  void onEnable() override;
  void onDisable() override;

 private:
  int gui_ = 0;
  int request_ = 0;  // a newer download supersedes an older one
};
