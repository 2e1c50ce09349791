/*
 * Every enable starts a new two-part sequence: the sign grows to 1.5 in 0.2 seconds, then drops to
 * 1 in 0.3 with a bounce.
 */
#include "game/ComboSpriteAnimate.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace hexfeast {

void ComboSpriteAnimate::OnEnable() {
    engine::SceneObject* self = gameObject();
    auto pop = engine::Sequence::Create();
    pop->SetTarget(self);
    pop->Append(engine::Tween::Scale(self, 1.5f, 0.2f));
    auto settle = engine::Tween::Scale(self, 1.f, 0.3f);
    settle->SetEase(engine::Ease::OutBounce);
    pop->Append(settle);
}

}  // namespace hexfeast
