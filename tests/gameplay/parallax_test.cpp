/*
 * Checks how backdrop elements shift, scale and sink with the camera, and how a generator scatters
 * them. An element's first frame fixes its reference: its own place and scale and the camera's
 * position and size. Later frames compute the transform from that reference and the element's
 * strength, so tests run one frame before moving the camera. The generator creates its elements
 * while the object is being instantiated, so saved choices must be set before that.
 */
#include "gameplay/parallax.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "core/level_look.h"
#include "effects_fixture.h"
#include "engine/resources.h"
#include "gameplay/parallax_back_generator.h"
#include "io/atomic_file.h"
#include "render/png.h"
#include "render/sprite_renderer.h"

namespace effects_test {
namespace {

// Gives each test a camera of orthographic size 5 at the origin, the reference the expected
// numbers are worked out from.
class ParallaxTest : public EffectsTest {
 protected:
  ParallaxTest() : cam(addCamera(5)) {}

  Parallax& element(float strength, Vec3 at, float zCoeff = 10) {
    engine::GameObject& g = engine().createObject("Element");
    g.transform().setPosition(at);
    // A starting scale of 2 rather than 1 shows whether zoom multiplies the element's own scale or
    // replaces it.
    g.transform().setLocalScale({2, 2, 1});
    auto& p = g.addComponent<Parallax>();
    p.SetStrength(strength);
    p.SetZCoeff(zCoeff);
    return p;
  }
  void moveCamera(Vec2 to) { cam.transform().setPosition(Vec3{to, -10}); }

  render::Camera& cam;
};

// With strength 0 the pan, zoom and depth terms all vanish, so place, scale and z stay exactly as
// set.
TEST_F(ParallaxTest, StrengthZeroStaysPutInTheWorld) {
  Parallax& p = element(0, {3, 1, 0});
  frames(1);
  moveCamera({40, 12});
  cam.setOrthographicSize(9);
  frames(1);
  EXPECT_EQ(p.transform().position(), Vec3(3, 1, 0));
  EXPECT_EQ(p.transform().localScale(), Vec3(2, 2, 1));
}

// At strength 1 the element takes on the whole pan and zoom. With the camera at x = 30 and size 8,
// x becomes 3 + 30 + 3 * (8 / 5 - 1) = 34.8; that is 4.8 from the centre, the same share of size 8
// as 3 is of size 5.
TEST_F(ParallaxTest, StrengthOneKeepsItsPlaceAndSizeOnTheScreen) {
  Parallax& p = element(1, {3, 1, 0});
  frames(1);
  Vec2 screen = cam.worldToScreenPoint(p.transform().position().xy());
  struct Step {
    Vec2 camera;
    float size;
  } steps[] = {{{10, 0}, 5}, {{25, -4}, 5}, {{30, 6}, 8}, {{-7, 2}, 3.5f}};
  // Each step is measured from the first frame, not from the step before, so the scale check
  // divides by 5 throughout.
  for (const Step& s : steps) {
    moveCamera(s.camera);
    cam.setOrthographicSize(s.size);
    frames(1);
    Vec2 now = cam.worldToScreenPoint(p.transform().position().xy());
    EXPECT_NEAR(now.x, screen.x, 0.01) << s.camera.x << ", " << s.camera.y << " size " << s.size;
    EXPECT_NEAR(now.y, screen.y, 0.01);
    EXPECT_NEAR(p.transform().localScale().x, 2 * s.size / 5, 1e-5) << "it grows with the view";
  }
}

// A quarter of the pan (8, -4) is (2, -1). Depth adds strength times the z coefficient to the
// starting z: 1 + 0.25 * 10 = 3.5.
TEST_F(ParallaxTest, APartialStrengthFollowsThatPartOfThePan) {
  Parallax& p = element(0.25f, {0, 0, 1});
  frames(1);
  moveCamera({8, -4});
  frames(1);
  EXPECT_NEAR(p.transform().position().x, 2, 1e-5);
  EXPECT_NEAR(p.transform().position().y, -1, 1e-5);
  EXPECT_FLOAT_EQ(p.transform().position().z, 1 + 0.25f * 10) << "stronger lies deeper";
}

TEST_F(ParallaxTest, ZoomSpreadsElementsAwayFromTheCameraByTheirStrength) {
  Parallax& p = element(0.5f, {4, 0, 0});
  frames(1);
  cam.setOrthographicSize(10);  // twice the size, camera still at the origin
  frames(1);
  // x = 4 + 0.5 (0 + (4 - 0) (2 - 1)) = 6; scale = 2 ((2 - 1) 0.5 + 1) = 3.
  EXPECT_NEAR(p.transform().position().x, 6, 1e-5);
  EXPECT_NEAR(p.transform().localScale().x, 3, 1e-5);
}

TEST_F(ParallaxTest, StrengthIsKeptWithinMinusOneAndOne) {
  struct Case {
    float in, out;
  } cases[] = {{2, 1}, {-3, -1}, {0.3f, 0.3f}, {-0.5f, -0.5f}, {1, 1}};
  Parallax& p = element(0, {});
  for (const Case& c : cases) {
    p.SetStrength(c.in);
    EXPECT_FLOAT_EQ(p.Strength(), c.out) << c.in;
  }
  // NaN leaves the previous strength in place. The expected 1 is what the last case of the table
  // set, so that case has to stay last.
  p.SetStrength(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(p.Strength(), 1) << "not a number is ignored";
}

// The element stops at its last good place, x = 0.5 * 4 = 2, and ignores the later pan too.
// Computing with the NaN size would spread it into position and scale.
TEST_F(ParallaxTest, ACameraSizeThatIsNotANumberFreezesTheElement) {
  Parallax& p = element(0.5f, {0, 0, 0});
  frames(1);
  moveCamera({4, 0});
  frames(1);
  Vec3 pos = p.transform().position();
  cam.setOrthographicSize(std::numeric_limits<float>::quiet_NaN());
  moveCamera({20, 0});
  frames(3);
  EXPECT_EQ(p.transform().position(), pos);
  EXPECT_EQ(p.transform().localScale(), Vec3(2, 2, 1));
}

// The size at the first frame is the divisor for later zoom, so a size of 0 gives no usable
// reference. The element then stays inactive even after the camera gets a proper size, its z does
// not move either, and three frames log one message.
TEST_F(ParallaxTest, ACameraThatStartsWithoutSizeLeavesTheElementAlone) {
  engine::log::Capture log;
  cam.setOrthographicSize(0);
  Parallax& p = element(0.5f, {1, 1, 0});
  frames(1);
  cam.setOrthographicSize(5);
  moveCamera({10, 0});
  frames(2);
  EXPECT_EQ(p.transform().position(), Vec3(1, 1, 0));
  EXPECT_EQ(log.countContaining("unusable size"), 1);
}

class BackGeneratorTest : public ParallaxTest {
 protected:
  // Builds a generator from JSON, as a level would. Its children exist as soon as this returns,
  // without a frame having run.
  engine::GameObject& generate(int count, const char* element = "Effects/ParallaxElement") {
    nlohmann::json tree = {{"name", "Back"},
                           {"position", {-20, -5, 0}},
                           {"components",
                            {{{"type", "ParallaxBackGenerator"},
                              {"element", element},
                              {"zone", {10, 10, 0}},
                              {"count", count}}}}};
    engine::GameObject* g = engine().instantiateJson(tree);
    EXPECT_NE(g, nullptr);
    return *g;
  }
};

TEST_F(BackGeneratorTest, ScattersElementsByTheirDepth) {
  // Set and colour have to be chosen before generate(), because the elements are dressed as they
  // are created.
  App::UserData().BackGroundColor().Set(2);
  App::UserData().ParallaxElement().Set(3);
  const engine::Color c = App::BackGroundColors()[2];
  engine::GameObject& back = generate(40);
  ASSERT_EQ(back.childCount(), 40u);
  const float templateScale = engine().resources().json("Effects/ParallaxElement")->at("scale").get<float>();
  for (const auto& child : back.children()) {
    auto* p = child->getComponent<Parallax>();
    ASSERT_NE(p, nullptr);
    const float s = p->Strength();
    EXPECT_GE(s, 0.5f);
    EXPECT_LE(s, 0.9f);
    EXPECT_FLOAT_EQ(p->ZCoeff(), 10);
    // The area an element may land in shrinks as its strength grows: at strength 0.5, k is 0.6 and
    // the zone of 10 becomes 6; at 0.9, k is 0.28 and it becomes 2.8.
    const float k = (0.2f - 1) * s + 1;
    Vec3 local = child->transform().localPosition();
    EXPECT_GE(local.x, 0);
    EXPECT_LE(local.x, 10 * k + 1e-4f);
    EXPECT_LE(local.y, 10 * k + 1e-4f);
    // Stronger elements are also smaller: the factor is 2.05 at strength 0.5 and 0.49 at 0.9.
    EXPECT_NEAR(child->transform().localScale().x, templateScale * (4 - 3.9f * s), 1e-4);
    auto* sprite = child->getComponentInChildren<render::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite(), "ParallaxElementsRuvo/3");
    // The background colour is darkened less the stronger the element: 0.75 of it at strength 0.5,
    // 0.95 at 0.9. Alpha is left at 1.
    EXPECT_NEAR(sprite->color().r, c.r * (0.5f + 0.5f * s), 1e-5);
    EXPECT_NEAR(sprite->color().b, c.b * (0.5f + 0.5f * s), 1e-5);
    EXPECT_FLOAT_EQ(sprite->color().a, 1);
    EXPECT_FLOAT_EQ(sprite->transform().localScale().x, 3);
  }
  // After its first frame an element lies deeper the stronger it is.
  frames(1);
  for (const auto& child : back.children()) {
    float s = child->getComponent<Parallax>()->Strength();
    EXPECT_NEAR(child->transform().position().z, 10 * s, 1e-4);
  }
}

// The level's look has to be in effect before the child generator runs, or the elements would not
// get its set and colour. A player's choice replaces just the setting it is for: choosing set 1
// keeps the level's background 6.
TEST_F(BackGeneratorTest, ABackdropInALevelTakesTheLevelsLookUntilThePlayerChooses) {
  engine().components().add<LevelLook>("LevelLook");
  nlohmann::json level = {{"name", "Course"},
                          {"components", {{{"type", "LevelLook"}, {"backGround", 6}, {"ground", 1}, {"parallax", 4}}}},
                          {"children", {{{"name", "Back"},
                                         {"components", {{{"type", "ParallaxBackGenerator"},
                                                          {"element", "Effects/ParallaxElement"},
                                                          {"count", 2}}}}}}}};
  struct Case {
    const char* what;
    int chosenSet;  // -1: none chosen
    std::string sprite;
    int background;
  } cases[] = {{"nothing chosen", -1, "ParallaxElementsRuvo/4", 6}, {"a set chosen", 1, "ParallaxElementsRuvo/1", 6}};
  // The order of the cases matters: the choice made in the second stays in the user data, so the
  // case with nothing chosen has to come first.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.chosenSet >= 0) App::UserData().ParallaxElement().Set(c.chosenSet);
    engine::GameObject* g = engine().instantiateJson(level);
    ASSERT_NE(g, nullptr);
    engine::GameObject* back = g->child(0);
    ASSERT_TRUE(back && back->childCount() == 2u);
    const engine::Color sky = App::BackGroundColors()[c.background];
    for (const auto& child : back->children()) {
      auto* sprite = child->getComponentInChildren<render::SpriteRenderer>();
      EXPECT_EQ(sprite->sprite(), c.sprite);
      const float s = child->getComponent<Parallax>()->Strength();
      EXPECT_NEAR(sprite->color().g, sky.g * (0.5f + 0.5f * s), 1e-5);
    }
  }
}

TEST_F(BackGeneratorTest, AnUnknownBackdropSetKeepsTheTemplatesSprite) {
  engine::log::Capture log;
  App::UserData().ParallaxElement().Set(42);
  engine::GameObject& back = generate(3);
  ASSERT_EQ(back.childCount(), 3u);
  for (const auto& child : back.children())
    EXPECT_EQ(child->getComponentInChildren<render::SpriteRenderer>()->sprite(), "ParallaxElementsRuvo/0");
  // Three elements are made but the message appears once, so it is not repeated per element.
  EXPECT_EQ(log.countContaining("does not exist"), 1);
}

// Of the 50 elements asked for, the first failure ends the loop; going on would log an error for
// each of them.
TEST_F(BackGeneratorTest, AMissingElementTemplateStopsAtTheFirstFailure) {
  engine::log::Capture log;
  engine::GameObject& back = generate(50, "Effects/NoSuchElement");
  EXPECT_EQ(back.childCount(), 0u);
  EXPECT_EQ(log.count(engine::log::Level::Error), 1);
}

// Sets are addressed by number, so a gap in the file names would leave an index below the count
// without a picture.
TEST_F(BackGeneratorTest, EveryBackdropSetIsAPictureTheCustomizationCanCount) {
  std::vector<std::string> sets = engine().resources().list("ParallaxElementsRuvo", ".png");
  ASSERT_GE(sets.size(), 6u);
  std::set<std::string> names(sets.begin(), sets.end());
  for (size_t i = 0; i < sets.size(); ++i) {
    std::string name = std::to_string(i);
    ASSERT_TRUE(names.count(name)) << "sets are numbered from 0 without gaps: " << name;
    auto path = engine().resources().find("ParallaxElementsRuvo/" + name, ".png");
    ASSERT_TRUE(path);
    auto bytes = io::readFile(*path);
    ASSERT_TRUE(bytes);
    auto img = render::png::decode(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    ASSERT_TRUE(img) << name;
    // A tintable silhouette with air above it: grey, partly opaque, a clear top row.
    int opaque = 0, clearTop = 0;
    for (int y = 0; y < img->height; ++y)
      for (int x = 0; x < img->width; ++x) {
        const uint8_t* px = img->pixel(x, y);
        // Alpha above 200 counts as opaque, and more than a tenth of the picture must reach it.
        // For the top row, more than half the pixels must be fully clear.
        if (px[3] > 200) ++opaque;
        EXPECT_TRUE(px[0] == px[1] && px[1] == px[2]) << name << " is grey so the game can tint it";
        if (y == 0 && px[3] == 0) ++clearTop;
        // EXPECT does not stop the test, so this return keeps one coloured picture from reporting
        // a failure for each pixel.
        if (::testing::Test::HasFailure()) return;
      }
    EXPECT_GT(opaque, img->width * img->height / 10) << name;
    EXPECT_GT(clearTop, img->width / 2) << name;
  }
}

}  // namespace
}  // namespace effects_test
