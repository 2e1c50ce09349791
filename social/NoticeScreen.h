#pragma once
// The menu's news: a "News" button on the menu opens a screen whose board holds the notice page.
#include "engine/core/SceneObject.h"

namespace hexfeast {

class ScreenDirector;

class NoticeScreen {
  public:
    static constexpr const char* MenuButton = "Notice";

    // Builds the screen hidden under the interface root and the menu's button that opens it.
    static void Place(engine::SceneObject* root, ScreenDirector* director, engine::SceneObject* menu);
};

}  // namespace hexfeast
