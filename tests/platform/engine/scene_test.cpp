/*
 * Checks switching between scenes. A load request takes effect at the end of the next runFrame,
 * which removes the objects not marked to stay and runs the builder registered under the requested
 * name. Each builder adds its name to built and creates one root object, so a test can see both
 * what was built and what remains.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"

using namespace engine;

namespace {

struct SceneTest : ::testing::Test {
  Engine engine{EngineConfig{.resourcesDir = "/nonexistent"}};
  std::vector<std::string> built;
  void SetUp() override {
    // The builders keep name as a pointer, which stays valid because it points at a string
    // literal.
    for (const char* name : {"First", "Menu", "Game"})
      engine.registerScene(name, [this, name](Engine& e) {
        built.push_back(name);
        e.createObject(std::string(name) + "Root");
      });
  }
};

}  // namespace

TEST_F(SceneTest, LoadingIsDeferredToTheEndOfTheFrame) {
  engine.loadScene("First");
  EXPECT_TRUE(built.empty());
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(built, std::vector<std::string>{"First"});
  EXPECT_EQ(engine.activeSceneName(), "First");
  EXPECT_NE(engine.find("FirstRoot"), nullptr);
}

TEST_F(SceneTest, TwoRequestsInOneFrameSwitchOnceToTheLater) {
  engine.loadScene("First");
  engine.runFrame(1.0 / 60);
  // Capturing starts after the first load, so the one warning counted belongs to the double
  // request.
  log::Capture capture;
  engine.loadScene("Menu");
  engine.loadScene("Game");
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(built, (std::vector<std::string>{"First", "Game"}));
  EXPECT_EQ(engine.find("FirstRoot"), nullptr);
  EXPECT_EQ(capture.count(log::Level::Warn), 1);
}

TEST_F(SceneTest, MarkedObjectsSurviveTheSwitchAndOthersGo) {
  engine.loadScene("First");
  engine.runFrame(1.0 / 60);
  GameObject& keeper = engine.createObject("Keeper");
  engine.createObject("child", &keeper);
  engine.dontDestroyOnLoad(keeper);
  // This is a handle because a plain pointer would dangle after the switch, while the handle reads
  // false.
  Handle<GameObject> temp(&engine.createObject("Temp"));
  engine.loadScene("Menu");
  engine.runFrame(1.0 / 60);
  EXPECT_NE(engine.find("Keeper/child"), nullptr);
  EXPECT_FALSE(temp);
  EXPECT_EQ(engine.find("FirstRoot"), nullptr);
}

TEST_F(SceneTest, TheChangeHookRunsBeforeTheNewSceneIsBuilt) {
  std::vector<std::string> order;
  engine.onSceneChanging([&](const std::string& from, const std::string& to) {
    order.push_back("hook " + from + "->" + to + " built:" + std::to_string(built.size()));
  });
  engine.loadScene("Menu");
  engine.runFrame(1.0 / 60);
  ASSERT_EQ(order.size(), 1u);
  // The name before the arrow is empty since no scene was active yet, and built:0 shows that the
  // builder had not run.
  EXPECT_EQ(order[0], "hook ->Menu built:0");
}

TEST_F(SceneTest, BackgroundLoadIsDoneAfterAFrame) {
  auto op = engine.loadSceneAsync("Game");
  EXPECT_FALSE(op->isDone());
  engine.runFrame(1.0 / 60);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(engine.activeSceneName(), "Game");
}

TEST_F(SceneTest, UnknownSceneIsRefusedAndLogged) {
  log::Capture capture;
  // The refusal comes from the call itself, without waiting for a frame.
  EXPECT_FALSE(engine.loadScene("Nowhere"));
  EXPECT_EQ(capture.count(log::Level::Error), 1);
}
