#pragma once
// Switches a list of inactive objects on for one frame and off again when its scene starts (so
// their resources are warm), then announces that the screen may fade in.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace hexfeast {

class PreloadList : public engine::Component {
  public:
    std::vector<engine::Ref<engine::SceneObject>> objects;
    const std::vector<engine::Ref<engine::SceneObject>>& activated() const { return activatedParents; }

    void Start() override;

  private:
    engine::Task EnableList();
    void activateInactiveParents(engine::SceneObject* object);

    std::vector<engine::Ref<engine::SceneObject>> activatedParents;
};

}  // namespace hexfeast
