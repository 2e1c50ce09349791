#include "engine/render/TextureAsset.h"

namespace engine {

void TextureAsset::RegisterLoader() {
    static bool done = false;
    if (done) return;
    done = true;
    // The renderer reads the file itself, at the size it is drawn.
    for (const char* extension : {".svg", ".png"})
        Resources::RegisterLoader(extension, Kind, [](const std::filesystem::path& file) -> AssetPtr {
            return std::make_shared<TextureAsset>(file.string());
        });
}

}  // namespace engine
