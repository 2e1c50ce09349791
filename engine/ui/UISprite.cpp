/*
 * Looks the sprite up by name in its atlas each time it is needed and turns it into one draw
 * command on top of the widget's base command. Nothing is emitted when the widget is fully
 * transparent or a filled sprite is empty.
 */
#include "engine/ui/UISprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UISprite::setFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.f, 1.f);
}

const SpriteFrame* UISprite::frame() const {
    return atlas ? atlas->Find(spriteName) : nullptr;
}

void UISprite::MakePixelPerfect() {
    UIWidget::MakePixelPerfect();
    const SpriteFrame* f = frame();
    if (f && !f->rect.IsEmpty())
        SetDimensions(static_cast<int>(std::lround(f->rect.width)),
                      static_cast<int>(std::lround(f->rect.height)));
}

void UISprite::Fill(const UIDrawContext& context, std::vector<DrawCommand>& out) const {
    if (context.alpha <= 0.f) return;
    if (type == Type::Filled && fillAmount <= 0.f) return;
    DrawCommand c = BaseCommand(context);
    if (const SpriteFrame* f = frame()) {
        c.kind = DrawKind::Sprite;
        c.texture = atlas->atlas().ImageOf(*f);
        if (!f->rect.IsEmpty()) c.source = f->rect;
        c.text = spriteName;
        // For a widget of 100 by 50 drawn at 200 by 75 pixels the ratios are 2 and 1.5; the
        // smaller one is used, so borders scale evenly on both axes.
        c.slices = f->border;
        // One interface unit is one art pixel: the border scales with the widget's transform.
        c.sliceScale =
            std::min(c.size.x / static_cast<float>(width()), c.size.y / static_cast<float>(height()));
        // A full turn needs no radial data and draws like a simple sprite.
        if (type == Type::Filled && fillAmount < 1.f)
            c.radial = RadialFill{fillAmount, fillOrigin, fillClockwise};
    } else {
        c.kind = DrawKind::Placeholder;
        c.text = spriteName.empty() ? gameObject()->name() : spriteName;
    }
    out.push_back(std::move(c));
}

}  // namespace engine
