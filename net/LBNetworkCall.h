#pragma once
// Asks for the achievements each time its object becomes active (the query itself sends only
// when something may have changed them).
#include "engine/core/Component.h"

namespace hexfeast {

class LBNetworkCall : public engine::Component {
  public:
    void OnEnable() override;
};

}  // namespace hexfeast
