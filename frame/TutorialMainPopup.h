#pragma once
// The paged popup of the first-run guide: the prize draw, eating a dessert and what the mascots
// bring. The guide opens it on one page (ShowPage); the settings screen opens it whole. Closing it
// posts "NOTIFICATION_TUTORIAL_RESUME" with "isShowPage" true and "showPageIndex", the page it
// was opened on (-1 when opened whole), which a running guide takes as its cue.
#include "frame/ui/PagedTutorialPopup.h"

namespace hexfeast {

class TutorialMainPopup : public PagedTutorialPopup {
  public:
    static constexpr const char* ClassName = "TutorialMainPopup";
    static constexpr const char* NOTIFICATION_TUTORIAL_RESUME = "NOTIFICATION_TUTORIAL_RESUME";
    static constexpr int kPageCount = 4;

    bool m_isSinglePage = false;
    int m_pageIndex = -1;

    // Registers the template "Prefabs/Popup/TutorialMainPopup" (four pages).
    static void RegisterTemplate();

    // Opens on the given page only: the others are destroyed, and the close button shows.
    void ShowPage(int page);

    void Start() override;

  protected:
    const PageTitle* TitleOf(int page) const override;
    void AnnounceClose() override;
};

}  // namespace hexfeast
