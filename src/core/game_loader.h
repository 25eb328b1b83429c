#pragma once
// An optional start-up component: survives scene changes and loads the scene "Loading" after a
// fixed wait, then asks for the app-open advert and restarts the delayed advert permission.
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

class GameLoader : public engine::Component {
 public:
  static inline engine::Handle<GameLoader> instance;
  static constexpr float kWaitSeconds = 8.0f;

  void awake() override;
  void onDestroy() override;

  void LoadSceneLoading();
  void LoadSceneMenu();
  void LoadScene(const std::string& sceneName);

 private:
  engine::Routine Run();
  engine::Routine LoadInBackground(std::string sceneName);
};
