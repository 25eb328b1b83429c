/*
 * Tracks the state of each advert unit and turns requests into events delivered through the main
 * queue. The driver supplies the plans (whether something succeeds, and after what delay) and
 * presents adverts, then calls the report methods to tell how the showing went. A unit goes from
 * Loading to Ready or NotLoaded, from Ready to Showing, and back to NotLoaded when the showing
 * ends. Event callbacks run from tasks queued by later(), not inside the call that caused them.
 * Loading requires initialize() to have finished.
 */
#include "sdk/ads.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/main_queue.h"
#include "sdk/ads_driver.h"

namespace sdk {

namespace {

// The stand-in before anything is installed: it never starts.
class NeverStarts : public AdsDriver {
 public:
  StartPlan start() override { return {.starts = false}; }
  LoadPlan load(AdFormat, const std::string&) override { return {.ok = false}; }
  void present(Ads& sdk, AdFormat format, const std::string& unit) override { sdk.reportDisplayFailed(format, unit, -1); }
};

// Built on first use and returned by reference so setAds() can replace it. It must be held by a
// shared_ptr, because later() takes a weak pointer to the object.
std::shared_ptr<Ads>& current() {
  static std::shared_ptr<Ads> sdk = std::make_shared<Ads>(std::make_unique<NeverStarts>());
  return sdk;
}

double gameTime() { return engine::Engine::exists() ? engine::Engine::current().time().time : 0.0; }

}  // namespace

const char* formatText(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::AppOpen: return "APPOPEN";
    case AdFormat::Banner: return "BANNER";
    case AdFormat::MRec: return "MREC";
  }
  return "";
}

Ads& ads() { return *current(); }
void setAds(std::shared_ptr<Ads> sdk) {
  current() = sdk ? std::move(sdk) : std::make_shared<Ads>(std::make_unique<NeverStarts>());
}

void resetAds() { setAds(nullptr); }

Ads::Ads(std::unique_ptr<AdsDriver> driver) : driver_(std::move(driver)) {}
Ads::~Ads() = default;

void Ads::record(std::string what) { calls_.push_back({gameTime(), std::move(what)}); }

AdInfo Ads::info(AdFormat format, const std::string& unit) const {
  return {unit, driver_->networkName(), formatText(format), driver_->revenue(format)};
}

void Ads::later(std::function<void(Ads&)> fn, double realDelay) {
  // A weak pointer keeps queued work from prolonging the object's life: once the Ads is replaced
  // and freed, its pending events are dropped without running.
  std::weak_ptr<Ads> self = weak_from_this();
  engine::mainQueue().postAfter(realDelay, [self, fn = std::move(fn)] {
    if (auto sdk = self.lock()) fn(*sdk);
  });
}

void Ads::setSdkKey(const std::string& key) {
  record("setSdkKey");  // the key itself is not logged
  sdkKey_ = key;
}

void Ads::initialize(std::function<void()> started) {
  record("initialize");
  // A repeated call is recorded but does nothing else; its callback is not kept.
  if (initialized_ || initializing_) return;
  StartPlan plan = driver_->start();
  // Neither flag has been set at this point, so a later initialize() asks the driver again.
  if (!plan.starts) return;
  initializing_ = true;
  later(
      [started = std::move(started)](Ads& sdk) {
        // The flags change before the callback runs, so the callback can already call load().
        sdk.initializing_ = false;
        sdk.initialized_ = true;
        sdk.record("started");
        if (started) started();
      },
      plan.delay);
}

void Ads::load(AdFormat format, const std::string& unit) {
  record(fmt::format("load {} {}", formatText(format), unit));
  if (!initialized_) {
    if (engine::log::firstTime("ads-load-before-start")) engine::log::warn("Advert load before the SDK started; ignored");
    return;
  }
  Unit& u = units_[unit];
  // Moving a showing unit to Loading would lose the state that endShowing() looks for.
  if (u.state == UnitState::Showing) return;
  u.format = format;
  u.state = UnitState::Loading;
  // The ticket identifies the newest request. If a unit is loaded twice before either result
  // arrives, the tickets are 1 and 2, and the result carrying 1 is ignored in finishLoad().
  int ticket = ++u.loadTicket;
  LoadPlan plan = driver_->load(format, unit);
  later([unit, ticket, plan](Ads& sdk) { sdk.finishLoad(unit, ticket, plan.ok, plan.errorCode); }, plan.delay);
}

void Ads::finishLoad(const std::string& unit, int ticket, bool ok, int errorCode) {
  auto it = units_.find(unit);
  // A result counts only while its unit is still waiting for that very request; stale ones leave
  // no record and raise no event.
  if (it == units_.end() || it->second.loadTicket != ticket || it->second.state != UnitState::Loading) return;
  Unit& u = it->second;
  AdFormat format = u.format;
  u.state = ok ? UnitState::Ready : UnitState::NotLoaded;
  record(fmt::format("{} {} {}", ok ? "loaded" : "load failed", formatText(format), unit));
  AdEvents& ev = events(format);
  if (ok) {
    if (ev.loaded) ev.loaded(unit, info(format, unit));
    // A banner that is on screen pays for the new content it shows.
    if (format == AdFormat::Banner)
      if (const BannerState* b = banner(unit); b && b->visible) payImpression(format, unit);
  } else if (ev.loadFailed) {
    ev.loadFailed(unit, AdError{errorCode, "No fill"});
  }
}

bool Ads::isReady(AdFormat format, const std::string& unit) const {
  auto it = units_.find(unit);
  // Units are keyed by name alone, so the format of the last accepted load must match as well.
  return initialized_ && it != units_.end() && it->second.format == format && it->second.state == UnitState::Ready;
}

void Ads::show(AdFormat format, const std::string& unit) {
  record(fmt::format("show {} {}", formatText(format), unit));
  // A unit that is not ready is answered with a displayFailed event, so the caller handles this
  // case in the same place as a driver failure.
  if (!isReady(format, unit)) {
    reportDisplayFailed(format, unit, -1);
    return;
  }
  // From here on load() ignores the unit until a hidden or display-failed report ends the showing.
  units_[unit].state = UnitState::Showing;
  driver_->present(*this, format, unit);
}

void Ads::payImpression(AdFormat format, const std::string& unit) {
  later([format, unit](Ads& sdk) {
    sdk.record(fmt::format("revenue {} {}", formatText(format), unit));
    if (auto& fn = sdk.events(format).revenuePaid) fn(unit, sdk.info(format, unit));
  });
}

void Ads::reportDisplayed(AdFormat format, const std::string& unit) {
  later([format, unit](Ads& sdk) {
    sdk.record(fmt::format("displayed {} {}", formatText(format), unit));
    if (auto& fn = sdk.events(format).displayed) fn(unit, sdk.info(format, unit));
    sdk.payImpression(format, unit);  // reported on the frame after the display
  });
}

void Ads::reportClicked(AdFormat format, const std::string& unit) {
  later([format, unit](Ads& sdk) {
    if (auto& fn = sdk.events(format).clicked) fn(unit, sdk.info(format, unit));
  });
}

void Ads::reportReward(AdFormat format, const std::string& unit) {
  later([format, unit](Ads& sdk) {
    sdk.record(fmt::format("reward {} {}", formatText(format), unit));
    if (auto& fn = sdk.events(format).rewardReceived) fn(unit, sdk.info(format, unit));
  });
}

void Ads::endShowing(const std::string& unit) {
  // Units in other states are left alone: a show() that fails because the unit is still Loading
  // does not cancel that load.
  if (auto it = units_.find(unit); it != units_.end() && it->second.state == UnitState::Showing)
    it->second.state = UnitState::NotLoaded;
}

void Ads::reportHidden(AdFormat format, const std::string& unit) {
  later([format, unit](Ads& sdk) {
    // The showing ends before the callback runs, so a hidden handler can load the next advert at
    // once; with the unit still Showing, load() would return without doing anything.
    sdk.endShowing(unit);
    sdk.record(fmt::format("hidden {} {}", formatText(format), unit));
    if (auto& fn = sdk.events(format).hidden) fn(unit, sdk.info(format, unit));
  });
}

void Ads::reportDisplayFailed(AdFormat format, const std::string& unit, int code) {
  later([format, unit, code](Ads& sdk) {
    sdk.endShowing(unit);
    sdk.record(fmt::format("display failed {} {}", formatText(format), unit));
    if (auto& fn = sdk.events(format).displayFailed) fn(unit, AdError{code, "Display failed"}, sdk.info(format, unit));
  });
}

void Ads::createBanner(const std::string& unit, BannerPosition position) {
  record(fmt::format("createBanner {}", unit));
  if (!initialized_) return;
  BannerState& b = banners_[unit];
  // Creating a banner again keeps its visibility but resets width, background and extra
  // parameters, so those are to be set after createBanner().
  bool wasVisible = b.visible;
  b = BannerState{};
  b.created = true;
  b.visible = wasVisible;
  b.position = position;
  // Clears any earlier state so the load below is accepted; the unit's ticket count carries on,
  // which keeps results of older loads stale.
  units_[unit].state = UnitState::NotLoaded;
  load(AdFormat::Banner, unit);  // a created banner fetches its content by itself
}

void Ads::setBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
  record(fmt::format("setBannerExtraParameter {} {}={}", unit, key, value));
  // Unknown banners are ignored, here and in the two setters below. The driver is not called; the
  // next bannerChanged() passes it the whole state.
  if (auto it = banners_.find(unit); it != banners_.end()) it->second.extra[key] = value;
}

void Ads::setBannerWidth(const std::string& unit, float width) {
  record(fmt::format("setBannerWidth {} {}", unit, width));
  if (auto it = banners_.find(unit); it != banners_.end()) it->second.width = width;
}

void Ads::setBannerBackgroundColor(const std::string& unit, engine::Color color) {
  record(fmt::format("setBannerBackgroundColor {} {},{},{},{}", unit, color.r, color.g, color.b, color.a));
  if (auto it = banners_.find(unit); it != banners_.end()) it->second.background = color;
}

void Ads::showBanner(const std::string& unit) {
  record(fmt::format("showBanner {}", unit));
  auto it = banners_.find(unit);
  // Showing a visible banner again stops here, so it neither notifies the driver nor pays a second
  // impression.
  if (it == banners_.end() || it->second.visible) return;
  it->second.visible = true;
  driver_->bannerChanged(unit, it->second);
  // Content that is already loaded pays now. If it is still loading, finishLoad() pays when it
  // arrives and finds the banner visible.
  if (isReady(AdFormat::Banner, unit)) payImpression(AdFormat::Banner, unit);
}

void Ads::hideBanner(const std::string& unit) {
  record(fmt::format("hideBanner {}", unit));
  auto it = banners_.find(unit);
  if (it == banners_.end() || !it->second.visible) return;
  it->second.visible = false;
  driver_->bannerChanged(unit, it->second);
}

const BannerState* Ads::banner(const std::string& unit) const {
  auto it = banners_.find(unit);
  return it == banners_.end() ? nullptr : &it->second;
}

}  // namespace sdk
