#pragma once
// A show and hide preset fixed in code: rises 300 units into place while fading in and growing,
// and leaves rising 800 units while fading out and shrinking, 1 s each.
#include "frame/ui/TweenComponents.h"

namespace hexfeast {

class TweenComponentsByCode : public engine::Copyable<TweenComponentsByCode, TweenComponents> {
  public:
    void init() override;
};

}  // namespace hexfeast
