/*
 * Looks the picture up once on waking; an empty result leaves whatever texture the widget already
 * had.
 */
#include "content/UIBannerLocalization.h"

#include "content/LocalizedPicture.h"

namespace hexfeast {

void UIBannerLocalization::Awake() {
    if (!bannerSprite) bannerSprite = GetComponent<engine::UITexture>();
    const std::string file = LocalizedPicture::FindPicture("Sprites", bannerName);
    if (file.empty()) return;
    if (engine::UITexture* widget = bannerSprite.get()) widget->mainTexture = file;
}

}  // namespace hexfeast
