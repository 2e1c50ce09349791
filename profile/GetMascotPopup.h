#pragma once
// Announces a caught mascot: its picture, "x" and the number of copies, and the text of its
// function; its sound plays as it opens. Its button closes it.
#include <cstdint>
#include <string>

#include "content/UiAtlasLoadBundle.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "frame/ui/ConfirmPopup.h"

namespace hexfeast {

class GetMascotPopup : public ConfirmPopup {
  public:
    static constexpr const char* ClassName = "GetMascotPopup";

    engine::Ref<UiAtlasLoadBundle> atlasLoader;
    // One child picture per mascot, each named with the mascot id.
    engine::Ref<engine::SceneObject> mascotPictures;
    engine::Ref<engine::UISprite> mascotSprite;
    engine::Ref<engine::UILabel> quantityLabel;
    std::string getSound = "Sound/sfx/mascot_get";

    // The mascot id from the caught object's name: "(Clone)" dropped, and a slot suffix after a
    // second underscore cut off (mascot_2_b gives mascot_2).
    static std::string MascotIdOf(const std::string& objectName);

    void Enable() override;
    void SetContent(const std::string& mascotObjectName, int64_t quantity);
};

}  // namespace hexfeast
