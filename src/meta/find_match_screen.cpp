/*
 * Runs the popup that leads into the simulated match. Challenge starts the LoadOnlineFake routine,
 * which stores the names, shows the spinner for a random wait and then loads the game scene, while
 * update turns the spinner. isMatch marks a search in progress and blocks further challenges;
 * onDisable clears it and stops the routine, so hiding the popup cancels the search.
 */
#include "meta/find_match_screen.h"

#include <nlohmann/json.hpp>

#include "core/game_data.h"
#include "core/loading.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/template_refs.h"
#include "frontend/my_button.h"
#include "frontend/off_bg_game.h"
#include "meta/help.h"
#include "services/brevak_bridge.h"
#include "ui/input_field.h"

void FindMatchScreen::load(const nlohmann::json& f, engine::LoadContext& ctx) {
  engine::Component::load(f, ctx);
  engine::refs::ResolveComponent(f, "challengeButton", ctx, _challengeButton);
  engine::refs::ResolveComponent(f, "exitButton", ctx, _exitButton);
  engine::refs::ResolveComponent(f, "nameP1", ctx, nameP1);
  engine::refs::ResolveObject(f, "spineLoading", ctx, _spineLoading);
  engine::refs::ResolveObject(f, "cautionLabel", ctx, _cautionLabel);
}

void FindMatchScreen::start() {
  // These listeners capture the bare this pointer, which is why onDestroy removes them.
  if (MyButton* b = _challengeButton.get()) b->AddOnClickListener([this] { Challenge(); });
  if (MyButton* b = _exitButton.get()) b->AddOnClickListener([this] { Exit(); });
  if (ui::InputField* field = nameP1.get()) {
    field->characterLimit = find_match_tuning::kNameLimit;
    field->setText(GameData::nameDoll.Get(), false);
  }
}

void FindMatchScreen::onEnable() {
  if (ui::InputField* field = nameP1.get()) field->setText(GameData::nameDoll.Get(), false);
  // No connectivity test runs: the caution label stays hidden.
  if (engine::GameObject* g = _cautionLabel.get()) g->setActive(false);
  if (engine::GameObject* g = _spineLoading.get()) g->setActive(false);
}

void FindMatchScreen::onDisable() {
  isMatch = false;
  if (engine::GameObject* g = _spineLoading.get()) g->setActive(false);
  if (engine::GameObject* g = _cautionLabel.get()) g->setActive(false);
  // Without this stop, a search left behind by a closed popup could still load the game scene.
  stopRoutine(courotine);
  stopRoutine(courotine1);
  courotine = {};
  courotine1 = {};
}

void FindMatchScreen::update() {
  engine::GameObject* spinner = _spineLoading.get();
  if (!spinner || !spinner->activeInHierarchy()) return;
  // Its "Ring" turns (the spinner itself when it has none), so a caption beside it stays upright.
  engine::GameObject* ring = spinner->find("Ring");
  engine::Transform& t = (ring ? *ring : *spinner).transform();
  // Unscaled time keeps the spinner turning when game time is slowed or paused. A frame of 1/60 s
  // turns it by -360 / 60 = -6 degrees.
  t.setLocalAngle(t.localAngle() + find_match_tuning::kSpinDegreesPerSecond * engine().time().unscaledDeltaTime);
}

void FindMatchScreen::onDestroy() {
  if (MyButton* b = _challengeButton.get()) b->RemoveAllListeners();
  if (MyButton* b = _exitButton.get()) b->RemoveAllListeners();
}

void FindMatchScreen::Challenge() {
  // A second tap during a search would otherwise start another routine, with a second name draw
  // and a second scene load.
  if (isMatch) return;
  GameData::mode = GameMode::OnlineFake;
  courotine = startRoutine(LoadOnlineFake());
  if (BrevakBridge* hub = BrevakBridge::instance.get()) hub->LogEvent("Play_pvp_mode");
}

void FindMatchScreen::Exit() {
  gameObject().setActive(false);
  if (OffBgGame* bg = OffBgGame::instance.get()) bg->SetOffBackground();
}

engine::Routine FindMatchScreen::LoadOnlineFake() {
  using namespace find_match_tuning;
  isMatch = true;
  // A missing field stores an empty name, which the result table later replaces with its "No Name"
  // text.
  GameData::nameDoll.Set(nameP1 ? nameP1->text() : std::string());
  if (Help* help = Help::instance.get()) {
    // With an exclusive upper bound this asks for types 1 to 3, each a first name plus a surname
    // before GiveAName's possible shortening.
    GameData::nameDollFake = help->GiveAName(engine().random().range(1, 4));
  } else {
    engine::log::warn("FindMatchScreen: no name generator lives; the opponent keeps the name \"{}\"", GameData::nameDollFake);
  }
  if (engine::GameObject* g = _spineLoading.get()) g->setActive(true);
  co_await engine::wait::Seconds{engine().random().range(kMinWait, kMaxWait)};
  if (engine::GameObject* g = _spineLoading.get()) g->setActive(false);
  // Set again after the wait, so the scene opens in this mode even if something changed it in the
  // meantime.
  GameData::mode = GameMode::OnlineFake;
  Loading::Load("Game");
}
