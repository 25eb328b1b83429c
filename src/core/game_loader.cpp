/*
 * Keeps a single GameLoader across scenes and runs its timed start-up routine once; the public
 * load methods start the same background load on demand.
 */
#include "core/game_loader.h"

#include "engine/engine.h"
#include "services/ads_bridge.h"
#include "services/brevak_bridge.h"

void GameLoader::awake() {
  // A duplicate leaves before starting Run, so the start-up sequence is not run twice.
  if (instance && instance.get() != this) {
    engine().destroy(&gameObject());
    return;
  }
  instance = this;
  engine().dontDestroyOnLoad(gameObject());
  startRoutine(Run());
}

void GameLoader::onDestroy() {
  // A dying duplicate must not clear the survivor's handle.
  if (instance.get() == this) instance = {};
}

// The name is taken by value because the routine outlives the call, and a caller's reference might
// not.
engine::Routine GameLoader::LoadInBackground(std::string sceneName) {
  auto op = engine().loadSceneAsync(sceneName);
  while (!op->isDone()) co_await engine::wait::NextFrame{};
}

engine::Routine GameLoader::Run() {
  co_await engine::wait::Seconds{kWaitSeconds};
  co_await LoadInBackground("Loading");
  if (AdsBridge::instance) AdsBridge::instance->CheckOpenAds();
  if (BrevakBridge* hub = BrevakBridge::instance.get()) {
    hub->SetCountInter(0);
    if (hub->ShowAdsAfterDelay() == 0) {
      // The earlier routine is stopped first so that two do not run side by side.
      hub->stopRoutine(hub->checkshowads);
      hub->checkshowads = hub->startRoutine(hub->CheckShowAds());  // on the persistent hub
    }
  }
}

void GameLoader::LoadSceneLoading() { startRoutine(LoadInBackground("Loading")); }
void GameLoader::LoadSceneMenu() { startRoutine(LoadInBackground("Menu")); }
void GameLoader::LoadScene(const std::string& sceneName) { startRoutine(LoadInBackground(sceneName)); }
