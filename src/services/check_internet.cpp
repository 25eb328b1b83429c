/*
 * Brings the timed loop and the retry button together in Probe, whose HTTP reply ends in OnProbe.
 * That method alone switches the panel and the time scale, with frozen_ recording whether the
 * present stop is its own.
 */
#include "services/check_internet.h"

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "sdk/http.h"
#include "ui/button.h"

void CheckInternet::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  std::string panel = engine::get<std::string>(f, "panelRetry", "");
  retryButtonPath_ = engine::get<std::string>(f, "retryButton", "");
  ctx.later([this, &ctx, panel] {
    if (!panel.empty()) panelRetry = ctx.resolve(panel);
    if (retryButtonPath_.empty()) return;
    engine::GameObject* g = ctx.resolve(retryButtonPath_);
    ui::Button* b = g ? g->getComponent<ui::Button>() : nullptr;
    if (!b) return;
    // The button and the HTTP request can outlive this component, so their callbacks hold a handle
    // and check it, not a bare `this`.
    engine::Handle<CheckInternet> self(this);
    b->onClick.add([self] {
      if (self) self->ReTry();
    });
  });
}

void CheckInternet::awake() {
  if (auto cfg = engine().resources().json("Config/services")) url_ = engine::get<std::string>(*cfg, "probeUrl", "");
  if (url_.empty() && engine::log::firstTime("check-internet-url")) engine::log::warn("No probe address configured");
}

void CheckInternet::onEnable() {
  // Stopping the old loop first keeps a repeated enable from running two.
  stopRoutine(checkInternetCon);
  checkInternetCon = startRoutine(ProbeLoop());
}

void CheckInternet::onDisable() {
  // The panel and the time scale stay as the last probe left them.
  stopRoutine(checkInternetCon);
  stopRoutine(searchingG);
}

engine::Routine CheckInternet::ProbeLoop() {
  for (;;) {
    // The wait comes before the probe, so the first one is sent 10 s after enabling. It counts
    // real time because a failed probe sets the time scale to 0, and a scaled wait would then
    // never end.
    co_await engine::wait::RealSeconds{check_internet_tuning::kProbeInterval};
    Probe();
  }
}

void CheckInternet::ReTry() { Probe(); }

void CheckInternet::Probe() {
  engine::Handle<CheckInternet> self(this);
  sdk::http().get(url_, [self](const sdk::HttpResponse& r) {
    if (CheckInternet* c = self.get()) c->OnProbe(r.ok);
  });
}

void CheckInternet::OnProbe(bool ok) {
  engine::Time& time = engine().time();
  if (ok) {
    if (engine::GameObject* p = panelRetry.get()) p->setActive(false);
    stopRoutine(searchingG);
    searchingG = startRoutine(Searching());
    if (frozen_) {
      frozen_ = false;
      // Only our own stop is undone; a scale someone set since then stays.
      if (time.timeScale == 0) time.timeScale = scaleBeforeFreeze_;
    }
    return;
  }
  if (engine::GameObject* p = panelRetry.get()) p->setActive(true);
  // Only the first failure in a row saves the scale. With a scale of 1, the second failure would
  // otherwise save 0, and the next success would restore 0 instead of 1.
  if (!frozen_) {
    frozen_ = true;
    scaleBeforeFreeze_ = time.timeScale;
    time.timeScale = 0;
  }
}

engine::Routine CheckInternet::Searching() {
  float wait = check_internet_tuning::kFollowUpMin +
               engine().random().value() * (check_internet_tuning::kFollowUpMax - check_internet_tuning::kFollowUpMin);
  co_await engine::wait::RealSeconds{wait};
}
