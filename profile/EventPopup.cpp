/*
 * Builds the event popup's template in code and fills its text from the event holder.
 * RegisterTemplate only stores a factory under the popup's path, so it has to run before the popup
 * is asked for. The list itself is not part of the template: it is written each time the popup is
 * enabled.
 */
#include "profile/EventPopup.h"

#include <cstdio>
#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIToggle.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "profile/EventHolder.h"
#include "profile/EventListController.h"

namespace hexfeast {
namespace {

using PT = PopupTemplates;
using engine::SceneObject;

// Rounds down to whole days, so 23:59 on the 5th still gives the 5th; there is no conversion to
// local time.
std::string DayOf(const DateTime& date) {
    const auto day = std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(date));
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return text;
}

// The check box and its text, under the list.
void AddCheckBox(SceneObject* board) {
    engine::UIToggle* toggle =
        PT::AddCheckBox(board, -200.f, -190.f, "Don't show again today", "txt_event_hide_today");
    // The controller's Start gives up without a box, so the reference is set as soon as the
    // component is added.
    toggle->gameObject()->AddComponent<EventListController>()->checkBox = toggle;
}

}  // namespace

void EventPopup::RegisterTemplate() {
    engine::Resources::RegisterPrefab(std::string(PopupManager::PopupTemplatePath) + ClassName, [] {
        auto root = SceneObject::Create(ClassName);
        EventPopup* popup = root->AddComponent<EventPopup>();
        PT::AddBackground(root.get());
        SceneObject* board = PT::AddBoard(root.get(), 620, 760);
        auto* title = PT::AddLabel(board, "Title", "Events", 40, 520, 70, 3, PT::kInk);
        title->gameObject()->transform().setLocalPosition({0.f, 300.f, 0.f});
        title->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
        PT::Localize(title, "txt_events");
        SceneObject* content = board->Find("Content");
        content->transform().setLocalPosition({0.f, 60.f, 0.f});
        content->GetComponent<engine::UILabel>()->SetDimensions(540, 380);
        AddCheckBox(board);
        SceneObject* button = PT::AddButton(board, "Button", 0.f, -300.f, "OK");
        PT::WireClick(button,
                      engine::Callback<>(static_cast<ConfirmPopup*>(popup), &ConfirmPopup::OnClickButton));
        PT::Localize(button, "Label", "txt_ok");
        PT::AddTouchBlocker(root.get());
        PT::AddDialogPanelAndPreset(root.get(), board);
        return root;
    });
}

std::string EventPopup::ActiveEventsText() {
    std::string text;
    for (const EventEntity& event : EventHolder::Instance().GetActiveEvents()) {
        if (!text.empty()) text += "\n";
        // An event without a name is listed by its ID, and one with neither still shows its end
        // day.
        text +=
            event.eventName.value_or(event.eventID.value_or("")) + "  (until " + DayOf(event.endDate) + ")";
    }
    return text.empty() ? "No event is running now." : text;
}

void EventPopup::Enable() {
    // Set before the base class's Enable and anew at each opening, so events that have ended since
    // the last one drop out.
    SetContent(ActiveEventsText());
    ConfirmPopup::Enable();
}

}  // namespace hexfeast
