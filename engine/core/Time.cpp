/*
 * Holds the one clock state, created on first use, behind Time's accessors.
 */
#include "engine/core/Time.h"

namespace engine {
Time::State& Time::state() {
    static State s;
    return s;
}
}  // namespace engine
