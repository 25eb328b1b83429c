/*
 * Checks how game objects and components behave over frames, with a component that records its own
 * hooks. Each Probe hook appends its tag and the hook's name to the vector behind g_events, so
 * comparing one list shows which hooks ran and in what order. Some effects happen inside the call
 * and others wait for runFrame, so tests look at the list before and after a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"

using namespace engine;

namespace {

std::vector<std::string>* g_events = nullptr;

struct Probe : Component {
  std::string tag;
  explicit Probe(std::string t = "p") : tag(std::move(t)) {}
  void note(const char* what) {
    if (g_events) g_events->push_back(tag + "." + what);
  }
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void fixedUpdate() override { note("fixed"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
};

// Members are destroyed in reverse order, events before engine, so TearDown must clear g_events
// first: a hook run while the engine is torn down would otherwise push into a vector that no
// longer exists.
struct ObjectTest : ::testing::Test {
  Engine engine{EngineConfig{.resourcesDir = "/nonexistent"}};
  std::vector<std::string> events;
  void SetUp() override { g_events = &events; }
  void TearDown() override { g_events = nullptr; }
};

}  // namespace

TEST_F(ObjectTest, LifecycleHooksRunInOrder) {
  engine.createObject("a").addComponent<Probe>();
  EXPECT_EQ(events, (std::vector<std::string>{"p.awake", "p.enable"}));
  events.clear();
  engine.runFrame(0.02);  // exactly one physics step
  EXPECT_EQ(events, (std::vector<std::string>{"p.start", "p.fixed", "p.update"}));
}

TEST_F(ObjectTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadGoneAtOnce) {
  GameObject& a = engine.createObject("a");
  a.addComponent<Probe>();
  GameObject& child = engine.createObject("child", &a);
  Handle<GameObject> ha(&a), hc(&child);
  engine.runFrame(1.0 / 60);
  events.clear();
  engine.destroy(&a);
  EXPECT_FALSE(ha);
  EXPECT_FALSE(hc);  // the subtree goes too
  EXPECT_TRUE(events.empty());  // hooks wait for the end of the frame
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(events, (std::vector<std::string>{"p.disable", "p.destroy"}));
  EXPECT_TRUE(engine.roots().empty());
}

// b is asked for twice, by itself and as part of a's subtree; a single destroy event shows that
// the second request adds nothing.
TEST_F(ObjectTest, DestroyingParentAndChildInOneFrameFreesBothOnce) {
  GameObject& a = engine.createObject("a");
  GameObject& b = engine.createObject("b", &a);
  b.addComponent<Probe>("b");
  engine.destroy(&b);
  engine.destroy(&a);
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(std::count(events.begin(), events.end(), "b.destroy"), 1);
  EXPECT_TRUE(engine.roots().empty());
}

// Adding the component wakes and enables it at once; toggling the parent then disables and enables
// it without a second awake. No start appears because no frame runs.
TEST_F(ObjectTest, ActiveStateDrivesEnableAndDisable) {
  GameObject& a = engine.createObject("a");
  GameObject& b = engine.createObject("b", &a);
  b.addComponent<Probe>("b");
  a.setActive(false);
  EXPECT_FALSE(b.activeInHierarchy());
  a.setActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"b.awake", "b.enable", "b.disable", "b.enable"}));
}

TEST_F(ObjectTest, AnInactiveObjectIsAwokenOnlyWhenFirstActivated) {
  GameObject& a = engine.createObject("a");
  a.setActive(false);
  a.addComponent<Probe>();
  EXPECT_TRUE(events.empty());
  a.setActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"p.awake", "p.enable"}));
}

TEST_F(ObjectTest, WorldTransformsFollowTheParent) {
  GameObject& a = engine.createObject("a");
  GameObject& b = engine.createObject("b", &a);
  a.transform().setLocalPosition({10, 0, 0});
  a.transform().setLocalAngle(90);
  a.transform().setLocalScale({2, 2, 1});
  b.transform().setLocalPosition({1, 0, 0});
  b.transform().setLocalAngle(10);
  // The local point (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by
  // (10, 0) to (10, 2).
  Vec3 p = b.transform().position();
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  EXPECT_NEAR(b.transform().angle(), 100, 1e-5);
  b.transform().setPosition(Vec2{10, 4});
  // The way back: (10, 4) minus the parent's (10, 0) is (0, 4), turned by -90 degrees it is (4,
  // 0), and divided by the scale it is (2, 0).
  EXPECT_NEAR(b.transform().localPosition().x, 2, 1e-5);
  // Reparenting keeps the world pose.
  b.setParent(nullptr);
  EXPECT_NEAR(b.transform().position().y, 4, 1e-5);
  EXPECT_NEAR(b.transform().angle(), 100, 1e-5);
  // A rotation about z is a quaternion with z = sin(angle / 2), here half of 100 degrees.
  EXPECT_NEAR(b.transform().rotation().z, std::sin(50 * kDegToRad), 1e-5);
}

TEST_F(ObjectTest, FindsByPathNameAndComponent) {
  GameObject& root = engine.createObject("Run");
  GameObject& doll = engine.createObject("Doll", &root);
  GameObject& head = engine.createObject("Head", &doll);
  head.addComponent<Probe>();
  // A path given to an object starts below that object, while the engine's path includes the
  // root's name; a bare name also finds a nested object.
  EXPECT_EQ(root.find("Doll/Head"), &head);
  EXPECT_EQ(root.find("Doll/Nope"), nullptr);
  EXPECT_EQ(engine.find("Run/Doll/Head"), &head);
  EXPECT_EQ(engine.find("Head"), &head);
  EXPECT_EQ(head.pathFromRoot(), "Doll/Head");
  EXPECT_NE(root.getComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(head.getComponentInParent<Probe>(), head.getComponent<Probe>());
}

TEST_F(ObjectTest, TimeScaleZeroRunsNoPhysicsSteps) {
  engine.createObject("a").addComponent<Probe>();
  engine.time().timeScale = 0;
  engine.runSeconds(1.0);
  EXPECT_EQ(engine.time().stepCount, 0);
  engine.time().timeScale = 0.2f;
  engine.runSeconds(1.0);
  EXPECT_NEAR(static_cast<double>(engine.time().stepCount), 10, 1);  // slow motion: 10 steps a second
}
