/*
 * Checks the music player by setting volume, time scale and switches through its static interface
 * and reading the result off its two audio sources, one for music and one for interface sounds.
 * The audible volume is the stored volume times the template's base volume, and times the time
 * scale when the player is told to follow it. Effects that the player works out per frame need a
 * driver() step before they can be read, whereas plain volume changes apply at once.
 */
#include <gtest/gtest.h>

#include "audio/audio_source.h"
#include "core/music_manager.h"
#include "frontend_fixture.h"

namespace frontend_test {
namespace {

class MusicTest : public FrontendTest {
 protected:
  // The player is asserted before its sources are read through it. A fatal failure here keeps the
  // test body from running, so the tests use the three pointers unchecked.
  void SetUp() override {
    MusicManager::Init();
    player = MusicManager::instance();
    ASSERT_NE(player, nullptr);
    music = player->_music.get();
    sounds = player->audioSounds.get();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(sounds, nullptr);
  }
  MusicManager* player = nullptr;
  audio::AudioSource* music = nullptr;
  audio::AudioSource* sounds = nullptr;
};

TEST_F(MusicTest, OnePlayerThatSurvivesSceneChanges) {
  // A second call after the one in SetUp must not add another player.
  MusicManager::Init();
  EXPECT_EQ(engine().findComponents<MusicManager>().size(), 1u);
  engine().registerScene("Next", [](engine::Engine&) {});
  engine().loadScene("Next");
  driver().frames(1);
  EXPECT_TRUE(MusicManager::IsInited());
  EXPECT_EQ(MusicManager::instance(), player);
}

TEST_F(MusicTest, VolumeIsClampedAndScaledByTheTemplateVolume) {
  const float base = MusicManager::_baseMusicVolume;
  EXPECT_FLOAT_EQ(base, 0.6f);
  struct Case {
    float in, stored;
  };
  // Stored value and audible volume differ: 1.5 is stored as 1 and heard as 0.6, while 0.5 is
  // heard as 0.3. NaN ends up at full volume.
  for (Case c : {Case{1.5f, 1}, Case{-0.2f, 0}, Case{0.5f, 0.5f}, Case{std::numeric_limits<float>::quiet_NaN(), 1}}) {
    MusicManager::SetMusicVolume(c.in);
    EXPECT_FLOAT_EQ(MusicManager::MusicVolume(), c.stored) << c.in;
    EXPECT_NEAR(music->volume(), c.stored * base, 1e-5f) << c.in;
  }
}

TEST_F(MusicTest, TimedVolumeChangesRunInGameTime) {
  MusicManager::SetMusicVolume(1);
  // A negative duration means no tween: 0.5 * 0.6 = 0.3 is there without a frame.
  MusicManager::SetMusicVolume(0.5f, -1);
  EXPECT_NEAR(music->volume(), 0.3f, 1e-5f);
  MusicManager::SetMusicVolume(1);
  MusicManager::SetMusicVolume(0.5f, 0.25f);
  EXPECT_FLOAT_EQ(MusicManager::MusicVolume(), 0.5f);  // stored at once
  engine().time().timeScale = 0;  // paused: the tween waits
  driver().seconds(0.5);
  EXPECT_NEAR(music->volume(), 0.6f, 1e-5f);
  engine().time().timeScale = 1;
  // 0.1 s into a 0.25 s tween the volume is still above its goal; the next 0.2 s passes the end.
  driver().seconds(0.1);
  EXPECT_GT(music->volume(), 0.3f);
  driver().seconds(0.2);
  EXPECT_NEAR(music->volume(), 0.3f, 1e-5f);
}

TEST_F(MusicTest, PitchFollowsTheTimeScaleOnlyWhenAskedTo) {
  MusicManager::SetMusicVolume(1);
  engine().time().timeScale = 0.5f;
  driver().frames(1);
  EXPECT_FLOAT_EQ(music->pitch(), 1);
  MusicManager::SetTimeScaleDepended(true);
  driver().frames(1);
  EXPECT_FLOAT_EQ(music->pitch(), 0.5f);
  // Following the time scale also lowers the volume, here to 0.3, without changing the stored one.
  EXPECT_NEAR(music->volume(), 0.6f * 0.5f, 1e-5f);
  engine().time().timeScale = 0.1f;
  driver().frames(1);
  EXPECT_FLOAT_EQ(music->pitch(), 0.1f);
  MusicManager::SetTimeScaleDepended(false);
  driver().frames(1);
  EXPECT_FLOAT_EQ(music->pitch(), 1);
}

TEST_F(MusicTest, TheMenuTrackRestartsUntilStopped) {
  MusicManager::PlayMenuMusic();
  EXPECT_TRUE(MusicManager::IsMenuMusicPlaying);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->clip(), player->_menuTrack);
  music->stop();  // as if the track had ended
  driver().frames(1);
  EXPECT_TRUE(music->isPlaying());
  // Leaves the source paused and clears IsMenuMusicPlaying; a source that merely stopped, as
  // above, is started again on the next frame.
  MusicManager::StopMusic(true);
  EXPECT_FALSE(MusicManager::IsMenuMusicPlaying);
  EXPECT_TRUE(music->isPaused());
  driver().frames(2);
  EXPECT_FALSE(music->isPlaying());  // no restart after a stop
  MusicManager::PlayMenuMusic();     // starts again from the beginning, not resumed
  EXPECT_FALSE(music->isPaused());
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(MusicTest, InterfaceSoundsHonourTheSoundSwitch) {
  App::UserData().Sound().SetAndSave(false);
  // The switch is consulted on each call, so the same player goes from silent to playing once the
  // setting changes.
  player->SetSounds(0, false);
  EXPECT_FALSE(sounds->isPlaying());
  App::UserData().Sound().SetAndSave(true);
  player->SetSounds(0, false);
  EXPECT_TRUE(sounds->isPlaying());
  EXPECT_EQ(sounds->clip(), player->soundsTrack[0]);
  engine::log::Capture cap;
  player->SetSounds(99, false);  // no such sound: logged, nothing else
  EXPECT_TRUE(cap.contains("Interface sound 99"));
}

}  // namespace
}  // namespace frontend_test
