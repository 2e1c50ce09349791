#pragma once
// Edges of an object's activity, for components that act when a reference object shows or hides
// rather than on every frame it stays so.
#include <optional>

#include "engine/core/SceneObject.h"

namespace hexfeast {

// The reference's activity when it changed since the last call (or at the first call); none
// while it stays as it was. A missing reference counts as inactive.
inline std::optional<bool> ActivityEdge(engine::SceneObject* reference, std::optional<bool>& was) {
    const bool active = reference && reference->activeInHierarchy();
    if (was == active) return std::nullopt;
    was = active;
    return active;
}

}  // namespace hexfeast
