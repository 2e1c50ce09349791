/*
 * Shared steps around a server request: a screen raises the waiting popup, sends through the
 * session, and on the reply closes the popup and shows a message. Popups go through the
 * PopupManager, and message texts are looked up by key.
 */
#include "profile/CollectionReplies.h"

#include "engine/ui/UILocalize.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/LoadingPopup.h"
#include "frame/ui/MascotLoadingPopup.h"
#include "frame/ui/PopupManager.h"
#include "net/NetworkController.h"

namespace hexfeast::CollectionReplies {

NetworkController* Session() {
    return NetworkController::Instance();
}

void OpenWaitingPopup() {
    PopupManager::Instance()->Add<MascotLoadingPopup>();
}

void CloseWaitingPopup() {
    PopupManager& popups = *PopupManager::Instance();
    // A popup that is already closing is left alone, so a second reply does not close another
    // popup in its place.
    if (LoadingPopup* loading = popups.GetToppestPopup<LoadingPopup>(); loading && !loading->isClosing())
        popups.DestroyToppestPopup();
}

void ShowMessage(const std::string& key) {
    if (ConfirmPopup* popup = PopupManager::Instance()->Add<ConfirmPopup>()) popup->SetLocalize(key);
    ApplyButtonEffects();
}

void ShowErrorMessage(int64_t code) {
    // Code 1203 shows the entry with the key "1203".
    ShowMessage(std::to_string(code));
}

void ApplyButtonEffects() {
    if (ButtonEffectSetter* setter = ButtonEffectSetter::Instance()) setter->AddButtonEffectToAllPopup();
}

void ShowEntry(engine::UILabel* label, const std::string& key) {
    if (!label) return;
    auto* localize = label->GetComponent<engine::UILocalize>();
    // An existing localizer is reused, so repeated calls on one label change its key instead of
    // adding more components.
    if (!localize) localize = label->gameObject()->AddComponent<engine::UILocalize>();
    localize->key = key;
    // Both texts must be set before Refresh, which applies them.
    localize->keyNotFoundText = "ERROR : " + key;
    localize->Refresh();
}

}  // namespace hexfeast::CollectionReplies
