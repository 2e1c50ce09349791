#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/TextMarkup.h"
#include "engine/ui/FrameDrawer.h"
#include "engine/ui/LanguageFonts.h"
#include "engine/ui/Localization.h"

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

void UILabel::setSpacingY(int spacing) {
    spacingY_ = spacing;
    UpdateSize();
}

void UILabel::setEffect(Effect effect, Color color, int distance) {
    effect_ = effect;
    effectColor_ = color;
    effectDistance_ = std::max(distance, 0);
    UpdateSize();
}

void UILabel::setWidth(int w) {
    if (w == width()) return;
    UIWidget::setWidth(w);
    // A new width wraps the text anew.
    if (overflow_ == Overflow::ResizeHeight) UpdateSize();
}

void UILabel::setHeight(int h) {
    // The height of a label that grows with its text is its text's.
    if (overflow_ == Overflow::ResizeHeight) return;
    UIWidget::setHeight(h);
}

TextStyle UILabel::style(float pixelsPerUnit) const {
    TextStyle s;
    const LanguageFontSet& fonts = LanguageFonts::Current();
    if (font_ && !font_->file().empty()) {
        s.font = font_->file();
        s.fallback = fonts.cjk;
    } else if (font_ && font_->role() == UIFont::Role::Title) {
        s.font = fonts.title;
        s.fallback = fonts.titleCjk;
    } else {
        s.font = fonts.body;
        s.fallback = fonts.cjk;
    }
    auto pixels = [&](float units) { return static_cast<int>(std::lround(units * pixelsPerUnit)); };
    s.size = std::max(1, pixels(static_cast<float>(fontSize_)));
    s.align = alignment;
    s.verticalAlign = verticalAlignment;
    s.markup = supportEncoding;
    if (overflow_ != Overflow::ResizeFreely) s.maxWidth = static_cast<float>(width()) * pixelsPerUnit;
    if (overflow_ == Overflow::ClampContent || overflow_ == Overflow::ShrinkContent)
        s.maxHeight = static_cast<float>(height()) * pixelsPerUnit;
    s.shrinkToFit = overflow_ == Overflow::ShrinkContent;
    s.lineSpacing = pixels(static_cast<float>(spacingY_));
    s.effect = effect_ == Effect::Shadow    ? TextEffect::Shadow
               : effect_ == Effect::Outline ? TextEffect::Outline
                                            : TextEffect::None;
    s.effectColor = effectColor_;
    s.effectDistance = effectDistance_ > 0 ? std::max(1, pixels(static_cast<float>(effectDistance_))) : 0;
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
    if (overflow_ != Overflow::ResizeFreely && overflow_ != Overflow::ResizeHeight) return;
    Vec2 s = printedSize();
    if (overflow_ == Overflow::ResizeFreely) UIWidget::setWidth(static_cast<int>(std::ceil(s.x)));
    UIWidget::setHeight(static_cast<int>(std::ceil(s.y)));
}

void UILabel::MakePixelPerfect() {
    UIWidget::MakePixelPerfect();
    UpdateSize();
}

void UILabel::ListenToLanguage(bool on) {
    // Another language may take another face, of other measures.
    Callback<> cb(this, &UILabel::UpdateSize);
    Localization::onLocalize().Remove(cb);
    if (on) Localization::onLocalize().Add(cb);
}

void UILabel::OnEnable() {
    UIWidget::OnEnable();
    ListenToLanguage(true);
    UpdateSize();
}

void UILabel::OnDisable() {
    ListenToLanguage(false);
    UIWidget::OnDisable();
}

void UILabel::OnDestroy() {
    ListenToLanguage(false);
    UIWidget::OnDestroy();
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
