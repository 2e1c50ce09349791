#pragma once
// A sound player on a scene object: one clip, looping or not, at a volume of 0..1, with a play
// position. It plays through the run's audio back end (Audio) as the voice named by its instance
// id. All sources are flat (no spatial placement). A disabled source, or one on an inactive
// object, does not play; disabling or destroying a source stops it.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Copyable<AudioSource> {
  public:
    AudioSource();
    // Copies take the settings (clip, loop, volume), never the playing sound.
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource& other);
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return clip_; }
    // A new clip stops the old one.
    void setClip(AudioClipPtr clip);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    float volume() const { return volume_; }
    void setVolume(float volume);
    // Seconds into the clip while playing; otherwise the position the next Play starts from
    // (0 after Stop or once a clip has played to its end).
    float time() const;
    void setTime(float seconds);
    bool isPlaying() const;

    // Plays the clip from time(); a playing source restarts there. Nothing without a clip.
    void Play();
    // Stops and rewinds to 0.
    void Stop();

    void OnDisable() override;
    void OnDestroy() override;

  private:
    VoiceId voice() const { return GetInstanceID(); }

    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1.f;
    double startTime_ = 0.0;
};

}  // namespace engine
