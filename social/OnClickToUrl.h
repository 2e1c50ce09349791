#pragma once
// A button that opens a fixed address (a setting of the build, given when the button is made) in
// the browser. The developer list and contact buttons are known by their object's name and
// recorded for the analytics.
#include <string>

#include "engine/core/Component.h"

namespace hexfeast {

class OnClickToUrl : public engine::Component {
  public:
    static constexpr const char* DeveloperListButton = "banner_developer_list";
    static constexpr const char* ContactUsButton = "banner_contact_us";

    std::string linkAddress;

    void OnClick();
};

}  // namespace hexfeast
