#pragma once
// Which square tiles of a picture show anything. A software renderer blends every pixel of a
// copy, the clear ones too; copying only the runs of tiles that show something skips the empty
// parts of sparse art (a spark in the middle of its square, a pattern of scattered stars).
#include <cstdint>
#include <vector>

namespace engine {

struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const IntRect&) const = default;
};

class TileCoverage {
  public:
    static constexpr int kTile = 32;

    TileCoverage() = default;
    // From 32-bit pixels whose alpha is `alphaMask`; `pitch` in pixels.
    static TileCoverage Of(const uint32_t* pixels, int width, int height, int pitch, uint32_t alphaMask);

    // Nothing known, or no tile empty: the picture is best copied whole.
    bool copyWhole() const { return !hasEmpty_; }
    // The parts of `from` (picture pixels) worth copying: runs of tiles showing something, rows of
    // the same runs merged into one rect. Empty when nothing in `from` shows.
    std::vector<IntRect> Shown(IntRect from) const;

  private:
    int columns_ = 0, rows_ = 0;
    std::vector<uint8_t> shows_;  // a tile's flag, row by row
    bool hasEmpty_ = false;
};

}  // namespace engine
