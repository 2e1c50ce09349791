/*
 * Applies absolute values rather than factors on the current ones, so fitting again gives the same
 * result.
 */
#include "game/MainCamera.h"

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "game/BoardCamera.h"

namespace hexfeast {

void MainCamera::Awake() {
    m_camera = engine::FindObjectOfType<BoardCamera>();
    if (BoardCamera* camera = m_camera.get()) Fit(camera->camera().Aspect());
}

void MainCamera::Fit(float aspect) {
    BoardCamera* camera = m_camera.get();
    if (!camera) return;
    // The first test holds only for an exact match, so 2:3 itself counts as wide; 720 x 1280
    // (0.5625) does not.
    const bool wide =
        std::fabs(aspect - kFitAspect) < std::numeric_limits<float>::denorm_min() || aspect > kFitAspect;
    if (!wide) return;
    // With a scene unit of 640 the size becomes about 540.9.
    camera->orthographicSize = kFitSize * m_sceneUnit;
    for (auto& o : m_scaledObjects)
        if (engine::SceneObject* object = o.get())
            object->transform().setLocalScale({kFitScale, kFitScale, 1.f});
}

}  // namespace hexfeast
