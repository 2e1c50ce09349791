#pragma once
// The paged explanation of the board. It announces its close with
// "NOTIFICATION_TUTORIAL_POPUP_CLOSE"; a one-page popup starts on its last page.
#include <memory>
#include <vector>

#include "frame/ui/PagedTutorialPopup.h"

namespace hexfeast {

class TutorialGamePopup : public PagedTutorialPopup {
  public:
    static constexpr const char* ClassName = "TutorialGamePopup";
    static constexpr const char* NOTIFICATION_TUTORIAL_POPUP_CLOSE = "NOTIFICATION_TUTORIAL_POPUP_CLOSE";

    int m_pageCount = 1;
    // The page of the how-to-play pages that each carousel child is, in order. Titles follow the
    // page, not the child's place.
    std::vector<int> m_pageNumbers;

    // The how-to-play pages, first to last.
    static const std::vector<Page>& Pages();
    // A popup of some of those pages, in the given order.
    static std::unique_ptr<engine::SceneObject> TemplateOf(const std::vector<int>& pages);
    // Registers the template "Prefabs/Popup/TutorialGamePopup" (all the pages).
    static void RegisterTemplates();

    // Keeps only the given page.
    void ShowPage(int page);

    void Start() override;

  protected:
    const PageTitle* TitleOf(int page) const override;
    int PageOfChild(int index) const override;
    void AnnounceClose() override;
};

}  // namespace hexfeast
