// The launch-power bar: fill, growth and colour follow the value, clamped; a broken value is
// ignored; the HUD-off switch whitens it for good.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/log.h"
#include "run/power_bar.h"
#include "ui/image.h"

namespace {

// Checks the launch-power bar by setting values on a bar built on a bare engine and reading back
// its value, local scale and image colour. Each test gets its bar from the fixture, which adds the
// image before the bar and pre-fills it to 0.7, so a later reading of 0 shows that creation
// emptied it. No frames are run: every effect must be visible as soon as the setter returns.
struct PowerBarTest : ::testing::Test {
  engine::ManualClock clock;
  engine::Engine engine{engine::EngineConfig{.clock = &clock}};
  PowerBar& bar() {
    auto& g = engine.createObject("Bar");
    g.addComponent<ui::Image>().fillAmount = 0.7f;
    return g.addComponent<PowerBar>();
  }
};

void expectColor(engine::Color c, engine::Color want) {
  EXPECT_NEAR(c.r, want.r, 1e-5);
  EXPECT_NEAR(c.g, want.g, 1e-5);
  EXPECT_NEAR(c.b, want.b, 1e-5);
  EXPECT_NEAR(c.a, want.a, 1e-5);
}

}  // namespace

TEST_F(PowerBarTest, ValueDrivesFillScaleAndColour) {
  PowerBar& b = bar();
  EXPECT_FLOAT_EQ(b.Value(), 0);  // emptied when created
  struct Case {
    float set, fill, scale;
    engine::Color color;
  };
  // Scale is 1 + 0.25 * value and green is 0.25 + 0.5 * value, so 0.5 gives 1.125 and 0.5. The
  // last two rows clamp to 1 and 0.
  const Case cases[] = {
      {0, 0, 1, {0.75f, 0.25f, 0.25f, 1}},
      {0.5f, 0.5f, 1.125f, {0.75f, 0.5f, 0.25f, 1}},
      {1, 1, 1.25f, {0.75f, 0.75f, 0.25f, 1}},
      {1.7f, 1, 1.25f, {0.75f, 0.75f, 0.25f, 1}},
      {-3, 0, 1, {0.75f, 0.25f, 0.25f, 1}},
  };
  for (const Case& c : cases) {
    b.SetValue(c.set);
    EXPECT_FLOAT_EQ(b.Value(), c.fill) << c.set;
    EXPECT_FLOAT_EQ(b.transform().localScale().x, c.scale) << c.set;
    EXPECT_FLOAT_EQ(b.transform().localScale().z, c.scale) << c.set;
    expectColor(b._image->color, c.color);
  }
}

TEST_F(PowerBarTest, AValueThatIsNotANumberChangesNothing) {
  PowerBar& b = bar();
  b.SetValue(0.5f);
  // Capturing starts after the valid value; two NaNs must then give one warning, not one each.
  engine::log::Capture log;
  b.SetValue(std::numeric_limits<float>::quiet_NaN());
  b.SetValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(b.Value(), 0.5f);
  EXPECT_FLOAT_EQ(b.transform().localScale().x, 1.125f);
  EXPECT_EQ(log.count(engine::log::Level::Warn), 1);
}

TEST_F(PowerBarTest, AfterTheHudSwitchTheBarStaysWhite) {
  PowerBar& b = bar();
  b.SetColorBar(false);
  for (float v : {0.0f, 0.4f, 1.0f}) {
    b.SetValue(v);
    expectColor(b._image->color, {1, 1, 1, 0});
  }
  // Only the alpha returns; the tint for 0.3 would have had green 0.4.
  b.SetColorBar(true);
  b.SetValue(0.3f);
  expectColor(b._image->color, {1, 1, 1, 1});
}
