/*
 * Plays simulated adverts with UI layouts and reports their course back to the SDK object.
 * Presenting one loads the panel and starts a countdown, which the per-frame hook lowers until
 * Finish is enabled; both buttons then lead to one shared ending that removes the panel and sends
 * the closing reports. The panel handle doubles as the "advert is showing" state, so it must be
 * set and cleared together with the panel. The banner strip is handled separately through its own
 * handle.
 */
#include "sdk/desktop_ads.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/log.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/layout_file.h"
#include "ui/text.h"

namespace sdk {

namespace {

constexpr const char* kPanelLayout = "UI/AdvertPanel";
constexpr const char* kBannerLayout = "UI/AdvertBanner";

// Gives null when the root, the child or the component is missing, so callers can skip parts that
// a layout does not have.
template <class T> T* part(engine::GameObject* root, std::string_view path) {
  engine::GameObject* g = root ? root->find(path) : nullptr;
  return g ? g->getComponent<T>() : nullptr;
}

const char* kindText(AdFormat f) {
  switch (f) {
    case AdFormat::Rewarded: return "Rewarded video: watch to the end for your reward";
    case AdFormat::AppOpen: return "Welcome back advert";
    default: return "Short break advert";
  }
}

}  // namespace

DesktopAds::DesktopAds(engine::Engine& engine, AdsSettings settings) : engine_(engine), settings_(std::move(settings)) {
  engine_.addSystem(this);
}

DesktopAds::~DesktopAds() {
  // Unregistered first, so the engine keeps no pointer to a driver that is going away.
  engine_.removeSystem(this);
  if (engine::GameObject* p = panel_.get()) engine_.destroy(p);
  if (engine::GameObject* b = banner_.get()) engine_.destroy(b);
}

LoadPlan DesktopAds::load(AdFormat format, const std::string&) {
  return {.ok = settings_.isReady(format), .delay = settings_.loadDelay};
}

void DesktopAds::present(Ads& sdk, AdFormat format, const std::string& unit) {
  if (panel_) {  // one advert at a time
    sdk.reportDisplayFailed(format, unit, -24);
    return;
  }
  engine::GameObject* p = ui::loadLayout(engine_, kPanelLayout);
  if (!p) {
    sdk.reportDisplayFailed(format, unit, -25);
    return;
  }
  engine_.dontDestroyOnLoad(*p);
  panel_ = p;
  // Held weakly because the Ads object owns this driver; a shared pointer here would form a cycle
  // and neither would be freed.
  sdk_ = sdk.weak_from_this();
  format_ = format;
  unit_ = unit;
  remaining_ = settings_.countdown;
  if (auto* kind = part<ui::Text>(p, "Stage/Kind")) kind->setText(kindText(format));
  // The click handlers test this handle, so a click does nothing once this panel is gone.
  engine::Handle<engine::GameObject> self(p);
  if (auto* b = part<ui::Button>(p, "Stage/Buttons/Finish")) b->onClick.add([this, self] {
    if (self) finish();
  });
  if (auto* b = part<ui::Button>(p, "Stage/Buttons/Close")) b->onClick.add([this, self] {
    if (self) close();
  });
  // Sets the texts and the Finish button before the first countdown step. With a countdown of 0
  // this is the only refresh, and it enables Finish at once.
  refresh();
  sdk.reportDisplayed(format, unit);
}

void DesktopAds::lateFrame() {
  if (!panel_ || remaining_ <= 0) return;
  // Clamped at 0, so the frame that reaches it still refreshes and enables Finish; later frames
  // return early.
  remaining_ = std::max(0.0f, remaining_ - engine_.time().unscaledDeltaTime);
  refresh();
}

void DesktopAds::refresh() {
  engine::GameObject* p = panel_.get();
  if (!p) return;
  bool rewarded = format_ == AdFormat::Rewarded;
  std::string line;
  // Rounded up, so 4.2 s left reads "5" and 0 never appears while time remains.
  int seconds = static_cast<int>(std::ceil(remaining_));
  if (remaining_ > 0) line = rewarded ? fmt::format("Reward in {} s", seconds) : fmt::format("Ends in {} s", seconds);
  else line = rewarded ? "Reward earned: press Finish" : "Press Finish to go on";
  if (auto* t = part<ui::Text>(p, "Stage/Countdown")) t->setText(line);
  float total = settings_.countdown;
  // The elapsed share: with 2 of 5 seconds left the bar is at 0.6. A total of 0 counts as full,
  // which avoids dividing by zero.
  if (auto* fill = part<ui::Image>(p, "Stage/Track/Fill")) fill->fillAmount = total > 0 ? 1 - remaining_ / total : 1;
  if (auto* b = part<ui::Button>(p, "Stage/Buttons/Finish")) b->setInteractable(remaining_ <= 0);
}

void DesktopAds::finish() {
  if (canFinish()) end(true);
}

void DesktopAds::close() {
  if (panel_) end(false);
}

void DesktopAds::end(bool completed) {
  if (engine::GameObject* p = panel_.get()) engine_.destroy(p);
  // Cleared before reporting, so the driver already counts as free for the next advert.
  panel_.reset();
  auto sdk = sdk_.lock();
  // If the SDK object has been replaced meanwhile, the panel is still removed but nobody is told.
  if (!sdk) return;
  // Like the real thing: the reward notice comes just before the advert closes.
  if (completed && format_ == AdFormat::Rewarded) sdk->reportReward(format_, unit_);
  sdk->reportHidden(format_, unit_);
}

void DesktopAds::bannerChanged(const std::string&, const BannerState& state) {
  if (!state.visible) {
    if (engine::GameObject* b = banner_.get()) engine_.destroy(b);
    banner_.reset();
    return;
  }
  // A strip already on screen is kept, so repeated notices do not stack a second one.
  if (banner_) return;
  engine::GameObject* b = ui::loadLayout(engine_, kBannerLayout);
  if (!b) return;
  engine_.dontDestroyOnLoad(*b);
  if (state.position == BannerPosition::TopCenter)
    engine::log::info("The simulated banner is drawn at the bottom centre only");
  banner_ = b;
}

DesktopAds& installDesktopAds(engine::Engine& engine) {
  auto driver = std::make_unique<DesktopAds>(engine, loadAdsSettings());
  // Taken before ownership moves to the Ads object; the returned reference is valid only as long
  // as that object lives.
  DesktopAds& ref = *driver;
  setAds(std::make_shared<Ads>(std::move(driver)));
  return ref;
}

}  // namespace sdk
