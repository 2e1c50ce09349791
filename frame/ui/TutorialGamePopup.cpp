#include "frame/ui/TutorialGamePopup.h"

#include "engine/core/Resources.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/PopupManager.h"

namespace hexfeast {

void TutorialGamePopup::RegisterTemplates() {
    engine::Resources::RegisterPrefab(std::string(PopupManager::PopupTemplatePath) + ClassName, [] {
        std::vector<Page> pages;
        for (int i = 0; i < 7; ++i) pages.push_back({"Page " + std::to_string(i + 1), ""});
        auto root = Template<TutorialGamePopup>(pages);
        root->GetComponent<TutorialGamePopup>()->m_pageCount = static_cast<int>(pages.size());
        return root;
    });
}

// Pages 0 to 3, 4 and 5, and 6.
const TutorialGamePopup::PageTitle* TutorialGamePopup::TitleOf(int page) const {
    static const PageTitle titles[] = {
        {"txt_tutorial_game_title_1", "如何清除魔法珠"},
        {"txt_tutorial_game_title_2", "SP魔法珠"},
        {"txt_tutorial_game_title_3", "享受遊戲吧！"},
    };
    if (page >= 0 && page <= 3) return &titles[0];
    if (page == 4 || page == 5) return &titles[1];
    if (page == 6) return &titles[2];
    return nullptr;
}

void TutorialGamePopup::Start() {
    PagedTutorialPopup::Start();
    // A one-page popup starts on its last page.
    if (!m_isContentSet) SetContent(0, m_pageCount == 1);
}

void TutorialGamePopup::ShowPage(int page) {
    SetContent(page, true);
    KeepOnlyPage(page);
}

void TutorialGamePopup::AnnounceClose() {
    NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION_TUTORIAL_POPUP_CLOSE);
}

}  // namespace hexfeast
