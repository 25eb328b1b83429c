// Component types of the simulated online match: the name generator, the matchmaking
// popup the hub opens, and the result table.
#include "engine/engine.h"
#include "meta/end_screen_fake.h"
#include "meta/find_match_screen.h"
#include "meta/help.h"

void RegisterMatchComponents(engine::Engine& engine) {
  auto& reg = engine.components();
  reg.add<Help>("Help");
  reg.add<FindMatchScreen>("FindMatchScreen");
  reg.add<EndScreenFake>("EndScreenFake");
}
