#pragma once
// Helpers shared by the localised pictures: the per-language name of a picture (a base name B shows
// B_zh_Hans in Simplified Chinese), the look-up through the resource cache, and the width clamp.
#include <string>

#include "content/GameLanguage.h"
#include "engine/core/Resources.h"
#include "engine/ui/UISprite.h"

namespace hexfeast {

class LocalizedPicture {
  public:
    // The language of the running setter; English without one.
    static GameLanguage CurrentLanguage();
    static std::string NameFor(const std::string& baseName, GameLanguage language);
    // Through the resource cache when there is one (with `store`), else the built-in resources.
    static engine::AssetPtr Find(const std::string& path, const std::string& kind, bool store);
    // The picture file of folder + "/" + base + "_" + language among the built-in resources,
    // through the cache with storing; empty when there is none.
    static std::string FindPicture(const std::string& folder, const std::string& baseName);
    // Sizes the sprite to its picture, measures its aspect ratio and, when wider than maxWidth
    // (0: no clamp), narrows it to maxWidth keeping the ratio; whole pixels, truncated.
    static void ClampWidth(engine::UISprite& sprite, float maxWidth, float& aspectRatio);
};

}  // namespace hexfeast
