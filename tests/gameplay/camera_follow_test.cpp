/*
 * Drives CameraFollow through whole engine frames and checks the camera's position, its view size,
 * the scale of its vignette and the strength of its shake. The fixture builds one camera, a
 * vignette below it and a target; a test places the target, turns following on, runs frames and
 * reads the results. Sixty frames make one second, which the frame counts in the tests rely on.
 * Pausing sets the engine's time scale to 0: gliding and zooming then stop, while a shake goes on
 * fading.
 */
#include "gameplay/camera_follow.h"

#include <gtest/gtest.h>

#include <cmath>

#include "effects_fixture.h"
#include "render/sprite_renderer.h"

namespace effects_test {
namespace {

class CameraFollowTest : public EffectsTest {
 protected:
  // A camera of size 5 at the origin following `Target`, with a vignette of scale (2, 1).
  CameraFollowTest() {
    render::Camera& cam = addCamera(5);
    engine::GameObject& vignette = engine().createObject("Vignette", &cam.gameObject());
    vignette.transform().setLocalScale({2, 1, 1});
    vignetteSprite = &vignette.addComponent<render::SpriteRenderer>();
    // The vignette is found by name below the camera, so it has to exist before the fields are
    // loaded.
    nlohmann::json fields = {{"vignette", "Vignette"}};
    follow = &cam.gameObject().addComponent<CameraFollow>();
    loadFields(*follow, fields);
    target = &engine().createObject("Target");
  }

  // Loads template fields into a component made in code, resolving paths below its object.
  static void loadFields(engine::Component& c, const nlohmann::json& fields) {
    engine::LoadContext ctx(c.engine(), c.gameObject());
    c.load(fields, ctx);
    // Completes what load put off until the fields were read; leave it out and the component may
    // lack its vignette.
    ctx.runLater();
  }

  Vec3 cameraAt() const { return follow->transform().position(); }
  Vec3 vignetteScale() const { return vignetteSprite->transform().localScale(); }
  // Following needs both a target and the flag; tests further down set just one of them to show
  // that the camera then stays put.
  void follow_(Vec3 at) {
    target->transform().setPosition(at);
    follow->SetTarget(&target->transform());
    follow->SetIsFollowTarget(true);
  }

  CameraFollow* follow = nullptr;
  render::SpriteRenderer* vignetteSprite = nullptr;
  engine::GameObject* target = nullptr;
};

TEST_F(CameraFollowTest, GlidesToTheTargetKeepingItsOwnDepth) {
  // The target's depth of 4 must not reach the camera, which stays at -10.
  follow_({6, -3, 4});
  frames(1);
  Vec3 first = cameraAt();
  EXPECT_GT(first.x, 0);
  EXPECT_LT(first.x, 1) << "a smooth start, not a jump";
  frames(5 * 60);  // five smoothing times
  EXPECT_NEAR(cameraAt().x, 6, 0.05);
  EXPECT_NEAR(cameraAt().y, -3, 0.05);
  EXPECT_FLOAT_EQ(cameraAt().z, -10);
  // Arrived: the distance is gone, so is the zoom.
  EXPECT_NEAR(follow->OrthoSize(), 5, 0.05);
}

TEST_F(CameraFollowTest, ZoomsOutByTheTargetsLead) {
  follow_({10, 0, 0});
  frames(1);
  // The camera moved only a little in one frame: the lead is still about 10 units, so the
  // wanted size is about twice the original.
  EXPECT_NEAR(follow->WantedOrthoSize(), 10, 0.02);
  // The size eases towards the wanted one, so after one frame it lies strictly between 5 and 10.
  EXPECT_GT(follow->OrthoSize(), 5);
  EXPECT_LT(follow->OrthoSize(), 10);
  // The vignette grows with the view so it keeps covering the same part of the screen.
  EXPECT_NEAR(vignetteScale().x, 2 * follow->OrthoSize() / 5, 1e-4);
  EXPECT_NEAR(vignetteScale().y, follow->OrthoSize() / 5, 1e-4);
}

// A paused frame has a time step of zero, where smoothing that divides by the step would yield
// not-a-number. Position is compared exactly, as even a tiny drift would be wrong.
TEST_F(CameraFollowTest, StandsStillWhilePausedWithoutNotANumber) {
  follow_({10, 0, 0});
  frames(10);
  Vec3 before = cameraAt();
  float size = follow->OrthoSize();
  engine().time().timeScale = 0;
  frames(30);
  EXPECT_EQ(cameraAt(), before);
  EXPECT_FLOAT_EQ(follow->OrthoSize(), size);
  EXPECT_FALSE(std::isnan(vignetteScale().x));
  engine().time().timeScale = 1;
  frames(1);
  EXPECT_GT(cameraAt().x, before.x) << "gliding goes on after the pause";
}

TEST_F(CameraFollowTest, NotFollowingLeavesThePositionButKeepsTheVignetteSized) {
  target->transform().setPosition({10, 0, 0});
  follow->SetTarget(&target->transform());
  frames(1);
  follow->SetOrthoSize(7.5f);
  frames(1);
  EXPECT_EQ(cameraAt(), Vec3(0, 0, -10));
  // The size went from 5 to 7.5, a factor of 1.5, so the width scale goes from 2 to 3.
  EXPECT_NEAR(vignetteScale().x, 3, 1e-5);
}

TEST_F(CameraFollowTest, WithoutATargetNothingHappensNotEvenTheVignette) {
  follow->SetIsFollowTarget(true);
  frames(1);
  follow->SetOrthoSize(10);
  frames(3);
  EXPECT_EQ(cameraAt(), Vec3(0, 0, -10));
  // Size 10 would have doubled the scale to 4 by 2 if the vignette were still being resized.
  EXPECT_NEAR(vignetteScale().x, 2, 1e-5);
  EXPECT_NEAR(vignetteScale().y, 1, 1e-5);

  // A target that is destroyed counts as none.
  follow_({4, 0, 0});
  // The fixture's own target pointer dangles once the frames below have run, so it must not be
  // used after this.
  engine().destroy(target);
  frames(3);
  EXPECT_EQ(follow->Target(), nullptr);
  EXPECT_EQ(cameraAt(), Vec3(0, 0, -10));
}

TEST_F(CameraFollowTest, SetPositionToTargetJumpsAndRestoresTheSize) {
  follow_({10, 0, 0});
  frames(20);
  // Without a size that has visibly grown, the check for its return to 5 would prove nothing.
  ASSERT_GT(follow->OrthoSize(), 5.1f);
  target->transform().setPosition({-3, 8, 2});
  follow->SetPositionToTarget();
  // No frame runs after the jump, so the call itself must move the camera.
  EXPECT_EQ(cameraAt(), Vec3(-3, 8, -10));
  EXPECT_FLOAT_EQ(follow->OrthoSize(), 5);
}

TEST_F(CameraFollowTest, TheVignetteStretchesOnScreensWiderThanSixteenByNine) {
  struct Case {
    int w, h;
    float x;
  } cases[] = {{1280, 720, 2.0f}, {2400, 1080, 2.5f}, {1440, 1080, 1.5f}};
  for (const Case& c : cases) {
    // The screen size is set before the camera is made. These cameras have no target, so the
    // stretch does not depend on following.
    engine().setScreenSize(c.w, c.h);
    render::Camera& cam = addCamera(5);
    engine::GameObject& v = engine().createObject("Vignette", &cam.gameObject());
    v.transform().setLocalScale({2, 1, 1});
    v.addComponent<render::SpriteRenderer>();
    auto& f = cam.gameObject().addComponent<CameraFollow>();
    loadFields(f, {{"vignette", "Vignette"}});
    frames(1);
    EXPECT_NEAR(v.transform().localScale().x, c.x, 1e-3) << c.w << " x " << c.h;
    EXPECT_FLOAT_EQ(v.transform().localScale().y, 1);
  }
}

TEST_F(CameraFollowTest, AWindShakeStartsAtItsStrengthAndFadesOutInItsTime) {
  follow->Shake(1.5f, 0.2f);
  EXPECT_FLOAT_EQ(follow->ShakeStrength(), 0.2f);
  frames(45);  // 0.75 s: half way
  EXPECT_NEAR(follow->ShakeStrength(), 0.1f, 0.01f);
  float last = follow->ShakeStrength();
  frames(30);
  EXPECT_LT(follow->ShakeStrength(), last);
  // 45 + 30 + 16 = 91 frames, just over 1.5 s.
  frames(16);  // past 1.5 s
  EXPECT_EQ(follow->ShakeStrength(), 0);
}

TEST_F(CameraFollowTest, AShakeOfNoLengthEndsAtOnce) {
  follow->Shake(0, 0.5f);
  EXPECT_EQ(follow->ShakeStrength(), 0);
  follow->Shake(-1, 0.5f);
  EXPECT_EQ(follow->ShakeStrength(), 0);
}

TEST_F(CameraFollowTest, ShakingJittersTheFollowingCameraThenItSettlesBack) {
  // The target sits right at the camera's x and y, so any movement comes from the shake.
  follow_({0, 0, 0});
  frames(1);
  follow->Shake(1.0f, 0.3f);
  bool moved = false;
  for (int i = 0; i < 30; ++i) {
    frames(1);
    moved = moved || cameraAt().x != 0 || cameraAt().y != 0;
  }
  EXPECT_TRUE(moved);
  frames(31);
  ASSERT_EQ(follow->ShakeStrength(), 0);
  // The jitter fed the glide; without it the camera settles on the target again.
  frames(5 * 60);
  EXPECT_NEAR(cameraAt().x, 0, 0.01);
  EXPECT_NEAR(cameraAt().y, 0, 0.01);
}

TEST_F(CameraFollowTest, WhilePausedTheShakeStopsButStillFades) {
  follow_({0, 0, 0});
  frames(1);
  engine().time().timeScale = 0;
  follow->Shake(1.0f, 0.3f);
  frames(30);
  EXPECT_EQ(cameraAt(), Vec3(0, 0, -10)) << "no jitter while paused";
  // Half of the second has passed in real time, so half of 0.3 is left although game time stood
  // still.
  EXPECT_NEAR(follow->ShakeStrength(), 0.15f, 0.015f);
  frames(31);
  EXPECT_EQ(follow->ShakeStrength(), 0);
}

TEST_F(CameraFollowTest, OverlappingShakesLetTheLastWriteWin) {
  follow->Shake(1.0f, 0.2f);
  follow->Shake(2.0f, 0.6f);
  EXPECT_FLOAT_EQ(follow->ShakeStrength(), 0.6f);
  frames(70);  // the first shake is over and wrote 0 at its end, the second runs on
  frames(1);
  // After 71 of its 120 frames the second shake still has about 0.6 * 49 / 120 = 0.245, above the
  // 0.2 the first began with.
  EXPECT_GT(follow->ShakeStrength(), 0.2f);
}

TEST_F(CameraFollowTest, TheGameCameraTemplateWiresItsParts) {
  engine::GameObject* cam = engine().instantiate("Effects/FollowCamera");
  ASSERT_NE(cam, nullptr);
  auto* f = cam->getComponent<CameraFollow>();
  ASSERT_NE(f, nullptr);
  ASSERT_NE(f->Camera(), nullptr);
  // No frame has run yet, so the camera still has the size the template gave it.
  EXPECT_FLOAT_EQ(f->OriginOrtho(), f->Camera()->orthographicSize());
  ASSERT_TRUE(f->targetCoin);
  EXPECT_EQ(f->targetCoin->name(), "CoinTarget");
  EXPECT_TRUE(f->Camera()->isMain());
}

}  // namespace
}  // namespace effects_test
