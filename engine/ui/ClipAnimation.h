#pragma once
// A simple keyframe animation player: named clips of tracks (local position, local scale, z
// rotation or the alpha of the object's widget or panel), each a list of keyframes interpolated
// linearly. A clip plays forward or backward at `speed`, once, looping or ping-ponging, on game time.
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/geometry/Vector.h"

namespace engine {

struct AnimationKey {
    float time = 0.f;
    Vec3 value;  // alpha and rotation use x
};

struct AnimationTrack {
    enum class Property { LocalPosition, LocalScale, RotationZ, Alpha };
    Property property = Property::LocalPosition;
    std::vector<AnimationKey> keys;  // ordered by time

    Vec3 Evaluate(float time) const;
};

struct AnimationClip {
    enum class Wrap { Once, Loop, PingPong };
    std::string name;
    float length = 1.f;
    Wrap wrap = Wrap::Once;
    std::vector<AnimationTrack> tracks;
};

class ClipAnimation : public Copyable<ClipAnimation> {
  public:
    std::vector<AnimationClip> clips;
    // Played when the component starts, when set.
    std::string playAutomatically;
    float speed = 1.f;
    // A clip played once has ended (either direction); the argument is its name.
    Event<const std::string&> onFinished;

    const AnimationClip* Find(const std::string& name) const;
    // Starts a clip from its start (forward) or its end (backward); false when there is none.
    bool Play(const std::string& name, bool forward = true);
    // Continues the current clip in the other direction from where it is.
    void Reverse();
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(const std::string& name) const { return playing_ && current_ == name; }
    const std::string& currentClip() const { return current_; }
    bool forward() const { return forward_; }
    float time() const { return time_; }
    // Shows the clip at a time without playing.
    void Sample(const std::string& name, float time);

    void Start() override;
    void Update() override;

  private:
    void Apply(const AnimationClip& clip, float time);

    std::string current_;
    float time_ = 0.f;
    bool forward_ = true;
    bool playing_ = false;
};

}  // namespace engine
