/*
 * Runs the game's objects frame by frame, from creation to release. runFrame advances the clocks,
 * lets systems and queued calls in, starts new components, runs fixed steps, then update,
 * routines, lateUpdate, drawing, destruction and at last a scene switch. Objects come from
 * createObject or from JSON templates, whose components stay asleep until the whole tree is built.
 * destroy marks objects dead at once, but their memory lasts until processDestroys, so loops over
 * raw component pointers can go on while hooks destroy things. Scene loads are likewise recorded
 * first and carried out at the end of a frame.
 */
#include "engine/engine.h"

#include <algorithm>
#include <set>

#include "engine/clone_name.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/main_queue.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;
constexpr int kMaxTemplateDepth = 64;
constexpr int kMaxDestroyRounds = 16;
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)), random_(config_.seed) {
  // A clock from the config is borrowed and must outlive the engine; ownClock_ is filled just when
  // none is given.
  if (config_.clock) {
    clock_ = config_.clock;
  } else {
    ownClock_ = std::make_unique<SystemClock>();
    clock_ = ownClock_.get();
  }
  resources_ = std::make_unique<Resources>(config_.resourcesDir);
  g_engine = this;
}

Engine::~Engine() {
  shutdown();
  // Calls still queued could refer to objects that shutdown has just freed, so they are dropped.
  mainQueue().clear();
  if (g_engine == this) g_engine = nullptr;
}

Engine& Engine::current() {
  if (!g_engine) {
    log::error("No engine exists; the program made a call before start-up");
    std::abort();
  }
  return *g_engine;
}

bool Engine::exists() { return g_engine != nullptr; }

void Engine::addSystem(System* system) {
  // Systems are called in the order they were added, and adding one twice has no effect.
  if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void Engine::removeSystem(System* system) { std::erase(systems_, system); }

// ---- frames ----------------------------------------------------------------------------------

void Engine::tick() {
  double now = clock_->now();
  // A negative lastClock_ means there is no earlier reading, so the first tick counts as a
  // sixtieth of a second. A clock that steps back gives a delta of 0 below.
  double dt = lastClock_ < 0 ? 1.0 / 60.0 : now - lastClock_;
  lastClock_ = now;
  runFrame(std::max(0.0, dt));
}

void Engine::runFrames(int count, double realDelta) {
  for (int i = 0; i < count && !quitRequested_; ++i) runFrame(realDelta);
}

void Engine::runSeconds(double realSeconds, double realDelta) {
  // Rounds to the nearest frame count: 1 second at 0.3 per frame is 3.33, which gives 3 frames.
  int frames = static_cast<int>(realSeconds / realDelta + 0.5);
  runFrames(frames, realDelta);
}

std::vector<Component*> Engine::snapshot() const { return all_; }

template <class F>
void Engine::forEachLive(F&& fn) {
  // Walks a copy because hooks may attach components and grow all_. A component created during
  // update is not started yet, so its first lateUpdate comes in a later frame.
  for (Component* c : snapshot())
    if (c->alive() && c->enabled_ && c->started_ && c->owner_->activeInHierarchy()) fn(*c);
}

void Engine::runFrame(double realDelta) {
  if (shutDown_) return;
  g_engine = this;
  time_.frameCount++;
  time_.unscaledDeltaTime = static_cast<float>(realDelta);
  time_.unscaledTime += realDelta;
  float scale = std::max(0.0f, time_.timeScale);
  // The cap applies before the scale and to game time alone; after a long stall unscaledTime still
  // advances by the full realDelta. A negative timeScale counts as 0.
  float gameDelta = static_cast<float>(std::min<double>(realDelta, Time::kMaxFrameGameTime)) * scale;
  time_.frameDelta = gameDelta;
  time_.time += gameDelta;
  routines_.clock.gameTime = time_.time;
  routines_.clock.realTime = time_.unscaledTime;
  routines_.clock.frame = time_.frameCount;

  // The copied list lets a system add or remove systems during the call. One removed midway is
  // still called in this loop, so it has to stay allocated until the loop ends.
  for (System* s : std::vector<System*>(systems_)) s->input();
  mainQueue().run(time_.unscaledTime);
  runPendingStarts();

  stepAccumulator_ += gameDelta;
  int steps = 0;
  // The small tolerance lets a step run when rounding leaves the sum a hair below a full step.
  while (stepAccumulator_ + 1e-7 >= Time::kFixedStep && steps < config_.maxStepsPerFrame) {
    fixedStep();
    stepAccumulator_ -= Time::kFixedStep;
    ++steps;
  }
  // At the step limit the backlog is dropped, so a slow frame does not load the next ones with
  // ever more steps. With 3.4 steps left over, 0.999 of one is kept, and fixedAlpha stays below 1.
  if (steps == config_.maxStepsPerFrame) stepAccumulator_ = std::min<double>(stepAccumulator_, Time::kFixedStep * 0.999);
  // The tolerance above can leave a tiny negative rest.
  if (stepAccumulator_ < 0) stepAccumulator_ = 0;
  time_.fixedAlpha = static_cast<float>(stepAccumulator_ / Time::kFixedStep);

  forEachLive([](Component& c) { c.update(); });
  // Routines waiting for the next frame run after update and before lateUpdate, so lateUpdate sees
  // their changes.
  routines_.resumeFrame();
  forEachLive([](Component& c) { c.lateUpdate(); });
  for (System* s : std::vector<System*>(systems_)) s->lateFrame();
  for (System* s : std::vector<System*>(systems_)) s->render();
  routines_.resumeEndOfFrame();
  processDestroys();

  // A load requested in frame 10 is ready in frame 11: it is marked done here and switchScene
  // below carries it out in the same frame.
  for (auto& op : asyncLoads_)
    if (!op->done_ && time_.frameCount >= op->readyFrame_) {
      op->done_ = true;
      loadScene(op->scene_);
    }
  std::erase_if(asyncLoads_, [](auto& op) { return op->done_; });
  switchScene();
  input_.beginFrame();
}

void Engine::fixedStep() {
  time_.inFixedStep = true;
  // Components created by an earlier step of this frame get start before their first fixedUpdate.
  runPendingStarts();
  time_.fixedTime += Time::kFixedStep;
  time_.stepCount++;
  routines_.clock.steps = time_.stepCount;
  forEachLive([](Component& c) { c.fixedUpdate(); });
  for (System* s : std::vector<System*>(systems_)) s->physicsStep(Time::kFixedStep);
  // Fixed-step routines resume between the physics step and afterPhysicsStep, with the step count
  // already raised.
  routines_.resumeFixedStep();
  for (System* s : std::vector<System*>(systems_)) s->afterPhysicsStep(Time::kFixedStep);
  time_.inFixedStep = false;
}

void Engine::runPendingStarts() {
  // Repeats because start may create components that queue themselves in pendingStart_; they start
  // in this same pass.
  while (!pendingStart_.empty()) {
    auto list = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& h : list) {
      Component* c = h.get();
      // A component disabled and enabled again before its start is queued twice; started_ makes
      // the second entry a no-op.
      if (!c || c->started_) continue;
      if (!c->isActiveAndEnabled()) continue;  // re-queued by its next onEnable
      c->started_ = true;
      c->start();
    }
  }
}

// ---- lifecycle of components ------------------------------------------------------------------

void Engine::componentAttached(Component& c) {
  all_.push_back(&c);
  activate(c);
}

// Brings a component up as far as its state allows, and may be called repeatedly: awoken_ and
// enabledCalled_ are set before their hooks, so a nested call does not repeat them. A disabled
// component still gets awake, but neither onEnable nor start.
void Engine::activate(Component& c) {
  if (building_ > 0 || !c.alive() || !c.owner_->activeInHierarchy()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.awake();
    // awake may have destroyed the component or switched its object off.
    if (!c.alive() || !c.owner_->activeInHierarchy()) return;
  }
  if (c.enabled_ && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    c.onEnable();
    if (!c.started_) pendingStart_.emplace_back(&c);
  }
}

// Leaves enabled_ as it was, so a later activate calls onEnable again. Routines end here, whereas
// setEnabled(false) does not stop them itself.
void Engine::deactivate(Component& c) {
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.onDisable();
  }
  routines_.stopAll(&c);
}

// ---- objects ----------------------------------------------------------------------------------

GameObject& Engine::createObject(std::string name, GameObject* parent) {
  auto obj = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *obj;
  // The parent's child list, or roots_ without a parent, owns the object; the reference stays
  // valid when that list grows, since it holds pointers.
  ref.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(obj));
  return ref;
}

// Builds one JSON node and its children, and returns null if the node is skipped. A null ctx opens
// a new LoadContext on the object made here; children share it, while a nested template gets its
// own.
GameObject* Engine::build(const nlohmann::json& tree, GameObject* parent,
                          std::vector<std::unique_ptr<LoadContext>>& contexts, LoadContext* ctx, int depth) {
  // Child levels and template references both count, so a template that refers to itself ends here
  // instead of recursing forever.
  if (depth > kMaxTemplateDepth) {
    log::error("Template nesting deeper than {}; the rest is skipped", kMaxTemplateDepth);
    return nullptr;
  }
  if (!tree.is_object()) {
    log::warn("Template object is not a JSON object; skipped");
    return nullptr;
  }
  // A node that names a template takes its components and children from there; this node supplies
  // just the overrides read below.
  if (auto t = tree.find("template"); t != tree.end() && t->is_string()) {
    std::string tplName = t->get<std::string>();
    auto tpl = resources_->json(tplName);
    if (!tpl) {
      log::warn("Nested template {} not found; skipped", tplName);
      return nullptr;
    }
    GameObject* g = build(*tpl, parent, contexts, nullptr, depth + 1);
    if (!g) return nullptr;
    if (auto n = tree.find("name"); n != tree.end() && n->is_string()) g->setName(n->get<std::string>());
    Vec3 v;
    if (auto p = tree.find("position"); p != tree.end() && readValue(*p, v)) g->transform_.setLocalPosition(v);
    float a;
    if (auto p = tree.find("angle"); p != tree.end() && readValue(*p, a)) g->transform_.setLocalAngle(a);
    // A number scales x and y and leaves z at 1; a list of two such as [2, 3] gives (2, 3, 1).
    if (auto p = tree.find("scale"); p != tree.end()) {
      float s;
      if (readValue(*p, s)) g->transform_.setLocalScale({s, s, 1});
      else if (readValue(*p, v)) g->transform_.setLocalScale({v.x, v.y, p->size() > 2 ? v.z : 1.0f});
    }
    bool active;
    if (auto p = tree.find("active"); p != tree.end() && readValue(*p, active)) g->active_ = active;
    int layer;
    if (auto p = tree.find("layer"); p != tree.end() && readValue(*p, layer)) g->setLayerRecursive(layer);
    return g;
  }

  GameObject& g = createObject(get<std::string>(tree, "name", "Object"), parent);
  if (!ctx) {
    contexts.push_back(std::make_unique<LoadContext>(*this, g));
    ctx = contexts.back().get();
  }
  g.tag_ = get<std::string>(tree, "tag", "");
  int layer = get<int>(tree, "layer", 0);
  if (layer >= 0 && layer <= 31) g.layer_ = layer;
  g.active_ = get<bool>(tree, "active", true);
  g.transform_.setLocalPosition(get<Vec3>(tree, "position", {}));
  g.transform_.setLocalAngle(get<float>(tree, "angle", 0));
  if (auto p = tree.find("scale"); p != tree.end()) {
    float s;
    Vec3 v;
    if (readValue(*p, s)) g.transform_.setLocalScale({s, s, 1});
    else if (readValue(*p, v)) g.transform_.setLocalScale({v.x, v.y, p->size() > 2 ? v.z : 1.0f});
  }
  if (auto comps = tree.find("components"); comps != tree.end() && comps->is_array()) {
    for (auto& cj : *comps) {
      std::string type = get<std::string>(cj, "type", "");
      auto c = components_.make(type);
      if (!c) {
        log::warnOnce("tpl-type:" + type, fmt::format("Unknown component type \"{}\" in a template; skipped", type));
        continue;
      }
      // Set directly, since setEnabled could run hooks before the fields are loaded.
      c->enabled_ = get<bool>(cj, "enabled", true);
      Component& ref = g.attach(std::move(c));
      ref.load(cj, *ctx);
    }
  }
  if (auto kids = tree.find("children"); kids != tree.end() && kids->is_array())
    for (auto& kj : *kids) build(kj, &g, contexts, ctx, depth + 1);
  return &g;
}

// Activates parents before their children and skips inactive branches. Handles are collected first
// because awake and onEnable may add or destroy components and children.
void Engine::wake(GameObject& object) {
  if (!object.alive() || !object.activeInHierarchy()) return;
  std::vector<Handle<Component>> comps;
  for (auto& c : object.components_) comps.emplace_back(c.get());
  for (auto& h : comps)
    if (Component* c = h.get()) activate(*c);
  std::vector<Handle<GameObject>> kids;
  for (auto& ch : object.children_) kids.emplace_back(ch.get());
  for (auto& k : kids)
    if (GameObject* g = k.get()) wake(*g);
}

GameObject* Engine::instantiateJson(const nlohmann::json& tree, GameObject* parent, std::string name) {
  std::vector<std::unique_ptr<LoadContext>> contexts;
  // While building_ is above zero activate does nothing, so awake never sees a half-built tree. It
  // is a counter because a load may instantiate in turn.
  ++building_;
  GameObject* g = build(tree, parent, contexts, nullptr, 0);
  // Runs once the whole tree exists, so deferred paths can also reach objects built after the one
  // that asked.
  for (auto& ctx : contexts) ctx->runLater();
  --building_;
  if (!g) return nullptr;
  // Named before wake, so awake and onEnable already see the final name.
  if (!name.empty()) g->setName(std::move(name));
  if (building_ == 0) wake(*g);
  return g;
}

GameObject* Engine::instantiate(std::string_view templateName, GameObject* parent) {
  auto path = resources_->find(templateName, ".json");
  auto tpl = resources_->json(templateName);
  if (!path || !tpl) {
    log::error("Template {} cannot be instantiated: not found or damaged", templateName);
    return nullptr;
  }
  // The name comes from the file, not the template's own field: a file Bird.json gives
  // "Bird(Clone)".
  return instantiateJson(*tpl, parent, cloneName(path->stem().string()));
}

void Engine::markDeadRecursive(GameObject& object) {
  object.markDead();
  for (auto& c : object.components_) c->markDead();
  for (auto& ch : object.children_) markDeadRecursive(*ch);
}

void Engine::destroy(GameObject* object) {
  if (!object || !object->alive()) return;
  // The whole subtree dies at once, so destroying a child afterwards is a no-op and it is not
  // queued again.
  markDeadRecursive(*object);
  destroyObjects_.push_back(object);
}

void Engine::destroy(Component* component) {
  if (!component || !component->alive()) return;
  component->markDead();
  destroyComponents_.push_back(component);
}

// Runs onDisable where it is due and then onDestroy, parents before children. The index loops
// survive lists that grow during a hook, and destroyCalled_ spares a component that was already
// destroyed on its own in this batch.
void Engine::callDestroyHooks(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.destroyCalled_) continue;
    if (c.enabledCalled_) {
      c.enabledCalled_ = false;
      c.onDisable();
    }
    c.destroyCalled_ = true;
    routines_.stopAll(&c);
    c.onDestroy();
  }
  for (size_t i = 0; i < object.children_.size(); ++i) callDestroyHooks(*object.children_[i]);
}

void Engine::processDestroys() {
  // Hooks may destroy more things, which form the next round. What is left after the last round
  // stays queued for the next call.
  for (int round = 0; round < kMaxDestroyRounds && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
    auto objects = std::move(destroyObjects_);
    auto comps = std::move(destroyComponents_);
    destroyObjects_.clear();
    destroyComponents_.clear();
    // Hooks first, while every pointer of the batch is still valid.
    for (Component* c : comps) {
      if (c->destroyCalled_) continue;
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
      }
      c->destroyCalled_ = true;
      routines_.stopAll(c);
      c->onDestroy();
    }
    for (GameObject* g : objects) callDestroyHooks(*g);

    // Free: lone components, then the topmost objects of the batch (their subtrees go with them).
    std::set<const GameObject*> batch(objects.begin(), objects.end());
    std::vector<GameObject*> tops;
    for (GameObject* g : objects) {
      bool under = false;
      // If a child and then its parent were destroyed in one frame, both are in the batch, but
      // just the parent is a top; freeing the child separately would free it twice.
      for (GameObject* p = g->parent_; p && !under; p = p->parent_) under = batch.count(p) > 0;
      if (!under) tops.push_back(g);
    }
    // Has to come before the frees, because it reads destroyCalled_ through the pointers.
    std::erase_if(all_, [](Component* c) { return c->destroyCalled_; });
    for (Component* c : comps) {
      if (batch.count(c->owner_)) continue;
      bool ownerGoing = false;
      // A component under a dying object is freed with it, so it is not erased here.
      for (GameObject* p = c->owner_; p && !ownerGoing; p = p->parent_) ownerGoing = batch.count(p) > 0;
      if (ownerGoing) continue;
      auto& list = c->owner_->components_;
      std::erase_if(list, [c](auto& up) { return up.get() == c; });
    }
    for (GameObject* g : tops) {
      std::erase_if(persistent_, [g](const GameObject* p) { return p == g; });
      auto owned = g->detach();
      owned.reset();
    }
  }
}

void Engine::dontDestroyOnLoad(GameObject& object) {
  // The root is stored, so the whole tree around the object survives a scene change.
  GameObject* r = &object.root();
  if (std::find(persistent_.begin(), persistent_.end(), r) == persistent_.end()) persistent_.push_back(r);
}

bool Engine::survivesSceneChange(const GameObject& object) const {
  const GameObject* r = &object;
  while (r->parent_) r = r->parent_;
  return std::find(persistent_.begin(), persistent_.end(), r) != persistent_.end();
}

GameObject* Engine::find(std::string_view nameOrPath) const {
  // For "UI/Menu/Ok", "Menu/Ok" is searched below each live root named "UI". A plain name is tried
  // on the roots first and then deeper, and a root matches even when inactive.
  size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    std::string_view first = nameOrPath.substr(0, slash);
    for (auto& r : roots_)
      if (r->alive() && r->name_ == first)
        if (GameObject* g = r->find(nameOrPath.substr(slash + 1))) return g;
    return nullptr;
  }
  for (auto& r : roots_)
    if (r->alive() && r->name_ == nameOrPath) return r.get();
  for (auto& r : roots_)
    if (r->alive())
      if (GameObject* g = r->findDeep(nameOrPath)) return g;
  return nullptr;
}

// ---- scenes -----------------------------------------------------------------------------------

void Engine::registerScene(const std::string& name, SceneBuilder build) {
  for (auto& s : scenes_)
    if (s.name == name) {
      // Replacing the builder in place keeps the scene's index.
      s.build = std::move(build);
      return;
    }
  scenes_.push_back({name, std::move(build)});
}

bool Engine::hasScene(std::string_view name) const {
  return std::any_of(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.name == name; });
}

int Engine::activeSceneIndex() const {
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i].name == activeScene_) return static_cast<int>(i);
  return -1;
}

bool Engine::loadScene(const std::string& name) {
  if (!hasScene(name)) {
    log::error("Scene \"{}\" does not exist; the load is ignored", name);
    return false;
  }
  if (!pendingScene_.empty() && pendingScene_ != name)
    log::warn("Scene \"{}\" requested while \"{}\" was pending; the later request wins", name, pendingScene_);
  // Nothing is unloaded yet; switchScene acts at the end of the frame. Naming the active scene
  // loads it afresh.
  pendingScene_ = name;
  return true;
}

std::shared_ptr<AsyncLoad> Engine::loadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncLoad>();
  op->scene_ = name;
  op->readyFrame_ = time_.frameCount + 1;
  if (!hasScene(name)) {
    log::error("Scene \"{}\" does not exist; the load is ignored", name);
    // Returned as done so that code waiting on it does not wait forever, though no scene is
    // loaded.
    op->done_ = true;
    return op;
  }
  asyncLoads_.push_back(op);
  return op;
}

void Engine::onSceneChanging(std::function<void(const std::string&, const std::string&)> fn) {
  changingHooks_.push_back(std::move(fn));
}

void Engine::onSceneLoaded(std::function<void(const std::string&)> fn) { loadedHooks_.push_back(std::move(fn)); }

void Engine::switchScene() {
  if (pendingScene_.empty()) return;
  // Taken out before the hooks and the builder run, so a loadScene made by them is kept for the
  // next frame.
  std::string to = std::move(pendingScene_);
  pendingScene_.clear();
  std::string from = activeScene_;
  for (auto& r : roots_)
    if (!survivesSceneChange(*r)) destroy(r.get());
  // The old objects are freed before systems hear of the unload and before the new scene is built.
  processDestroys();
  for (System* s : std::vector<System*>(systems_)) s->sceneUnloaded();
  activeScene_ = to;
  log::info("Scene \"{}\" loaded", to);
  for (auto& hook : std::vector(changingHooks_)) hook(from, to);
  for (auto& s : scenes_)
    if (s.name == to) {
      // Works on a copy, since the builder may register scenes and so move the entries of scenes_.
      auto build = s.build;
      build(*this);
      break;
    }
  for (auto& hook : std::vector(loadedHooks_)) hook(to);
}

// ---- application ------------------------------------------------------------------------------

void Engine::setApplicationPaused(bool paused) {
  // Disabled components and those on inactive objects are told too; being alive is enough.
  for (Component* c : snapshot())
    if (c->alive()) c->onApplicationPause(paused);
  for (auto& hook : std::vector(pauseHooks_)) hook(paused);
}

void Engine::shutdown() {
  if (shutDown_) return;
  for (Component* c : snapshot())
    if (c->alive()) c->onApplicationQuit();
  for (auto& hook : std::vector(quitHooks_)) hook();
  // Set after the quit hooks; from here runFrame does nothing and a second shutdown returns at
  // once.
  shutDown_ = true;
  // Objects kept across scene changes are destroyed here as well.
  for (auto& r : roots_) destroy(r.get());
  processDestroys();
}

}  // namespace engine
