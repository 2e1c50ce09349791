#include "frame/MenuSoundController.h"

#include "frame/SoundController.h"

namespace hexfeast {

void MenuSoundController::RegisterEffects() {
    SoundController* sound = SoundController::Instance();
    if (!sound) return;
    for (const char* path : MenuEffects) sound->registerSFXSource(path);
}

void MenuSoundController::Start() {
    RegisterEffects();
}

void MenuSoundController::OnEnable() {
    // The first enable comes before Start, which registers; later ones register here.
    if (hasStarted()) RegisterEffects();
}

void MenuSoundController::OnDisable() {
    SoundController* sound = SoundController::Instance();
    if (!sound) return;
    for (const char* path : MenuEffects) sound->unregisterSFXSource(path);
    sound->clearBgm();
}

}  // namespace hexfeast
