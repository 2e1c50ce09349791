#pragma once
// A fade of a widget's or panel's alpha to a value; the start is read when the fade first plays
// and the target's death kills it quietly.
#include <memory>

#include "engine/tween/AlphaTarget.h"
#include "engine/tween/Tween.h"

namespace hexfeast {

inline std::shared_ptr<engine::Tweener<float>> AlphaFade(const engine::AlphaTargetRef& target, float to,
                                                         float duration) {
    auto t = engine::Tween::To<float>([target] { return target ? target->alpha() : 0.f; },
                                      [target](float a) {
                                          if (target) target->setAlpha(a);
                                      },
                                      to, duration);
    t->SetTarget(target.object());
    return t;
}

}  // namespace hexfeast
