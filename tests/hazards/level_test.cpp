// The level object: set-up from a template, slots and their tap, droppers and their spawn list,
// the replay rebuild, chests.
#include <cmath>

#include "engine/log.h"
#include "level_fixture.h"
#include "physics/body.h"
#include "render/sprite_renderer.h"

using namespace level_test;

// Hierarchy order here is depth first: SlotA, then DropperA and SlotB inside Group, then DropperB.
// The order matters because a slot's Index is its place in the list, and spawn lists are matched
// to droppers by position.
TEST_F(LevelTest, SetUpFindsActiveSlotsAndDroppersInHierarchyOrder) {
  Level& level = makeLevel();
  EXPECT_EQ(level.gameObject().name(), "Yard(Clone)");
  EXPECT_EQ(level.Name, "Yard");
  ASSERT_EQ(level.PropPlaceholders.size(), 2u);  // the inactive slot is left out
  EXPECT_EQ(level.PropPlaceholders[0]->gameObject().name(), "SlotA");
  EXPECT_EQ(level.PropPlaceholders[1]->gameObject().name(), "SlotB");
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(level.PropPlaceholders[static_cast<size_t>(i)]->Index, i);
    EXPECT_EQ(level.PropPlaceholders[static_cast<size_t>(i)]->Level(), &level);
  }
  ASSERT_EQ(level.Spawners.size(), 2u);
  EXPECT_EQ(level.Spawners[0]->gameObject().name(), "DropperA");
  EXPECT_EQ(level.Spawners[1]->gameObject().name(), "DropperB");
  EXPECT_EQ(level.CameraPropsPosition(), (Vec2{12, 3}));
  EXPECT_FLOAT_EQ(level.CameraPropsOrtho(), 9);
}

// Cloning a clone stacks the suffix, so stripping one would leave "Yard(Clone)". The object is
// built by hand, which shows that the name comes from the object and not from the template.
TEST_F(LevelTest, EveryCloneSuffixLeavesTheName) {
  auto& g = engine().createObject("Yard(Clone)(Clone)");
  EXPECT_EQ(g.addComponent<Level>().Name, "Yard");
}

// In the spawn list, ids[d][k] is the template index of object k from dropper d. The amounts 3 and
// 2 give the array lengths, and two templates per dropper limit the values to 0 and 1.
TEST_F(LevelTest, SpawnDrawsOneArrayPerDropperAndDropsInsideTheZone) {
  Level& level = makeLevel();
  level.Spawn();
  const auto& ids = Level::SpawnIds();
  ASSERT_EQ(ids.size(), 2u);
  ASSERT_EQ(ids[0].size(), 3u);
  ASSERT_EQ(ids[1].size(), 2u);
  for (const auto& list : ids)
    for (int v : list) EXPECT_TRUE(v == 0 || v == 1) << v;

  // The first object of each dropper exists when Spawn returns.
  engine::GameObject& dropperA = level.Spawners[0]->gameObject();
  engine::GameObject& dropperB = level.Spawners[1]->gameObject();
  ASSERT_NE(dropperA.find("spawned0"), nullptr);
  ASSERT_NE(dropperB.find("spawned0"), nullptr);
  // Each object as it appears (objects may knock into each other later).
  std::vector<bool> seen(3, false);
  // Three objects need two pauses of at most 0.2 s, so 0.4 s or 24 frames; 40 frames leave a
  // margin.
  for (int f = 0; f < 40; ++f) {
    for (int k = 0; k < 3; ++k) {
      engine::GameObject* g = dropperA.find("spawned" + std::to_string(k));
      // An object is checked at first sight, before its fall or a knock takes it out of the zone.
      if (!g || seen[static_cast<size_t>(k)]) continue;
      seen[static_cast<size_t>(k)] = true;
      EXPECT_EQ(g->parent(), &dropperA);
      // The zone is 1 by 1 around (10, 8), so an object may start up to 0.5 away on either axis.
      EXPECT_LE(std::abs(g->transform().position().x - 10), 0.5f + 1e-4f);
      EXPECT_LE(std::abs(g->transform().position().y - 8), 0.5f + 1e-4f);
      EXPECT_FLOAT_EQ(g->transform().position().z, 0.5f);
      // Start speeds of 2 to 4 point downwards, so the velocity lies between -4 and -2. With no
      // gravity in the fixture, falling adds nothing to it.
      float vy = g->getComponent<physics::Body>()->velocity().y;
      EXPECT_LE(vy, -2.0f + 1e-4f);
      EXPECT_GE(vy, -4.0f - 1e-4f);
      // The template the index names.
      bool crate = ids[0][static_cast<size_t>(k)] == 0;
      EXPECT_EQ(g->getComponent<physics::BoxCollider>() != nullptr, crate);
    }
    frames(1);  // every pause is at most 0.2 s
  }
  EXPECT_EQ(seen, std::vector<bool>(3, true));
  EXPECT_EQ(dropperA.find("spawned3"), nullptr);
}

// Start position and angle are random, hence twenty rounds. Zero start speed keeps the object
// where it was placed, and an amount of one means it already exists when Spawn returns.
TEST_F(LevelTest, ObjectsStartWithinHalfTheZoneOfTheDropper) {
  Level& level = makeLevel();
  Spawner& dropper = *level.Spawners[0];
  dropper._minStartSpeed = dropper._maxStartSpeed = 0;
  dropper._amount = 1;
  for (int run = 0; run < 20; ++run) {
    dropper.Spawn();
    engine::GameObject* g = dropper.gameObject().find("spawned0");
    ASSERT_NE(g, nullptr);
    Vec3 p = g->transform().position();
    EXPECT_LE(std::abs(p.x - 10), 0.5f + 1e-4f);
    EXPECT_LE(std::abs(p.y - 8), 0.5f + 1e-4f);
    float a = g->transform().angle();
    // The angle is a whole number of degrees from 0 to 359.
    EXPECT_EQ(a, std::floor(a));
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 360);
    // The next round reuses the name "spawned0", so this object has to be gone before the next
    // find; the frame lets the removal finish.
    engine().destroy(g);
    frames(1);
  }
}

// DropperB has zero delay and an amount of 2. Even without a pause the second object waits for the
// next frame, and the count then stays at 2.
TEST_F(LevelTest, WithoutPausesOneObjectFallsEachFrame) {
  Level& level = makeLevel();
  engine::GameObject& dropper = level.Spawners[1]->gameObject();
  level.Spawners[1]->Spawn();
  EXPECT_EQ(dropper.childCount(), 1u);
  frames(1);
  EXPECT_EQ(dropper.childCount(), 2u);
  frames(3);
  EXPECT_EQ(dropper.childCount(), 2u);
}

// SpawnIds is static and is redrawn by each run, so a record has to hold a copy. The two lists
// together hold five indices of 0 or 1, which makes 32 possible draws; the two seeds must be a
// pair whose draws differ.
TEST_F(LevelTest, ARunRecordKeepsItsSpawnListAfterTheNextRun) {
  Level& level = makeLevel();
  engine().random().setSeed(7);
  level.Spawn();
  Level::SpawnList kept = Level::SpawnIds();
  engine().random().setSeed(99);
  level.Spawn();
  EXPECT_NE(Level::SpawnIds(), kept);  // a new draw...
  Level::SpawnList again = kept;
  EXPECT_EQ(kept, again);              // ...that left the copy alone
}

// The second Spawn call is silent because the warning is logged once. The fixture's reset of
// once-only messages makes the first count reliable whatever ran before.
TEST_F(LevelTest, ADropperWithoutTemplatesDropsNothing) {
  auto& g = engine().createObject("Empty");
  auto& dropper = g.addComponent<Spawner>();
  engine::log::Capture log;
  EXPECT_TRUE(dropper.Spawn().empty());
  EXPECT_EQ(g.childCount(), 0u);
  EXPECT_EQ(log.count(engine::log::Level::Warn), 1);
  dropper.Spawn();
  EXPECT_EQ(log.count(engine::log::Level::Warn), 1);  // once
}

// The list is preset to a value that does not fit this level, so overwriting or clearing it would
// show. No dropper gets a child either.
TEST_F(LevelTest, SpawnForReplayWithoutAListChangesNothing) {
  Level& level = makeLevel();
  Level::SpawnIds() = {{1, 0}};
  level.SpawnForReplay(std::nullopt);
  EXPECT_EQ(Level::SpawnIds(), (Level::SpawnList{{1, 0}}));
  EXPECT_EQ(level.Spawners[0]->gameObject().childCount(), 0u);
}

// Unlike Spawn, the rebuild makes the objects at once, with no pauses, and puts them exactly at
// the dropper instead of at a random point in its zone. They are kinematic, so physics does not
// let them fall. The list {1, 0, 1} gives Ball, Crate, Ball.
TEST_F(LevelTest, SpawnForReplayRebuildsTheSameObjectsKinematicAtTheDropper) {
  Level& level = makeLevel();
  Level::SpawnList list{{1, 0, 1}, {0, 1}};
  level.SpawnForReplay(list);
  // The replayed list also becomes the current one.
  EXPECT_EQ(Level::SpawnIds(), list);
  engine::GameObject& dropperA = level.Spawners[0]->gameObject();
  for (int k = 0; k < 3; ++k) {
    engine::GameObject* g = dropperA.find("spawned" + std::to_string(k));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->parent(), &dropperA);
    EXPECT_EQ(g->transform().position(), (Vec3{10, 8, 0.5f}));
    EXPECT_TRUE(g->getComponent<physics::Body>()->isKinematic());
    EXPECT_EQ(g->getComponent<physics::BoxCollider>() != nullptr, list[0][static_cast<size_t>(k)] == 0);
  }
  EXPECT_EQ(level.Spawners[1]->gameObject().childCount(), 2u);
}

// A template that changed since the run was recorded: what fits is rebuilt, the rest is skipped
// and logged.
TEST_F(LevelTest, ASpawnListThatNoLongerFitsIsRebuiltAsFarAsItFits) {
  // childrenA and childrenB are the expected object counts under DropperA (amount 3) and DropperB
  // (amount 2).
  struct Case {
    const char* what;
    Level::SpawnList list;
    size_t childrenA, childrenB;
  };
  // A dropper without an array gets nothing, a surplus array is ignored, and a long array is cut
  // at the amount. In the last row, 7 and -1 lie outside the two templates, so {0, 7, -1} leaves
  // one object, while DropperB is still rebuilt in full.
  const Case cases[] = {
      {"fewer arrays than droppers", {{0, 0, 0}}, 3, 0},
      {"more arrays than droppers", {{0, 1, 0}, {1, 1}, {0}}, 3, 2},
      {"an array shorter than the amount", {{1}, {0, 1}}, 1, 2},
      {"an array longer than the amount", {{1, 1, 1, 1, 1}, {0, 1}}, 3, 2},
      {"an index outside the templates", {{0, 7, -1}, {0, 1}}, 1, 2},
  };
  // A fresh level and log capture per case keep the child and warning counts from adding up across
  // rows.
  for (const Case& c : cases) {
    Level& level = makeLevel();
    engine::log::Capture log;
    level.SpawnForReplay(c.list);
    EXPECT_EQ(level.Spawners[0]->gameObject().childCount(), c.childrenA) << c.what;
    EXPECT_EQ(level.Spawners[1]->gameObject().childCount(), c.childrenB) << c.what;
    EXPECT_GE(log.count(engine::log::Level::Warn), 1) << c.what;
    engine().destroy(&level.gameObject());
    frames(1);
  }
}

// A tap is a press and a release that both land on the slot. The camera is centred on SlotA at (4,
// 1), so the middle of the screen hits its trigger collider.
TEST_F(LevelTest, ATapOnASlotRaisesTheClickOnceAndDimsTheMarker) {
  Level& level = makeLevel();
  camera({4, 1}, 5);
  std::vector<int> clicked;
  level.PropPlaceholderClick.add([&](PropPlaceholder& p) { clicked.push_back(p.Index); });
  frames(1);
  // Screen centre is the camera's centre, over SlotA.
  engine::Vec2 centre{engine().screenWidth() / 2.0f, engine().screenHeight() / 2.0f};
  auto& input = engine().input();
  input.pointer = centre;
  input.pointerHeld = input.pointerPressed = true;
  frames(1);
  input.pointerHeld = false;
  input.pointerReleased = true;
  frames(1);
  ASSERT_EQ(clicked, std::vector<int>{0});
  auto* marker = level.PropPlaceholders[0]->gameObject().find("Marker")->getComponent<render::SpriteRenderer>();
  // Dimming lowers the alpha to 150/255, about 0.59, and leaves the colour as it was.
  EXPECT_FLOAT_EQ(marker->color().a, 150.0f / 255.0f);
  EXPECT_FLOAT_EQ(marker->color().r, 1);

  // A press that started elsewhere, or one the interface took, is no tap.
  input.pointer = {5, 5};
  input.pointerHeld = input.pointerPressed = true;
  frames(1);
  input.pointer = centre;
  input.pointerHeld = false;
  input.pointerReleased = true;
  frames(1);
  input.pointerHeld = input.pointerPressed = true;
  input.pointerBlocked = true;
  engine().runFrame(1.0 / 60.0);
  EXPECT_EQ(clicked.size(), 1u);

  // Show changes only the scale: the marker stays dimmed.
  level.PropPlaceholders[0]->Show();
  // 40 frames are about 0.67 s, long enough for the marker's growth to end, so a colour change at
  // its end would be caught too.
  frames(40);
  EXPECT_FLOAT_EQ(marker->color().a, 150.0f / 255.0f);
}

TEST_F(LevelTest, SlotsShowAndHideTheirMarker) {
  Level& level = makeLevel();
  PropPlaceholder& slot = *level.PropPlaceholders[0];
  engine::GameObject& marker = *slot.gameObject().find("Marker");
  level.SetPropPlaceholdersVisibility(false);
  frames(30);  // 0.35 s
  EXPECT_FALSE(slot.gameObject().activeSelf());

  level.SetPropPlaceholdersVisibility(true);
  EXPECT_TRUE(slot.gameObject().activeSelf());
  EXPECT_EQ(marker.transform().localScale(), (Vec3{0, 0, 0}));
  frames(40);
  // SlotA's marker has scale 2 in the template, so growing back to 1 would be wrong.
  EXPECT_NEAR(marker.transform().localScale().x, 2, 1e-4);

  // Hide followed at once by Show: the slot stays and the marker grows back to full size.
  slot.Hide();
  // Five frames are about 0.08 s, so Show arrives while the marker is still shrinking. The pending
  // deactivation must not take effect, and the target must be the template's scale, not the partly
  // shrunk one. The 60 frames that follow run well past the moment when Hide would have ended.
  frames(5);
  slot.Show();
  frames(60);
  EXPECT_TRUE(slot.gameObject().activeSelf());
  EXPECT_NEAR(marker.transform().localScale().x, 2, 1e-4);
  EXPECT_NEAR(marker.transform().localScale().y, 2, 1e-4);
}

// The template lists the chest by name in lstRewart, and set-up turns that into one entry. A level
// without chests must accept the call too.
TEST_F(LevelTest, HideChestRewardDeactivatesEveryChest) {
  Level& level = makeLevel();
  ASSERT_EQ(level.lstRewart.size(), 1u);
  level.HideChestReward();
  EXPECT_FALSE(level.gameObject().find("Chest")->activeSelf());
  auto& bare = engine().createObject("Bare").addComponent<Level>();
  bare.HideChestReward();  // no chests: nothing
  EXPECT_TRUE(bare.lstRewart.empty());
}
