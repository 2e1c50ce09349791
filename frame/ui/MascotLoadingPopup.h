#pragma once
// The waiting popup of server requests; what sets it apart is its template. It counts as a
// LoadingPopup in the manager's look-ups.
#include "frame/ui/LoadingPopup.h"

namespace hexfeast {

class MascotLoadingPopup : public LoadingPopup {
  public:
    static constexpr const char* ClassName = "MascotLoadingPopup";
};

}  // namespace hexfeast
