/*
 * Turns CustomLevel records into playable levels and inspects the objects that come out. Each case
 * fills LevelItemsInfo, loads the level onto a floor and then walks the children of the built
 * root. Checked are names and numbering, positions after the shift to the start zone, body and
 * collider states, and the skipping of entries that cannot be built. One case loads through
 * game_links, the others call Load directly.
 */
#include <cmath>
#include <limits>

#include "records/custom_level.h"
#include "editor_fixture.h"
#include "engine/log.h"
#include "gameplay/game_links.h"
#include "hazards/level.h"
#include "physics/body.h"
#include "physics/collider.h"

namespace {

using editor_test::EditorTest;

// Gives each item a rotation of 30 degrees about z, which the first case looks for again on the
// built content.
std::shared_ptr<LevelItemInfo> info(const std::string& name, engine::Vec3 at, bool kinematic = true,
                                    engine::Vec3 scale = {1, 1, 1}) {
  return std::make_shared<LevelItemInfo>(name, at, engine::Vec3{0, 0, 30}, scale, 0, kinematic);
}

class CustomLevelLoad : public EditorTest {
 protected:
  engine::GameObject& floor() { return engine().createObject("Floor"); }
};

TEST_F(CustomLevelLoad, BuildsTheItemsUnderTheLevelShiftedToTheStartZone) {
  CustomLevel level("Hill");
  // The zone decides the shift of the whole level. Here everything moves by (-3, -3), which brings
  // a zone at (3, 8) to (0, 5). The small z of the zone must not reach the level, whose root stays
  // at z = 0.
  level.StickmanZonePosition = {3, 8, 0.1f};
  level.LevelItemsInfo = {info("Crate", {10, 2, 0}), info("Saw", {20, 4, 0}), info("Crate", {-5, 1, 0})};
  engine::GameObject& f = floor();
  f.transform().setPosition(engine::Vec3{1, -1, 0});

  ::Level* built = game_links::LoadCustomLevel(level, f);  // through the installed rebuild
  ASSERT_NE(built, nullptr);
  frames(1);
  engine::GameObject& root = built->gameObject();
  EXPECT_EQ(root.name(), "CustomHill");
  EXPECT_EQ(built->Name, "CustomHill");
  EXPECT_TRUE(built->PropPlaceholders.empty());
  EXPECT_TRUE(built->Spawners.empty());
  EXPECT_EQ(root.transform().position(), (engine::Vec3{-3, -3, 0}));
  // The floor is shifted from where it already stood: (1, -1) becomes (-2, -4). Without this the
  // items and the ground would drift apart.
  EXPECT_EQ(f.transform().position(), (engine::Vec3{-2, -4, 0}));

  ASSERT_EQ(root.childCount(), 3u);
  // The content is numbered from 1 by its place in the list and named after the built piece, so a
  // "Crate" item appears as "Box".
  const char* names[] = {"1 Box", "2 Saw", "3 Box"};
  for (size_t i = 0; i < 3; ++i) {
    engine::GameObject* content = root.child(i);
    EXPECT_EQ(content->name(), names[i]);
    EXPECT_NEAR(content->transform().angle(), 30, 1e-3);
  }
  // A crate is centred on its item, so its centre moved by the zone's shift (-3, -3).
  EXPECT_NEAR(root.child(0)->transform().position().x, 7, 1e-4);
  EXPECT_NEAR(root.child(0)->transform().position().y, -1, 1e-4);
  EXPECT_NEAR(root.child(2)->transform().position().x, -8, 1e-4);
  EXPECT_NEAR(root.child(2)->transform().position().y, -2, 1e-4);
  // The editor's LevelItem wrappers must be gone once the level is built, leaving just their
  // content.
  EXPECT_EQ(engine().findComponents<LevelItem>().size(), 0u);
}

TEST_F(CustomLevelLoad, ItemCentresLandWhereTheEditorPutThemLessTheZoneShift) {
  CustomLevel level("Spots");
  level.StickmanZonePosition = {3, 8, 0};
  // A scale that differs per axis, together with the 30 degree turn, shows that size and centre
  // both survive the move out of the item.
  level.LevelItemsInfo = {info("Platform", {10, 2, 0}, true, {6, 2, 1})};
  engine::GameObject& f = floor();
  ::Level* built = level.Load(f).get();
  ASSERT_NE(built, nullptr);
  engine::GameObject* content = built->gameObject().child(0);
  ASSERT_NE(content, nullptr);
  // The platform is a unit piece centred on its item: its centre is the item's position.
  EXPECT_NEAR(content->transform().position().x, 7, 1e-4);
  EXPECT_NEAR(content->transform().position().y, -1, 1e-4);
  EXPECT_NEAR(content->transform().lossyScale().x, 6, 1e-4);
  EXPECT_NEAR(content->transform().lossyScale().y, 2, 1e-4);
}

TEST_F(CustomLevelLoad, BodiesFollowTheKinematicFlagAndEditingCollidersComeOn) {
  struct Case {
    const char* item;
    bool kinematic;
  };
  // Covers both values of the flag on the same crate, and then other items whose bodies must all
  // follow it too.
  for (const Case& c : {Case{"Crate", true}, Case{"Crate", false}, Case{"Spinner", true}, Case{"CrateStack", false}}) {
    SCOPED_TRACE(std::string(c.item) + (c.kinematic ? " kinematic" : " dynamic"));
    CustomLevel level("K");
    level.LevelItemsInfo = {info(c.item, {0, 3, 0}, c.kinematic)};
    ::Level* built = level.Load(floor()).get();
    ASSERT_NE(built, nullptr);
    engine::GameObject* content = built->gameObject().child(0);
    auto bodies = content->getComponentsInChildren<physics::Body>(true);
    // With no bodies the loop below would pass without having checked anything.
    ASSERT_FALSE(bodies.empty());
    for (physics::Body* b : bodies) {
      EXPECT_EQ(b->isKinematic(), c.kinematic);
      EXPECT_TRUE(b->interpolate());
    }
    frames(1);
    int on = 0;
    for (physics::Collider* col : content->getComponentsInChildren<physics::Collider>(true)) on += col->enabled();
    EXPECT_GT(on, 0);
    // Removes this round's level and lets a frame pass before the next one is built.
    engine().destroy(&built->gameObject());
    frames(1);
  }
}

TEST_F(CustomLevelLoad, FragmentsTheContentKeepsOffStayOff) {
  // A crate's pieces keep their colliders off until it breaks; only the editing shape's
  // colliders come on.
  CustomLevel level("Pieces");
  level.LevelItemsInfo = {info("Crate", {0, 3, 0}, false)};
  ::Level* built = level.Load(floor()).get();
  ASSERT_NE(built, nullptr);
  engine::GameObject* content = built->gameObject().child(0);
  // The crate's own collider and those of its pieces are told apart here: switching on every
  // collider below the content would also wake the pieces.
  EXPECT_TRUE(content->getComponent<physics::Collider>()->enabled());
  engine::GameObject* pieces = content->find("pieces");
  ASSERT_NE(pieces, nullptr);
  for (physics::Collider* col : pieces->getComponentsInChildren<physics::Collider>(true)) EXPECT_FALSE(col->enabled());
}

TEST_F(CustomLevelLoad, UnknownTemplatesAndNonNumbersAreSkippedKeepingTheNumbering) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  CustomLevel level("Damaged");
  // The good crate is sixth in the list. The five before it are an unknown name, a path leading
  // out of the item templates, a position that is not a number, an infinite scale and a null
  // pointer.
  level.LevelItemsInfo = {info("NoSuchItem", {0, 0, 0}), info("../Hazards/Bomb", {0, 0, 0}),
                          info("Crate", {nan, 0, 0}),
                          std::make_shared<LevelItemInfo>("Crate", engine::Vec3{}, engine::Vec3{},
                                                          engine::Vec3{inf, 1, 1}, 0, true),
                          nullptr, info("Crate", {4, 0, 0})};
  engine::log::Capture log;
  ::Level* built = level.Load(floor()).get();
  ASSERT_NE(built, nullptr);
  // Bad entries are left out one by one and do not make the load fail.
  ASSERT_EQ(built->gameObject().childCount(), 1u);
  // Skipped entries still use up their numbers, so the crate is "6 Box" and not "1 Box".
  EXPECT_EQ(built->gameObject().child(0)->name(), "6 Box");
  EXPECT_TRUE(log.contains("names no item template (\"NoSuchItem\")"));
  EXPECT_TRUE(log.contains("names no item template (\"../Hazards/Bomb\")"));
  // Messages count items from 1 as well. Infinity is reported in the same words as NaN.
  EXPECT_TRUE(log.contains("item 3 (\"Crate\") has a value that is not a number"));
  EXPECT_TRUE(log.contains("item 4 (\"Crate\") has a value that is not a number"));
}

}  // namespace
