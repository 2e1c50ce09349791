#pragma once
// The pieces the desktop stand-ins draw their own overlays with (the rewarded video's countdown,
// the store's payment dialog): a root above every popup, sprites of the interface atlas, labels in
// the title face and buttons. The services' overlays are the platform's, not the game's, so they
// do not use the game's popup templates.
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/SceneObject.h"
#include "engine/geometry/Color.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace engine::OverlayParts {

// A root of its own that survives scene loads, drawn above every popup, over a dimmed backdrop
// that swallows touches.
SceneObject* Root(const std::string& name, Color backdrop);
// The same root without a backdrop: what it shows floats over the game and lets touches through.
SceneObject* Layer(const std::string& name);
SceneObject* Child(SceneObject* parent, const std::string& name, float x, float y);
UISprite* Sprite(SceneObject* o, const std::string& name, int w, int h, int depth, Color color);
UILabel* Label(SceneObject* o, const std::string& text, int size, int w, int h, int depth, Color color);
// A sliced button of the atlas with its caption, calling `click`.
SceneObject* Button(SceneObject* parent, const std::string& name, float x, float y, int w, int h,
                    const std::string& sprite, const std::string& caption, int depth, Callback<> click);

}  // namespace engine::OverlayParts
