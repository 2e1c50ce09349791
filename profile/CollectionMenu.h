#pragma once
// The collection's screens beside the main menu: storage, album, achievements and inbox, opened
// by the menu's buttons through the screen director, each back to the menu with its back button.
namespace engine {
class SceneObject;
}

namespace hexfeast {

class ScreenDirector;

class CollectionMenu {
  public:
    // Builds the screens hidden under the root and sets the menu's button actions.
    static void Place(engine::SceneObject* root, ScreenDirector* director, engine::SceneObject* menu);
};

}  // namespace hexfeast
