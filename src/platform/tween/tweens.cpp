/*
 * Keeps the list of tweens and drives the top-level ones from the late-frame and physics-step
 * calls. Each pass advances the tweens of one update kind; finished ones and those taken over by a
 * sequence stay listed until prune removes them, which is why the loops skip entries with a
 * parent. Callbacks may add or kill tweens meanwhile, so loops that can run them go by index and
 * hold a shared copy of the entry.
 */
#include "tween/tweens.h"

#include <algorithm>

#include "engine/log.h"

namespace tween {
namespace {
Tweens* g_current = nullptr;
}  // namespace

Tweens::Tweens(engine::Engine& engine) : engine_(&engine), alive_(std::make_shared<bool>(true)) {
  engine.addSystem(this);
  g_current = this;
  // The engine's hooks cannot be removed, so the hook checks that we still exist.
  engine.onQuit([alive = alive_, self = this] {
    // The flag is shared with the hook, so it can still be read after the manager is destroyed.
    if (*alive) self->detach();
  });
}

Tweens::~Tweens() {
  *alive_ = false;
  if (engine_) engine_->removeSystem(this);
  if (g_current == this) g_current = nullptr;
}

void Tweens::detach() {
  // The engine is shutting down: its objects go, so no tween may run or call back any more.
  killAll();
  tweens_.clear();
  if (engine_) engine_->removeSystem(this);
  // Cleared so that the destructor does not remove the system a second time and lateFrame returns
  // early.
  engine_ = nullptr;
  if (g_current == this) g_current = nullptr;
}

Tweens* Tweens::current() {
  // A manager that has detached, or that belongs to an engine other than the current one, counts
  // as none.
  if (!g_current || !g_current->engine_ || !engine::Engine::exists()) return nullptr;
  return g_current->engine_ == &engine::Engine::current() ? g_current : nullptr;
}

bool Tweens::add(const std::shared_ptr<detail::TweenCore>& core) {
  if (!core) return false;
  if (!core->settingsValid()) {
    engine::log::warnOnce("tween-bad-settings",
                          "A tween was made with a value that is not a number or without a setter; it does nothing");
    return false;
  }
  if (core->ownerGone()) return false;
  tweens_.push_back(core);
  return true;
}

int Tweens::kill(const void* key, std::string_view property, bool complete) {
  if (!key) return 0;
  int n = 0;
  // By index: completing a tween runs callbacks that may add tweens.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    auto t = tweens_[i];
    if (!t->parent()) n += t->killMatching(key, property, complete, nullptr);
  }
  prune();
  return n;
}

bool Tweens::isTweening(const void* key, std::string_view property) const {
  if (!key) return false;
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return !t->parent() && t->animates(key, property); });
}

void Tweens::killAll(bool complete) {
  for (size_t i = 0; i < tweens_.size(); ++i) {
    auto t = tweens_[i];
    if (!t->parent()) t->kill(complete);
  }
  prune();
}

int Tweens::count() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->parent() && t->live(); }));
}

void Tweens::replaceOthers(const detail::TweenCore& starting) {
  if (!replace_ || starting.property.empty() || !starting.target) return;
  const detail::TweenCore* root = &starting.root();
  for (size_t i = 0; i < tweens_.size(); ++i) {
    auto t = tweens_[i];
    // Skipping the root keeps a child that begins inside a sequence from killing older siblings in
    // that same sequence.
    if (t->parent() || t.get() == root) continue;
    t->killMatching(starting.target, starting.property, false, &starting);
  }
}

void Tweens::update(UpdateKind kind, double dt) {
  if (!(dt > 0)) return;  // a paused clock moves nothing
  // While this is above zero prune returns early; erasing during the pass would shift the entries
  // the index walks over.
  ++updating_;
  // The count is taken up front, so a tween added by a callback first advances in the next pass of
  // its kind.
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    auto t = tweens_[i];  // a copy: callbacks may add tweens and grow the list
    if (t->kind != kind || t->parent() || t->finished()) continue;
    t->advance(dt);
  }
  --updating_;
  prune();
}

void Tweens::prune() {
  if (updating_ > 0) return;
  // A tween placed in a sequence is dropped here too; the sequence's own shared pointer keeps it
  // alive.
  std::erase_if(tweens_, [](const auto& t) { return t->finished() || t->parent(); });
}

void Tweens::lateFrame() {
  if (!engine_) return;
  const engine::Time& time = engine_->time();
  update(UpdateKind::GameTime, time.frameDelta);
  update(UpdateKind::RealTime, time.unscaledDeltaTime);
}

void Tweens::afterPhysicsStep(float dt) { update(UpdateKind::PhysicsStep, dt); }

namespace detail {

std::weak_ptr<TweenCore> add(const std::shared_ptr<TweenCore>& core) {
  Tweens* manager = Tweens::current();
  if (!manager) {
    engine::log::warnOnce("tween-no-engine", "A tween was made while no tween manager runs; it does nothing");
    return {};
  }
  if (!manager->add(core)) return {};
  return core;
}

void warnIgnored(const char* what) {
  // The key includes the setting's name, so each ignored setting is logged on its own.
  engine::log::warnOnce(std::string("tween-ignored:") + what, fmt::format("Tween setting ignored: {}", what));
}

}  // namespace detail
}  // namespace tween
