/*
 * Keeps rendered labels as SDL textures and drops those that go unused. Get compares a signature
 * of the style, text and colour with the stored one and calls Render only on a difference; Render
 * lays the text out, blends the glyphs on a canvas and uploads it. EndFrame is meant to run once
 * per frame, as it moves on the counter by which idle entries are aged. The cache owns its
 * textures, so the one Get returns must not be destroyed by the caller and lasts until its entry
 * is rendered again or dropped.
 */
#include "engine/render/TextTextureCache.h"

#include <algorithm>

#include "engine/render/TextLayout.h"

namespace engine {

namespace {

// Whatever changes the pixels has to go in here, or Get would go on returning the old texture. The
// separators stop one font name from running into the next.
std::string Signature(const TextStyle& style, std::string_view text, Color color) {
    std::string s = style.font;
    s += '\x1f';
    s += style.fallback;
    s += '\x1f';
    for (float n : {static_cast<float>(style.size), static_cast<float>(style.align), style.maxWidth,
                    style.maxHeight, static_cast<float>(style.lineSpacing), static_cast<float>(style.effect),
                    static_cast<float>(style.effectDistance)}) {
        s += std::to_string(n);
        s += ',';
    }
    s += style.markup ? 'm' : 'p';
    s += style.shrinkToFit ? 's' : 'n';
    // Alpha is applied when drawing, so a fade does not render the text again.
    s += color.ToHex();
    s += style.effectColor.ToHex();
    s += std::to_string(Color::ToByte(style.effectColor.a));
    s += '\x1f';
    s.append(text);
    return s;
}

// Lays `src` over `dst` at (x, y) with straight-alpha "over" compositing, so glyphs that meet
// (neighbouring segments, text over its outline) keep their edges without darkening.
void BlendOver(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
    SDL_Surface* argb = src->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? src
                            : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return;
    for (int sy = 0; sy < argb->h; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= dst->h) continue;
        const auto* from =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + sy * argb->pitch);
        auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch);
        for (int sx = 0; sx < argb->w; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= dst->w) continue;
            const uint32_t s = from[sx], d = to[dx];
            const uint32_t sa = s >> 24;
            if (sa == 0) continue;
            const uint32_t da = d >> 24;
            // Opaque ink hides what is below, and an empty pixel has nothing to mix with, so both
            // take the source as it is.
            if (sa == 255 || da == 0) {
                to[dx] = s;
                continue;
            }
            // out = s + d (1 - sa), with the colours weighted by their alphas.
            const uint32_t keep = da * (255 - sa) / 255;
            const uint32_t oa = sa + keep;
            auto channel = [&](int shift) {
                const uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
                return ((sc * sa + dc * keep) / oa) << shift;
            };
            to[dx] = (oa << 24) | channel(16) | channel(8) | channel(0);
        }
    }
    // Only the converted copy belongs to this function; src is freed by the caller.
    if (argb != src) SDL_FreeSurface(argb);
}

SDL_Color ToSdl(Color c) {
    return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), 255};
}

}  // namespace

// Must run while the renderer still exists, since destroying a renderer frees its textures.
TextTextureCache::~TextTextureCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.text.texture) SDL_DestroyTexture(entry.text.texture);
    }
}

const TextTexture& TextTextureCache::Get(uint64_t cacheKey, const TextStyle& style, std::string_view text,
                                         Color color) {
    std::string signature = Signature(style, text, color);
    // With a key the label keeps one entry and replaces its texture when the text changes; with
    // key 0 each different signature gets its own entry.
    std::string key = cacheKey != 0 ? "#" + std::to_string(cacheKey) : signature;
    Entry& entry = entries_[key];
    if (entry.signature != signature) {
        if (entry.text.texture) SDL_DestroyTexture(entry.text.texture);
        entry.text = Render(style, text, color);
        entry.signature = std::move(signature);
    }
    // EndFrame counts up before it compares, so an entry used in this frame has an idle time of 0
    // there. With a limit of 2 it goes at the end of the third frame in a row without use.
    entry.lastUsedFrame = frame_ + 1;
    return entry.text;
}

void TextTextureCache::EndFrame(int maxIdleFrames) {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsedFrame > maxIdleFrames) {
            if (it->second.text.texture) SDL_DestroyTexture(it->second.text.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

TextTexture TextTextureCache::Render(const TextStyle& style, std::string_view text, Color color) {
    ++renderCount_;
    // Rendered opaque to match the signature, which leaves out the colour's alpha.
    TextLayout layout = TextLayout::Build(fonts_, style, text, color.WithAlpha(1.f));
    TextTexture result;
    if (layout.width <= 0 || layout.height <= 0) return result;
    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return result;
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
    const int textWidth = layout.width - layout.effectRoom;
    const int distance = std::max(style.effectDistance, 0);
    const SDL_Color effectColor{Color::ToByte(style.effectColor.r), Color::ToByte(style.effectColor.g),
                                Color::ToByte(style.effectColor.b), Color::ToByte(style.effectColor.a)};
    // The effect first, under every glyph, then the glyphs over it.
    const bool hasEffect = style.effect != TextEffect::None && distance > 0;
    for (int pass = hasEffect ? 0 : 1; pass < 2; ++pass) {
        for (const TextLine& line : layout.lines) {
            int left = layout.inset;
            // Lines are aligned within the widest line, not the style's maximum width.
            if (style.align == HorizontalAlign::Center) left += (textWidth - line.width) / 2;
            if (style.align == HorizontalAlign::Right) left += textWidth - line.width;
            const int top = layout.inset + line.top;
            for (const TextSegment& seg : line.segments) {
                if (!seg.font) continue;
                TTF_Font* font = seg.font;
                // Lines up the baselines: a font with ascent 16 in a line with ascent 20 starts 4
                // pixels lower.
                int x = left + seg.x, y = top + line.ascent - TTF_FontAscent(seg.font);
                SDL_Color ink = ToSdl(seg.color);
                if (pass == 0) {
                    // The effect uses one colour, whatever the markup says.
                    ink = effectColor;
                    if (style.effect == TextEffect::Shadow) {
                        x += distance, y += distance;
                    } else if (TTF_Font* outlined = fonts_.Outlined(seg.font, distance)) {
                        // An outlined face draws its glyphs grown by the outline on every side.
                        font = outlined, x -= distance, y -= distance;
                    }
                }
                SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, seg.utf8.c_str(), ink);
                if (!glyphs) continue;
                BlendOver(glyphs, canvas, x, y);
                SDL_FreeSurface(glyphs);
            }
        }
    }
    result.texture = SDL_CreateTextureFromSurface(renderer_, canvas);
    // On failure the texture stays null and Get still stores the result, so no new attempt is made
    // while the entry lives and its signature is unchanged.
    if (result.texture) {
        SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
        result.width = layout.width;
        result.height = layout.height;
    }
    SDL_FreeSurface(canvas);
    return result;
}

}  // namespace engine
