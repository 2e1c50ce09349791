/*
 * Drives the headless back end by hand: clips load to handles, voices play them under ids the
 * caller picks, and positions move by the seconds given to Step. The tests cover playing out,
 * looping and replaying, then clips and voices that do not exist.
 */
#include "engine/audio/HeadlessAudioBackend.h"

#include <gtest/gtest.h>

#include "AudioTestFiles.h"

using namespace engine;

TEST(HeadlessAudioBackendTest, TimeRunsOnTheSteppedClock) {
    HeadlessAudioBackend audio;
    AudioClipHandle clip = audio.LoadClip(audiotest::WriteWav("half-second.wav", 22050, 1, 0.5));
    ASSERT_NE(clip, kNoAudioClip);
    EXPECT_NEAR(audio.ClipLength(clip), 0.5, 1e-6);
    EXPECT_EQ(audio.LoadClip(audiotest::WriteWav("half-second.wav", 22050, 1, 0.5)), clip);

    audio.Play(7, clip, false, 0.5f);
    audio.Play(8, clip, true, 0.5f);
    EXPECT_TRUE(audio.IsPlaying(7));
    audio.Step(0.3);
    EXPECT_NEAR(audio.Time(7), 0.3, 1e-6);
    EXPECT_TRUE(audio.IsPlaying(7));
    // 0.6 s in all: the one-shot passes its 0.5 s end, while the loop wraps to 0.1.
    audio.Step(0.3);
    EXPECT_FALSE(audio.IsPlaying(7));
    EXPECT_TRUE(audio.HasEnded(7));
    EXPECT_TRUE(audio.IsPlaying(8));
    EXPECT_NEAR(audio.Time(8), 0.1, 1e-6);

    audio.Play(7, clip, false, 1.f, 0.25);  // replaying clears the end
    EXPECT_FALSE(audio.HasEnded(7));
    EXPECT_NEAR(audio.Time(7), 0.25, 1e-6);
    // Voice 8 goes from 0.1 to 0.55 and, no longer looping, ends instead of wrapping.
    audio.SetLoop(8, false);
    audio.Step(0.45);
    EXPECT_TRUE(audio.HasEnded(8));
    EXPECT_TRUE(audio.HasEnded(7));
}

TEST(HeadlessAudioBackendTest, MissingFilesAreSilentNotFatal) {
    HeadlessAudioBackend audio;
    AudioClipHandle missing = audio.LoadClip("no/such/sound.wav");
    EXPECT_EQ(missing, kNoAudioClip);
    EXPECT_EQ(audio.ClipLength(missing), 0.0);
    audio.Play(1, missing, true, 1.f);
    EXPECT_FALSE(audio.IsPlaying(1));
    std::string notWav = audiotest::WriteWav("broken.wav", 22050, 1, 0.1);
    // Ten bytes end inside the WAVE tag, so not even the RIFF header is whole.
    std::filesystem::resize_file(notWav, 10);
    EXPECT_EQ(audio.LoadClip(notWav), kNoAudioClip);
    // Unknown voices read as silent.
    EXPECT_FALSE(audio.IsPlaying(99));
    EXPECT_EQ(audio.Time(99), 0.0);
    audio.Stop(99);
    audio.ReleaseVoice(99);
}
