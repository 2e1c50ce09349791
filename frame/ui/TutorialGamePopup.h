#pragma once
// The paged explanation of the board. It announces its close with
// "NOTIFICATION_TUTORIAL_POPUP_CLOSE"; a one-page popup starts on its last page.
#include "frame/ui/PagedTutorialPopup.h"

namespace hexfeast {

class TutorialGamePopup : public PagedTutorialPopup {
  public:
    static constexpr const char* ClassName = "TutorialGamePopup";
    static constexpr const char* NOTIFICATION_TUTORIAL_POPUP_CLOSE = "NOTIFICATION_TUTORIAL_POPUP_CLOSE";

    int m_pageCount = 1;

    // Registers the template "Prefabs/Popup/TutorialGamePopup" (seven pages).
    static void RegisterTemplates();

    // Keeps only the given page.
    void ShowPage(int page);

    void Start() override;

  protected:
    const PageTitle* TitleOf(int page) const override;
    void AnnounceClose() override;
};

}  // namespace hexfeast
