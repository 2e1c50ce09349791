#pragma once
// The one audio manager of the run, kept across scene loads: one looping music track and named
// sound effects, all addressed by resource path. A screen registers the effects it needs, plays
// them by path and unregisters them when it ends; an effect still sounding when it is
// unregistered plays to its end and is destroyed by a sweep that wakes every 10 s. Volumes come
// from the profile store (whole percentages there, 0..1 on the sources).
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace hexfeast {

class SoundController : public engine::Component {
  public:
    static constexpr float SweepInterval = 10.f;

    // The stored controller; when none is stored, the first found in the loaded scenes, whose
    // object is then kept across scene loads. Null when there is none.
    static SoundController* Instance();

    void playBgm(const std::string& path, float startTime = 0.f);
    void stopBgm();
    void resumeBgm();
    void clearBgm();
    // Keeps the clip in the resource cache until unregistered.
    void registerBgmSource(const std::string& path);
    void unregisterBgmSource(const std::string& path);
    std::string getCurrentBgmName() const;
    float getCurrentBgmTime() const;

    // Registering a path again retires the source it replaces as unregistering would.
    void registerSFXSource(const std::string& path);
    void playSfx(const std::string& path);
    void unregisterSFXSource(const std::string& path);

    // Profile store volume listeners; they receive whole percentages.
    void OnBgmVolumeUpdate(float percent);
    // Effects read their volume at every play, so there is nothing to do here.
    void OnSfxVolumeUpdate(float percent);

    engine::Ref<engine::AudioSource> bgmSource;
    std::map<std::string, engine::Ref<engine::AudioSource>> sfxSources;
    std::vector<engine::Ref<engine::AudioSource>> pendingSfxSources;
    bool isSweeping = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Task CheckDeadSfx();
    // Through the resource manager when there is one; a missing file gives null.
    static engine::AudioClipPtr LoadClip(const std::string& path, bool store);
    static float BgmVolume();
    static float SfxVolume();
    void RetireSource(engine::AudioSource* source);
};

}  // namespace hexfeast
