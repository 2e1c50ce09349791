#pragma once
// A widget showing a whole texture file (a picture, a logo). Without the file a placeholder is drawn.
#include <string>

#include "engine/ui/UIWidget.h"

namespace engine {

class UITexture : public Copyable<UITexture, UIWidget> {
  public:
    // Texture file; a path relative to the resource folder is looked up there first.
    std::string mainTexture;

    std::string resolvedPath() const;
    // Takes the texture's pixel size (when a renderer can read it).
    void MakePixelPerfect() override;
    void Fill(const UIDrawContext& context, std::vector<DrawCommand>& out) const override;
};

}  // namespace engine
