#pragma once
// The part both back ends share: a clip table by path and an AudioMixer for the voices.
// A device back end guards the mixer with Lock/Unlock, since its device mixes on its own
// thread.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/IAudioBackend.h"

namespace engine {

class MixingAudioBackend : public IAudioBackend {
  public:
    AudioClipHandle LoadClip(const std::string& path) override;
    double ClipLength(AudioClipHandle clip) const override;

    void Play(VoiceId voice, AudioClipHandle clip, bool loop, float volume, double startTime = 0.0) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void ReleaseVoice(VoiceId voice) override;

    double Time(VoiceId voice) const override;
    bool IsPlaying(VoiceId voice) const override;
    bool HasEnded(VoiceId voice) const override;

  protected:
    // mixRate 0 keeps only clip lengths (nothing is heard).
    explicit MixingAudioBackend(int mixRate) : mixRate_(mixRate) {}
    virtual void Lock() const {}
    virtual void Unlock() const {}

    AudioMixer mixer_;

  private:
    struct Guard {
        const MixingAudioBackend& backend;
        explicit Guard(const MixingAudioBackend& b) : backend(b) { backend.Lock(); }
        ~Guard() { backend.Unlock(); }
    };

    int mixRate_;
    std::map<std::string, AudioClipHandle> byPath_;
    std::vector<std::shared_ptr<const AudioClipData>> clips_;  // handle - 1
};

}  // namespace engine
