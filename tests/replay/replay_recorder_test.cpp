// The recorder: which curves each element adds, the sampler in game time, elements joining and
// leaving a recording, events and the hand-over.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log.h"
#include "gameplay/vehicle.h"
#include "render/camera.h"
#include "render/sprite_renderer.h"
#include "replay/camera_replay_element.h"
#include "replay/replay_element.h"
#include "replay/vehicle_replay_element.h"
#include "replay_fixture.h"

namespace {

using replay_test::ReplayTest;
using nlohmann::json;

// Gives each curve as Type:Property in the replay's order, so one comparison checks which curves
// there are, how many and in what order. The object path is left out and checked separately.
std::vector<std::string> propertiesOf(const Replay& r) {
  std::vector<std::string> out;
  for (auto& c : r.Curves) out.push_back(c->Type + ":" + c->PropertyName);
  return out;
}

// One row of the table below. The name is shown by gtest, so it must stay unique once its other
// characters have become underscores. The object has no name of its own: the test writes one in.
struct CurveCase {
  const char* name;
  json object;  // a child of the run root
  std::vector<std::string> curves;
};

const std::vector<std::string> kTransform3D = {
    "Transform:localPosition.x", "Transform:localPosition.y", "Transform:localPosition.z",
    "Transform:localRotation.x", "Transform:localRotation.y", "Transform:localRotation.z",
    "Transform:localRotation.w", "Transform:localScale.x",    "Transform:localScale.y",
    "Transform:localScale.z"};
const std::vector<std::string> kColor = {"SpriteRenderer:m_Color.r", "SpriteRenderer:m_Color.g",
                                         "SpriteRenderer:m_Color.b", "SpriteRenderer:m_Color.a"};
// The flat set: no z in position or scale, and of the quaternion just z and w, which is all that a
// turn about the z axis uses.
const std::vector<std::string> kTransform2D = {"Transform:localPosition.x", "Transform:localPosition.y",
                                               "Transform:localRotation.z", "Transform:localRotation.w",
                                               "Transform:localScale.x",    "Transform:localScale.y"};

std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// nlohmann reads a braced list as an object when each element is a pair starting with a string,
// and as an array otherwise. Here the outer list becomes an object and {1, 1} an array, so a brace
// too few or too many changes the meaning.
const json kSprite = {{"type", "SpriteRenderer"}, {"shape", "box"}, {"size", {1, 1}}};
const json kEngineSound = {{"name", "Engine"}, {"components", {{{"type", "AudioSource"}}, {{"type", "EngineAudio"}}}}};
const json kMoveSound = {{"name", "Move"}, {"components", {{{"type", "AudioSource"}}, {{"type", "EngineAudio"}}}}};

// Expected lists are in recording order, with the transform curves ahead of the extra ones:
// element with sprite gives 10 + 4 curves, wheel 6 + 1. An empty list is a valid outcome, for an
// element with its parts switched off or a vehicle without sounds.
std::vector<CurveCase> curveCases() {
  return {
      {"element", {{"components", {{{"type", "ReplayElement"}}}}}, kTransform3D},
      {"element with sprite", {{"components", {kSprite, {{"type", "ReplayElement"}}}}}, join(kTransform3D, kColor)},
      {"element all off",
       {{"components",
         {kSprite,
          {{"type", "ReplayElement"},
           {"recordPosition", false},
           {"recordRotation", false},
           {"recordScale", false},
           {"recordSpriteColor", false}}}}},
       {}},
      {"element without rotation", {{"components", {{{"type", "ReplayElement"}, {"recordRotation", false}}}}},
       {"Transform:localPosition.x", "Transform:localPosition.y", "Transform:localPosition.z",
        "Transform:localScale.x", "Transform:localScale.y", "Transform:localScale.z"}},
      {"2D element", {{"components", {{{"type", "ReplayElement2D"}}}}}, kTransform2D},
      {"2D element with sprite", {{"components", {kSprite, {{"type", "ReplayElement2D"}}}}}, join(kTransform2D, kColor)},
      {"camera", {{"components", {{{"type", "Camera"}}, {{"type", "CameraReplayElement"}}}}}, {"Camera:orthographic size"}},
      {"vehicle with both sounds",
       {{"components",
         {{{"type", "Vehicle"}, {"engineAudio", "Engine"}, {"moveBodyAudio", "Move"}}, {{"type", "VehicleReplayElement"}}}},
        {"children", {kEngineSound, kMoveSound}}},
       {"Vehicle:_engineAudioValue", "Vehicle:_moveBodyAudioValue"}},
      {"vehicle without a move-body sound",
       {{"components", {{{"type", "Vehicle"}, {"engineAudio", "Engine"}}, {{"type", "VehicleReplayElement"}}}},
        {"children", {kEngineSound}}},
       {"Vehicle:_engineAudioValue"}},
      {"vehicle without sounds", {{"components", {{{"type", "Vehicle"}}, {{"type", "VehicleReplayElement"}}}}}, {}},
      {"wheel",
       {{"components", {{{"type", "Body"}}, {{"type", "VehicleWheel"}}, {{"type", "VehicleWheelReplayElement"}}}}},
       join(kTransform2D, {"VehicleWheel:_angularSpeed"})},
      {"score", {{"components", {{{"type", "ScoreReplayElement"}}}}}, {"ScoreReplayElement:_score"}},
  };
}

class RecorderCurves : public ReplayTest, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(RecorderCurves, EachElementAddsItsCurvesInOrderUnderItsPath) {
  ReplaySystem::ReplayManager& m = makeRoot();
  json object = GetParam().object;
  object["name"] = "Thing";
  engine().instantiateJson(object, &m.gameObject());
  frames(1);
  // Stopped with no frame in between, so a curve holds the key taken at the start and nothing from
  // the sampler's later periods.
  m.StartRecord(nullptr, 15, 0);
  auto replay = m.StopRecord();
  ASSERT_TRUE(replay);
  EXPECT_EQ(propertiesOf(*replay), GetParam().curves);
  for (auto& c : replay->Curves) {
    EXPECT_EQ(c->ObjectPath, "Thing");
    EXPECT_EQ(c->Keys.size(), 1u) << "one key at once";
  }
}

INSTANTIATE_TEST_SUITE_P(Elements, RecorderCurves, ::testing::ValuesIn(curveCases()),
                         [](const auto& p) {
                           std::string n = p.param.name;
                           // gtest accepts letters, digits and underscores in a test name: "2D
                           // element" becomes 2D_element. The cast is needed because isalnum is
                           // undefined for a negative char.
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST_F(ReplayTest, ObjectPathIsThePathBelowTheTopmostObject) {
  auto& c = engine().createObject("C");
  auto& b = child(c, "B");
  auto& a = child(b, "A");
  // The topmost object is left out of the paths below it, so they still hold under a root of
  // another name. Asked for itself, it returns its own name.
  EXPECT_EQ(ReplaySystem::ReplayManager::GetObjectPath(c.transform()), "C");
  EXPECT_EQ(ReplaySystem::ReplayManager::GetObjectPath(b.transform()), "B");
  EXPECT_EQ(ReplaySystem::ReplayManager::GetObjectPath(a.transform()), "B/A");
}

// The sampler keys at once and then every 1/15 s of game time.
struct RateCase {
  const char* name;
  float timeScale;
  double realSeconds;
  // One key at the start plus one for each full 1/15 s of game time: 2 s at full speed give 30 +
  // 1, 1 s at 0.2 gives 3 + 1, and a stopped clock leaves the first alone.
  size_t keys;
};

class RecorderRate : public ReplayTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RecorderRate, KeysFollowGameTime) {
  ReplaySystem::ReplayManager& m = makeRoot();
  auto& thing = child(m.gameObject(), "Thing");
  thing.addComponent<ReplayElement2D>();
  frames(1);
  engine().time().timeScale = GetParam().timeScale;
  m.StartRecord(nullptr, 15, 0);
  seconds(GetParam().realSeconds);
  auto replay = m.StopRecord();
  ASSERT_TRUE(replay);
  const auto& keys = replay->Curves.front()->Keys;
  EXPECT_EQ(keys.size(), GetParam().keys);
  // Key times sit on the 1/15 s grid counted from the start, whatever the time scale. At 0.2 a
  // 1/60 s frame is 1/300 s of game time, so a key falls on each 20th frame.
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_NEAR(keys[i].Time, static_cast<float>(i) / 15.0f, 1e-3) << i;
}

INSTANTIATE_TEST_SUITE_P(Rates, RecorderRate,
                         ::testing::Values(RateCase{"full_speed_two_seconds", 1, 2.0, 31},
                                           RateCase{"slow_motion_one_second", 0.2f, 1.0, 4},
                                           RateCase{"paused", 0, 1.0, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ReplayTest, RecordTimeStartsAtTheStartTimeAndKeysReadTheLiveValues) {
  ReplaySystem::ReplayManager& m = makeRoot();
  auto& thing = child(m.gameObject(), "Thing");
  thing.addComponent<ReplayElement2D>();
  // Lets the engine's clock run on first, so that a record time of 0 cannot be that clock.
  frames(30);
  m.StartRecord(nullptr, 15, 0);
  EXPECT_FLOAT_EQ(m.RecordTime(), 0);
  for (int i = 0; i < 8; ++i) {
    thing.transform().setLocalPosition({static_cast<float>(i), 0, 0});
    // Four frames of 1/60 s make one period of 1/15 s, so each value set gets one key, and eight
    // rounds end at 32 frames.
    frames(4);
  }
  EXPECT_NEAR(m.RecordTime(), 32 * replay_test::kFrame, 1e-4);
  auto replay = m.StopRecord();
  // One key at the start, then one per period with the value set just before it.
  const auto& x = replay->Curves.front()->Keys;
  ASSERT_EQ(x.size(), 9u);
  for (size_t i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(x[i + 1].Value, static_cast<float>(i)) << i;
}

TEST_F(ReplayTest, ElementsJoinDuringARecordingOnlyAndDestroyedOnesAreSkipped) {
  ReplaySystem::ReplayManager& m = makeRoot();
  auto& a = child(m.gameObject(), "A");
  a.addComponent<ReplayElement2D>();
  auto& b = child(m.gameObject(), "B");
  b.addComponent<ReplayElement2D>();
  frames(1);

  // Outside a recording nothing is added.
  auto& early = engine().createObject("Early", &m.gameObject());
  auto& earlyElement = early.addComponent<ReplayElement2D>();
  m.AddElement(earlyElement);
  m.AddElements(early);
  // Gone before the start, because StartRecord picks up the elements in the tree by then; a curve
  // for this one could only come from the two calls above.
  engine().destroy(&early);
  frames(1);

  m.StartRecord(nullptr, 15, 0);
  seconds(0.5);
  auto& dropped = engine().createObject("spawned0", &m.gameObject());
  dropped.addComponent<ReplayElement2D>();
  // Read before the call, since the joining key is taken at once. 0.5 s lies between 7/15 and
  // 8/15, so this key is off the grid the others share.
  const float joinedAt = m.RecordTime();
  m.AddElements(dropped);
  engine().destroy(&b);
  seconds(0.5);
  auto replay = m.StopRecord();
  ASSERT_TRUE(replay);

  std::map<std::string, std::vector<ReplayKey>> byPath;
  for (auto& c : replay->Curves)
    if (c->PropertyName == "localPosition.x") byPath[c->ObjectPath] = c->Keys;
  ASSERT_EQ(byPath.size(), 3u);  // A, B and the dropped object; never "Early"
  // A has keys from 0/15 to 15/15, which is 16. B stops after 7/15, which is 8. The joined object
  // has its own at 0.5 s and then 8/15 to 15/15, which is 9.
  EXPECT_EQ(byPath["A"].size(), 16u);
  EXPECT_EQ(byPath["B"].size(), 8u) << "no keys after its destruction";
  ASSERT_FALSE(byPath["spawned0"].empty());
  EXPECT_FLOAT_EQ(byPath["spawned0"].front().Time, joinedAt);
  EXPECT_EQ(byPath["spawned0"].size(), 9u) << "at joining, then with the others";
}

TEST_F(ReplayTest, EventsKeepTheirOrderAndTheReplayIsHandedOverOnce) {
  ReplaySystem::ReplayManager& m = makeRoot();
  engine::log::Capture log;
  m.AddEvent("Doll/head", "ShowBone", {});
  EXPECT_TRUE(log.contains("Cant add Doll/head method ShowBone. Record is not started"));
  // With no recording there is nothing to hand over, and the event above is dropped with a
  // message, which is why three and not four are counted later.
  EXPECT_EQ(m.StopRecord(), nullptr);

  m.StartRecord(nullptr, 15, 0);
  EXPECT_TRUE(m.IsRecording());
  seconds(0.25);
  m.AddEvent("Doll/head", "ShowBone", {});
  m.AddEvent("Doll/head", "ShowDamage", std::string("12|3"));
  m.AddEvent("Bomb", "Blow", 0.25f);
  auto replay = m.StopRecord();
  EXPECT_FALSE(m.IsRecording());
  EXPECT_TRUE(log.contains("STOP RECORD"));
  ASSERT_TRUE(replay);
  ASSERT_EQ(replay->Events.size(), 3u);
  EXPECT_EQ(replay->Events[0]->MethodName, "ShowBone");
  EXPECT_EQ(replay->Events[1]->MethodName, "ShowDamage");
  EXPECT_EQ(std::get<std::string>(replay->Events[1]->MethodParameter), "12|3");
  EXPECT_EQ(replay->Events[2]->ObjectPath, "Bomb");
  for (auto& e : replay->Events) EXPECT_NEAR(e->Time, 0.25f, 0.02f);
  EXPECT_EQ(m.StopRecord(), nullptr);
}

TEST_F(ReplayTest, ARecordOfACustomLevelCarriesItsCopyWithoutThumbnail) {
  ReplaySystem::ReplayManager& m = makeRoot();
  CustomLevel level;
  level.Name = "My ramp";
  m.StartRecord(&level, 15, 0);
  auto replay = m.StopRecord();
  ASSERT_TRUE(replay && replay->CustomLevel);
  EXPECT_EQ(replay->CustomLevel->Name, "My ramp");
  // The level is a local here; a replay that kept its address could outlive it.
  EXPECT_NE(replay->CustomLevel.get(), &level);
}

}  // namespace
