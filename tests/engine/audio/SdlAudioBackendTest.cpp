#include "engine/audio/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "OggTestFiles.h"

using namespace engine;

// Runs on SDL's dummy driver unless another is chosen: it consumes sound in real time without
// hardware, so the test does not depend on the machine's sound card.
TEST(SdlAudioBackendTest, PlaysAWavToItsEndOnTheDeviceClock) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    auto audio = SdlAudioBackend::Open(&error);
    ASSERT_TRUE(audio) << error;
    // Stereo 48 kHz file: converted to the device's rate on load, length kept.
    AudioClipHandle clip = audio->LoadClip(audiotest::WriteWav("quarter-second.wav", 48000, 2, 0.25));
    ASSERT_NE(clip, kNoAudioClip);
    EXPECT_NEAR(audio->ClipLength(clip), 0.25, 0.002);

    audio->Play(1, clip, false, 1.f);
    audio->Play(2, clip, true, 0.5f);
    EXPECT_TRUE(audio->IsPlaying(1));
    auto start = std::chrono::steady_clock::now();
    while (audio->IsPlaying(1) && std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(audio->IsPlaying(1));
    EXPECT_TRUE(audio->HasEnded(1));
    EXPECT_GT(elapsed, 0.15);  // not ended before the device could have played it
    EXPECT_TRUE(audio->IsPlaying(2));
    EXPECT_LT(audio->Time(2), 0.25);
    audio->Stop(2);
    EXPECT_FALSE(audio->IsPlaying(2));
}

TEST(SdlAudioBackendTest, PlaysAnOggToItsEndOnTheDeviceClock) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    auto audio = SdlAudioBackend::Open(&error);
    ASSERT_TRUE(audio) << error;
    AudioClipHandle clip =
        audio->LoadClip(audiotest::WriteOgg("sdl-tenth.ogg", {.rate = 22050, .channels = 2, .seconds = 0.1}));
    ASSERT_NE(clip, kNoAudioClip);
    EXPECT_NEAR(audio->ClipLength(clip), 0.1, 1e-9);
    audio->Play(1, clip, false, 1.f);
    EXPECT_TRUE(audio->IsPlaying(1));
    auto start = std::chrono::steady_clock::now();
    while (audio->IsPlaying(1) && std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(audio->HasEnded(1));
    EXPECT_GT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.05);
}
