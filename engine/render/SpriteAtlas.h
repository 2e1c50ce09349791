#pragma once
// A texture holding many sprites: each sprite name maps to its pixel rect in the texture.
// Sprites are drawn as a Sprite command with the atlas texture and the frame as source.
#include <map>
#include <optional>
#include <string>

#include "engine/geometry/Rect.h"

namespace engine {

struct SpriteAtlas {
    std::string texture;  // image file
    std::map<std::string, Rect> frames;

    std::optional<Rect> Find(const std::string& sprite) const {
        auto it = frames.find(sprite);
        if (it == frames.end()) return std::nullopt;
        return it->second;
    }
};

}  // namespace engine
