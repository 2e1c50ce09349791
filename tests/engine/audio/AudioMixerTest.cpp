#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// `frames` stereo frames at 10 frames per second, every sample `level`.
std::shared_ptr<AudioClipData> Clip(int frames, float level) {
    auto clip = std::make_shared<AudioClipData>();
    clip->rate = 10;
    clip->frames = frames;
    clip->samples.assign(frames * 2, level);
    return clip;
}

}  // namespace

TEST(AudioMixerTest, VoicesAddUpAtTheirVolumesAndClamp) {
    AudioMixer mixer;
    mixer.Play(1, Clip(100, 0.5f), false, 0.4f, 0.0);
    mixer.Play(2, Clip(100, 0.25f), false, 1.f, 0.0);
    std::vector<float> out(8);
    mixer.Mix(out.data(), 4);
    for (float s : out) EXPECT_FLOAT_EQ(s, 0.45f);
    mixer.SetVolume(1, 1.f);
    mixer.Play(3, Clip(100, 0.5f), false, 2.f, 0.0);  // volume clamps to 1
    mixer.Mix(out.data(), 4);
    for (float s : out) EXPECT_FLOAT_EQ(s, 1.f);
    EXPECT_NEAR(mixer.Time(1), 0.8, 1e-9);
}

TEST(AudioMixerTest, EndsMidBufferOrWrapsWhenLooping) {
    AudioMixer mixer;
    mixer.Play(1, Clip(10, 0.5f), false, 1.f, 0.0);
    mixer.Play(2, Clip(10, 0.25f), true, 1.f, 0.0);
    std::vector<float> out(30);
    mixer.Mix(out.data(), 15);
    EXPECT_FLOAT_EQ(out[2 * 9], 0.75f);   // both voices on the last frame of the clip
    EXPECT_FLOAT_EQ(out[2 * 10], 0.25f);  // the one-shot has ended, the loop goes on
    EXPECT_FLOAT_EQ(out[2 * 14 + 1], 0.25f);
    EXPECT_FALSE(mixer.IsPlaying(1));
    EXPECT_TRUE(mixer.HasEnded(1));
    EXPECT_EQ(mixer.Time(1), 0.0);
    EXPECT_TRUE(mixer.IsPlaying(2));
    EXPECT_FALSE(mixer.HasEnded(2));
    EXPECT_NEAR(mixer.Time(2), 0.5, 1e-9);
}

TEST(AudioMixerTest, StartTimeStopAndMissingClips) {
    AudioMixer mixer;
    mixer.Play(1, Clip(10, 0.5f), false, 1.f, 0.7);
    EXPECT_NEAR(mixer.Time(1), 0.7, 1e-9);
    mixer.Advance(0.25);
    EXPECT_NEAR(mixer.Time(1), 0.95, 1e-9);
    mixer.Stop(1);
    EXPECT_FALSE(mixer.IsPlaying(1));
    EXPECT_FALSE(mixer.HasEnded(1));  // stopped, not played out
    // Starting past the end of a one-shot ends it at once; a loop wraps.
    mixer.Play(2, Clip(10, 0.5f), false, 1.f, 3.0);
    EXPECT_TRUE(mixer.HasEnded(2));
    mixer.Play(3, Clip(10, 0.5f), true, 1.f, 2.5);
    EXPECT_NEAR(mixer.Time(3), 0.5, 1e-9);
    mixer.Play(4, nullptr, true, 1.f, 0.0);
    EXPECT_FALSE(mixer.IsPlaying(4));
    std::vector<float> out(4, 9.f);
    mixer.Release(3);
    mixer.Mix(out.data(), 2);
    for (float s : out) EXPECT_EQ(s, 0.f);
}
