#pragma once
// The animation state of one skeleton: numbered tracks, each with a current entry and a queue.
//   SetAnimation replaces a track's entry (the old one ends, the new one starts, both inside the call).
//   AddAnimation queues an entry that starts `delay` seconds into the previous one; a delay of 0 or
//   less counts from the previous entry's end. On an empty track it starts at once after its delay.
//   SetEmptyAnimation lets the track run empty for `mixDuration` seconds, then clears it.
// A non-looping entry that reaches its end fires complete while it is still the current entry (a
// listener can read its name, or set the next animation); at the next update, when nothing is
// queued, end fires and the track has no current entry from then on. A looping entry fires
// complete at the end of every loop. Events fire as the track time passes them.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class AnimationState;

class TrackEntry {
  public:
    // The animation's name; "<empty>" for the empty animation.
    const std::string& animationName() const { return name_; }
    const SkeletonAnimationData* animation() const { return animation_; }
    bool isEmptyAnimation() const { return animation_ == nullptr; }
    int trackIndex() const { return track_; }
    bool loop() const { return loop_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }

    // Seconds since the entry started (after its delay), time scales applied.
    float trackTime() const { return trackTime_; }
    // Moves the entry to a time of its own; events before it do not fire.
    void setTrackTime(float seconds);
    // The time within the current loop.
    float animationTime() const;
    float timeScale = 1.f;

    // Loops completed so far (1 once a non-looping entry has reached its end).
    int loopCount() const { return loopCount_; }
    bool isComplete() const { return loopCount_ > 0; }
    bool hasEnded() const { return ended_; }

    Event<TrackEntry*> onStart, onComplete, onEnd;
    Event<TrackEntry*, const SkeletonEventData&> onEvent;

  private:
    friend class AnimationState;
    std::string name_;
    const SkeletonAnimationData* animation_ = nullptr;
    int track_ = 0;
    bool loop_ = false;
    float duration_ = 0.f;
    float delay_ = 0.f;      // when queued: start time within the previous entry
    float delayLeft_ = 0.f;  // when first on a track: seconds still to wait
    float trackTime_ = 0.f;
    float eventsFiredTo_ = -1.f;  // events up to this time have fired
    int loopCount_ = 0;
    bool started_ = false;
    bool ended_ = false;
};
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class AnimationState {
  public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Null (logged) when the skeleton has no animation of that name; the track is then unchanged.
    TrackEntryPtr SetAnimation(int track, const std::string& animationName, bool loop);
    TrackEntryPtr AddAnimation(int track, const std::string& animationName, bool loop, float delay);
    TrackEntryPtr SetEmptyAnimation(int track, float mixDuration);
    TrackEntryPtr AddEmptyAnimation(int track, float mixDuration, float delay);
    // Ends the current entry of every track and forgets what is queued.
    void ClearTracks();
    void ClearTrack(int track);

    TrackEntryPtr GetCurrent(int track) const;
    size_t trackCount() const { return tracks_.size(); }

    // Advances every track by dt seconds times the time scales.
    void Update(float dt);
    float timeScale = 1.f;

    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    // Every entry's events, after the entry's own listeners.
    Event<TrackEntry*> start, complete, end;
    Event<TrackEntry*, const SkeletonEventData&> event;

  private:
    struct Track {
        TrackEntryPtr current;
        std::deque<TrackEntryPtr> queue;
    };
    Track& TrackAt(int track);
    TrackEntryPtr MakeEntry(int track, const std::string& animationName, bool loop);
    static TrackEntryPtr MakeEmpty(int track, float mixDuration);
    TrackEntryPtr Enqueue(int track, TrackEntryPtr entry, float delay);
    // Makes the entry current, ending the one it replaces.
    void SetCurrent(int track, const TrackEntryPtr& entry);
    void UpdateTrack(int track, float dt);
    // Fires the entry's events that fall in (from, to] of its track time when the animation's loop
    // begins at `base`; false when a listener replaced the entry.
    bool FireEvents(int track, const TrackEntryPtr& entry, float base, float from, float to);
    void FireStart(TrackEntry& e);
    void FireComplete(TrackEntry& e);
    void FireEnd(TrackEntry& e);
    bool IsCurrent(int track, const TrackEntryPtr& entry) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
};

}  // namespace engine
