#pragma once
// The popups of the game scene, registered under "Prefabs/Popup/": the pause popup, and the speech
// and picture popups of the tutorial round, which the round opens by these template names.
namespace hexfeast {

class JewelGamePopups {
  public:
    static constexpr const char* kDialog1 = "TutorialDialogPopup_1";
    static constexpr const char* kDialog2 = "TutorialDialogPopup_2";
    static constexpr const char* kDialog3 = "TutorialDialogPopup_3";
    static constexpr const char* kPicture2 = "TutorialGamePopup_2";
    static constexpr const char* kPicture3 = "TutorialGamePopup_3";

    // Repeated calls register the same templates again.
    static void Register();
};

}  // namespace hexfeast
