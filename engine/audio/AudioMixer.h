#pragma once
// The voices of a back end: which clip each plays, where it is, its volume and loop, and the
// sum of them all as sound. Time moves either by mixing (a device asks for samples) or by
// Advance (the headless clock). Not thread-safe: a device back end locks around it.
#include <map>
#include <memory>

#include "engine/audio/AudioClipData.h"
#include "engine/audio/IAudioBackend.h"

namespace engine {

class AudioMixer {
  public:
    void Play(VoiceId voice, std::shared_ptr<const AudioClipData> clip, bool loop, float volume,
              double startTime);
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    void SetLoop(VoiceId voice, bool loop);
    void Release(VoiceId voice) { voices_.erase(voice); }

    double Time(VoiceId voice) const;
    bool IsPlaying(VoiceId voice) const;
    bool HasEnded(VoiceId voice) const;

    // Moves every playing voice on by this many seconds of its clip.
    void Advance(double seconds);
    // Writes `frames` stereo frames (interleaved floats, clamped to -1..1) of all playing
    // voices, each at its volume, and moves them on. Clips must be at the output's rate.
    void Mix(float* out, int frames);

  private:
    struct Voice {
        std::shared_ptr<const AudioClipData> clip;
        double position = 0.0;  // frames into the clip
        float volume = 1.f;
        bool loop = false;
        bool playing = false;
        bool ended = false;
    };
    // Moves one voice on by `frames` of its clip, wrapping or ending at the clip's end.
    static void Move(Voice& v, double frames);

    std::map<VoiceId, Voice> voices_;
};

}  // namespace engine
