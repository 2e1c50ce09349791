#pragma once
// An SVG file read into memory once, with its natural size: the root element's width and height
// (plain numbers, px or absolute units at 96 per inch), else its viewBox. The renderers draw it
// at any size from this; the headless renderer only needs the size. Files are bounded in size,
// and one that cannot be read or has no <svg> root with a size reads as absent, with the reason.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry/Vector.h"

namespace engine {

struct SvgFile {
    // Hand-made art is a few kilobytes; anything near this is not art.
    static constexpr size_t kMaxBytes = 2u << 20;
    // Larger sides are refused, so a stray attribute cannot ask for a huge raster.
    static constexpr float kMaxSide = 8192.f;

    std::string document;
    Vec2 size;

    static bool IsSvgPath(std::string_view path);
    static std::optional<SvgFile> Read(const std::string& path, std::string* error = nullptr);
    static std::optional<Vec2> NaturalSize(std::string_view document);
};

}  // namespace engine
