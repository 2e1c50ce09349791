#include "engine/render/TextTextureCache.h"

#include <algorithm>

#include "engine/render/TextLayout.h"

namespace engine {

namespace {

std::string Signature(const TextStyle& style, std::string_view text, Color color) {
    std::string s = style.font;
    s += '\x1f';
    s += std::to_string(style.size);
    s += static_cast<char>('0' + static_cast<int>(style.align));
    s += style.markup ? 'm' : 'p';
    // Alpha is applied when drawing, so a fade does not render the text again.
    s += color.ToHex();
    s += '\x1f';
    s.append(text);
    return s;
}

SDL_Color ToSdl(Color c) {
    return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), 255};
}

}  // namespace

TextTextureCache::~TextTextureCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.text.texture) SDL_DestroyTexture(entry.text.texture);
    }
}

const TextTexture& TextTextureCache::Get(uint64_t cacheKey, const TextStyle& style, std::string_view text,
                                         Color color) {
    std::string signature = Signature(style, text, color);
    std::string key = cacheKey != 0 ? "#" + std::to_string(cacheKey) : signature;
    Entry& entry = entries_[key];
    if (entry.signature != signature) {
        if (entry.text.texture) SDL_DestroyTexture(entry.text.texture);
        entry.text = Render(style, text, color);
        entry.signature = std::move(signature);
    }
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
    TextLayout layout = TextLayout::Build(fonts_, style, text, color.WithAlpha(1.f));
    TextTexture result;
    if (layout.width <= 0 || layout.height <= 0) return result;
    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return result;
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
    int top = 0;
    for (const TextLine& line : layout.lines) {
        int left = 0;
        if (style.align == HorizontalAlign::Center) left = (layout.width - line.width) / 2;
        if (style.align == HorizontalAlign::Right) left = layout.width - line.width;
        for (const TextSegment& seg : line.segments) {
            if (!seg.font) continue;
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(seg.font, seg.utf8.c_str(), ToSdl(seg.color));
            if (!glyphs) continue;
            // Segments sit side by side; copying keeps their own alpha instead of darkening
            // the edges against the transparent canvas.
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
            SDL_Rect dst{left + seg.x, top + line.ascent - TTF_FontAscent(seg.font), glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs, nullptr, canvas, &dst);
            SDL_FreeSurface(glyphs);
        }
        top += line.height;
    }
    result.texture = SDL_CreateTextureFromSurface(renderer_, canvas);
    if (result.texture) {
        SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
        result.width = layout.width;
        result.height = layout.height;
    }
    SDL_FreeSurface(canvas);
    return result;
}

}  // namespace engine
