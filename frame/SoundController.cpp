/*
 * Plays music through one source and effects through one source per registered path, all added to
 * this component's own object. An effect goes from registerSFXSource through playSfx to
 * unregisterSFXSource; if it is still playing then, its source moves to pendingSfxSources, where
 * the CheckDeadSfx coroutine destroys it once it is silent. The isSweeping flag keeps RetireSource
 * from starting a second sweep. Music follows volume changes while it plays, whereas effects pick
 * up the stored volume at their next play.
 */
#include "frame/SoundController.h"

#include "content/ResourceManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Callback.h"
#include "engine/core/Engine.h"
#include "engine/core/Manager.h"
#include "profile/ProfileManager.h"

namespace hexfeast {

namespace {
// The profile store's own default (50 %), for runs without a store.
constexpr float DefaultVolume = 0.5f;
}  // namespace

SoundController* SoundController::Instance() {
    return engine::Manager<SoundController>::FindSurviving();
}

void SoundController::Awake() {
    engine::Audio::Install();
    if (ProfileManager* profile = ProfileManager::instance()) {
        profile->OnBgmVolumeUpdateDelegate +=
            engine::Callback<float>(this, &SoundController::OnBgmVolumeUpdate);
        profile->OnSfxVolumeUpdateDelegate +=
            engine::Callback<float>(this, &SoundController::OnSfxVolumeUpdate);
    }
}

void SoundController::Start() {
    StartCoroutine(CheckDeadSfx(), "CheckDeadSfx");
}

void SoundController::OnDestroy() {
    // The profile store may be gone before this component, hence the second null check; while it
    // exists, its delegates must not keep callbacks to a destroyed listener.
    if (ProfileManager* profile = ProfileManager::instance()) {
        profile->OnBgmVolumeUpdateDelegate -=
            engine::Callback<float>(this, &SoundController::OnBgmVolumeUpdate);
        profile->OnSfxVolumeUpdateDelegate -=
            engine::Callback<float>(this, &SoundController::OnSfxVolumeUpdate);
    }
    isSweeping = false;
    sfxSources.clear();
    pendingSfxSources.clear();
    bgmSource.reset();
    engine::Manager<SoundController>::Forget(this);
}

engine::AudioClipPtr SoundController::LoadClip(const std::string& path, bool store) {
    if (ResourceManager* resources = ResourceManager::Instance())
        return resources->getResource<engine::AudioClip>(path, store);
    return engine::AudioClip::Load(path);
}

float SoundController::BgmVolume() {
    ProfileManager* profile = ProfileManager::instance();
    return profile ? profile->getBgmVolume() : DefaultVolume;
}

float SoundController::SfxVolume() {
    ProfileManager* profile = ProfileManager::instance();
    return profile ? profile->getSfxVolume() : DefaultVolume;
}

void SoundController::playBgm(const std::string& path, float startTime) {
    // Made on first use, and again after clearBgm has destroyed the previous source.
    if (!bgmSource) bgmSource = gameObject()->AddComponent<engine::AudioSource>();
    engine::AudioSource* source = bgmSource.get();
    if (source->clip()) {
        source->Stop();
        source->setClip(nullptr);
    }
    source->setClip(LoadClip(path, false));
    source->setLoop(true);
    source->setTime(startTime);
    // Read at every start, because OnBgmVolumeUpdate reaches only an existing source and a change
    // made without one would otherwise be missed.
    source->setVolume(BgmVolume());
    source->Play();
}

void SoundController::stopBgm() {
    // The clip stays on the source, which is what lets resumeBgm start it again.
    if (bgmSource && bgmSource->clip()) bgmSource->Stop();
}

void SoundController::resumeBgm() {
    if (bgmSource && bgmSource->clip()) bgmSource->Play();
}

void SoundController::clearBgm() {
    engine::AudioSource* source = bgmSource.get();
    if (!source || !source->clip()) return;
    source->Stop();
    source->setClip(nullptr);
    engine::Destroy(source);
    bgmSource.reset();
}

void SoundController::registerBgmSource(const std::string& path) {
    if (ResourceManager* resources = ResourceManager::Instance())
        resources->getResource<engine::AudioClip>(path, true);
}

void SoundController::unregisterBgmSource(const std::string& path) {
    if (ResourceManager* resources = ResourceManager::Instance()) resources->clearResource(path);
}

std::string SoundController::getCurrentBgmName() const {
    if (!bgmSource || !bgmSource->clip()) return {};
    return bgmSource->clip()->name();
}

float SoundController::getCurrentBgmTime() const {
    return bgmSource ? bgmSource->time() : 0.f;
}

void SoundController::registerSFXSource(const std::string& path) {
    // The replaced source would otherwise stay on the object, unreachable, for the whole run.
    if (sfxSources.count(path)) unregisterSFXSource(path);
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    sfxSources[path] = source;
    source->setClip(LoadClip(path, false));
}

void SoundController::playSfx(const std::string& path) {
    auto it = sfxSources.find(path);
    // A path that is not registered, or whose source has been destroyed, is silently ignored.
    if (it == sfxSources.end() || !it->second) return;
    engine::AudioSource* source = it->second.get();
    // Each path has a single source, so playing an effect again cuts off its earlier sound instead
    // of overlapping it.
    source->Stop();
    source->setLoop(false);
    source->setVolume(SfxVolume());
    source->Play();
}

void SoundController::unregisterSFXSource(const std::string& path) {
    auto it = sfxSources.find(path);
    if (it == sfxSources.end()) return;
    engine::AudioSource* source = it->second.get();
    // Erased before the source is retired, so the path can be registered again at once while the
    // old sound plays out.
    sfxSources.erase(it);
    if (source) RetireSource(source);
}

void SoundController::RetireSource(engine::AudioSource* source) {
    if (!source->isPlaying()) {
        engine::Destroy(source);
        return;
    }
    pendingSfxSources.emplace_back(source);
    // A running sweep will pick up the new entry on a later pass.
    if (isSweeping) return;
    isSweeping = true;
    StartCoroutine(CheckDeadSfx(), "CheckDeadSfx");
}

engine::Task SoundController::CheckDeadSfx() {
    while (isSweeping) {
        // Waits before looking, so a source can outlive its sound by up to one interval. If the
        // sweep starts at 0 s and the sound ends at 12 s, the pass at 10 s keeps the source, the
        // one at 20 s destroys it, and the one at 30 s finds the list empty and ends the sweep.
        co_await engine::WaitForSeconds(SweepInterval);
        if (pendingSfxSources.empty()) {
            isSweeping = false;
            co_return;
        }
        std::erase_if(pendingSfxSources, [](const engine::Ref<engine::AudioSource>& ref) {
            engine::AudioSource* source = ref.get();
            // Only a source that still exists and is playing is kept; references to sources
            // destroyed elsewhere are dropped as well.
            if (source && source->isPlaying()) return false;
            if (source) engine::Destroy(source);
            return true;
        });
    }
}

void SoundController::OnBgmVolumeUpdate(float percent) {
    // A whole percentage arrives here, so 35 becomes 0.35; BgmVolume's result goes to the source
    // without this division.
    if (bgmSource) bgmSource->setVolume(percent / 100.f);
}

void SoundController::OnSfxVolumeUpdate(float) {}

}  // namespace hexfeast
