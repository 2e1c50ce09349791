/*
 * Builds a picture's path from the current language and loads it through the resource cache, or
 * straight from the built-in resources when no cache exists. ClampWidth stands apart and only
 * resizes a sprite that already has its picture.
 */
#include "content/LocalizedPicture.h"

#include "content/LocalizationSetter.h"
#include "content/ResourceManager.h"
#include "engine/render/TextureAsset.h"

namespace hexfeast {

GameLanguage LocalizedPicture::CurrentLanguage() {
    LocalizationSetter* setter = LocalizationSetter::instance();
    return setter ? setter->gameLanguage() : GameLanguage::en;
}

std::string LocalizedPicture::NameFor(const std::string& baseName, GameLanguage language) {
    return baseName + "_" + GameLanguageName(language);
}

engine::AssetPtr LocalizedPicture::Find(const std::string& path, const std::string& kind, bool store) {
    if (ResourceManager* cache = ResourceManager::Instance()) return cache->getResource(path, kind, store);
    return engine::Resources::Load(path, kind);
}

std::string LocalizedPicture::FindPicture(const std::string& folder, const std::string& baseName) {
    engine::TextureAsset::RegisterLoader();
    const std::string path = folder + "/" + NameFor(baseName, CurrentLanguage());
    // A missing asset and one of another type both end as null here, and so as an empty file name.
    auto picture =
        std::dynamic_pointer_cast<engine::TextureAsset>(Find(path, engine::TextureAsset::Kind, true));
    return picture ? picture->file() : std::string();
}

// Both early returns leave aspectRatio as the caller set it. A 300 x 200 picture with maxWidth 100
// has ratio 1.5 and becomes 100 x 66.
void LocalizedPicture::ClampWidth(engine::UISprite& sprite, float maxWidth, float& aspectRatio) {
    if (maxWidth == 0.f) return;
    sprite.MakePixelPerfect();
    if (sprite.height() == 0) return;
    aspectRatio = static_cast<float>(sprite.width()) / static_cast<float>(sprite.height());
    if (static_cast<float>(sprite.width()) > maxWidth) {
        const int width = static_cast<int>(maxWidth);
        sprite.SetDimensions(width, static_cast<int>(static_cast<float>(width) / aspectRatio));
    }
}

}  // namespace hexfeast
