#include "content/UIBannerLocalization.h"

#include "content/LocalizedPicture.h"
#include "engine/render/TextureAsset.h"

namespace hexfeast {

void UIBannerLocalization::Awake() {
    if (!bannerSprite) bannerSprite = GetComponent<engine::UITexture>();
    engine::TextureAsset::RegisterLoader();
    const std::string path =
        "Sprites/" + LocalizedPicture::NameFor(bannerName, LocalizedPicture::CurrentLanguage());
    auto picture = std::dynamic_pointer_cast<engine::TextureAsset>(
        LocalizedPicture::Find(path, engine::TextureAsset::Kind, true));
    if (!picture) return;
    if (engine::UITexture* widget = bannerSprite.get()) widget->mainTexture = picture->file();
}

}  // namespace hexfeast
