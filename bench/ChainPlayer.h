#pragma once
// The benchmarks' player: it finds three idle jewels in a row that the rules accept as a chain and
// draws them through the round engine's touch calls.
#include "game/JewelController.h"

namespace hexfeast::bench {

// Three idle jewels in a row that the rules accept as a chain, or false.
inline bool FindChain(JewelController& c, JewelObject* out[3]) {
    auto fits = [](JewelObject* a, JewelObject* b) {
        return b && b->getState() == JewelState::Normal &&
               (a->isSpecial() || b->isSpecial() || a->getJewelType() == b->getJewelType());
    };
    for (int x = 0; x < JewelController::kColumns; ++x)
        for (int y = 0; y < JewelController::kRows; ++y) {
            JewelObject* a = c.GetJewel(x, y);
            if (!a || a->getState() != JewelState::Normal) continue;
            for (int d = 0; d < kHexDirectionCount; ++d) {
                JewelObject* b = c.GetJewelAt(a->getDirectionGridPosition(d));
                if (!fits(a, b)) continue;
                for (int e = 0; e < kHexDirectionCount; ++e) {
                    JewelObject* n = c.GetJewelAt(b->getDirectionGridPosition(e));
                    if (n == a || !fits(b, n)) continue;
                    out[0] = a, out[1] = b, out[2] = n;
                    return true;
                }
            }
        }
    return false;
}

inline bool DrawChain(JewelController& c) {
    JewelObject* chain[3];
    if (!FindChain(c, chain)) return false;
    c.OnJewelIsFirstTouch(chain[0]);
    c.OnJewelIsDragTouch(chain[1]);
    c.OnJewelIsDragTouch(chain[2]);
    c.OnPlayerSwipeEnd();
    return true;
}

}  // namespace hexfeast::bench
