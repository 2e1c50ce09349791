// The SDL2 back end behind sources, on SDL's dummy driver (it consumes sound in real time
// without hardware).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "AudioTestFiles.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "tests/EngineFixture.h"

namespace {

using namespace engine;

class AudioSdlSmokeTest : public hexfeast::testing::EngineTest {
  protected:
    void TearDown() override {
        Audio::UseHeadlessBackend();
        EngineTest::TearDown();
    }
};

TEST_F(AudioSdlSmokeTest, ASourcePlaysAClipByPathOnTheDeviceClock) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A clip loaded before the switch stays usable: the new back end reads the file itself.
    std::filesystem::path file = audiotest::WriteWav("sdl-fifth.wav", 22050, 1, 0.2);
    const std::filesystem::path savedRoot = Resources::root();
    Resources::SetRoot(file.parent_path());
    AudioClipPtr clip = AudioClip::Load("sdl-fifth");
    Resources::SetRoot(savedRoot);
    ASSERT_TRUE(clip);

    ASSERT_TRUE(Audio::UseSdlBackend());
    EXPECT_TRUE(Audio::isSdlBackend());
    auto* source = SceneObject::New("Speaker")->AddComponent<AudioSource>();
    source->setClip(clip);
    EXPECT_NEAR(clip->length(), 0.2, 0.002);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Frames do not move the device's voices: only the device's own clock does.
    Step(30, 1.f);
    const auto start = std::chrono::steady_clock::now();
    while (source->isPlaying() && std::chrono::steady_clock::now() - start < std::chrono::seconds(3))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_GT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.1);

    Audio::UseHeadlessBackend();
    EXPECT_FALSE(Audio::isSdlBackend());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
