#pragma once
// The engine: owns the object tree, the scenes, time, routines, the registries and the systems
// (physics, tweens, rendering, ...) that plug into the frame.
//
// Frame order: input; the main-thread queue (main_queue.h); pending starts; physics steps due;
// update; routines; lateUpdate; tweens (systems' lateFrame); render; end-of-frame routines;
// deferred destroys; pending scene switch.
// Physics step order: fixedUpdate hooks; systems' physicsStep (springs, solver, write-back,
// joint breaks, contact events); routines waiting for the step; systems' afterPhysicsStep.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/call_registry.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/templates.h"
#include "engine/time.h"

namespace engine {

// A module that takes part in the frame. Hooks run in the order systems were added.
class System {
 public:
  virtual ~System() = default;
  virtual void input() {}                     // before anything else in the frame
  virtual void physicsStep(float dt) { (void)dt; }       // after the fixedUpdate hooks
  virtual void afterPhysicsStep(float dt) { (void)dt; }  // after routines waiting for the step
  virtual void lateFrame() {}                 // after lateUpdate: tweens
  virtual void render() {}                    // drawing
  virtual void sceneUnloaded() {}             // after the old scene's objects are gone
};

struct EngineConfig {
  std::string resourcesDir = STICKFALL_RESOURCES;
  Clock* clock = nullptr;  // nullptr: the system clock
  uint32_t seed = 1;
  int maxStepsPerFrame = 8;
};

class AsyncLoad {
 public:
  bool isDone() const { return done_; }

 private:
  friend class Engine;
  bool done_ = false;
  int64_t readyFrame_ = 0;
  std::string scene_;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The live engine of the process (the last one made and not yet destroyed).
  static Engine& current();
  static bool exists();

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  Resources& resources() { return *resources_; }
  ComponentRegistry& components() { return components_; }
  CallRegistry& calls() { return calls_; }
  RoutineScheduler& routines() { return routines_; }

  // Screen size in pixels (the window's, or the headless default).
  int screenWidth() const { return screenW_; }
  int screenHeight() const { return screenH_; }
  void setScreenSize(int w, int h) { screenW_ = w; screenH_ = h; }

  void addSystem(System* system);
  void removeSystem(System* system);

  // Frames.
  void tick();                    // one frame with the real time elapsed on the clock
  void runFrame(double realDelta);  // one frame of the given real seconds
  void runFrames(int count, double realDelta = 1.0 / 60.0);
  void runSeconds(double realSeconds, double realDelta = 1.0 / 60.0);

  // Objects.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Instantiates a template by "Folder/Name"; the top object is named "<Name>(Clone)".
  // nullptr (logged) when the template is missing or unusable.
  GameObject* instantiate(std::string_view templateName, GameObject* parent = nullptr);
  // Instantiates a JSON object tree; `name` (when not empty) replaces the tree's own name.
  GameObject* instantiateJson(const nlohmann::json& tree, GameObject* parent = nullptr, std::string name = {});
  void destroy(GameObject* object);
  void destroy(Component* component);
  void dontDestroyOnLoad(GameObject& object);
  bool survivesSceneChange(const GameObject& object) const;
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // A live object by name or "root/child" path, searched from the roots.
  GameObject* find(std::string_view nameOrPath) const;
  template <class T> T* findComponent() const {
    for (auto& r : roots_)
      if (r->alive())
        if (auto* t = r->getComponentInChildren<T>()) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> findComponents() const {
    std::vector<T*> out;
    for (auto& r : roots_)
      if (r->alive())
        for (auto* t : r->getComponentsInChildren<T>()) out.push_back(t);
    return out;
  }

  // Scenes. Loading is single mode and deferred to the end of the frame; a second request in the
  // same frame replaces the first.
  using SceneBuilder = std::function<void(Engine&)>;
  void registerScene(const std::string& name, SceneBuilder build);
  bool hasScene(std::string_view name) const;
  bool loadScene(const std::string& name);
  std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);
  const std::string& activeSceneName() const { return activeScene_; }
  int activeSceneIndex() const;
  const std::string& pendingScene() const { return pendingScene_; }
  // Runs after the old scene's objects are gone and before the new scene's are made.
  void onSceneChanging(std::function<void(const std::string& from, const std::string& to)> fn);
  // Runs after a scene was built.
  void onSceneLoaded(std::function<void(const std::string& name)> fn);

  // Application.
  void setApplicationPaused(bool paused);
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void onQuit(std::function<void()> fn) { quitHooks_.push_back(std::move(fn)); }
  void onPause(std::function<void(bool)> fn) { pauseHooks_.push_back(std::move(fn)); }
  // Calls the quit hooks and the components' onApplicationQuit once, then clears the scene.
  void shutdown();

  // Internal: used by GameObject and Component.
  void componentAttached(Component& c);
  void activate(Component& c);    // awake/onEnable as the state asks
  void deactivate(Component& c);  // onDisable and routine stop
  bool building() const { return building_ > 0; }

 private:
  struct PendingLoad {
    std::shared_ptr<AsyncLoad> op;
  };
  void fixedStep();
  void runPendingStarts();
  void processDestroys();
  void switchScene();
  void destroyNow(std::unique_ptr<GameObject> object);
  void callDestroyHooks(GameObject& object);
  void markDeadRecursive(GameObject& object);
  GameObject* build(const nlohmann::json& tree, GameObject* parent, std::vector<std::unique_ptr<LoadContext>>& contexts,
                    LoadContext* ctx, int depth);
  void wake(GameObject& object);
  std::vector<Component*> snapshot() const;
  template <class F> void forEachLive(F&& fn);

  friend class GameObject;
  EngineConfig config_;
  std::unique_ptr<Clock> ownClock_;
  Clock* clock_ = nullptr;
  double lastClock_ = -1;
  Time time_;
  Input input_;
  Random random_;
  std::unique_ptr<Resources> resources_;
  ComponentRegistry components_;
  CallRegistry calls_;
  RoutineScheduler routines_;
  std::vector<System*> systems_;
  int screenW_ = 1280, screenH_ = 720;
  double stepAccumulator_ = 0;

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<const GameObject*> persistent_;
  std::vector<Component*> all_;
  std::vector<Handle<Component>> pendingStart_;
  std::vector<GameObject*> destroyObjects_;
  std::vector<Component*> destroyComponents_;
  int building_ = 0;

  struct SceneEntry {
    std::string name;
    SceneBuilder build;
  };
  std::vector<SceneEntry> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
  std::vector<std::shared_ptr<AsyncLoad>> asyncLoads_;
  std::vector<std::function<void(const std::string&, const std::string&)>> changingHooks_;
  std::vector<std::function<void(const std::string&)>> loadedHooks_;
  std::vector<std::function<void()>> quitHooks_;
  std::vector<std::function<void(bool)>> pauseHooks_;
  bool quitRequested_ = false;
  bool shutDown_ = false;
};

}  // namespace engine
