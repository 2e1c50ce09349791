#pragma once
// Puts what draws on its object into a configured sorting layer and order when created: a panel
// takes both; a skeleton, which is ordered only among the skeletons, takes the order.
#include <string>

#include "engine/core/Component.h"

namespace hexfeast {

class LayerOrderSetter : public engine::Component {
  public:
    std::string SortingLayerName = "Default";
    int32_t SortingOrder = 0;

    void Awake() override;
};

}  // namespace hexfeast
