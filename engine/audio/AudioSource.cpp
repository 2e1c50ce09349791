/*
 * Holds the settings of one sound and passes them to the back end under the source's voice id.
 * Whether it plays, and where, is asked of the back end; only the position for the next start is
 * kept here.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

AudioSource::AudioSource() {
    Audio::Install();
}

AudioSource::AudioSource(const AudioSource& other)
    : Copyable(other), clip_(other.clip_), loop_(other.loop_), volume_(other.volume_) {
    Audio::Install();
}

AudioSource& AudioSource::operator=(const AudioSource& other) {
    if (this == &other) return *this;
    Copyable::operator=(other);
    // Assignment goes through the setters so this source's voice follows: a different clip stops
    // it, while loop and volume reach it directly.
    setClip(other.clip_);
    setLoop(other.loop_);
    setVolume(other.volume_);
    return *this;
}

AudioSource::~AudioSource() {
    Audio::backend().ReleaseVoice(voice());
}

void AudioSource::setClip(AudioClipPtr clip) {
    // Setting the same clip again returns early and does not interrupt the sound.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    Audio::backend().SetLoop(voice(), loop);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    Audio::backend().SetVolume(voice(), volume_);
}

float AudioSource::time() const {
    if (isPlaying()) return static_cast<float>(Audio::backend().Time(voice()));
    return static_cast<float>(startTime_);
}

void AudioSource::setTime(float seconds) {
    startTime_ = std::max(0.0, static_cast<double>(seconds));
    // A playing source jumps there; the voice is started anew at that position.
    if (isPlaying()) Play();
}

bool AudioSource::isPlaying() const {
    return Audio::backend().IsPlaying(voice());
}

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    Audio::backend().Play(voice(), clip_->handle(), loop_, volume_, startTime_);
    // The start position serves one Play only, so time() reads 0 once the clip has run out. The
    // early return above leaves a pending position in place.
    startTime_ = 0.0;
}

void AudioSource::Stop() {
    startTime_ = 0.0;
    Audio::backend().Stop(voice());
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Audio::backend().ReleaseVoice(voice());
}

}  // namespace engine
