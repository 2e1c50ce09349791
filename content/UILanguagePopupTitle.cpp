/*
 * Points the title sprite at the language's picture in an atlas taken straight from resources,
 * then fits its width.
 */
#include "content/UILanguagePopupTitle.h"

#include "content/LocalizedPicture.h"
#include "engine/ui/UIAtlas.h"

namespace hexfeast {

void UILanguagePopupTitle::Awake() {
    if (!titleSprite) titleSprite = GetComponent<engine::UISprite>();
    ForceUpdateUILocalization();
}

void UILanguagePopupTitle::ForceUpdateUILocalization() {
    engine::UISprite* sprite = titleSprite.get();
    if (!sprite) return;
    // Not through the cache: the title is read once per popup.
    if (auto atlas = engine::Resources::Load<engine::UIAtlas>(AtlasPath)) {
        sprite->atlas = atlas;
        sprite->spriteName = LocalizedPicture::NameFor(titleName, LocalizedPicture::CurrentLanguage());
    }
    // Runs even when the atlas did not load, so the picture already on the sprite is clamped too.
    LocalizedPicture::ClampWidth(*sprite, maxWidth, aspectRatio);
}

}  // namespace hexfeast
