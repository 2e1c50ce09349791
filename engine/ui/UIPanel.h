#pragma once
// A panel groups the widgets below it (up to the next panel) into one draw batch. Panels are drawn
// in the order of their sorting layer, sorting order and depth; the widgets of a panel in the
// order of their own depth. A clipping panel shows only what lies inside its clip region, which a
// scroll view moves with the clip offset while it moves the panel the other way.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry/Rect.h"
#include "engine/ui/UIList.h"
#include "engine/ui/UIRect.h"

namespace engine {

enum class UIClipping { None, ConstrainButDontClip, SoftClip };

class UIPanel : public Copyable<UIPanel, UIRect> {
  public:
    ~UIPanel() override;

    float alpha() const override { return alpha_; }
    void setAlpha(float value) override;

    int depth = 0;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    UIClipping clipping = UIClipping::None;
    // Clip region in the panel's local space: centre and size, before the clip offset.
    Vec2 clipCenter;
    Vec2 clipSize{100.f, 100.f};
    Vec2 clipOffset;
    Vec2 clipSoftness;

    bool clipsChildren() const { return clipping == UIClipping::SoftClip; }
    bool constrainsChildren() const { return clipping != UIClipping::None; }
    // The visible region in local space (clip region moved by the offset, or the whole screen).
    Rect localViewRect() const;
    Vec2 GetViewSize() const { return localViewRect().size(); }
    float viewHeight() const { return GetViewSize().y; }
    // Corners of the visible region: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> localCorners() const override;
    // Where on screen this panel lets things show: its own clip intersected with the clips of the
    // panels above it. Absent when nothing clips.
    std::optional<Rect> screenClip() const;
    // Whether a screen point lies in the visible part (always, when nothing clips).
    bool IsVisible(Vec2 screenPoint) const;

    UIPanel* parentPanel() const;

    // Order of drawing and of touches: later panels are drawn above earlier ones.
    struct SortKey {
        int layer = 0;
        int order = 0;
        int depth = 0;
        uint64_t serial = 0;
        auto operator<=>(const SortKey&) const = default;
    };
    SortKey sortKey() const;

    // Sorting layers are drawn in the order they were named; "Default" is first.
    static void SetSortingLayers(const std::vector<std::string>& names);
    static int SortingLayerIndex(const std::string& name);

    static const std::vector<UIPanel*>& list();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class UIList<UIPanel>;
    static UIList<UIPanel>& registry();

    float alpha_ = 1.f;
    UISlot uiSlot_;
};

}  // namespace engine
