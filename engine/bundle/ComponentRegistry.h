#pragma once
// The component kinds a data template may put on its objects, by type name. The engine's own
// (SkeletonAnimation, UITexture, UISprite, UILabel, UIWidget, UIBoxCollider) are known from the
// start; the game registers its components at start-up. A factory adds its component to the
// object and reads the component's settings.
#include <functional>
#include <string>

#include "engine/bundle/TemplateProperties.h"
#include "engine/core/SceneObject.h"

namespace engine {

class ComponentRegistry {
  public:
    using Factory = std::function<void(SceneObject& object, TemplateProperties& settings)>;

    // Replaces an earlier factory of that type.
    static void Register(const std::string& type, Factory factory);
    // Null when the type is unknown.
    static const Factory* Find(const std::string& type);
};

}  // namespace engine
