#pragma once
// Look of the shape drawn where art is missing. Names that differ only in a trailing number
// ("jewel_0" .. "jewel_11") always get different, clearly told-apart colours; other names
// are spread over the same palette by a hash of the name.
#include <string_view>

#include "engine/geometry/Color.h"

namespace engine {

struct PlaceholderStyle {
    Color fill;
    Color outline;  // a darker edge of the fill
    Color label;    // black or white, whichever reads better on the fill

    static PlaceholderStyle ForName(std::string_view name);
    // Number of colours before a trailing number repeats one.
    static int PaletteSize();
};

}  // namespace engine
