#pragma once
// A scene with the profile store (in a temporary data folder), the resource cache and the sound
// controller, over a resource folder of generated clips of known lengths.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "content/ResourceManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Resources.h"
#include "engine/storage/Config.h"
#include "frame/NotificationCenter.h"
#include "frame/SoundController.h"
#include "profile/ProfileManager.h"
#include "tests/EngineFixture.h"
#include "tests/TestCipher.h"
#include "tests/TestDataFolder.h"
#include "tests/engine/audio/AudioTestFiles.h"

namespace hexfeast::testing {

class SoundTestScene : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        NotificationCenter::defaultCenter().Clear();
        engine::Audio::UseHeadlessBackend();
        namespace fs = std::filesystem;
        dataFolder = UseTestDataFolder("sound");
        fs::create_directories(dataFolder);
        UseTestCipher();
        savedRoot = engine::Resources::root();
        // Clips at 1000 frames per second: the headless back end only needs their lengths.
        Clip("Sound/sfx/short", 0.5);
        Clip("Sound/sfx/other", 0.5);
        Clip("Sound/sfx/long", 15.0);
        Clip("Sound/bgm/first", 4.0);
        Clip("Sound/bgm/second", 3.0);
        UseResourceRoot(clipRoot);
        managers = engine::SceneObject::New("Managers");
        profile = managers->AddComponent<ProfileManager>();
        resources = managers->AddComponent<ResourceManager>();
        sound = engine::SceneObject::New("SoundController")->AddComponent<SoundController>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Resources::SetRoot(savedRoot);
        NotificationCenter::defaultCenter().Clear();
        engine::Config::Instance().Clear();
        DropTestDataFolder(dataFolder);
    }
    // Writes a clip of that length and moves it to its resource path under clipRoot.
    void Clip(const std::string& resourcePath, double seconds) {
        namespace fs = std::filesystem;
        const fs::path written = audiotest::WriteWav("sound-test-clip.wav", 1000, 1, seconds);
        if (clipRoot.empty()) clipRoot = written.parent_path() / "sound-res";
        const fs::path target = clipRoot / (resourcePath + ".wav");
        fs::create_directories(target.parent_path());
        fs::rename(written, target);
    }
    static void UseResourceRoot(const std::filesystem::path& root) { engine::Resources::SetRoot(root); }
    // Frames of 1/50 s.
    static void Seconds(float s) { Step(static_cast<int>(s * 50.f + 0.5f), 0.02f); }
    size_t SourceCount() const { return sound->gameObject()->GetComponents<engine::AudioSource>().size(); }
    engine::AudioSource* Sfx(const std::string& path) const {
        auto it = sound->sfxSources.find(path);
        return it == sound->sfxSources.end() ? nullptr : it->second.get();
    }

    std::filesystem::path dataFolder;
    std::filesystem::path savedRoot;
    std::filesystem::path clipRoot;
    engine::SceneObject* managers = nullptr;
    ProfileManager* profile = nullptr;
    ResourceManager* resources = nullptr;
    SoundController* sound = nullptr;
};

}  // namespace hexfeast::testing
