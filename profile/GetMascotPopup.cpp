/*
 * Derives a mascot id from the caught object's name and uses it to pick the picture, the sprite
 * and the text key. Enable only adds the sound to the base popup's opening; the content comes
 * separately through SetContent.
 */
#include "profile/GetMascotPopup.h"

#include <algorithm>

#include "frame/SoundController.h"

namespace hexfeast {

std::string GetMascotPopup::MascotIdOf(const std::string& objectName) {
    std::string id = objectName;
    if (auto at = id.find("(Clone)"); at != std::string::npos) id.erase(at, 7);
    // A plain id such as mascot_2 has one underscore and stays whole.
    if (std::count(id.begin(), id.end(), '_') > 1) id.erase(id.rfind('_'));
    return id;
}

void GetMascotPopup::Enable() {
    ConfirmPopup::Enable();
    if (SoundController* sound = SoundController::Instance()) sound->playSfx(getSound);
}

void GetMascotPopup::SetContent(const std::string& mascotObjectName, int64_t quantity) {
    const std::string id = MascotIdOf(mascotObjectName);
    if (engine::SceneObject* pictures = mascotPictures.get()) {
        // Children that don't match are switched off too, so no picture of an earlier mascot
        // remains.
        for (engine::SceneObject* child : pictures->children())
            child->SetActive(child->name() == id || child->name() == "Glow");
    }
    if (UiAtlasLoadBundle* loader = atlasLoader.get()) {
        loader->InitLocalizationSetting(false, id, false);
        loader->initAtlas(loader->spriteName);
    }
    if (engine::UISprite* sprite = mascotSprite.get()) sprite->MakePixelPerfect();
    if (engine::UILabel* label = quantityLabel.get()) label->setText("x" + std::to_string(quantity));
    SetLocalize(id + "_function");
}

}  // namespace hexfeast
