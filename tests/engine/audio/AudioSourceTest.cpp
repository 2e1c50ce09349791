// Clips by resource path and sources on the headless back end, whose time is the game clock.
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AudioTestFiles.h"
#include "engine/audio/Audio.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "tests/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

class AudioSourceTest : public hexfeast::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Audio::UseHeadlessBackend();
        savedRoot = Resources::root();
        // The test WAVs are written into one folder, which serves as the resource folder.
        fs::path file = audiotest::WriteWav("src-one-second.wav", 8000, 1, 1.0);
        Resources::SetRoot(fs::path(file).parent_path());
        source = SceneObject::New("Speaker")->AddComponent<AudioSource>();
        clip = AudioClip::Load("src-one-second");
        ASSERT_TRUE(clip);
        source->setClip(clip);
    }
    void TearDown() override {
        Resources::SetRoot(savedRoot);
        EngineTest::TearDown();
    }
    // Frames of 1/50 s: exact in binary fractions of the clip's 8000 frames per second.
    static void Seconds(float s) { Step(static_cast<int>(s * 50.f + 0.5f), 0.02f); }

    fs::path savedRoot;
    AudioSource* source = nullptr;
    AudioClipPtr clip;
};

TEST_F(AudioSourceTest, ClipsAreFoundByPathWithTheFileStemAsName) {
    EXPECT_EQ(clip->name(), "src-one-second");
    EXPECT_EQ(clip->kind(), AudioClip::Kind);
    EXPECT_NEAR(clip->length(), 1.0, 1e-6);
    EXPECT_EQ(Resources::Load<AudioClip>("src-one-second"), clip);  // same asset while held
    EXPECT_FALSE(AudioClip::Load("no-such-sound"));
    std::string broken = audiotest::WriteWav("src-broken.wav", 8000, 1, 0.1);
    fs::resize_file(broken, 12);
    EXPECT_FALSE(AudioClip::Load("src-broken"));
}

TEST_F(AudioSourceTest, TimeFollowsTheGameClockAndItsScale) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.f);  // the frame that started it has passed its step
    Seconds(0.5f);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4);
    Time::setTimeScale(0.5f);
    Seconds(0.4f);
    EXPECT_NEAR(source->time(), 0.7f, 1e-4);
    Time::setTimeScale(0.f);
    Seconds(1.f);
    EXPECT_NEAR(source->time(), 0.7f, 1e-4);
    EXPECT_TRUE(source->isPlaying());
    Time::setTimeScale(1.f);
    Seconds(0.28f);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.04f);
    EXPECT_FALSE(source->isPlaying());  // a clip that is not looping ends at its length
    EXPECT_FLOAT_EQ(source->time(), 0.f);
}

TEST_F(AudioSourceTest, LoopingWrapsAndAStartTimeIsWhereThePlayBegins) {
    source->setLoop(true);
    source->setTime(0.75f);
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    source->Play();
    Seconds(0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-4);
    // Moving a playing source jumps; stopping rewinds, so the next play starts from 0.
    source->setTime(0.1f);
    EXPECT_NEAR(source->time(), 0.1f, 1e-4);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.f);
    source->Play();
    Seconds(0.2f);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4);
    // Turning the loop off while playing lets the clip run out.
    source->setLoop(false);
    Seconds(1.f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndANewClipStopsTheOld) {
    source->setVolume(1.5f);
    EXPECT_FLOAT_EQ(source->volume(), 1.f);
    source->setVolume(-0.2f);
    EXPECT_FLOAT_EQ(source->volume(), 0.f);
    source->Play();
    source->setClip(AudioClip::Load("src-one-second"));  // the same clip: nothing changes
    EXPECT_TRUE(source->isPlaying());
    source->setClip(nullptr);
    EXPECT_FALSE(source->isPlaying());
    source->Play();  // nothing to play
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisabledInactiveAndDestroyedSourcesAreSilent) {
    source->Play();
    source->setEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->setEnabled(true);
    source->gameObject()->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->gameObject()->SetActive(true);
    source->Play();
    const VoiceId voice = source->GetInstanceID();
    EXPECT_TRUE(Audio::backend().IsPlaying(voice));
    Destroy(source->gameObject());
    Step();
    EXPECT_FALSE(Audio::backend().IsPlaying(voice));
}

TEST_F(AudioSourceTest, CopiesTakeTheSettingsButNotTheSound) {
    source->setLoop(true);
    source->setVolume(0.25f);
    source->Play();
    auto* copy = SceneObject::New("Copy")->AddComponent<AudioSource>();
    ASSERT_TRUE(copy->CopySettingsFrom(*source));
    EXPECT_EQ(copy->clip(), clip);
    EXPECT_TRUE(copy->loop());
    EXPECT_FLOAT_EQ(copy->volume(), 0.25f);
    EXPECT_FALSE(copy->isPlaying());
    copy->Play();
    copy->Stop();
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
