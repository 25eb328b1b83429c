// Poses: the root, the launch arrow, the limbs at their stored places (z kept), broken files.
#include "ragdoll_fixture.h"

using namespace ragdoll_test;

namespace {

// Applies a small hand-made pose to a doll and compares where the root, the limbs and the launch
// arrow end up, then feeds damaged JSON to the parser. A pose keeps names, positions and angles in
// three parallel lists, so pose() must add to all three together. The arrow is an ordinary entry
// found by its name, and its absence hides the arrow again.
class DollPoseTest : public RagdollTest {
 public:
  static DollPose pose(bool arrow) {
    DollPose p;
    p._position = {2, 3, 9};
    p._angle = 15;
    if (arrow) {
      p._names.push_back("arrow");
      p._positions.push_back({7, 8, 5});
      p._angles.push_back(40);
    }
    // The entry "nothing" matches no limb, so applying the pose also shows that an unknown name
    // does no harm.
    p._names.insert(p._names.end(), {"spine1", "head", "nothing"});
    p._positions.insert(p._positions.end(), {{2, 3, 4}, {2.5f, 5, -3}, {0, 0, 0}});
    p._angles.insert(p._angles.end(), {15, -20, 0});
    return p;
  }
};

}  // namespace

TEST_F(DollPoseTest, APoseWithTheArrowShowsItThereAndThenextPoseHidesIt) {
  Doll& doll = makeDoll({.arrow = true, .sounds = false});
  doll.PositionShift = {0, 1, 0};
  doll.ArrowEndObject()->setActive(false);
  // Read before the pose is applied, while the head still has its original depth below the root.
  const float headLocalZ = doll.Limb("head")->transform().localPosition().z;

  doll.SetPose(pose(true));
  EXPECT_EQ(doll.transform().position(), (Vec3{2, 4, 9}));  // the root takes the shift
  EXPECT_FLOAT_EQ(doll.transform().angle(), 15);
  GameObject& arrow = *doll.ArrowEndObject();
  EXPECT_TRUE(arrow.activeSelf());
  EXPECT_NEAR(arrow.transform().position().x, 7, 1e-5f);
  EXPECT_NEAR(arrow.transform().position().y, 8, 1e-5f);
  EXPECT_FLOAT_EQ(arrow.transform().angle(), 40);
  engine::Transform& head = doll.Limb("head")->transform();
  EXPECT_NEAR(head.position().x, 2.5f, 1e-5f);  // world places: no shift for limbs
  EXPECT_NEAR(head.position().y, 5, 1e-5f);
  // Every z differs on purpose, so taking the depth from the wrong place would show up.
  EXPECT_FLOAT_EQ(head.position().z, 9 + headLocalZ);  // its own z (it moved with the root), not -3
  EXPECT_FLOAT_EQ(engine::wrapAngle(head.angle()), -20);

  doll.SetPose(pose(false));
  EXPECT_FALSE(arrow.activeSelf());
}

TEST_F(DollPoseTest, WithoutAnArrowHeadTheArrowEntryIsStillLookedUpByName) {
  // This doll has no arrow object of its own, so the entry can only reach the plain child created
  // here.
  Doll& doll = makeDoll({.sounds = false});
  GameObject& marker = engine().createObject("arrow", &doll.gameObject());
  doll.SetPose(pose(true));
  EXPECT_NEAR(marker.transform().position().x, 7, 1e-5f);
  EXPECT_NEAR(marker.transform().position().y, 8, 1e-5f);
}

TEST_F(DollPoseTest, BrokenPoseFilesAreSkippedWithALogLine) {
  // In order: lists that agree in length but are empty, a missing position, a coordinate that is a
  // string, no root position, and a document that is not an object.
  const char* broken[] = {
      R"({"position": [0, 0, 0], "angle": 0, "names": [], "positions": [], "angles": []})",
      R"({"position": [0, 0, 0], "angle": 0, "names": ["head"], "positions": [], "angles": [0]})",
      R"({"position": [0, 0, 0], "angle": 0, "names": ["head"], "positions": [[0, "x", 0]], "angles": [0]})",
      R"({"angle": 0, "names": ["head"], "positions": [[0, 0, 0]], "angles": [0]})",
      R"([1, 2, 3])",
  };
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    engine::log::Capture log;
    EXPECT_FALSE(DollPose::FromJson(json::parse(text), "bad"));
    EXPECT_TRUE(log.contains("Pose \"bad\" is skipped"));
  }
  auto good = DollPose::FromJson(pose(true).ToJson(), "good");
  ASSERT_TRUE(good);
  EXPECT_TRUE(good->ShowsArrow());
  // The arrow plus three names. Parsing keeps "nothing", as it does not know the doll's limbs.
  EXPECT_EQ(good->_names.size(), 4u);
}
