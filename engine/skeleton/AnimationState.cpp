/*
 * Plays skeleton animations on numbered tracks, each with a current entry and a queue of
 * followers. The Set methods replace the entry and drop the queue, the Add methods append to it,
 * and Update advances time, fires events and completions, and starts the next queued entry when
 * its delay is reached. Listeners run in the middle of this and may change the tracks, so state is
 * updated before each call and the code checks afterwards that its entry is still current.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
const std::string kEmptyName = "<empty>";
}

// A jump, not playback: events between the old and new time are not fired, and the loops passed
// over count as done without a complete. With a duration of 1, jumping to 2.5 sets the loop count
// to 2.
void TrackEntry::setTrackTime(float seconds) {
    trackTime_ = seconds;
    eventsFiredTo_ = seconds;
    if (loop_ && duration_ > 0.f) loopCount_ = static_cast<int>(std::floor(seconds / duration_));
}

// A looping entry wraps, so 2.5 on a duration of 1 gives 0.5; any other holds its last pose. The
// length test avoids fmod by zero.
float TrackEntry::animationTime() const {
    if (loop_ && duration_ > 0.f) return std::fmod(trackTime_, duration_);
    return std::min(trackTime_, duration_);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

// Creates the track on first use. The index must not be negative, which the callers check
// beforehand.
AnimationState::Track& AnimationState::TrackAt(int track) {
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
    return tracks_[static_cast<size_t>(track)];
}

// Compares the entry itself, not its name: setting the same animation again makes a new entry, and
// the old one is no longer current.
bool AnimationState::IsCurrent(int track, const TrackEntryPtr& entry) const {
    return static_cast<size_t>(track) < tracks_.size() &&
           tracks_[static_cast<size_t>(track)].current == entry;
}

TrackEntryPtr AnimationState::MakeEntry(int track, const std::string& animationName, bool loop) {
    if (track < 0) {
        Log::Warning("Skeleton: track ", track, " does not exist");
        return nullptr;
    }
    // A failed lookup returns null before the track is touched, so a misspelt name leaves the
    // running animation and its queue as they were.
    const SkeletonAnimationData* animation = data_ ? data_->FindAnimation(animationName) : nullptr;
    if (!animation) {
        Log::Warning("Skeleton: '", data_ ? data_->name : std::string("(no data)"), "' has no animation '",
                     animationName, "'");
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->name_ = animation->name;
    e->animation_ = animation;
    e->track_ = track;
    e->loop_ = loop;
    e->duration_ = animation->duration;
    return e;
}

TrackEntryPtr AnimationState::SetAnimation(int track, const std::string& animationName, bool loop) {
    TrackEntryPtr e = MakeEntry(track, animationName, loop);
    if (!e) return nullptr;
    // Cleared before SetCurrent, so that anything an end or start listener adds to the queue is
    // kept.
    TrackAt(track).queue.clear();
    SetCurrent(track, e);
    return e;
}

TrackEntryPtr AnimationState::AddAnimation(int track, const std::string& animationName, bool loop,
                                           float delay) {
    TrackEntryPtr e = MakeEntry(track, animationName, loop);
    if (!e) return nullptr;
    return Enqueue(track, e, delay);
}

// The empty animation: no animation data, running for the mix duration.
TrackEntryPtr AnimationState::MakeEmpty(int track, float mixDuration) {
    auto e = std::make_shared<TrackEntry>();
    e->name_ = kEmptyName;
    e->track_ = track;
    e->duration_ = std::max(0.f, mixDuration);
    return e;
}

TrackEntryPtr AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    if (track < 0) return nullptr;
    TrackEntryPtr e = MakeEmpty(track, mixDuration);
    TrackAt(track).queue.clear();
    SetCurrent(track, e);
    return e;
}

TrackEntryPtr AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    if (track < 0) return nullptr;
    TrackEntryPtr e = MakeEmpty(track, mixDuration);
    return Enqueue(track, e, delay);
}

// A positive delay is a time on the preceding entry's track; zero or less counts back from that
// entry's duration. After an entry of 2 seconds, 0 gives 2 and -0.5 gives 1.5, never below 0.
// After a looping entry, 0 means the end of its first loop.
TrackEntryPtr AnimationState::Enqueue(int track, TrackEntryPtr entry, float delay) {
    Track& t = TrackAt(track);
    const TrackEntryPtr last = t.queue.empty() ? t.current : t.queue.back();
    if (!last) {
        // With nothing to follow, the entry becomes current and fires its start at once, then
        // waits out the delay in UpdateTrack.
        entry->delayLeft_ = std::max(0.f, delay);
        SetCurrent(track, entry);
        return entry;
    }
    if (delay <= 0.f) delay = std::max(0.f, last->duration_ + delay);
    entry->delay_ = delay;
    t.queue.push_back(entry);
    return entry;
}

// The new entry is in place before the old one's end is fired, so an end listener may set yet
// another animation. In that case the check skips the start of the entry that was displaced. The
// local copy keeps the old entry alive while its listeners run.
void AnimationState::SetCurrent(int track, const TrackEntryPtr& entry) {
    Track& t = TrackAt(track);
    TrackEntryPtr old = t.current;
    t.current = entry;
    if (old) FireEnd(*old);
    if (IsCurrent(track, entry)) FireStart(*entry);
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    Track& t = tracks_[static_cast<size_t>(track)];
    t.queue.clear();
    // Taken off the track first, so an end listener finds it empty and what it sets there is not
    // wiped.
    TrackEntryPtr old = std::move(t.current);
    t.current.reset();
    if (old) FireEnd(*old);
}

void AnimationState::ClearTracks() {
    // The size is read anew at each step, so a track that a listener adds meanwhile is cleared
    // too.
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)].current;
}

void AnimationState::Update(float dt) {
    for (size_t i = 0; i < tracks_.size(); ++i) UpdateTrack(static_cast<int>(i), dt * timeScale);
}

void AnimationState::UpdateTrack(int track, float dt) {
    // A copy of the pointer, not a reference: a listener may replace the entry while this update
    // is still using it.
    const TrackEntryPtr cur = tracks_[static_cast<size_t>(track)].current;
    if (!cur) return;
    auto& queue = tracks_[static_cast<size_t>(track)].queue;
    // A finished entry leaves its track one update after its complete, unless one is queued.
    if (!cur->isEmptyAnimation() && !cur->loop_ && cur->isComplete() && queue.empty()) {
        tracks_[static_cast<size_t>(track)].current.reset();
        FireEnd(*cur);
        return;
    }
    float d = dt * cur->timeScale;
    if (cur->delayLeft_ > 0.f) {
        cur->delayLeft_ -= d;
        if (cur->delayLeft_ > 0.f) return;
        // Time beyond the delay goes to the animation: with 0.1 left and a step of 0.25, it starts
        // 0.15 in.
        d = -cur->delayLeft_;
        cur->delayLeft_ = 0.f;
    }
    const float from = cur->eventsFiredTo_;
    const float to = cur->trackTime_ + d;
    cur->trackTime_ = to;
    if (cur->isEmptyAnimation()) {
        cur->eventsFiredTo_ = to;
        // The empty animation clears its track once its mix time has run.
        if (to >= cur->duration_ && queue.empty()) {
            tracks_[static_cast<size_t>(track)].current.reset();
            FireEnd(*cur);
            return;
        }
    } else {
        const float length = cur->duration_;
        if (cur->loop_ && length > 0.f) {
            // Loop by loop: that loop's events, then its complete when its end was passed.
            const int first = std::max(0, static_cast<int>(std::floor(std::max(from, 0.f) / length)));
            // With a length of 1, from 0.8 and to 2.3, k runs from 0 to 2: loops 0 and 1 fire
            // their remaining events and a complete each, loop 2 only its events up to 0.3. A long
            // frame thus skips nothing.
            const int last = static_cast<int>(std::floor(to / length));
            for (int k = first; k <= last; ++k) {
                if (!FireEvents(track, cur, static_cast<float>(k) * length, from, to)) return;
                // The count keeps a loop from completing twice, and is raised first so that
                // listeners see the loop as done.
                if (static_cast<float>(k + 1) * length <= to && cur->loopCount_ < k + 1) {
                    cur->loopCount_ = k + 1;
                    FireComplete(*cur);
                    if (!IsCurrent(track, cur)) return;
                }
            }
        } else if (cur->loop_) {
            ++cur->loopCount_;  // a loop of no length completes at every update
            FireComplete(*cur);
            if (!IsCurrent(track, cur)) return;
        } else {
            if (!FireEvents(track, cur, 0.f, from, to)) return;
            if (!cur->isComplete() && to >= length) {
                cur->loopCount_ = 1;
                FireComplete(*cur);
                if (!IsCurrent(track, cur)) return;
            }
        }
        cur->eventsFiredTo_ = to;
    }
    // Looked up again because listeners may have added tracks or changed this queue.
    auto& q = tracks_[static_cast<size_t>(track)].queue;
    // Track time keeps growing across loops, so a delay of 5 on a 2 second loop is reached in the
    // third round.
    if (!q.empty() && cur->trackTime_ >= q.front()->delay_) {
        TrackEntryPtr next = q.front();
        q.pop_front();
        SetCurrent(track, next);
    }
}

// Returns false once a listener has taken the entry off its track, which tells UpdateTrack to
// stop. The range excludes from and includes to, so an event on the border of two updates fires
// once.
bool AnimationState::FireEvents(int track, const TrackEntryPtr& entry, float base, float from, float to) {
    const auto* anim = entry->animation_;
    if (!anim || to <= from) return true;
    // Events whose time on the track, base + t, lies in (from, to].
    for (const auto& ev : anim->events) {
        if (ev.time > entry->duration_) continue;
        const float at = base + ev.time;
        if (at <= from || at > to) continue;
        // The entry's own listeners come before the state's, as in the other Fire methods.
        entry->onEvent.Invoke(entry.get(), ev);
        event.Invoke(entry.get(), ev);
        if (!IsCurrent(track, entry)) return false;
    }
    return true;
}

void AnimationState::FireStart(TrackEntry& e) {
    e.started_ = true;
    e.onStart.Invoke(&e);
    start.Invoke(&e);
}

void AnimationState::FireComplete(TrackEntry& e) {
    e.onComplete.Invoke(&e);
    complete.Invoke(&e);
}

void AnimationState::FireEnd(TrackEntry& e) {
    // Marked before the listeners run, so an end fires at most once per entry, even if a listener
    // clears the track again.
    if (e.ended_) return;
    e.ended_ = true;
    e.onEnd.Invoke(&e);
    end.Invoke(&e);
}

}  // namespace engine
