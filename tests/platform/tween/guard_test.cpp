// Liveness guards: a tween whose owner dies never calls into it again.
#include "engine/game_object.h"
#include "tween/transform_tweens.h"
#include "tween_fixture.h"

namespace tween_test {
namespace {

using tween::Ease;

struct Fader : engine::Component {
  float alpha = 1;
  int writes = 0;
  void fade() {
    tween::to<float>(
        tween::Target(this, "alpha"), [this] { return alpha; },
        [this](const float& a) {
          alpha = a;
          ++writes;
        },
        0.0f, 1.0f)
        .onComplete([this] { alpha = -1; });
  }
};

TEST_F(TweenTest, AComponentTargetDiesWithItsComponent) {
  auto& obj = engine.createObject("panel");
  auto& fader = obj.addComponent<Fader>();
  fader.fade();
  frames(2);
  EXPECT_TRUE(tween::isTweening(&fader));
  engine.destroy(&obj);
  frames(10);  // the object's memory is gone: any call into it would be caught
  EXPECT_EQ(tweens.count(), 0);
}

TEST_F(TweenTest, ALinkedOwnerKillsTheTweenWhenDestroyed) {
  auto& obj = engine.createObject("owner");
  auto& fader = obj.addComponent<Fader>();
  Value x;
  int completes = 0;
  tween::to<float>(&x, x.get(), x.set(), 1.0f, 0.5f).link(fader).onComplete([&] { ++completes; });
  frames(1);
  engine.destroy(&fader);  // only the component
  int writes = x.writes;
  frames(8);
  EXPECT_EQ(x.writes, writes);
  EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, TransformTweensMoveAndDieWithTheirObject) {
  auto& obj = engine.createObject("box");
  engine::Transform& t = obj.transform();
  tween::moveLocal(t, {4, 0, 0}, 0.5f).setEase(Ease::Linear);
  tween::scaleLocal(t, {2, 2, 1}, 0.5f).setEase(Ease::Linear);
  frames(2);
  EXPECT_FLOAT_EQ(t.localPosition().x, 2.0f);
  EXPECT_FLOAT_EQ(t.localScale().x, 1.5f);
  // A second move replaces the first; the scale goes on.
  tween::moveLocal(t, {0, 0, 0}, 0.25f).setEase(Ease::Linear);
  frames(2);
  EXPECT_FLOAT_EQ(t.localPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(t.localScale().x, 2.0f);

  tween::rotateLocal(t, 90, 1.0f);
  frames(1);
  engine.destroy(&obj);
  frames(10);
  EXPECT_FALSE(tween::isTweening(&t));
}

TEST_F(TweenTest, ATweenMadeForADeadOwnerDoesNothing) {
  auto& obj = engine.createObject("gone");
  auto& fader = obj.addComponent<Fader>();
  engine.destroy(&obj);
  fader.fade();  // destruction is pending: the memory is still there, the guard reads dead
  frames(4);
  EXPECT_EQ(tweens.count(), 0);
}

TEST_F(TweenTest, ASequenceChildDiesAloneWithItsOwner) {
  auto& obj = engine.createObject("a");
  auto& fader = obj.addComponent<Fader>();
  Value x;
  tween::sequence()
      .append(tween::to<float>(tween::Target(&fader, "alpha"), [&fader] { return fader.alpha; },
                               [&fader](const float& v) { fader.alpha = v; }, 0.0f, 0.5f))
      .join(tween::to<float>(&x, x.get(), x.set(), 1.0f, 0.5f));
  frames(1);
  engine.destroy(&obj);
  frames(8);
  EXPECT_FLOAT_EQ(x.v, 1.0f);
}

}  // namespace
}  // namespace tween_test
