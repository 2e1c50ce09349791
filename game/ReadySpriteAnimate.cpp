/*
 * Fades an object's widget in while lifting the object into place, with one sequence started from
 * Start and lasting one second.
 */
#include "game/ReadySpriteAnimate.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/UIWidget.h"

namespace hexfeast {

void ReadySpriteAnimate::Start() {
    engine::SceneObject* self = gameObject();
    m_material = self->GetComponent<engine::UIWidget>();
    // The start state is set before the tweens are made, so the object doesn't first show opaque
    // at its final height.
    if (engine::AlphaTarget* target = m_material.get()) target->setAlpha(0.f);
    self->transform().setLocalPosition({0.f, -kRise, 0.f});
    auto show = engine::Sequence::Create();
    show->SetTarget(self);
    engine::AlphaTargetRef material = m_material;
    show->Append(engine::Tween::To<float>([material] { return material ? material->alpha() : 1.f; },
                                          [material](float a) {
                                              if (material) material->setAlpha(a);
                                          },
                                          1.f, 1.f));
    // Join runs the move beside the fade; Append would start it after the fade.
    show->Join(engine::Tween::LocalMoveY(self, 0.f, 1.f));
}

}  // namespace hexfeast
