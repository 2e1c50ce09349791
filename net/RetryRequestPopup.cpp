/*
 * Offers two ways out of a failed request: Yes hands the held requests to the NetworkController,
 * while No and a closing background click go through ReloadGame to the main scene. Each click
 * handler first checks m_isClosing, so a click that arrives during closing does nothing.
 * RegisterTemplate supplies the prefab, a yes/no board with its two captions replaced.
 */
#include "net/RetryRequestPopup.h"

#include <string>

#include "engine/core/Resources.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "game/SceneSwitcher.h"
#include "net/NetworkController.h"
#include "net/NetworkManager.h"

namespace hexfeast {

void RetryRequestPopup::RegisterTemplate() {
    engine::Resources::RegisterPrefab(std::string(PopupManager::PopupTemplatePath) + ClassName, [] {
        std::unique_ptr<engine::SceneObject> root = PopupTemplates::YesNo<RetryRequestPopup>();
        const struct {
            const char* path;
            const char* key;
            const char* english;
        } buttons[] = {
            {"Board/YesButton/Label", "txt_retry", "Retry"},
            {"Board/NoButton/Label", "txt_restart", "Restart"},
        };
        for (const auto& b : buttons) {
            // Both paths must exist in the yes/no template and carry a UILabel, as the result is
            // used without a null test.
            engine::UILabel* label = root->Find(b.path)->GetComponent<engine::UILabel>();
            label->setText(b.english);
            PopupTemplates::Localize(label, b.key);
        }
        return root;
    });
}

bool RetryRequestPopup::HasYes() const {
    const engine::SceneObject* yes = gameObject()->Find("Board/YesButton");
    return yes && yes->activeSelf();
}

void RetryRequestPopup::OnClickButtonYes() {
    if (m_isClosing) return;
    // Without a controller nothing is resent, yet the base handler still runs.
    if (NetworkController* controller = NetworkController::Instance()) controller->RetryRequest(requests);
    YesNoPopup::OnClickButtonYes();
}

void RetryRequestPopup::OnClickButtonNo() {
    if (m_isClosing) return;
    YesNoPopup::OnClickButtonNo();
    ReloadGame();
}

void RetryRequestPopup::OnClickBg() {
    if (m_isClosing) return;
    ClassicPopup::OnClickBg();
    // A background click that does not close the popup must not reload the game under it.
    if (m_closeOnBgClick) ReloadGame();
}

void RetryRequestPopup::ReloadGame() {
    DebugLog::Log("Reload Game");
    // Giving up starts the game afresh: nothing of the failed road is carried into the menu.
    SceneSwitcher& switcher = SceneSwitcher::Instance();
    switcher.ClearParams();
    switcher.LoadScene(SceneSwitcher::MainScene);
}

}  // namespace hexfeast
