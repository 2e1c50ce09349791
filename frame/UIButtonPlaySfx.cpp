/*
 * Listens for its button's click and passes sfxPath to the sound controller, if there is one.
 */
#include "frame/UIButtonPlaySfx.h"

#include "engine/ui/UIButton.h"
#include "frame/SoundController.h"

namespace hexfeast {

UIButtonPlaySfx::UIButtonPlaySfx() {
    DeclareMessage("OnClick", &UIButtonPlaySfx::OnClick);
}

void UIButtonPlaySfx::OnClick() {
    if (!isActiveAndEnabled()) return;
    // Without a button the sound still plays.
    if (auto* button = GetComponent<engine::UIButton>(); button && !button->isEnabled()) return;
    if (SoundController* sound = SoundController::Instance()) sound->playSfx(sfxPath);
}

}  // namespace hexfeast
