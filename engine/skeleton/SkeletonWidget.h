#pragma once
// Draws the skeleton on its object with the interface, at this widget's depth in its panel,
// instead of through a world camera: for skeletons that are part of a screen (a dessert on a
// plate, a mascot on a card). The picture is the skeleton's placeholder at the object's world
// place and size, tinted by the skeleton's colour and faded with the panel.
#include "engine/ui/UIWidget.h"

namespace engine {

class SkeletonAnimation;

class SkeletonWidget : public Copyable<SkeletonWidget, UIWidget> {
  public:
    // Adds one to the skeleton's object unless it has one; the widget's depth is the skeleton's
    // sorting order.
    static SkeletonWidget* Attach(SkeletonAnimation* skeleton);

    void Fill(const UIDrawContext& context, std::vector<DrawCommand>& out) const override;
};

}  // namespace engine
