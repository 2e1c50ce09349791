#pragma once
// A popup that only swallows touches (its template is a full-screen collider).
#include "frame/ui/BasePopup.h"

namespace hexfeast {

class TouchBlockerPopup : public BasePopup {
  public:
    static constexpr const char* ClassName = "TouchBlockerPopup";
};

}  // namespace hexfeast
