/*
 * Works in two steps: one derives pack, atlas and sprite names from a base name and the language,
 * the other finds that atlas and puts it on the sprite. The names are kept in fields, so the
 * derivation has to run before the atlas is loaded. Waking does both only with initOnAwake, but
 * registers with the setter either way.
 */
#include "content/UiAtlasLoadBundle.h"

#include "content/DLCManager.h"
#include "content/LocalizationSetter.h"
#include "content/LocalizedPicture.h"
#include "content/ResourceManager.h"
#include "engine/ui/UIAtlas.h"

namespace hexfeast {

std::string UiAtlasLoadBundle::BundleNameOf(GameLanguage language, AtlasKind kind) {
    return std::string(kind == AtlasKind::MainGame ? "main_game_ui_localization_" : "ui_localization_") +
           GameLanguageName(language);
}

std::string UiAtlasLoadBundle::AtlasNameOf(GameLanguage language, AtlasKind kind) {
    return std::string(kind == AtlasKind::MainGame ? "MainGameLocalization_" : "Localization_") +
           GameLanguageName(language) + ".tpl";
}

void UiAtlasLoadBundle::Awake() {
    if (!sprite) sprite = GetComponent<engine::UISprite>();
    if (initOnAwake) {
        // A preset sprite name becomes the base, so the empty baseName passed next is ignored:
        // "play" is kept as base and spriteName becomes its language form.
        if (!spriteName.empty()) baseSpriteName = spriteName;
        InitLocalizationSetting(false, "", false);
        initAtlas(spriteName);
    }
    if (LocalizationSetter* setter = LocalizationSetter::instance()) setter->RegisterLoadBundle(this);
}

void UiAtlasLoadBundle::OnDestroy() {
    if (LocalizationSetter* setter = LocalizationSetter::instance()) setter->UnregisterLoadBundle(this);
}

void UiAtlasLoadBundle::InitLocalizationSetting(bool useDebugLanguage, std::string baseName,
                                                bool replaceBase) {
    // Without localize the names set from outside stand unchanged.
    if (!localize) return;
    LocalizationSetter* setter = LocalizationSetter::instance();
    GameLanguage language = LocalizedPicture::CurrentLanguage();
    if (useDebugLanguage && setter) language = setter->_debugLanguage;
    bundleName = BundleNameOf(language, atlasKind);
    atlasName = AtlasNameOf(language, atlasKind);
    // The base is stored apart from spriteName, which carries the language; deriving from
    // spriteName again would pile one suffix on another.
    if (baseSpriteName.empty() || replaceBase)
        baseSpriteName = baseName;
    else
        baseName = baseSpriteName;
    spriteName = LocalizedPicture::NameFor(baseName, language);
}

void UiAtlasLoadBundle::initAtlas(const std::string& name) {
    spriteName = name;
    const std::string key = bundleName + "/" + atlasName;
    engine::AssetPtr found = LocalizedPicture::Find(key, {}, false);
    if (!found) {
        found = DLCManager::LoadObjectFromBundle(bundleName, atlasName);
        if (found && cacheAtlas)
            if (ResourceManager* cache = ResourceManager::Instance()) cache->storeResource(key, found);
    }
    // The cast gives null for a missing asset and for one that is not an atlas.
    if (auto atlas = std::dynamic_pointer_cast<engine::UIAtlas>(found))
        if (engine::UISprite* s = sprite.get()) {
            s->atlas = atlas;
            s->spriteName = name;
        }
    if (clampWidth) ForceUpdateUILocalization();
}

void UiAtlasLoadBundle::ForceUpdateUILocalization() {
    if (engine::UISprite* s = sprite.get()) LocalizedPicture::ClampWidth(*s, maxWidth, aspectRatio);
}

}  // namespace hexfeast
