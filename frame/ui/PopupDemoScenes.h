#pragma once
// Developer scenes of the popups: a confirm dialog over a menu screen ("PopupConfirmDemo"), a
// yes/no dialog over it ("PopupYesNoDemo"), the scripted tester with its two test dialogs
// ("PopupManagerTester"), the interactive workbench ("PopupManagerTesterWithVar"),
// and a paged panel with its catcher, without the popup manager ("PanelDemo").
namespace hexfeast {

class PopupDemoScenes {
  public:
    static void Register();
};

}  // namespace hexfeast
