#pragma once
// An atlas resource: named sprites for UISprite. Built in code, or read from an atlas file
// (".atlas", JSON) under the resource folder.
//
// Adding a sprite (for artists):
//   1. Draw it as an SVG file under assets/Resources/, for example
//      assets/Resources/Art/Interface/panel.svg. Give the root <svg> a viewBox (and width and
//      height in px if you like): that size is the sprite's own size, in pixels at 720 wide.
//   2. Name it in an atlas file, for example assets/Resources/Atlas/Interface.atlas:
//        { "sprites": {
//            "coin":  { "file": "Art/Icons/coin.svg" },
//            "panel": { "file": "Art/Interface/panel.svg", "border": [40, 40, 40, 40] } } }
//      "file" is relative to assets/Resources/. "border" (left, top, right, bottom, in the SVG's
//      own pixels) makes it a sliced sprite: those corners keep their size however large the
//      widget is drawn, the edges stretch along their length and the centre both ways, so keep
//      gradients and details out of the stretched parts.
//   3. Use it: sprite->atlas = UIAtlas::Load("Atlas/Interface"); sprite->spriteName = "panel";
// The art is rasterised at the size it is drawn at, so it is sharp at any window size. A
// missing or unreadable file draws a placeholder named after the sprite and logs why.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Resources.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

class UIAtlas : public Asset {
  public:
    static constexpr const char* Kind = "Atlas";
    // Atlas files are short lists; anything larger is refused.
    static constexpr size_t kMaxFileBytes = 1u << 20;
    static constexpr size_t kMaxSprites = 4096;

    explicit UIAtlas(SpriteAtlas atlas = {}) : Asset(Kind), atlas_(std::move(atlas)) {}

    const SpriteAtlas& atlas() const { return atlas_; }
    SpriteAtlas& atlas() { return atlas_; }
    const SpriteFrame* Find(const std::string& sprite) const { return atlas_.Find(sprite); }

    // The atlas file at this resource path (without ".atlas"); null, logged, when it is missing
    // or malformed.
    static std::shared_ptr<UIAtlas> Load(const std::string& path);
    // Turns a file named in an atlas document into the file it is drawn from; empty, with the
    // reason in `why`, refuses it.
    using FileResolver = std::function<std::string(const std::string& file, std::string& why)>;
    // Reads an atlas document, the one format of built-in atlas files and content packs' atlases.
    // It holds "sprites", each with its own picture and optionally sliced,
    //   { "sprites": { "panel": { "file": "Art/UI/panel.svg", "border": [40, 40, 40, 40] } } }
    // and/or "frames", rects [x, y, width, height] cut from one shared "texture":
    //   { "texture": "atlas.png", "frames": { "ICON_1": [280, 0, 80, 80] } }
    // Each SVG's size is read now, so sprites know their size before anything is drawn.
    static std::optional<SpriteAtlas> Parse(std::string_view json, const FileResolver& resolve,
                                            std::string* error = nullptr);
    // A built-in atlas file: its files are named relative to `root` and must stay inside it.
    static std::optional<SpriteAtlas> Parse(std::string_view json, const std::filesystem::path& root,
                                            std::string* error = nullptr);

  private:
    SpriteAtlas atlas_;
};
using UIAtlasPtr = std::shared_ptr<UIAtlas>;

}  // namespace engine
