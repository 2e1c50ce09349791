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
#include "engine/storage/DataFolder.h"
#include "frame/NotificationCenter.h"
#include "frame/SoundController.h"
#include "profile/ProfileManager.h"
#include "tests/EngineFixture.h"
#include "tests/engine/audio/AudioTestFiles.h"

namespace hexfeast::testing {

class SoundTestScene : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        NotificationCenter::defaultCenter().Clear();
        engine::Audio::UseHeadlessBackend();
        namespace fs = std::filesystem;
        dataFolder = fs::temp_directory_path() / ("hexfeast-sound-" + std::to_string(::getpid()));
        fs::create_directories(dataFolder);
        engine::DataFolder::SetOverride(dataFolder);
        engine::Config::Instance().Set("cipher.key", "0123456789abcdef");
        engine::Config::Instance().Set("cipher.iv", "fedcba9876543210");
        savedRoot = engine::Resources::root();
        // Clips at 1000 frames per second: the headless back end only needs their lengths.
        const fs::path root = fs::path(HEXFEAST_BINARY_DIR) / "test-output" / "audio" / "sound-res";
        fs::create_directories(root / "Sound" / "sfx");
        fs::create_directories(root / "Sound" / "bgm");
        audiotest::WriteWav("sound-res/Sound/sfx/short.wav", 1000, 1, 0.5);
        audiotest::WriteWav("sound-res/Sound/sfx/other.wav", 1000, 1, 0.5);
        audiotest::WriteWav("sound-res/Sound/sfx/long.wav", 1000, 1, 15.0);
        audiotest::WriteWav("sound-res/Sound/bgm/first.wav", 1000, 1, 4.0);
        audiotest::WriteWav("sound-res/Sound/bgm/second.wav", 1000, 1, 3.0);
        UseResourceRoot(root);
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
        std::error_code ec;
        std::filesystem::remove_all(dataFolder, ec);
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
    engine::SceneObject* managers = nullptr;
    ProfileManager* profile = nullptr;
    ResourceManager* resources = nullptr;
    SoundController* sound = nullptr;
};

}  // namespace hexfeast::testing
