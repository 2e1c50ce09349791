#pragma once
// Developer scenes of the popups: a confirm dialog over a menu screen ("PopupConfirmDemo"), a
// yes/no dialog over it ("PopupYesNoDemo"), and the interactive workbench
// ("PopupManagerTesterWithVar").
namespace hexfeast {

class PopupDemoScenes {
  public:
    static void Register();
};

}  // namespace hexfeast
