/*
 * Fills the two-column result table from the live game scene every time the panel is enabled.
 * EndGame does all the work in one pass: names, six score rows, the winner label, then the advert
 * request. It relies on the game scene's Game object and on the names held in GameData, and writes
 * nothing back to them. Missing texts or labels are skipped one by one, whereas a missing Game
 * stops the whole pass.
 */
#include "meta/end_screen_fake.h"

#include <array>
#include <tuple>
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
#include "text/general_float.h"
#include "ui/text.h"

void EndScreenFake::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::Component::load(f, ctx);
  // Pairs each template key with the member it fills, so one loop resolves all the texts. The keys
  // repeat the member names; a new text needs its pair here or its handle stays empty.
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

// Filling on enable rather than in start lets a panel that is shown again pick up the current
// scores.
void EndScreenFake::onEnable() { EndGame(); }

void EndScreenFake::onDestroy() {
  if (MyButton* b = _homeButton.get()) b->RemoveAllListeners();
}

std::string EndScreenFake::Format(float value) { return text::generalFloat(value); }

void EndScreenFake::EndGame() {
  Game* game = Game::Instanse.get();
  // Returning here leaves the labels as they were and also skips the advert.
  if (!game) {
    engine::log::warn("EndScreenFake: no game scene is live; the result table stays empty");
    return;
  }
  auto put = [](engine::Handle<ui::Text>& text, const std::string& value) {
    if (ui::Text* t = text.get()) t->setText(value);
  };
  const std::string player = GameData::nameDoll.Get();
  // An empty stored name is possible, since FindMatchScreen saves whatever the field holds; the
  // table then shows the text looked up for "No Name".
  put(nameP1, player.empty() ? Sl::GetValue("No Name") : player);
  put(nameP2, GameData::nameDollFake);
  // Per row: the player's cell and value, then the opponent's.
  const std::array<std::tuple<engine::Handle<ui::Text>*, float, engine::Handle<ui::Text>*, float>, 6> rows{{
      {&totalScoreP1, game->GetTotalScoreDoll(), &totalScoreP2, game->GetTotalScoreDollFake()},
      {&damageScoreP1, game->GetDamageScoreDoll(), &damageScoreP2, game->GetDamageScoreDollFake()},
      {&airTimeScoreP1, game->GetAirTimeScoreDoll(), &airTimeScoreP2, game->GetAirTimeScoreDollFake()},
      {&flipScoreP1, game->GetFlipScoreDoll(), &flipScoreP2, game->GetFlipScoreDollFake()},
      {&boneBreakingP1, game->GetBoneBreakingDoll(), &boneBreakingP2, game->GetBoneBreakingDollFake()},
      {&vehicleBreakingP1, game->GetVehicleBreakingDoll(), &vehicleBreakingP2, game->GetVehicleBreakingDollFake()},
  }};
  // The rows hold pointers to the handles, so put works on the members themselves. Both values of
  // a row go through Format, which keeps the columns alike.
  for (const auto& [p1, v1, p2, v2] : rows) {
    put(*p1, Format(v1));
    put(*p2, Format(v2));
  }

  // Strictly greater: 100 against 100 gives false and lights the opponent's label. The two labels
  // always get opposite values, so nothing lingers from an earlier showing.
  const bool playerWins = game->GetTotalScoreDoll() > game->GetTotalScoreDollFake();
  if (engine::GameObject* g = winlabelP1.get()) g->setActive(playerWins);
  if (engine::GameObject* g = winlabelP2.get()) g->setActive(!playerWins);
  if (AdsBridge* ads = AdsBridge::instance.get()) ads->ShowInterAds();
}
