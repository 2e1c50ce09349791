#include "engine/ui/UISprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UISprite::setFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.f, 1.f);
}

std::optional<Rect> UISprite::frame() const {
    if (!atlas) return std::nullopt;
    return atlas->Find(spriteName);
}

void UISprite::MakePixelPerfect() {
    UIWidget::MakePixelPerfect();
    if (auto f = frame())
        SetDimensions(static_cast<int>(std::lround(f->width)), static_cast<int>(std::lround(f->height)));
}

void UISprite::Fill(const UIDrawContext& context, std::vector<DrawCommand>& out) const {
    if (context.alpha <= 0.f) return;
    if (type == Type::Filled && fillAmount <= 0.f) return;
    DrawCommand c = BaseCommand(context);
    auto f = frame();
    if (f) {
        c.kind = DrawKind::Sprite;
        c.texture = atlas->atlas().texture;
        c.source = *f;
        c.text = spriteName;
        if (type == Type::Filled && fillAmount < 1.f)
            c.radial = RadialFill{fillAmount, fillOrigin, fillClockwise};
    } else {
        c.kind = DrawKind::Placeholder;
        c.text = spriteName.empty() ? gameObject()->name() : spriteName;
    }
    out.push_back(std::move(c));
}

}  // namespace engine
