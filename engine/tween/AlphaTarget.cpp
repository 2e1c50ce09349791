/*
 * Ties an alpha target to its Object, staying empty when the cast fails.
 */
#include "engine/tween/AlphaTarget.h"

namespace engine {

AlphaTargetRef::AlphaTargetRef(AlphaTarget* target) {
    auto* object = dynamic_cast<Object*>(target);
    if (!object) return;
    object_ = Ref<Object>(object);
    target_ = target;
}

}  // namespace engine
