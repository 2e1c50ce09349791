/*
 * Supplies the guide's four texts to the paged popup and reports its closing. ShowPage, called
 * once the popup has been added, fixes one page and remembers its index; Start falls back to page
 * 0 when no content was set; AnnounceClose passes the index on, and the guide picks its next move
 * by it.
 */
#include "frame/TutorialMainPopup.h"

#include "engine/core/Resources.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/PopupManager.h"

namespace hexfeast {

void TutorialMainPopup::RegisterTemplate() {
    engine::Resources::RegisterPrefab(std::string(PopupManager::PopupTemplatePath) + ClassName, [] {
        return Template<TutorialMainPopup>({
            {"The coins of your games buy prize draws here. Every draw brings a dessert, and a mascot may "
             "hide inside! Your first draw is a gift: tap the draw button.",
             "txt_tutorial_page_1"},
            {"Tap the dessert to take a bite. Every bite shows a little more of what is inside.",
             "txt_tutorial_page_2"},
            {"Eat it all up to find out whether a mascot was hiding in it!", "txt_tutorial_page_3"},
            {"The mascots you find join your album and help in your games with more time, score, coins and "
             "experience. Have fun!",
             "txt_tutorial_page_4"},
        });
    });
}

// Page 0, pages 1 and 2, and page 3.
const TutorialMainPopup::PageTitle* TutorialMainPopup::TitleOf(int page) const {
    static const PageTitle titles[] = {
        {"txt_tutorial_title_1", "Welcome to the dessert shop!"},
        {"txt_tutorial_title_2", "Time for dessert!"},
        {"txt_tutorial_title_3", "Draw, eat and collect"},
    };
    // An index outside 0 to 3 has no title.
    if (page == 0) return &titles[0];
    if (page == 1 || page == 2) return &titles[1];
    if (page == 3) return &titles[2];
    return nullptr;
}

void TutorialMainPopup::Start() {
    PagedTutorialPopup::Start();
    // ShowPage may already have run, and its page must not be replaced by page 0.
    if (!m_isContentSet) SetContent(0, false);
}

void TutorialMainPopup::ShowPage(int page) {
    m_isSinglePage = true;
    // Kept for AnnounceClose; without ShowPage it stays -1, which is no page's number.
    m_pageIndex = page;
    SetContent(page, true);
    KeepOnlyPage(page);
}

void TutorialMainPopup::AnnounceClose() {
    NotificationCenter::defaultCenter().PostNotification(
        this, NOTIFICATION_TUTORIAL_RESUME,
        engine::Table::Make({{"isShowPage", true}, {"showPageIndex", m_pageIndex}}));
}

}  // namespace hexfeast
