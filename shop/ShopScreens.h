#pragma once
// The two shops beside the main menu: the coin shop (game-currency products, paid with gems) and
// the gem shop (real-money products through the store), each a list screen opened by its menu
// button and back to the menu with its back button; and the store bridge that lives with the
// menu, so purchases left unconfirmed are verified as soon as the player is logged in.
namespace engine {
class SceneObject;
}

namespace hexfeast {

class ScreenDirector;

class ShopScreens {
  public:
    static constexpr const char* GameProductScreenPath = "Prefabs/Shop/GameProductScreen";
    static constexpr const char* GemProductScreenPath = "Prefabs/Shop/GemProductScreen";
    static constexpr const char* GameProductRowPath = "Prefabs/Shop/UIGameProduct";
    static constexpr const char* GemProductRowPath = "Prefabs/Shop/UIGemProduct";
    static constexpr const char* PurchaserName = "Purchaser";

    // The screens, their rows and the purchase question (again after a reset does no harm).
    static void RegisterAll();
    // Builds the screens hidden under the root, the store bridge beside them, and sets the menu's
    // "GemShop" and "CoinShop" actions.
    static void Place(engine::SceneObject* root, ScreenDirector* director, engine::SceneObject* menu);
};

}  // namespace hexfeast
