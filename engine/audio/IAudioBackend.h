#pragma once
// What audio sources play through. Clips are loaded once per file and named by a handle;
// a voice is one playing sound, named by any id the caller picks (an audio source's instance
// id, say) and created on its first Play. Failures are data: a clip that cannot be loaded
// has handle 0, and playing it leaves the voice silent and not playing.
#include <cstdint>
#include <string>

namespace engine {

using AudioClipHandle = int32_t;
using VoiceId = int64_t;
constexpr AudioClipHandle kNoAudioClip = 0;

class IAudioBackend {
  public:
    virtual ~IAudioBackend() = default;

    virtual AudioClipHandle LoadClip(const std::string& path) = 0;
    // Seconds; 0 for an unknown handle.
    virtual double ClipLength(AudioClipHandle clip) const = 0;

    // Starts the clip on the voice from startTime seconds (replacing what the voice played).
    // Volume is 0..1. A looping voice wraps to the start; any other ends at the clip's end.
    virtual void Play(VoiceId voice, AudioClipHandle clip, bool loop, float volume,
                      double startTime = 0.0) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    // Forgets the voice (its owner is gone); it stops at once.
    virtual void ReleaseVoice(VoiceId voice) = 0;

    // Seconds into the clip; 0 once stopped or ended.
    virtual double Time(VoiceId voice) const = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // True when the voice played its clip to the end (not stopped, not looping).
    virtual bool HasEnded(VoiceId voice) const = 0;

    // Called once per frame with the frame's time. The headless back end moves its voices on
    // by dt; a device back end runs on the device's clock and ignores it.
    virtual void Step(double dt) = 0;
};

}  // namespace engine
