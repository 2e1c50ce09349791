/*
 * Writes small WAV files and loads them back, checking that a positive rate gives converted stereo
 * samples and that rate 0 or a missing path gives none.
 */
#include "engine/audio/AudioClipData.h"

#include <gtest/gtest.h>

#include "AudioTestFiles.h"

using engine::AudioClipData;

TEST(AudioClipDataTest, ConvertsToStereoFloatAtTheMixRate) {
    std::string path = audiotest::WriteWav("mono-22k.wav", 22050, 1, 0.2, 16384);
    auto heard = AudioClipData::LoadWav(path, 44100);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->rate, 44100);
    // 0.2 s at 22050 Hz is 4410 frames, doubled at 44100 Hz to 8820.
    EXPECT_EQ(heard->frames, 8820);
    ASSERT_EQ(heard->samples.size(), 8820u * 2);
    // Mono is copied to both sides at the file's level (16384 / 32768).
    EXPECT_NEAR(heard->samples[4000], 0.5f, 0.01f);
    EXPECT_NEAR(heard->samples[4001], 0.5f, 0.01f);

    auto lengthOnly = AudioClipData::LoadWav(path, 0);
    ASSERT_TRUE(lengthOnly);
    EXPECT_EQ(lengthOnly->rate, 22050);
    EXPECT_EQ(lengthOnly->frames, 4410);
    EXPECT_TRUE(lengthOnly->samples.empty());
    EXPECT_FALSE(AudioClipData::LoadWav("no/such.wav", 44100));
}
