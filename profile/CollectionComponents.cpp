/*
 * Gives the component registry five names, each with a callback that adds the matching component
 * to the object being built. Settings are copied from the template's properties into public fields
 * right after the component is added, with a fallback value for the numeric ones.
 */
#include "profile/CollectionComponents.h"

#include "engine/bundle/ComponentRegistry.h"
#include "engine/bundle/TemplateProperties.h"
#include "engine/core/SceneObject.h"
#include "profile/GetMascotInDessert.h"
#include "profile/SkeletonFilterAnimation.h"
#include "profile/SkeletonInitAlpha.h"
#include "profile/SkeletonInitAnimation.h"
#include "profile/SkeletonLoopWithDelay.h"

namespace hexfeast {

void CollectionComponents::RegisterAll() {
    using engine::ComponentRegistry;
    using engine::SceneObject;
    using engine::TemplateProperties;
    // This component takes no settings, so the properties parameter stays unnamed.
    ComponentRegistry::Register("GetMascotInDessert", [](SceneObject& o, TemplateProperties&) {
        o.AddComponent<GetMascotInDessert>();
    });
    ComponentRegistry::Register("SkeletonInitAlpha", [](SceneObject& o, TemplateProperties& p) {
        o.AddComponent<SkeletonInitAlpha>()->duration = p.Number("duration", 0.15f);
    });
    ComponentRegistry::Register("SkeletonInitAnimation", [](SceneObject& o, TemplateProperties& p) {
        // Text has no fallback here, unlike the numbers.
        o.AddComponent<SkeletonInitAnimation>()->idleAnimationName = p.Text("idleAnimationName");
    });
    ComponentRegistry::Register("SkeletonLoopWithDelay", [](SceneObject& o, TemplateProperties& p) {
        // The pointer is kept because three fields are set on the same component. A template that
        // leaves out both delays gets the range 0.4 to 1.0.
        auto* c = o.AddComponent<SkeletonLoopWithDelay>();
        c->loopAnimationName = p.Text("loopAnimationName");
        c->minDelay = p.Number("minDelay", 0.4f);
        c->maxDelay = p.Number("maxDelay", 1.0f);
    });
    ComponentRegistry::Register("SkeletonFilterAnimation", [](SceneObject& o, TemplateProperties& p) {
        auto* c = o.AddComponent<SkeletonFilterAnimation>();
        c->scaleDuration = p.Number("scaleDuration", 0.1f);
        c->scaleDelay = p.Number("scaleDelay", 0.f);
    });
}

}  // namespace hexfeast
