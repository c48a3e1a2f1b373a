/*
 * Checks which sounds, pitches and vibrations the sound manager produces, as recorded by the
 * scripted audio and device. A test sets the user's settings, asks for sounds and compares the
 * clip names in the order they were played. Shots get the most attention, because their spacing
 * decides both whether they are heard and how high they sound.
 */
#include "foundation/sfx_manager.h"

#include "content/sound.h"
#include "foundation/foundation_fixture.h"
#include "foundation/shot_mood.h"
#include "foundation/user_data.h"

namespace tindrel {
namespace {

using Configs::SOUND_INDEX;
using testing::ElementsAre;

class SoundTest : public FoundationFixture {
protected:
    // The manager below is built before this body runs, so each test begins a second after it was
    // made.
    SoundTest() { RunFor(1); }

    /// Returns the pitch of the last shot.
    float Fire(int shots, double interval) {
        // The wait comes before the shot, so an interval of 0 puts all the shots into one frame.
        // The pitch returned is that of the last sound played, which may be an earlier shot if the
        // last one was dropped, and at least one sound must exist.
        for (int i = 0; i < shots; ++i) {
            RunFor(interval);
            sfx.PlayShooterSound(0.2f);
        }
        return audio.sounds.back().settings.pitch;
    }

    SFXManager& sfx = Instantiate(BuildSound);
};

TEST_F(SoundTest, EveryIndexHasAClipAndOneBeyondThemIsSilent) {
    // Relies on BREAK_CREATE being the last index. The loop also tries one index below the first
    // and one above the last, which add no sound, so the position in the list equals the index.
    const int count = static_cast<int>(SOUND_INDEX::BREAK_CREATE) + 1;
    for (int index = -1; index <= count; ++index) sfx.PlaySound(static_cast<SOUND_INDEX>(index));
    ASSERT_EQ(std::ssize(audio.sounds), count);
    EXPECT_EQ(audio.sounds[static_cast<int>(SOUND_INDEX::WIN_GAME)].clip, "win_game");
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(SoundTest, WithSoundOffNothingPlaysAndShotsDoNotVibrate) {
    UserData::SetIsSound(false);
    sfx.PlaySound(SOUND_INDEX::UI_BUTTON);
    sfx.PlaySoundOnce(SOUND_INDEX::ZIP_OPEN);
    sfx.PlayDelayedSound(SOUND_INDEX::WIN_GAME, 0.1f);
    sfx.PlayShooterSound(0.2f);
    // Gives the delayed sound ample time to come, had it been scheduled.
    RunFor(1);
    EXPECT_THAT(audio.Names(), ElementsAre());
    EXPECT_THAT(scripted.device.vibrations, ElementsAre());
}

TEST_F(SoundTest, ASoundPlayedOnceComesAgainOnlyInTheNextFrame) {
    sfx.PlaySoundOnce(SOUND_INDEX::ZIP_OPEN);
    // The repeat within the frame is dropped, but another index isn't held back by it.
    sfx.PlaySoundOnce(SOUND_INDEX::ZIP_OPEN);
    sfx.PlaySoundOnce(SOUND_INDEX::ZIP_CLOSE);
    RunFrames();
    sfx.PlaySoundOnce(SOUND_INDEX::ZIP_OPEN);
    EXPECT_THAT(audio.Names(), ElementsAre("zip_open", "zip_close", "zip_open"));
}

TEST_F(SoundTest, ShotsCloseTogetherAreThinnedOut) {
    // Of three shots in one frame one is heard. A shot four frames later is still too close, and
    // one five frames later is played. Dropped shots don't vibrate, hence two vibrations.
    Fire(3, 0);
    Fire(1, 4.0 / 60);
    EXPECT_EQ(audio.Count("shoot"), 1);
    Fire(1, 1.0 / 60);
    EXPECT_EQ(audio.Count("shoot"), 2);
    EXPECT_THAT(scripted.device.vibrations, ElementsAre(15, 15));
}

TEST_F(SoundTest, RapidFireRisesInPitchAndAPauseBringsItBack) {
    // Shots 0.25 seconds apart keep the normal pitch. At 0.1 seconds it creeps up with each shot
    // to about 1.9, and two seconds of rest bring it back to 1.
    EXPECT_FLOAT_EQ(Fire(10, 0.25), 1);
    EXPECT_NEAR(Fire(1, 0.1), 1 + 0.04 * 8 / 60, 1e-4);
    EXPECT_NEAR(Fire(100, 0.1), 1.9, 1e-3);
    EXPECT_NEAR(Fire(1, 2), 1, 1e-3);
}

TEST_F(SoundTest, TheGameChoosesTheHighShot) {
    struct EndGame final : Referable, ShotMood {
        bool IsHighShootSound() const override { return true; }
    } endGame;
    ShotMood::Connect(endGame);
    Fire(1, 0);
    EXPECT_THAT(audio.Names(), ElementsAre("high_shoot"));
}

TEST_F(SoundTest, CheckingTheSettingsDuringAShotDoesNotSilenceLaterOnes) {
    // Checking the settings after each shot must leave the shooting sound usable, so all four are
    // heard.
    for (int i = 0; i < 4; ++i) {
        Fire(1, 1);
        sfx.CheckMusic();
    }
    EXPECT_EQ(audio.Count("shoot"), 4);
}

TEST_F(SoundTest, MusicWaitsToBeAskedForAndFollowsItsSetting) {
    UserData::SetIsMusic(false);
    // Asking while music is off is not remembered: after the setting is turned on it has to be
    // asked for again, and one voice results.
    sfx.PlayMusic();
    EXPECT_THAT(audio.Names(), ElementsAre());

    UserData::SetIsMusic(true);
    sfx.PlayMusic();
    ASSERT_THAT(audio.Names(), ElementsAre("music"));
    // A reference into the recorded sound, so the checks below see the volume and pause state as
    // they change.
    const VoiceSettings& music = audio.sounds[0].settings;
    EXPECT_EQ(music, (VoiceSettings{.volume = 1, .loop = true}));

    sfx.PlayMusic(false);
    RunFor(0.6);
    EXPECT_FLOAT_EQ(music.volume, 0.25f);
    sfx.PauseAudio(true);
    EXPECT_TRUE(music.paused);
}

TEST_F(SoundTest, VibrationFollowsItsSettingAndSurvivesADeviceWithoutIt) {
    // 7 is no known type and vibrates like 2, the longest. The request made while vibration is off
    // adds nothing.
    for (const int type : {0, 1, 2, 7}) sfx.Vibrate(static_cast<VibrationType>(type));
    UserData::SetIsVibrate(false);
    sfx.Vibrate(VibrationType::Medium);
    EXPECT_THAT(scripted.device.vibrations, ElementsAre(15, 30, 80, 80));
    EXPECT_THAT(log, ElementsAre());

    UserData::SetIsVibrate(true);
    // Without a vibrator the request ends in a log line instead of a failure.
    scripted.device.hasVibrator = false;
    sfx.Vibrate(VibrationType::Light);
    EXPECT_THAT(log, ElementsAre("Devices not supported vibration"));
}

}  // namespace
}  // namespace tindrel
