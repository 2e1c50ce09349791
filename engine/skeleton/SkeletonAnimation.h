#pragma once
// A skeleton on a scene object: its data, its animation state stepped every frame on game time,
// and a placeholder picture in place of real skeletal drawing: the image of the current animation
// of track 0 (or of the skeleton), drawn at the object's world place, size and rotation. Where the
// image file is missing the renderer draws its named placeholder shape.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/geometry/Color.h"
#include "engine/render/DrawCommand.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonAnimation : public Copyable<SkeletonAnimation> {
  public:
    // Settings (copied with the component).
    std::string skeletonDataPath;  // loaded at Awake when no data was set
    std::string animationName;     // started on track 0 at Awake when not empty
    bool loop = false;
    float timeScale = 1.f;
    Color color = Color::White();
    int sortingOrder = 0;
    // Whether the setup pose is drawn while track 0 has no animation (an effect that only shows
    // while it plays turns this off).
    bool drawWithoutAnimation = true;
    // Whether a skeleton keeps the pose its last animation ended in once track 0 is empty, as a
    // real skeleton does (a dessert eaten step by step stays bitten); otherwise the setup pose.
    bool keepLastPose = false;

    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation& other);
    SkeletonAnimation& operator=(const SkeletonAnimation& other);

    // Replaces the data and starts a fresh animation state.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
    // Null until the component has data.
    AnimationState* state() { return state_.get(); }

    void Awake() override;
    void Update() override;

    // The name of the picture drawn now: the current animation's image stem, else the skeleton's.
    std::string PlaceholderName() const;
    // The world-space picture of this skeleton.
    DrawCommand PlaceholderCommand() const;
    bool IsDrawn() const;
    // Pictures of every active skeleton of the loaded scenes, by sorting order, then scene order;
    // those drawn with the interface (SkeletonWidget) are left out.
    static void AppendDrawCommands(std::vector<DrawCommand>& out);

  private:
    std::string CurrentImage() const;
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<AnimationState> state_;
    // The image of the last animation seen on track 0, for keepLastPose.
    mutable std::string lastImage_;
};

}  // namespace engine
