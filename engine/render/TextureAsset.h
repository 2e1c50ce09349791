#pragma once
// A texture resource: a picture file (PNG or SVG) that the renderer loads by path, as a
// UITexture's mainTexture or an atlas's texture.
#include <memory>
#include <string>

#include "engine/core/Resources.h"

namespace engine {

class TextureAsset : public Asset {
  public:
    static constexpr const char* Kind = "Texture";
    explicit TextureAsset(std::string file) : Asset(Kind), file_(std::move(file)) {}
    const std::string& file() const { return file_; }

    // Teaches the built-in resources to read ".svg" and ".png" files as textures; done once.
    static void RegisterLoader();

  private:
    std::string file_;
};
using TextureAssetPtr = std::shared_ptr<TextureAsset>;

}  // namespace engine
