/*
 * Collects submitted commands in a list that BeginFrame empties and EndFrame copies into the last
 * finished frame. Size queries load what they need on demand and keep it for the renderer's life.
 */
#include "engine/render/HeadlessRenderer.h"

#include <SDL_image.h>

#include "engine/render/SvgFile.h"
#include "engine/render/TextLayout.h"

namespace engine {

HeadlessRenderer::HeadlessRenderer(Vec2 logicalSize) : logicalSize_(logicalSize) {
    camera().SetViewportSize(logicalSize);
}

void HeadlessRenderer::BeginFrame(Color clear) {
    clear_ = clear;
    current_.clear();
}

void HeadlessRenderer::Submit(const DrawCommand& command) {
    ++submits_;
    current_.push_back(command);
}

void HeadlessRenderer::EndFrame() {
    ++frames_;
    // A copy, not a move: commands() still shows the finished frame until the next BeginFrame
    // empties it.
    last_ = current_;
}

std::optional<Vec2> HeadlessRenderer::TextureSize(const std::string& path) {
    auto it = textureSizes_.find(path);
    if (it != textureSizes_.end()) return it->second;
    std::optional<Vec2> size;
    if (SvgFile::IsSvgPath(path)) {
        // Vector art: its natural size, read without drawing it.
        if (std::optional<SvgFile> svg = SvgFile::Read(path)) size = svg->size;
    } else if (SDL_Surface* image = IMG_Load(path.c_str())) {
        size = Vec2{static_cast<float>(image->w), static_cast<float>(image->h)};
        SDL_FreeSurface(image);
    }
    // An empty size is stored too, so a file that failed to load is not tried again, even if it
    // appears later.
    textureSizes_.emplace(path, size);
    return size;
}

Vec2 HeadlessRenderer::MeasureText(const TextStyle& style, std::string_view text) {
    // Fonts open on first use: most headless runs never measure text.
    if (!fonts_) fonts_ = std::make_unique<FontSet>();
    TextLayout layout = TextLayout::Build(*fonts_, style, text, Color::White());
    return {static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

}  // namespace engine
