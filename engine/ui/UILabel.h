#pragma once
// A text widget. Colour markup "[RRGGBB]...[-]" inside the text is read when supportEncoding is on.
// How the text meets the widget's rect is its overflow:
//   ResizeFreely   the widget takes the size of its text, which wraps only at line breaks;
//   ResizeHeight   the text wraps at the widget's width and the height follows it;
//   ClampContent   the text wraps at the width, and lines that do not fit the height are left out;
//   ShrinkContent  the text wraps at the width and is made smaller until all of it fits.
// Lines wrap at spaces, and between characters of CJK text. The font follows the dictionary's
// current language: a role font (body, or titles and buttons) takes that language's face.
#include <string>

#include "engine/ui/UIFont.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UILabel : public Copyable<UILabel, UIWidget> {
  public:
    enum class Overflow { ResizeFreely, ClampContent, ShrinkContent, ResizeHeight };
    enum class Effect { None, Shadow, Outline };

    const std::string& text() const { return text_; }
    void setText(std::string text);
    // Null for the body font of the current language.
    const UIFontPtr& font() const { return font_; }
    void setFont(UIFontPtr font);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    Overflow overflow() const { return overflow_; }
    void setOverflow(Overflow o);
    // Extra interface units between lines.
    int spacingY() const { return spacingY_; }
    void setSpacingY(int spacing);
    // An outline or shadow of `distance` units in `color` under the glyphs.
    Effect effect() const { return effect_; }
    Color effectColor() const { return effectColor_; }
    int effectDistance() const { return effectDistance_; }
    void setEffect(Effect effect, Color color = Color::Black(), int distance = 2);
    bool supportEncoding = true;
    HorizontalAlign alignment = HorizontalAlign::Center;
    VerticalAlign verticalAlignment = VerticalAlign::Middle;

    // Size the text takes, in interface units (markup not counted): wrapped, clamped or shrunk
    // as the overflow says.
    Vec2 printedSize() const;
    // Fits the widget to its text now (the resizing overflows only).
    void UpdateSize();
    void MakePixelPerfect() override;
    void setWidth(int w) override;
    void setHeight(int h) override;

    void Fill(const UIDrawContext& context, std::vector<DrawCommand>& out) const override;
    TextStyle style(float pixelsPerUnit = 1.f) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void ListenToLanguage(bool on);

    std::string text_;
    UIFontPtr font_;
    int fontSize_ = 20;
    Overflow overflow_ = Overflow::ResizeFreely;
    int spacingY_ = 0;
    Effect effect_ = Effect::None;
    Color effectColor_ = Color::Black();
    int effectDistance_ = 2;
};

}  // namespace engine
