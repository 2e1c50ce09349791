/*
 * Drives one animation state per component and turns track 0 into a single sprite command. Awake
 * builds the state, Update steps it, and AppendDrawCommands gathers the pictures of the skeletons
 * that IsDrawn admits. The picture, its name and its kind all come from CurrentImage, which also
 * records the last image seen, so reading the picture affects what keepLastPose shows later.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonWidget.h"

namespace engine {

// The copy shares the skeleton data but takes neither the tracks nor the last image; its state
// stays null until Awake or SetSkeletonData builds one.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Copyable<SkeletonAnimation>(other),
      skeletonDataPath(other.skeletonDataPath),
      animationName(other.animationName),
      loop(other.loop),
      timeScale(other.timeScale),
      color(other.color),
      sortingOrder(other.sortingOrder),
      drawWithoutAnimation(other.drawWithoutAnimation),
      keepLastPose(other.keepLastPose),
      data_(other.data_) {}

SkeletonAnimation& SkeletonAnimation::operator=(const SkeletonAnimation& other) {
    if (this == &other) return *this;
    Component::operator=(other);
    skeletonDataPath = other.skeletonDataPath;
    animationName = other.animationName;
    loop = other.loop;
    timeScale = other.timeScale;
    color = other.color;
    sortingOrder = other.sortingOrder;
    drawWithoutAnimation = other.drawWithoutAnimation;
    keepLastPose = other.keepLastPose;
    // With the same data the running state and its tracks survive the assignment; different data
    // replaces them.
    if (data_ != other.data_) SetSkeletonData(other.data_);
    return *this;
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    state_ = data_ ? std::make_unique<AnimationState>(data_) : nullptr;
    // Otherwise keepLastPose could show an image of the old skeleton on the new one.
    lastImage_.clear();
}

void SkeletonAnimation::Awake() {
    if (!data_ && !skeletonDataPath.empty()) SetSkeletonData(SkeletonData::Load(skeletonDataPath));
    if (data_ && !state_) state_ = std::make_unique<AnimationState>(data_);
    // An entry put on track 0 before Awake wins over animationName.
    if (state_ && !animationName.empty() && !state_->GetCurrent(0))
        state_->SetAnimation(0, animationName, loop);
}

void SkeletonAnimation::Update() {
    if (!state_) return;
    CurrentImage();  // notes the image of an animation that may end in this step
    state_->Update(Time::deltaTime() * timeScale);
}

std::string SkeletonAnimation::CurrentImage() const {
    const std::string setup = data_ ? data_->image : std::string();
    if (state_)
        if (auto cur = state_->GetCurrent(0); cur && cur->animation()) {
            // An empty animation has no animation data and does not get here, so the image
            // recorded before it stays.
            lastImage_ = cur->animation()->image.empty() ? setup : cur->animation()->image;
            return lastImage_;
        }
    if (keepLastPose && !lastImage_.empty()) return lastImage_;
    return setup;
}

std::string SkeletonAnimation::PlaceholderName() const {
    const std::string image = CurrentImage();
    if (!image.empty()) return std::filesystem::path(image).stem().string();
    return data_ ? data_->name : gameObject() ? gameObject()->name() : std::string();
}

DrawCommand SkeletonAnimation::PlaceholderCommand() const {
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    const Vec2 base = data_ ? data_->size : Vec2{1.f, 1.f};
    const std::string image = CurrentImage();
    // An empty image stays empty, because joining it to the root would give the path of the folder
    // itself.
    DrawCommand c = DrawCommand::Sprite(image.empty() ? std::string() : (Resources::root() / image).string(),
                                        t.position().xy(), {base.x * scale.x, base.y * scale.y});
    c.space = DrawSpace::World;
    c.rotation = t.rotationZ();
    c.color = color;
    c.text = PlaceholderName();
    if (image.empty()) c.kind = DrawKind::Placeholder;
    return c;
}

bool SkeletonAnimation::IsDrawn() const {
    if (!isActiveAndEnabled()) return false;
    // Any current entry counts here, even an empty animation.
    return drawWithoutAnimation || (state_ && state_->GetCurrent(0));
}

void SkeletonAnimation::AppendDrawCommands(std::vector<DrawCommand>& out) {
    std::vector<SkeletonAnimation*> all = FindObjectsOfType<SkeletonAnimation>();
    // Those drawn with the interface are not drawn again through the camera.
    std::erase_if(all,
                  [](SkeletonAnimation* s) { return !s->IsDrawn() || s->GetComponent<SkeletonWidget>(); });
    // Stable, so skeletons of equal order keep the order in which they were found.
    std::stable_sort(all.begin(), all.end(), [](const SkeletonAnimation* a, const SkeletonAnimation* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (const SkeletonAnimation* s : all) out.push_back(s->PlaceholderCommand());
}

}  // namespace engine
