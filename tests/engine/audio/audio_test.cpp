/*
 * Checks sound on two levels. Most tests play through the fixture's recording device and inspect
 * the sounds and settings that reached it. The last two open the real library in a child process
 * and report through its exit code, where 0 means success.
 */
#include <cstdlib>

#include "engine/audio/ogg_stream.h"
#include "engine/core/temporary_folder.h"
#include "support/engine_fixture.h"

namespace tindrel {
namespace {

using AudioTest = EngineFixture;

TEST_F(AudioTest, ALengthIsThatOfTheDecodedSound) {
    const auto stream = OggStream::Open("win_game");
    std::array<std::int16_t, 1024> samples{};
    std::size_t count = 0;
    while (const std::size_t read = stream->Read(samples).size()) count += read;
    // The count covers all channels together, so 88,200 samples in stereo at 44,100 a second are
    // one second.
    const double seconds = static_cast<double>(count) / stream->Channels() / stream->SampleRate();
    EXPECT_NEAR(AudioClip("win_game").Length(), seconds, 1e-3);
}

TEST_F(AudioTest, MissingAndBrokenClipsAreLoggedOnceAndPlayNothing) {
    const TemporaryFolder folder;
    folder.Write("sounds/broken.ogg", "OggS, but no more");
    assetFolders = {folder.Path()};
    // The folders are set before the restart, so that the game starts with the broken clip in
    // reach.
    Restart();

    auto& source = NewNode().Add<AudioSource>();
    for (const char* name : {"broken", "absent", "broken", "absent"}) source.PlayOneShot(name);
    EXPECT_EQ(Logged("broken.ogg"), 1);
    EXPECT_EQ(Logged("absent.ogg"), 1);
    EXPECT_TRUE(audio.sounds.empty());
}

// Time is scaled to zero throughout, yet the sound must run on. The two volumes multiply to 0.25.
// At pitch 2 the clip lasts half its length: a quarter passes before the pause, the wait during it
// costs nothing, 0.2 more makes 0.45 and still plays, and another 0.1 passes the end.
TEST_F(AudioTest, AOneShotFollowsItsSourcesVolumePitchAndPause) {
    const float length = AudioClip("win_game").Length();
    auto& source = NewNode().Add<AudioSource>();
    Time::SetScale(0);
    source.PlayOneShot("win_game", 0.5f);
    source.SetVolume(0.5f);
    source.SetPitch(2);
    RunFor(length * 0.25);
    source.Pause();
    EXPECT_EQ(audio.sounds.at(0).settings, (VoiceSettings{.volume = 0.25f, .pitch = 2, .paused = true}));
    EXPECT_FALSE(source.IsPlaying());

    RunFor(length);
    source.UnPause();
    RunFor(length * 0.2);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(length * 0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, PlayingAgainReplacesTheLoopAndTheSourceTakesItsSoundsAlong) {
    auto& source = NewNode().Add<AudioSource>("shoot", true);
    source.Play();
    RunFor(2);
    EXPECT_TRUE(source.IsPlaying());
    source.PlayOneShot("win_game");
    source.Play();

    const auto stopped = [](bool is) { return testing::Field(&RecordingAudioDevice::Sound::stopped, is); };
    // In order of starting: the first loop, stopped by the second Play, then the one-shot, which
    // that Play leaves alone, and the new loop.
    EXPECT_THAT(audio.sounds, testing::ElementsAre(stopped(true), stopped(false), stopped(false)));
    source.Self().DestroyNow();
    EXPECT_THAT(audio.sounds, testing::Each(stopped(true)));
}

/// The library picks its back end once a process, so each of these runs in a process of its own.
TEST_F(AudioTest, WithoutASoundDeviceThereIsOneLogLine) {
    const auto open = [this] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        // Leaves at once, without running the destructors and exit handlers that the child has
        // from its parent.
        std::_Exit(!OpenAudioDevice() && log.size() == 1 ? 0 : 1);
    };
    EXPECT_EXIT(open(), testing::ExitedWithCode(0), "");
}

TEST_F(AudioTest, TheRealDeviceStreamsKeepsAndReleasesVoices) {
    const auto play = [this] {
        setenv("ALSOFT_DRIVERS", "null", 1);
        // Makes the library raise a signal at any error of its own, so a wrong call ends the child
        // without exit code 0.
        setenv("ALSOFT_TRAP_ERROR", "1", 1);
        auto device = OpenAudioDevice();
        device->Start(1, "music", {.loop = true});
        device->Start(2, "shoot", {});
        device->Start(3, "shoot", {.pitch = 2});
        for (const bool paused : {false, true, false}) {
            // Voice 99 was never started, and adjusting it must do no harm.
            for (const VoiceId voice : {1, 2, 99}) device->Adjust(voice, {.volume = 0.5f, .paused = paused});
            device->Update();
        }
        device->Stop(2);
        // Voices 1 and 3 have not been stopped, so the device has to release them as it goes.
        device.reset();
        // The number of log lines is the exit code, so a single complaint fails the test.
        std::_Exit(static_cast<int>(log.size()));
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tindrel
