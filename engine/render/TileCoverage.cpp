/*
 * Marks which 32-pixel tiles of a picture have a pixel with alpha, then answers for a given part
 * which rects are worth copying. Of fills the grid once; Shown only reads it, joining neighbouring
 * tiles into runs and equal runs of adjoining rows into taller rects.
 */
#include "engine/render/TileCoverage.h"

#include <algorithm>
#include <cstddef>

namespace engine {

TileCoverage TileCoverage::Of(const uint32_t* pixels, int width, int height, int pitch, uint32_t alphaMask) {
    TileCoverage c;
    if (width <= 0 || height <= 0 || !pixels) return c;
    // Rounded up, so a partial tile at the edge counts: a width of 70 gives (70 + 31) / 32 = 3
    // columns.
    c.columns_ = (width + kTile - 1) / kTile;
    c.rows_ = (height + kTile - 1) / kTile;
    c.shows_.assign(static_cast<size_t>(c.columns_) * c.rows_, 0);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = pixels + static_cast<ptrdiff_t>(y) * pitch;
        uint8_t* flags = &c.shows_[static_cast<size_t>(y / kTile) * c.columns_];
        for (int x = 0; x < width; ++x)
            if (row[x] & alphaMask) flags[x / kTile] = 1;
    }
    c.hasEmpty_ = std::find(c.shows_.begin(), c.shows_.end(), 0) != c.shows_.end();
    return c;
}

// Rects are clipped to `from` and to tile edges, not to the picture's own size, which is not
// stored, so `from` has to lie inside the picture.
std::vector<IntRect> TileCoverage::Shown(IntRect from) const {
    if (copyWhole()) return {from};
    std::vector<IntRect> rects;
    const int right = from.x + from.w, bottom = from.y + from.h;
    const int c0 = std::max(from.x / kTile, 0), c1 = std::min((right + kTile - 1) / kTile, columns_);
    const int r0 = std::max(from.y / kTile, 0), r1 = std::min((bottom + kTile - 1) / kTile, rows_);
    size_t previousRow = 0;  // where the rects of the tile row above start
    for (int r = r0; r < r1; ++r) {
        const int y0 = std::max(from.y, r * kTile), y1 = std::min(bottom, (r + 1) * kTile);
        std::vector<IntRect> runs;
        for (int c = c0; c < c1;) {
            if (!shows_[static_cast<size_t>(r) * columns_ + c]) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < c1 && shows_[static_cast<size_t>(r) * columns_ + c]) ++c;
            // With `from` at x 10 and 60 wide, a run of tiles 0 and 1 gives x0 = 10 and x1 = 64.
            const int x0 = std::max(from.x, start * kTile), x1 = std::min(right, c * kTile);
            runs.push_back({x0, y0, x1 - x0, y1 - y0});
        }
        // The same runs as the row above: that row's rects grow down instead.
        const bool same =
            rects.size() - previousRow == runs.size() && !runs.empty() &&
            std::equal(runs.begin(), runs.end(), rects.begin() + static_cast<ptrdiff_t>(previousRow),
                       [](const IntRect& a, const IntRect& b) {
                           return a.x == b.x && a.w == b.w && b.y + b.h == a.y;
                       });
        if (same) {
            for (size_t i = previousRow; i < rects.size(); ++i) rects[i].h += y1 - y0;
            continue;
        }
        // An empty row also moves this on, so runs below a gap start new rects.
        previousRow = rects.size();
        rects.insert(rects.end(), runs.begin(), runs.end());
    }
    return rects;
}

}  // namespace engine
