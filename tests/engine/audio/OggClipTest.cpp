// Ogg Vorbis clips through the same path as WAV ones: converted for the mixer, found by resource
// path, played on the headless clock; a damaged file is a logged absence.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "OggTestFiles.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClipData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "tests/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

TEST(OggClipDataTest, ConvertsToStereoFloatAtTheMixRateOrKeepsTheLength) {
    const std::string path =
        audiotest::WriteOgg("clip-mono-22k.ogg", {.rate = 22050, .channels = 1, .seconds = 0.5});
    auto heard = AudioClipData::Load(path, 44100);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->rate, 44100);
    EXPECT_EQ(heard->frames, 22050);
    ASSERT_EQ(heard->samples.size(), 22050u * 2);
    float peak = 0.f;
    for (int64_t i = 0; i < heard->frames; ++i) {
        EXPECT_FLOAT_EQ(heard->samples[i * 2], heard->samples[i * 2 + 1]);  // mono on both sides
        peak = std::max(peak, std::abs(heard->samples[i * 2]));
    }
    EXPECT_NEAR(peak, 0.5f, 0.05f);

    auto lengthOnly = AudioClipData::Load(path, 0);
    ASSERT_TRUE(lengthOnly);
    EXPECT_EQ(lengthOnly->rate, 22050);
    EXPECT_EQ(lengthOnly->frames, 11025);
    EXPECT_TRUE(lengthOnly->samples.empty());
    // The reader goes by the extension, whatever its case.
    fs::copy_file(path, audiotest::Folder() / "clip-upper.OGG", fs::copy_options::overwrite_existing);
    ASSERT_TRUE(AudioClipData::Load((audiotest::Folder() / "clip-upper.OGG").string(), 0));
}

class OggClipTest : public hexfeast::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Audio::UseHeadlessBackend();
        savedRoot = Resources::root();
        Resources::SetRoot(audiotest::Folder());
    }
    void TearDown() override {
        Resources::SetRoot(savedRoot);
        EngineTest::TearDown();
    }
    fs::path savedRoot;
};

TEST_F(OggClipTest, AClipByPathFindsTheOggFileAndPlaysToItsEndOnTheGameClock) {
    audiotest::WriteOgg("ogg-quarter.ogg", {.rate = 8000, .channels = 2, .seconds = 0.25});
    AudioClipPtr clip = AudioClip::Load("ogg-quarter");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "ogg-quarter");
    EXPECT_NEAR(clip->length(), 0.25, 1e-9);

    auto* source = SceneObject::New("Speaker")->AddComponent<AudioSource>();
    source->setClip(clip);
    source->Play();
    Step(12, 0.02f);  // 0.24 s of game time
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.24f, 1e-4);
    Step(1, 0.02f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(Audio::backend().HasEnded(source->GetInstanceID()));
}

TEST_F(OggClipTest, ADamagedOggIsALoggedAbsenceAndAWavBesideItStillServes) {
    // The end of the last page is lost, as in a download that stopped.
    std::vector<uint8_t> bytes =
        audiotest::EncodeOgg({.rate = 22050, .channels = 1, .seconds = 1.0, .packetsPerPage = 4});
    bytes.resize(bytes.size() - 30);
    audiotest::WriteBytes("ogg-cut.ogg", bytes);
    std::vector<std::string> warnings;
    Log::Sink saved = Log::SetSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning) warnings.push_back(line);
    });
    AudioClipPtr clip = AudioClip::Load("ogg-cut");
    Log::SetSink(saved);
    EXPECT_FALSE(clip);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.front().find("ogg-cut.ogg' is cut short"), std::string::npos) << warnings.front();

    // Under one path, a damaged .ogg gives way to a readable .wav.
    audiotest::WriteBytes("ogg-or-wav.ogg", bytes);
    audiotest::WriteWav("ogg-or-wav.wav", 8000, 1, 0.5);
    Log::SetSink([](LogLevel, const std::string&) {});
    clip = AudioClip::Load("ogg-or-wav");
    Log::SetSink(saved);
    ASSERT_TRUE(clip);
    EXPECT_EQ(fs::path(clip->file()).extension(), ".wav");
}

}  // namespace
