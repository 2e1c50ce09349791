#pragma once
// The event list popup: the events running now, and a check box (with its EventListController)
// that keeps the popup from opening again on the same day. One button closes it.
#include "frame/ui/ConfirmPopup.h"

namespace hexfeast {

class EventPopup : public ConfirmPopup {
  public:
    static constexpr const char* ClassName = "EventPopup";

    // Registers the template under "Prefabs/Popup/EventPopup".
    static void RegisterTemplate();
    // One line per running event: its name and its last day; a line saying so when none runs.
    static std::string ActiveEventsText();

    void Enable() override;
};

}  // namespace hexfeast
