#pragma once
// The answer to a failed request: Yes resends the requests it holds, No (or a background click
// when the popup closes on one) gives up and reloads the game. With its Yes button hidden it is
// the only answer to the server codes that a reload alone mends.
#include <memory>
#include <vector>

#include "frame/ui/YesNoPopup.h"
#include "net/BaseRequest.h"

namespace hexfeast {

class RetryRequestPopup : public YesNoPopup {
  public:
    static constexpr const char* ClassName = "RetryRequestPopup";

    // Registers the popup's template under "Prefabs/Popup/" + its class name.
    static void RegisterTemplate();

    // The failed requests Yes sends again, in the order they failed.
    std::vector<std::shared_ptr<BaseRequest>> requests;

    bool HasYes() const;
    void OnClickButtonYes() override;
    void OnClickButtonNo() override;
    void OnClickBg() override;
    void ReloadGame();
};

}  // namespace hexfeast
