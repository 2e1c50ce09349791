#pragma once
// The quit dialog of the home screen: yes ends the application at once.
#include "frame/ui/YesNoPopup.h"

namespace hexfeast {

class QuitPopup : public YesNoPopup {
  public:
    static constexpr const char* ClassName = "QuitPopup";
    void OnClickButtonYes() override;
};

}  // namespace hexfeast
