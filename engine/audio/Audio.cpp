#include "engine/audio/Audio.h"

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
struct State {
    std::unique_ptr<IAudioBackend> backend = std::make_unique<HeadlessAudioBackend>();
    bool sdl = false;
    bool installed = false;
};
State& S() {
    // Never destroyed: sources may release their voices during static destruction.
    static State* state = new State();
    return *state;
}
}  // namespace

void Audio::Install() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    // Input is the first stage, after the clock has moved: a voice started in frame N reads
    // N+1's delta at N+1, as every other game-time reader does.
    Engine::Get().AddStageHook(FrameStage::Input, [] { S().backend->Step(Time::deltaTime()); });
    // The back end reads (and keeps) the file now; one it cannot read is no clip at all.
    const auto loadClip = [](const std::filesystem::path& file) -> AssetPtr {
        if (S().backend->LoadClip(file.string()) == kNoAudioClip) return nullptr;
        return std::make_shared<AudioClip>(file.string());
    };
    Resources::RegisterLoader(".wav", AudioClip::Kind, loadClip);
    Resources::RegisterLoader(".ogg", AudioClip::Kind, loadClip);
}

IAudioBackend& Audio::backend() {
    Install();
    return *S().backend;
}

bool Audio::UseSdlBackend() {
    Install();
    State& s = S();
    if (s.sdl) return true;
    std::string error;
    std::unique_ptr<SdlAudioBackend> device = SdlAudioBackend::Open(&error);
    if (!device) {
        Log::Warning("Audio: ", error, "; running silent");
        return false;
    }
    s.backend = std::move(device);
    s.sdl = true;
    return true;
}

void Audio::UseHeadlessBackend() {
    Install();
    State& s = S();
    if (!s.sdl) return;
    s.backend = std::make_unique<HeadlessAudioBackend>();
    s.sdl = false;
}

bool Audio::isSdlBackend() {
    return S().sdl;
}

}  // namespace engine
