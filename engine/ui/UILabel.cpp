#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/TextMarkup.h"
#include "engine/ui/FrameDrawer.h"

namespace engine {

void UILabel::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    UpdateSize();
}

void UILabel::setFont(UIFontPtr font) {
    font_ = std::move(font);
    UpdateSize();
}

void UILabel::setFontSize(int size) {
    fontSize_ = std::max(size, 1);
    UpdateSize();
}

void UILabel::setOverflow(Overflow o) {
    overflow_ = o;
    UpdateSize();
}

TextStyle UILabel::style(float pixelsPerUnit) const {
    TextStyle s;
    s.font = font_ ? font_->file() : std::string();
    s.size = std::max(1, static_cast<int>(std::lround(fontSize_ * pixelsPerUnit)));
    s.align = alignment;
    s.verticalAlign = verticalAlignment;
    s.markup = supportEncoding;
    return s;
}

Vec2 UILabel::printedSize() const {
    if (text_.empty()) return {0.f, static_cast<float>(fontSize_)};
    if (Renderer* r = FrameDrawer::renderer()) return r->MeasureText(style(), text_);
    // Without a renderer: a rough estimate, so layouts still work in plain logic tests.
    const std::string plain = supportEncoding ? StripColorMarkup(text_) : text_;
    size_t lines = 1 + static_cast<size_t>(std::count(plain.begin(), plain.end(), '\n'));
    size_t longest = 0, current = 0;
    for (unsigned char ch : plain) {
        if (ch == '\n') {
            longest = std::max(longest, current);
            current = 0;
        } else if ((ch & 0xC0) != 0x80) {
            ++current;
        }
    }
    longest = std::max(longest, current);
    return {0.6f * fontSize_ * static_cast<float>(longest), 1.2f * fontSize_ * static_cast<float>(lines)};
}

void UILabel::UpdateSize() {
    if (overflow_ != Overflow::ResizeFreely) return;
    Vec2 s = printedSize();
    UIWidget::setWidth(static_cast<int>(std::ceil(s.x)));
    UIWidget::setHeight(static_cast<int>(std::ceil(s.y)));
}

void UILabel::MakePixelPerfect() {
    UIWidget::MakePixelPerfect();
    UpdateSize();
}

void UILabel::Fill(const UIDrawContext& context, std::vector<DrawCommand>& out) const {
    if (text_.empty() || context.alpha <= 0.f) return;
    DrawCommand c = BaseCommand(context);
    c.kind = DrawKind::Text;
    c.text = text_;
    c.textStyle = style(context.map.pixelsPerUnit);
    c.cacheKey = static_cast<uint64_t>(GetInstanceID());
    out.push_back(std::move(c));
}

}  // namespace engine
