#pragma once
// The album's two tab buttons: each shows its tab (which then builds from the session's cache)
// and hides the other, and wears the active tab's look.
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UISprite.h"

namespace hexfeast {

class AlbumTabs : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> dessertTab;
    engine::Ref<engine::SceneObject> mascotTab;
    engine::Ref<engine::UISprite> dessertButton;
    engine::Ref<engine::UISprite> mascotButton;

    void ShowDesserts() { Show(true); }
    void ShowMascots() { Show(false); }

  private:
    void Show(bool desserts);
};

}  // namespace hexfeast
