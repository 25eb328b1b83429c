/*
 * Checks building objects from JSON templates written to a temporary folder. instantiate looks a
 * template up by name, creates its tree, hands each component its JSON through load, runs the
 * steps postponed with ctx.later and then wakes the components. A wrong field or an unknown
 * component type is logged and passed over, while a missing or unparsable template gives null and
 * leaves no objects.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "support/temp_dir.h"

using namespace engine;
using testing_support::TempDir;
using testing_support::writeText;

namespace {

struct Spinner : Component {
  float speed = 1;
  std::string label = "none";
  Handle<GameObject> target;
  bool targetSeenInAwake = false;
  void load(const nlohmann::json& f, LoadContext& ctx) override {
    read(f, "speed", speed);
    read(f, "label", label);
    std::string path = get<std::string>(f, "target", "");
    // The path may name an object that does not exist yet while load runs, so the lookup waits.
    // path is copied because the local is gone by then; ctx is held by reference and must still
    // exist when the step runs.
    if (!path.empty()) ctx.later([this, &ctx, path] { target = ctx.resolve(path); });
  }
  void awake() override { targetSeenInAwake = static_cast<bool>(target); }
};

struct TemplateTest : ::testing::Test {
  TempDir dir;
  std::unique_ptr<Engine> engine;
  void SetUp() override {
    writeText(dir / "Props/Windmill.json", R"({
      "name": "Windmill", "layer": 3, "position": [1, 2, 5], "angle": 30, "scale": 2,
      "components": [ {"type": "Spinner", "speed": 4.5, "label": "mill", "target": "Blade"},
                      {"type": "NoSuchThing"} ],
      "children": [ {"name": "Blade", "position": [0, 1]},
                    {"template": "Props/Pole", "name": "Pole", "position": [3, 0]} ] })");
    writeText(dir / "Props/Pole.json", R"({"name": "PoleRoot", "components": [{"type": "Spinner", "speed": "fast"}]})");
    writeText(dir / "Props/Broken.json", "{ not json");
    writeText(dir / "props/lower.json", R"({"name": "x"})");
    // The engine is created here, through a pointer, so that the files exist before it looks at
    // the folder.
    engine = std::make_unique<Engine>(EngineConfig{.resourcesDir = dir.path().string()});
    engine->components().add<Spinner>("Spinner");
  }
};

}  // namespace

TEST_F(TemplateTest, BuildsTheTreeWithFieldsTransformsAndCloneName) {
  log::Capture capture;
  // Names match without regard to case: the file is Props/Windmill.json.
  GameObject* g = engine->instantiate("props/windmill");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->name(), "Windmill(Clone)");
  EXPECT_EQ(g->layer(), 3);
  EXPECT_EQ(g->transform().localPosition(), (Vec3{1, 2, 5}));
  EXPECT_FLOAT_EQ(g->transform().localAngle(), 30);
  // A single scale number applies to x and y and leaves z at 1.
  EXPECT_EQ(g->transform().localScale(), (Vec3{2, 2, 1}));
  auto* s = g->getComponent<Spinner>();
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->speed, 4.5f);
  EXPECT_EQ(s->label, "mill");
  EXPECT_EQ(s->target.get(), g->find("Blade"));
  EXPECT_TRUE(s->targetSeenInAwake);  // paths resolve before awake
  // Nested template, renamed and moved; its bad field keeps the default with a warning.
  GameObject* pole = g->find("Pole");
  ASSERT_NE(pole, nullptr);
  EXPECT_FLOAT_EQ(pole->transform().localPosition().x, 3);
  EXPECT_FLOAT_EQ(pole->getComponent<Spinner>()->speed, 1);
  EXPECT_TRUE(capture.contains("NoSuchThing"));
  EXPECT_TRUE(capture.contains("speed"));
}

TEST_F(TemplateTest, MissingAndDamagedTemplatesGiveNothingAndALogLine) {
  log::Capture capture;
  EXPECT_EQ(engine->instantiate("Props/Nope"), nullptr);
  EXPECT_EQ(engine->instantiate("Props/Broken"), nullptr);
  EXPECT_EQ(capture.count(log::Level::Error), 2);
  EXPECT_TRUE(engine->roots().empty());
}

TEST_F(TemplateTest, FoldersListInAStableCaseInsensitiveOrder) {
  auto names = engine->resources().list("PROPS/");
  // "props/" and "Props/" on disk are one folder to the game.
  EXPECT_EQ(names, (std::vector<std::string>{"Broken", "lower", "Pole", "Windmill"}));
  EXPECT_EQ(engine->resources().list("props"), names);
  EXPECT_TRUE(engine->resources().list("Missing").empty());
  // A name is looked up in the index, never joined into a path.
  EXPECT_FALSE(engine->resources().find("Props/../Props/Pole").has_value());
}

TEST(FieldsTest, ReadsColoursVectorsAndRejectsWrongTypes) {
  auto j = nlohmann::json::parse(R"({"c": "#FF000080", "v": [1, 2], "bad": "x", "n": null})");
  // The eight digits are red, green, blue and alpha; 80 in hex is 128.
  EXPECT_EQ(get<Color>(j, "c", {}), Color::rgb255(255, 0, 0, 128));
  EXPECT_EQ(get<Vec2>(j, "v", {}), (Vec2{1, 2}));
  // The third argument comes back alike for a string, a null and an absent key.
  EXPECT_EQ(get<int>(j, "bad", 7), 7);
  EXPECT_EQ(get<int>(j, "n", 7), 7);
  EXPECT_EQ(get<float>(j, "missing", 2.5f), 2.5f);
}
