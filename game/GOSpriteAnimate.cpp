/*
 * Start sets half scale at once, then tweens to full size in 0.4 seconds with a bounce.
 */
#include "game/GOSpriteAnimate.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweener.h"

namespace hexfeast {

void GOSpriteAnimate::Start() {
    engine::SceneObject* self = gameObject();
    self->transform().setLocalScale({0.5f, 0.5f, 0.5f});
    engine::Tween::Scale(self, engine::Vec3{1.f, 1.f, 1.f}, 0.4f)->SetEase(engine::Ease::OutBounce);
}

}  // namespace hexfeast
