#pragma once
// One thing to draw. A frame is a list of these, submitted in draw order: later commands
// cover earlier ones. Build them with the helpers at the bottom and adjust fields as needed.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/geometry/Color.h"
#include "engine/geometry/Insets.h"
#include "engine/geometry/Rect.h"
#include "engine/geometry/Vector.h"

namespace engine {

enum class DrawKind : uint8_t {
    Sprite,       // textured quad (texture, optional source rect, optional radial fill)
    Text,         // a label: text laid out inside the quad
    FilledRect,   // solid quad in `color`
    OutlineRect,  // frame of `lineWidth` inside the quad's edges
    Placeholder,  // stand-in for missing art: a shape in a colour chosen by `text` (its name)
};

// Where position and size are measured.
enum class DrawSpace : uint8_t {
    Screen,  // logical pixels, origin at the top-left, y down
    World,   // world units through the renderer's camera, y up
};

enum class HorizontalAlign : uint8_t { Left, Center, Right };
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };

// Where a radial fill starts, seen on screen.
enum class FillOrigin : uint8_t { Bottom, Right, Top, Left };

struct RadialFill {
    float amount = 1.f;  // share of the full turn that is shown, 0..1
    FillOrigin origin = FillOrigin::Bottom;
    bool clockwise = true;

    bool operator==(const RadialFill&) const = default;
};

// Drawn under a label's glyphs, in `effectColor`.
enum class TextEffect : uint8_t {
    None,
    Shadow,   // the text again, `effectDistance` pixels down and right
    Outline,  // a rim `effectDistance` pixels wide around each glyph
};

struct TextStyle {
    // Font name: a file, or "file#Family" for one face of a collection; empty for the default
    // Latin font. Glyphs it lacks come from `fallback`, then the renderer's own fallbacks.
    std::string font;
    std::string fallback;
    int size = 20;  // pixel size in logical pixels
    HorizontalAlign align = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool markup = true;  // read "[RRGGBB]...[-]" colour markup
    // The box the text is fitted to, in pixels; 0 leaves that side unbounded. Lines wrap at
    // spaces, and between characters of CJK text, to stay within the width; lines that do not
    // fit the height whole are left out.
    float maxWidth = 0.f;
    float maxHeight = 0.f;
    // The size steps down until the text fits the box whole, down to kMinShrinkSize.
    bool shrinkToFit = false;
    static constexpr int kMinShrinkSize = 6;
    int lineSpacing = 0;  // extra pixels between lines
    TextEffect effect = TextEffect::None;
    Color effectColor = Color::Black();
    int effectDistance = 1;

    bool operator==(const TextStyle&) const = default;
};

struct DrawCommand {
    DrawKind kind = DrawKind::Sprite;
    DrawSpace space = DrawSpace::Screen;
    // The quad: `position` is where its pivot lands; the pivot is a fraction of the size,
    // (0, 0) the top-left corner and (1, 1) the bottom-right as seen on screen.
    Vec2 position;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    float rotation = 0.f;          // degrees, counter-clockwise on screen, about the pivot
    Color color = Color::White();  // tint and alpha; the colour of rects and plain text
    std::string texture;           // sprite: image file (PNG, or SVG drawn at the quad's size)
    std::optional<Rect> source;    // sprite: rect inside the art, in its own pixels (an atlas frame)
    // Sprite: nine-slice border inside `source`, in the art's own pixels. The corners keep their
    // size, the edges stretch along their length and the centre both ways; `sliceScale` is how
    // many logical pixels one art pixel of the border takes. Radial fills ignore it.
    Insets slices;
    float sliceScale = 1.f;
    std::optional<RadialFill> radial;
    std::optional<Rect> clip;  // screen rect in logical pixels outside which nothing shows
    // Text: the label's text. Placeholder: its name. Sprite: the name shown by the
    // placeholder drawn when the texture is missing (the file name when empty).
    std::string text;
    TextStyle textStyle;
    // Text: the label's own id. With an id the label keeps its rendered text and renders
    // again only when text or style change; 0 caches by content.
    uint64_t cacheKey = 0;
    float lineWidth = 1.f;  // outline rects, logical pixels

    bool operator==(const DrawCommand&) const = default;

    static DrawCommand Sprite(std::string texture, Vec2 position, Vec2 size) {
        DrawCommand c;
        c.kind = DrawKind::Sprite;
        c.texture = std::move(texture);
        c.position = position;
        c.size = size;
        return c;
    }
    // A screen-space rect from its top-left corner.
    static DrawCommand Filled(Rect rect, Color color) {
        DrawCommand c;
        c.kind = DrawKind::FilledRect;
        c.position = rect.min();
        c.size = rect.size();
        c.pivot = {0.f, 0.f};
        c.color = color;
        return c;
    }
    static DrawCommand Outline(Rect rect, Color color, float lineWidth = 1.f) {
        DrawCommand c = Filled(rect, color);
        c.kind = DrawKind::OutlineRect;
        c.lineWidth = lineWidth;
        return c;
    }
    // Text laid out inside a screen-space box given by its top-left corner.
    static DrawCommand Label(std::string text, Rect box, TextStyle style = {}, Color color = Color::White()) {
        DrawCommand c = Filled(box, color);
        c.kind = DrawKind::Text;
        c.text = std::move(text);
        c.textStyle = std::move(style);
        return c;
    }
    static DrawCommand PlaceholderShape(std::string name, Vec2 position, Vec2 size) {
        DrawCommand c;
        c.kind = DrawKind::Placeholder;
        c.text = std::move(name);
        c.position = position;
        c.size = size;
        return c;
    }
};

}  // namespace engine
