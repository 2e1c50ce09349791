#pragma once
// A sprite whose picture comes from an atlas in a content pack, by default the game language's
// atlas: sprite B + "_" + language from "ui_localization_<lang>" / "Localization_<lang>.tpl" (or
// the main game's pair). It registers with the localisation setter when created and is set up
// again on every language change. Optionally clamped to a largest width.
#include <string>

#include "content/GameLanguage.h"
#include "engine/core/Component.h"
#include "engine/ui/UISprite.h"

namespace hexfeast {

enum class AtlasKind { Menu = 0, MainGame = 1 };

class UiAtlasLoadBundle : public engine::Component {
  public:
    engine::Ref<engine::UISprite> sprite;
    std::string bundleName;
    std::string atlasName;
    std::string spriteName;
    bool cacheAtlas = false;
    bool initOnAwake = false;
    bool localize = false;
    AtlasKind atlasKind = AtlasKind::Menu;
    bool clampWidth = false;
    float maxWidth = 0.f;
    std::string baseSpriteName;
    float aspectRatio = 0.f;

    // The pack and atlas of a language and kind.
    static std::string BundleNameOf(GameLanguage language, AtlasKind kind);
    static std::string AtlasNameOf(GameLanguage language, AtlasKind kind);

    // With `localize`: derives the pack, atlas and sprite names for the game language (the
    // setter's debug language when asked). An empty base or replaceBase takes baseName as the
    // base; otherwise the base set before wins.
    void InitLocalizationSetting(bool useDebugLanguage, std::string baseName, bool replaceBase);
    // Shows `name` from the atlas (cache first, then the downloaded pack); a missing atlas leaves
    // the sprite as it is.
    void initAtlas(const std::string& name);
    // The width clamp.
    void ForceUpdateUILocalization();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace hexfeast
