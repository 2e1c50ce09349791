/*
 * Plays one tween sequence per activation; its last callback deactivates the object, so showing it
 * again restarts the pop.
 */
#include "game/ChainTextAnimate.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace hexfeast {

void ChainTextAnimate::OnEnable() {
    engine::SceneObject* self = gameObject();
    // Each pop starts from full size, whatever scale was left behind. The whole run takes 0.2 +
    // 0.3 + 1 = 1.5 seconds.
    self->transform().setLocalScale({1.f, 1.f, 1.f});
    auto pop = engine::Sequence::Create();
    pop->SetTarget(self);
    pop->Append(engine::Tween::Scale(self, 1.5f, 0.2f));
    auto settle = engine::Tween::Scale(self, 1.f, 0.3f);
    settle->SetEase(engine::Ease::OutBounce);
    pop->Append(settle);
    pop->AppendInterval(1.f);
    pop->AppendCallback(engine::Callback<>(this, &ChainTextAnimate::setDisable));
}

void ChainTextAnimate::setDisable() {
    gameObject()->SetActive(false);
}

}  // namespace hexfeast
