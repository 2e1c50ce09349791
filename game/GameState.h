#pragma once
// The round's state, as the round engine keeps it and the display reads it.
#include <cstdint>

namespace hexfeast {

enum class GameState : int32_t {
    Idle = 0,       // created; no round running (also while the display counts in)
    Playing = 1,    // touches, timer, mascot help, fever, specials
    Paused = 2,     // the pause popup is open
    TimeUp = 3,     // time ran out; the display shows its time-up sequence
    BonusTime = 4,  // remaining chains and specials go off; the result is sent
    Tutorial = 5,   // the scripted tutorial round
};

}  // namespace hexfeast
