#pragma once
// Developer scenes of the popups: a confirm dialog over a menu screen ("PopupConfirmDemo"), a
// yes/no dialog over it ("PopupYesNoDemo"), the scripted tester with its two test dialogs
// ("PopupManagerTester"), the interactive workbench ("PopupManagerTesterWithVar"),
// and a paged panel with its catcher, without the popup manager ("PanelDemo").
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"

namespace hexfeast {

class PopupDemoScenes {
  public:
    static void Register();
    // An interface root with a menu-like screen under it ("MenuScreen": a top bar with its
    // "Title" and four tiles, each with its "Label"), for developer scenes to open dialogs over.
    static std::unique_ptr<engine::SceneObject> ScreenRoot(const std::string& title);
};

}  // namespace hexfeast
