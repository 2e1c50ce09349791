/*
 * Holds the how-to-play texts and builds paged popups from a choice of them. TemplateOf filters
 * the requested page numbers and keeps the accepted ones in m_pageNumbers, so that a carousel
 * child's index can be turned back into its page number. Start and ShowPage make that translation
 * before they set the content.
 */
#include "frame/ui/TutorialGamePopup.h"

#include <numeric>

#include "engine/core/Resources.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/PopupManager.h"

namespace hexfeast {

const std::vector<PagedTutorialPopup::Page>& TutorialGamePopup::Pages() {
    static const std::vector<Page> pages = {
        {"Draw a line across three or more jewels of one colour, then lift your finger to clear them.", ""},
        {"A chain goes from each jewel to one touching it. Slide back onto the jewel before to take the "
         "last one off.",
         ""},
        {"The last jewel of a chain stays as a combo jewel for a moment. Start the next chain beside it to "
         "keep the combo going!",
         ""},
        {"Longer chains score more. Clear as many jewels as you can before the time runs out!", ""},
        {"Every fourth combo leaves a bomb: it clears the jewels around it.", ""},
        {"A chain of six leaves a rainbow jewel; a chain of ten a clock that adds time.", ""},
        {"Chain fast, keep your combo going and fill the fever gauge. Enjoy!", ""},
    };
    return pages;
}

std::unique_ptr<engine::SceneObject> TutorialGamePopup::TemplateOf(const std::vector<int>& pages) {
    std::vector<Page> shown;
    std::vector<int> numbers;
    // A number out of range is dropped from both lists at once, so child i and numbers[i] stay in
    // step. For {2, 9, 0} the popup gets two children, pages 2 and 0; order and repeats are kept.
    for (int page : pages) {
        if (page < 0 || page >= static_cast<int>(Pages().size())) continue;
        shown.push_back(Pages()[static_cast<size_t>(page)]);
        numbers.push_back(page);
    }
    auto root = Template<TutorialGamePopup>(shown);
    auto* popup = root->GetComponent<TutorialGamePopup>();
    popup->m_pageCount = static_cast<int>(shown.size());
    popup->m_pageNumbers = std::move(numbers);
    return root;
}

void TutorialGamePopup::RegisterTemplates() {
    engine::Resources::RegisterPrefab(std::string(PopupManager::PopupTemplatePath) + ClassName, [] {
        // With the seven pages this gives 0 to 6, so in the full popup a child's index equals its
        // page number.
        std::vector<int> all(Pages().size());
        std::iota(all.begin(), all.end(), 0);
        return TemplateOf(all);
    });
}

// Gives -1 for an index without a child, and TitleOf answers that with null.
int TutorialGamePopup::PageOfChild(int index) const {
    return index >= 0 && index < static_cast<int>(m_pageNumbers.size())
               ? m_pageNumbers[static_cast<size_t>(index)]
               : -1;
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

// Content that is already set is left alone, so the first page does not replace it.
void TutorialGamePopup::Start() {
    PagedTutorialPopup::Start();
    // A one-page popup starts on its last page.
    if (!m_isContentSet) SetContent(PageOfChild(0), m_pageCount == 1);
}

// The argument is a child index, not a page number. With m_pageNumbers {4, 5}, ShowPage(1) shows
// page 5 and leaves {5}, so child 0 then stands for page 5. The content must be set before the
// list shrinks, because the old index is looked up in the old list.
void TutorialGamePopup::ShowPage(int page) {
    SetContent(PageOfChild(page), true);
    KeepOnlyPage(page);
    // The page kept is now the carousel's only child.
    m_pageNumbers = {PageOfChild(page)};
}

void TutorialGamePopup::AnnounceClose() {
    NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION_TUTORIAL_POPUP_CLOSE);
}

}  // namespace hexfeast
