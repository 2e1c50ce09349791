/*
 * Moves a playhead through a named clip and writes the interpolated track values to the object.
 * Play sets the playhead and shows the first pose at once; Update then advances it, applies the
 * wrap mode and shows the new pose. Play, Sample and Update all reach the object through Apply.
 * The current clip is remembered by name and looked up again on each update, so no pointer into
 * `clips` is kept between frames.
 */
#include "engine/ui/ClipAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIRect.h"

namespace engine {

Vec3 AnimationTrack::Evaluate(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const AnimationKey& a = keys[i - 1];
        const AnimationKey& b = keys[i];
        // The first key at or after the time closes the segment: with keys at 0 and 2, time 0.5
        // blends a quarter of the way. Two inner keys at the same time make a jump, with the
        // earlier one shown at that exact time and the later one just after.
        if (time <= b.time) {
            const float span = b.time - a.time;
            return span > 0.f ? Vec3::Lerp(a.value, b.value, (time - a.time) / span) : b.value;
        }
    }
    return keys.back().value;
}

// The first clip wins when names repeat. The pointer is valid only until `clips` is changed.
const AnimationClip* ClipAnimation::Find(const std::string& name) const {
    for (const auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

bool ClipAnimation::Play(const std::string& name, bool forward) {
    const AnimationClip* clip = Find(name);
    // An unknown name changes nothing, so a clip that is already playing goes on.
    if (!clip) return false;
    current_ = name;
    forward_ = forward;
    time_ = forward ? 0.f : clip->length;
    playing_ = true;
    Apply(*clip, time_);
    return true;
}

void ClipAnimation::Reverse() {
    if (current_.empty()) return;
    forward_ = !forward_;
    playing_ = true;
}

void ClipAnimation::Stop() {
    playing_ = false;
}

// The playback state is untouched, so a clip that is playing overwrites this pose at its next
// update.
void ClipAnimation::Sample(const std::string& name, float time) {
    if (const AnimationClip* clip = Find(name)) Apply(*clip, time);
}

void ClipAnimation::Start() {
    if (!playAutomatically.empty()) Play(playAutomatically);
}

void ClipAnimation::Update() {
    if (!playing_) return;
    const AnimationClip* clip = Find(current_);
    if (!clip) {
        playing_ = false;
        return;
    }
    // The floor keeps a clip of zero length from turning the time into NaN in fmod.
    const float length = std::max(clip->length, 1e-4f);
    time_ += (forward_ ? 1.f : -1.f) * speed * Time::deltaTime();
    bool ended = false;
    switch (clip->wrap) {
        case AnimationClip::Wrap::Once:
            if (time_ >= length || time_ <= 0.f) {
                time_ = std::clamp(time_, 0.f, length);
                ended = true;
            }
            break;
        case AnimationClip::Wrap::Loop:
            // fmod keeps the sign of the time, so backward play needs the correction: with length
            // 2, a time of 2.3 becomes 0.3, and -0.3 becomes 1.7.
            time_ = std::fmod(time_, length);
            if (time_ < 0.f) time_ += length;
            break;
        case AnimationClip::Wrap::PingPong:
            while (time_ > length || time_ < 0.f) {
                if (time_ > length) time_ = 2.f * length - time_;
                if (time_ < 0.f) time_ = -time_;
                forward_ = !forward_;
            }
            break;
    }
    Apply(*clip, time_);
    if (ended) {
        playing_ = false;
        // A handler may call Play, which reassigns current_, so the event gets a reference to a
        // copy. Clearing playing_ beforehand lets a clip started by the handler keep running.
        const std::string name = current_;
        onFinished.Invoke(name);
    }
}

void ClipAnimation::Apply(const AnimationClip& clip, float time) {
    Transform& t = gameObject()->transform();
    for (const AnimationTrack& track : clip.tracks) {
        const Vec3 v = track.Evaluate(time);
        switch (track.property) {
            case AnimationTrack::Property::LocalPosition:
                t.setLocalPosition(v);
                break;
            case AnimationTrack::Property::LocalScale:
                t.setLocalScale(v);
                break;
            case AnimationTrack::Property::RotationZ:
                t.setLocalRotationZ(v.x);
                break;
            case AnimationTrack::Property::Alpha:
                if (auto* r = GetComponent<UIRect>()) r->setAlpha(v.x);
                break;
        }
    }
}

}  // namespace engine
