#pragma once
// The screens of the prize draw, built under a menu's interface root: the draw screen, the
// reveal and the eating screen, each a plain object switched on and off by the screen director.
// The screens start active, so their first enabling happens as the scene loads; they hide before
// the first frame is drawn, and the director's navigation shows them from then on.
#include "engine/core/SceneObject.h"
#include "engine/ui/UIPanel.h"

namespace hexfeast {

class EatDessertController;
class GachaController;
class GachaDessertController;
class ScreenDirector;

struct DrawScreens {
    engine::SceneObject* gacha = nullptr;
    engine::SceneObject* reveal = nullptr;
    engine::SceneObject* eating = nullptr;
    GachaController* gachaController = nullptr;
    GachaDessertController* revealController = nullptr;
    EatDessertController* eatingController = nullptr;
};

class PrizeDrawScreens {
  public:
    // `home` is the screen that the draw screen's back button and the end of a dessert lead to
    // (none: the draw screen itself). `topPanel`, when given, is the menu's currency bar, lifted
    // above the draw confirmation.
    static DrawScreens Build(engine::SceneObject* uiRoot, ScreenDirector* director, engine::SceneObject* home,
                             engine::UIPanel* topPanel = nullptr);
    // The three screens hide themselves before the scene's first frame is drawn.
    static void HideAfterLoad(const DrawScreens& screens);
    // Builds them beside the main menu, which opens the draw screen with its prize-draw button.
    static void Place(engine::SceneObject* root, ScreenDirector* director, engine::SceneObject* menu);
};

}  // namespace hexfeast
