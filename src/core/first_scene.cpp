#include "core/first_scene.h"

#include "core/app.h"
#include "core/game_data.h"
#include "records/custom_levels_manager.h"
#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "core/loading.h"
#include "core/music_manager.h"
#include "records/replay_manager.h"
#include "services/ads_bridge.h"
#include "services/brevak_bridge.h"
#include "tween/tween.h"
#include "ui/graphic.h"

void FirstScene::load(const nlohmann::json& fields, engine::LoadContext& ctx) {
  engine::read(fields, "logoShowDelay", _logoShowDelay);
  engine::read(fields, "logoShowTime", _logoShowTime);
  engine::read(fields, "logoStandTime", _logoStandTime);
  std::string logo = engine::get<std::string>(fields, "logo", "");
  if (!logo.empty())
    ctx.later([this, &ctx, logo] {
      if (engine::GameObject* g = ctx.resolve(logo)) _logo = g->getComponent<ui::Graphic>();
    });
}

void FirstScene::FillNameLists(engine::Engine& engine) {
  GameData::listNameLevel = engine.resources().list("LevelsRenew");
  GameData::listNameDoll = engine.resources().list("DollsRuvo");
  GameData::listNameVehicle.clear();
  for (auto& name : engine.resources().list("VehiclesRuvo"))
    if (name.find("None") == std::string::npos) GameData::listNameVehicle.push_back(name);
}

void FirstScene::awake() {
  engine().time().timeScale = 1;
  MusicManager::Init();
  MusicManager::StopMusic(false);
  FillNameLists(engine());
}

void FirstScene::start() { startRoutine(Run()); }

void FirstScene::LoadStoredRecords() {
  try {
    App::ReplaysData().clear();
    App::CustomLevels().clear();
    for (const std::string& name : ReplayManager::LoadReplaysNames()) {
      // A replay whose run record is missing or damaged is skipped, so the rest still load and
      // the ordering below has a record for every entry.
      auto data = ReplayManager::LoadReplayAdditionalData(name);
      if (!data) {
        engine::log::warn("Saved replay {} has no readable run record; skipped", name);
        continue;
      }
      App::AddReplayData(name, *data);
    }
    App::SortReplaysData();
    for (auto& level : CustomLevelsManager::LoadLevels()) App::CustomLevels().push_back(std::move(level));
  } catch (const std::exception& e) {
    engine::log::error("Loading saved replays and custom levels stopped: {}", e.what());
  }
}

engine::Routine FirstScene::Run() {
  if (auto* logo = _logo.get()) logo->color = engine::Color{1, 1, 1, 0};
  co_await engine::wait::Seconds{_logoShowDelay};
  if (auto* logo = _logo.get()) {
    tween::to(
        logo, [logo] { return logo->color; }, [logo](const engine::Color& c) { logo->color = c; },
        engine::Color{1, 1, 1, 1}, _logoShowTime)
        .setEase(tween::Ease::Linear);
  }
  co_await engine::wait::Seconds{_logoShowTime + _logoStandTime};
  App::Init();
  LoadStoredRecords();
  Loading::Load("Menu");
  if (AdsBridge::instance) AdsBridge::instance->CheckOpenAds();
  if (BrevakBridge* hub = BrevakBridge::instance.get(); hub && hub->ShowAdsAfterDelay() == 0) {
    // Hosted by the persistent hub: this scene is replaced right after, which would end it.
    hub->stopRoutine(hub->checkshowads);
    hub->checkshowads = hub->startRoutine(hub->CheckShowAds());
  }
}
