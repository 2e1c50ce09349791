#pragma once
// Named sprites. A sprite is its own image file (an SVG, drawn sharp at any size), or a rect of
// the atlas's shared texture; either may have a nine-slice border. Sprites are drawn as a Sprite
// command with the sprite's image, its rect as the source and its border as the slices.
#include <map>
#include <string>

#include "engine/geometry/Insets.h"
#include "engine/geometry/Rect.h"

namespace engine {

struct SpriteFrame {
    std::string file;  // the sprite's own image; empty for a rect of the atlas texture
    Rect rect;         // inside the image, in its own pixels (for an own file: all of it)
    Insets border;     // nine-slice border inside rect; zero draws the sprite stretched whole

    SpriteFrame() = default;
    // A rect of the atlas texture.
    SpriteFrame(Rect r, Insets b = {}) : rect(r), border(b) {}
};

struct SpriteAtlas {
    std::string texture;  // the shared image file of rect sprites
    std::map<std::string, SpriteFrame> frames;

    const SpriteFrame* Find(const std::string& sprite) const {
        auto it = frames.find(sprite);
        return it == frames.end() ? nullptr : &it->second;
    }
    // The image a sprite is drawn from.
    const std::string& ImageOf(const SpriteFrame& frame) const {
        return frame.file.empty() ? texture : frame.file;
    }
};

}  // namespace engine
