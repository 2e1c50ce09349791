#pragma once
// A rectangle of the interface: size, pivot, depth, colour and alpha. The object's position is
// where the pivot sits. A plain widget draws nothing (a touch blocker is one with a collider);
// labels, sprites and textures draw themselves.
#include <array>
#include <vector>

#include "engine/geometry/Color.h"
#include "engine/render/DrawCommand.h"
#include "engine/ui/UIList.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIRoot.h"

namespace engine {

enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class UIWidget;

// What a widget needs to turn itself into draw commands.
struct UIDrawContext {
    UIScreenMap map;
    std::optional<Rect> clip;
    float alpha = 1.f;  // the widget's final alpha
};

class UIWidget : public Copyable<UIWidget, UIRect> {
  public:
    ~UIWidget() override;

    // The colour's alpha is the widget's alpha.
    float alpha() const override { return color_.a; }
    void setAlpha(float value) override;
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }

    int width() const { return width_; }
    int height() const { return height_; }
    virtual void setWidth(int w);
    virtual void setHeight(int h);
    void SetDimensions(int w, int h) {
        setWidth(w);
        setHeight(h);
    }
    Vec2 localSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    UIPivot pivot() const { return pivot_; }
    void setPivot(UIPivot p) { pivot_ = p; }
    // The pivot as a fraction of the size: x 0 left .. 1 right, y 0 bottom .. 1 top.
    Vec2 pivotOffset() const;
    static Vec2 PivotOffset(UIPivot p);

    int depth() const { return depth_; }
    void setDepth(int d) { depth_ = d; }

    // The rect in local space (corners bottom-left, top-left, top-right, bottom-right).
    Rect localRect() const;
    std::array<Vec3, 4> localCorners() const override;

    // Snaps the size (and the position) to whole pixels; sprites and textures take their art's size.
    virtual void MakePixelPerfect();

    // Appends this widget's draw commands. The plain widget draws nothing.
    virtual void Fill(const UIDrawContext& context, std::vector<DrawCommand>& out) const;

    // Order of drawing and of touches inside a panel.
    uint64_t serial() const { return uiSlot_.serial; }
    static const std::vector<UIWidget*>& list();

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // The screen quad of this widget: pivot position, size, rotation (no kind set).
    DrawCommand BaseCommand(const UIDrawContext& context) const;

  private:
    friend class UIList<UIWidget>;
    static UIList<UIWidget>& registry();

    Color color_ = Color::White();
    int width_ = 100;
    int height_ = 100;
    UIPivot pivot_ = UIPivot::Center;
    int depth_ = 0;
    UISlot uiSlot_;
};

}  // namespace engine
