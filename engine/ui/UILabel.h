#pragma once
// A text widget. Colour markup "[RRGGBB]...[-]" inside the text is read when supportEncoding is on.
// With ResizeFreely the widget takes the size of its text; otherwise the text is laid out inside
// the widget's rect.
#include <string>

#include "engine/ui/UIFont.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UILabel : public Copyable<UILabel, UIWidget> {
  public:
    enum class Overflow { ResizeFreely, ClampContent };

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const UIFontPtr& font() const { return font_; }
    void setFont(UIFontPtr font);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    Overflow overflow() const { return overflow_; }
    void setOverflow(Overflow o);
    bool supportEncoding = true;
    HorizontalAlign alignment = HorizontalAlign::Center;
    VerticalAlign verticalAlignment = VerticalAlign::Middle;

    // Size the text takes, in interface units (markup not counted).
    Vec2 printedSize() const;
    // Fits the widget to its text now (ResizeFreely only).
    void UpdateSize();
    void MakePixelPerfect() override;

    void Fill(const UIDrawContext& context, std::vector<DrawCommand>& out) const override;
    TextStyle style(float pixelsPerUnit = 1.f) const;

  private:
    std::string text_;
    UIFontPtr font_;
    int fontSize_ = 20;
    Overflow overflow_ = Overflow::ResizeFreely;
};

}  // namespace engine
