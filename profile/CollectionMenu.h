#pragma once
// The collection's screens beside the main menu: storage, album, achievements and inbox, opened
// by the menu's buttons through the screen director, each back to the menu with its back button.
#include <string>

namespace engine {
class SceneObject;
}

namespace hexfeast {

class ScreenDirector;

class CollectionMenu {
  public:
    // Builds the screens hidden under the root and sets the menu's button actions.
    static void Place(engine::SceneObject* root, ScreenDirector* director, engine::SceneObject* menu);
    // One screen beside the menu from its template: built hidden under the root, its "BackButton"
    // back to the menu, and the menu's button opening it. Null when the template is missing.
    static engine::SceneObject* PlaceScreen(engine::SceneObject* root, ScreenDirector* director,
                                            engine::SceneObject* menu, const std::string& button,
                                            const std::string& path);
    // A screen beside the menu, however it was built: its "BackButton" back to the menu, and the
    // menu's button opening it.
    static void WireScreen(engine::SceneObject* screen, ScreenDirector* director, engine::SceneObject* menu,
                           const std::string& button);
};

}  // namespace hexfeast
