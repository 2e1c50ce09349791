/*
 * Turns clip paths into integer handles and forwards voice calls to the mixer. Loaded clips stay
 * in the table, and Play hands the mixer a shared pointer, so clip data is owned jointly. The
 * voice calls hold a Guard around the mixer, which takes whatever lock the derived back end
 * supplies; the clip table is used outside that guard.
 */
#include "engine/audio/MixingAudioBackend.h"

namespace engine {

AudioClipHandle MixingAudioBackend::LoadClip(const std::string& path) {
    auto it = byPath_.find(path);
    if (it != byPath_.end()) return it->second;
    std::shared_ptr<const AudioClipData> clip = AudioClipData::Load(path, mixRate_);
    AudioClipHandle handle = kNoAudioClip;
    if (clip) {
        clips_.push_back(std::move(clip));
        // The handle is the new size, so the first clip gets 1 and sits at index 0.
        handle = static_cast<AudioClipHandle>(clips_.size());
    }
    // A file that failed is not read again.
    byPath_.emplace(path, handle);
    return handle;
}

double MixingAudioBackend::ClipLength(AudioClipHandle clip) const {
    if (clip <= 0 || clip > static_cast<AudioClipHandle>(clips_.size())) return 0.0;
    return clips_[clip - 1]->Length();
}

void MixingAudioBackend::Play(VoiceId voice, AudioClipHandle clip, bool loop, float volume,
                              double startTime) {
    // An unknown handle leaves this null, and the mixer is still called with it.
    std::shared_ptr<const AudioClipData> data;
    if (clip > 0 && clip <= static_cast<AudioClipHandle>(clips_.size())) data = clips_[clip - 1];
    Guard guard(*this);
    mixer_.Play(voice, std::move(data), loop, volume, startTime);
}

void MixingAudioBackend::Stop(VoiceId voice) {
    Guard guard(*this);
    mixer_.Stop(voice);
}

void MixingAudioBackend::SetVolume(VoiceId voice, float volume) {
    Guard guard(*this);
    mixer_.SetVolume(voice, volume);
}

void MixingAudioBackend::SetLoop(VoiceId voice, bool loop) {
    Guard guard(*this);
    mixer_.SetLoop(voice, loop);
}

void MixingAudioBackend::ReleaseVoice(VoiceId voice) {
    Guard guard(*this);
    mixer_.Release(voice);
}

double MixingAudioBackend::Time(VoiceId voice) const {
    Guard guard(*this);
    // The result is computed before guard's destructor unlocks.
    return mixer_.Time(voice);
}

bool MixingAudioBackend::IsPlaying(VoiceId voice) const {
    Guard guard(*this);
    return mixer_.IsPlaying(voice);
}

bool MixingAudioBackend::HasEnded(VoiceId voice) const {
    Guard guard(*this);
    return mixer_.HasEnded(voice);
}

}  // namespace engine
