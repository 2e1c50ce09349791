/*
 * Keeps one record per voice id, created by Play, with its position counted in frames of the clip.
 * Mixing and the clock both advance voices through Move, so looping and ending follow the same
 * rules in either case. Changes to an unknown id do nothing, and queries on one give 0 or false.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioMixer::Play(VoiceId voice, std::shared_ptr<const AudioClipData> clip, bool loop, float volume,
                      double startTime) {
    Voice& v = voices_[voice];
    v.clip = std::move(clip);
    v.loop = loop;
    v.volume = std::clamp(volume, 0.f, 1.f);
    v.ended = false;
    v.position = 0.0;
    // A playing voice has a clip of at least one frame; Time and Move rely on this when they use
    // the clip without checking.
    v.playing = v.clip && v.clip->frames > 0;
    // Going through Move lets a start past the end wrap or end at once: 2.5 s into a looping 2 s
    // clip starts at 0.5 s.
    if (v.playing) Move(v, std::max(startTime, 0.0) * v.clip->rate);
}

void AudioMixer::Stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.playing = false;
    // Cleared so that HasEnded reports only a clip that ran out, not one that was stopped.
    it->second.ended = false;
    it->second.position = 0.0;
}

void AudioMixer::SetVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = std::clamp(volume, 0.f, 1.f);
}

void AudioMixer::SetLoop(VoiceId voice, bool loop) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.loop = loop;
}

double AudioMixer::Time(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !it->second.playing) return 0.0;
    return it->second.position / it->second.clip->rate;
}

bool AudioMixer::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.playing;
}

bool AudioMixer::HasEnded(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.ended;
}

void AudioMixer::Move(Voice& v, double frames) {
    double length = static_cast<double>(v.clip->frames);
    v.position += frames;
    if (v.position < length) return;
    if (v.loop) {
        // The remainder copes with steps longer than the clip: position 250 in 100 frames becomes
        // 50.
        v.position = std::fmod(v.position, length);
        return;
    }
    v.playing = false;
    v.ended = true;
    v.position = 0.0;
}

void AudioMixer::Advance(double seconds) {
    if (seconds <= 0.0) return;
    for (auto& [id, v] : voices_) {
        if (v.playing) Move(v, seconds * v.clip->rate);
    }
}

void AudioMixer::Mix(float* out, int frames) {
    std::fill(out, out + frames * 2, 0.f);
    for (auto& [id, v] : voices_) {
        if (!v.playing) continue;
        const std::vector<float>& samples = v.clip->samples;
        int64_t length = v.clip->frames;
        int written = 0;
        // One buffer may cross the loop point: at frame 90 of 100 with 30 wanted, the runs are 10
        // and then 20. A voice that ends leaves the rest of its share silent.
        while (v.playing && written < frames) {
            int64_t at = static_cast<int64_t>(v.position);
            int run = static_cast<int>(std::min<int64_t>(frames - written, length - at));
            // A clip kept without samples adds no sound, yet its voice still moves on.
            if (static_cast<int64_t>(samples.size()) >= (at + run) * 2) {
                for (int i = 0; i < run * 2; ++i) out[written * 2 + i] += samples[at * 2 + i] * v.volume;
            }
            written += run;
            Move(v, run);
        }
    }
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

}  // namespace engine
