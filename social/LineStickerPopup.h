#pragma once
// The daily sticker promotion: the mascots as chat stickers, a button to the sticker page and a
// check box that keeps the popup away for the rest of the day. The box's choice is the profile's
// last-read sticker date: the current local time when ticked, the minimum date when cleared.
#include <optional>

#include "engine/ui/UIToggle.h"
#include "frame/ui/ConfirmPopup.h"

namespace hexfeast {

class LineStickerPopup : public ConfirmPopup {
  public:
    static constexpr const char* ClassName = "LineStickerPopup";
    // The sticker set's name in the analytics events.
    static constexpr const char* StickerType = "LINE";

    // Registers the template under "Prefabs/Popup/LineStickerPopup".
    static void RegisterTemplate();

    engine::Ref<engine::UIToggle> dontShowToggle;
    bool boxTicked = false;
    // A report of the value the popup itself gave the box has been seen.
    bool changeReported = false;

    void Start() override;
    void OnCheckBoxChanged();

  private:
    // The value the popup is giving the box, while it gives it; its report stores nothing.
    std::optional<bool> valueSetByCode_;
};

}  // namespace hexfeast
