// Tools: the mystery spell offered on a resting doll. Without its panel in the scene the offer
// closes at once, so the run always goes on to its results.
#include "engine/engine.h"
#include "engine/log.h"
#include "gameplay/doll.h"
#include "run/game.h"
#include "run/tools.h"

void Tools::StartMystery() {}

void Tools::ResolveMysteryReferences() {}

bool Tools::IsMysteryPanelActive() const { return false; }

void Tools::SetPanel() {
  engine::log::warnOnce("tools-mystery", "Spells: the scene has no mystery-spell panel; the run goes on");
  // Not inside the run controller's countdown, which asks for the panel.
  startRoutine(NoMysteryPanel());
}

engine::Routine Tools::NoMysteryPanel() {
  co_await engine::wait::NextFrame{};
  // The time scale stays as it was; the resting doll counts down again.
  if (Game* game = Game::Instanse.get()) game->MysteryPanelClosed();
}
