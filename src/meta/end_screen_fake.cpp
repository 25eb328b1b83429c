#include "meta/end_screen_fake.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/game_data.h"
#include "core/loading.h"
#include "core/sl.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/template_refs.h"
#include "frontend/my_button.h"
#include "run/game.h"
#include "services/ads_bridge.h"
#include "ui/text.h"

void EndScreenFake::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::Component::load(f, ctx);
  for (auto [key, ref] : {std::pair{"nameP1", &nameP1}, std::pair{"nameP2", &nameP2}, std::pair{"totalScoreP1", &totalScoreP1},
                          std::pair{"totalScoreP2", &totalScoreP2}, std::pair{"damageScoreP1", &damageScoreP1},
                          std::pair{"damageScoreP2", &damageScoreP2}, std::pair{"airTimeScoreP1", &airTimeScoreP1},
                          std::pair{"airTimeScoreP2", &airTimeScoreP2}, std::pair{"flipScoreP1", &flipScoreP1},
                          std::pair{"flipScoreP2", &flipScoreP2}, std::pair{"boneBreakingP1", &boneBreakingP1},
                          std::pair{"boneBreakingP2", &boneBreakingP2}, std::pair{"vehicleBreakingP1", &vehicleBreakingP1},
                          std::pair{"vehicleBreakingP2", &vehicleBreakingP2}})
    engine::refs::ResolveComponent(f, key, ctx, *ref);
  engine::refs::ResolveObject(f, "winlabelP1", ctx, winlabelP1);
  engine::refs::ResolveObject(f, "winlabelP2", ctx, winlabelP2);
  engine::refs::ResolveComponent(f, "homeButton", ctx, _homeButton);
}

void EndScreenFake::start() {
  if (MyButton* b = _homeButton.get()) b->AddOnClickListener([] { Loading::Load("Menu"); });
}

void EndScreenFake::onEnable() { EndGame(); }

void EndScreenFake::onDestroy() {
  if (MyButton* b = _homeButton.get()) b->RemoveAllListeners();
}

std::string EndScreenFake::Format(float value) { return fmt::format("{}", value); }

void EndScreenFake::EndGame() {
  Game* game = Game::Instanse.get();
  if (!game) {
    engine::log::warn("EndScreenFake: no game scene is live; the result table stays empty");
    return;
  }
  auto put = [](engine::Handle<ui::Text>& text, const std::string& value) {
    if (ui::Text* t = text.get()) t->setText(value);
  };
  const std::string player = GameData::nameDoll.Get();
  put(nameP1, player.empty() ? Sl::GetValue("No Name") : player);
  put(totalScoreP1, Format(game->GetTotalScoreDoll()));
  put(damageScoreP1, Format(game->GetDamageScoreDoll()));
  put(airTimeScoreP1, Format(game->GetAirTimeScoreDoll()));
  put(flipScoreP1, Format(game->GetFlipScoreDoll()));
  put(boneBreakingP1, Format(game->GetBoneBreakingDoll()));
  put(vehicleBreakingP1, Format(game->GetVehicleBreakingDoll()));

  put(nameP2, GameData::nameDollFake);
  put(totalScoreP2, Format(game->GetTotalScoreDollFake()));
  put(damageScoreP2, Format(game->GetDamageScoreDollFake()));
  put(airTimeScoreP2, Format(game->GetAirTimeScoreDollFake()));
  put(flipScoreP2, Format(game->GetFlipScoreDollFake()));
  put(boneBreakingP2, Format(game->GetBoneBreakingDollFake()));
  put(vehicleBreakingP2, Format(game->GetVehicleBreakingDollFake()));

  const bool playerWins = game->GetTotalScoreDoll() > game->GetTotalScoreDollFake();
  if (engine::GameObject* g = winlabelP1.get()) g->setActive(playerWins);
  if (engine::GameObject* g = winlabelP2.get()) g->setActive(!playerWins);
  if (AdsBridge* ads = AdsBridge::instance.get()) ads->ShowInterAds();
}
