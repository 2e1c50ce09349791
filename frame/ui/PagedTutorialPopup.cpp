/*
 * Builds a popup of side-by-side pages and keeps its title and buttons in step with the page
 * shown. Next moves the carousel, whose notification reaches OnChangePage and from there
 * SetContent, which picks the title and leaves either Next or Close active. The listener is
 * registered in Awake and removed in OnDestroy. Update keeps the pages' panel just above the
 * popup's own and turns the back key into a click on the active button.
 */
#include "frame/ui/PagedTutorialPopup.h"

#include "engine/core/Engine.h"
#include "engine/ui/Input.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "frame/NotificationCenter.h"
#include "frame/Utilities.h"
#include "frame/ui/PopupManager.h"

namespace hexfeast {

namespace {

using PT = PopupTemplates;

// Both the width of the clipped view and the distance between pages, so a centred page fills the
// view and its neighbours fall outside: page 2 sits at x = 1120.
constexpr float kPageWidth = 560.f;

// Builds the pair of popup and method in one place, so that removal names the same listener as
// registration.
notificationDelegate PageObserver(PagedTutorialPopup* popup) {
    return notificationDelegate(popup, &PagedTutorialPopup::OnChangePage);
}

}  // namespace

// The root must already hold "Board" with a sprite, and "Content" and "Button" beneath it; these
// lookups are not checked for null.
void PagedTutorialPopup::LayOutPages(engine::SceneObject& root, PagedTutorialPopup& popup,
                                     const std::vector<Page>& pageList) {
    engine::SceneObject* board = root.Find("Board");
    board->GetComponent<engine::UISprite>()->SetDimensions(620, 700);
    board->Find("Content")->transform().setLocalPosition({0.f, 240.f, 0.f});
    engine::SceneObject* button = board->Find("Button");
    button->transform().setLocalPosition({0.f, -290.f, 0.f});
    button->GetComponentInChildren<engine::UILabel>(true)->setText("Close");
    PT::Localize(button->GetComponentInChildren<engine::UILabel>(true), "txt_close");
    popup.m_closeButton = button;
    popup.m_titleLabel = PT::AddLabel(board, "Title", "", 36, 560, 60, 4, PT::kInk);
    popup.m_titleLabel->gameObject()->transform().setLocalPosition({0.f, 288.f, 0.f});

    engine::SceneObject* view = PT::AddChild(board, "PageView", 0.f, -10.f);
    auto* clip = view->AddComponent<engine::UIPanel>();
    clip->clipping = engine::UIClipping::SoftClip;
    clip->clipSize = {kPageWidth, 440.f};
    popup.pageView_ = clip;
    view->AddComponent<engine::UIScrollView>();
    engine::SceneObject* pages = PT::AddChild(view, "Pages");
    for (size_t i = 0; i < pageList.size(); ++i) {
        engine::SceneObject* page =
            PT::AddChild(pages, "Page" + std::to_string(i), kPageWidth * static_cast<float>(i));
        PT::AddSprite(page, "round", 520, 420, 2, engine::Color{0.93f, 0.86f, 0.74f, 1.f});
        engine::UILabel* text = PT::AddLabel(page, "Text", pageList[i].text, 30, 480, 380, 3, PT::kInk);
        // A page without a key keeps its literal text.
        if (!pageList[i].key.empty()) PT::Localize(text, pageList[i].key);
    }
    // Sits on the pages' parent because the carousel counts the direct children of its own object;
    // anything else added under "Pages" would become a page.
    auto* carousel = pages->AddComponent<PageCarouselWithButtons>();
    popup.m_pageCarousel = carousel;
    engine::SceneObject* next =
        PT::AddButton(board, "NextButton", 0.f, -290.f, "Next", PT::ButtonStyle::Secondary);
    PT::WireClick(next, engine::Callback<>(carousel, &PageCarouselWithButtons::CenterOnNext));
    PT::Localize(next, "Label", "txt_next");
    popup.m_nextButton = next;
}

void PagedTutorialPopup::Awake() {
    ConfirmPopup::Awake();
    NotificationCenter::defaultCenter().RegisterObserver(PageCarouselWithButtons::NOTIFICATION_ON_DRAG_FINISH,
                                                         PageObserver(this));
}

void PagedTutorialPopup::Start() {
    ConfirmPopup::Start();
    KeepPagesAbove();
}

// The scrolling pages have a panel of their own, so it must copy the popup's sorting and lie one
// deeper: 31 for a popup at 30. Repeated on each Update so that it follows when the popup's values
// change.
void PagedTutorialPopup::KeepPagesAbove() {
    engine::UIPanel* own = Panel();
    engine::UIPanel* pages = pageView_.get();
    if (!own || !pages) return;
    pages->sortingLayerName = own->sortingLayerName;
    pages->sortingOrder = own->sortingOrder;
    pages->depth = own->depth + 1;
}

void PagedTutorialPopup::OnDestroy() {
    ConfirmPopup::OnDestroy();
    NotificationCenter::defaultCenter().RemoveObserver(PageCarouselWithButtons::NOTIFICATION_ON_DRAG_FINISH,
                                                       PageObserver(this));
}

void PagedTutorialPopup::SetContent(int page, bool isLast) {
    m_isContentSet = true;
    // The buttons are switched before the title is looked at, so they work without a title label
    // too.
    if (engine::SceneObject* close = m_closeButton.get()) close->SetActive(isLast);
    if (engine::SceneObject* next = m_nextButton.get()) next->SetActive(!isLast);
    engine::UILabel* title = m_titleLabel.get();
    if (!title) return;
    auto* localize = title->GetComponent<engine::UILocalize>();
    if (const PageTitle* t = TitleOf(page)) {
        SetLocalize(t->key, t->missing, title->gameObject(), "");
        // Fetched again, since the label may have had no such component before SetLocalize.
        localize = title->GetComponent<engine::UILocalize>();
        // Undoes the disabling left by an earlier page without a title.
        localize->setEnabled(true);
        // A changed key shows at once, not only at the label's next refresh.
        localize->Refresh();
    } else {
        // Disabled before the text is cleared, so that the previous title's key does not fill the
        // label again.
        if (localize) localize->setEnabled(false);
        title->setText("");
    }
}

// Of four pages, keeping 1 destroys 3, 2 and 0. The page left is then child 0, so its child index
// may differ from its page number; an index outside the list destroys every page.
void PagedTutorialPopup::KeepOnlyPage(int page) {
    PageCarouselWithButtons* carousel = m_pageCarousel.get();
    if (!carousel) return;
    const auto pages = carousel->gameObject()->children();
    for (int i = static_cast<int>(pages.size()) - 1; i >= 0; --i)
        if (i != page) engine::DestroyImmediate(pages[static_cast<size_t>(i)]);
}

void PagedTutorialPopup::OnChangePage(const Notification& notification) {
    // A notification without data is ignored; missing entries count as child 0 and not last, which
    // shows Next.
    if (!notification.data) return;
    SetContent(PageOfChild(notification.data->GetOr<int32_t>("index", 0)),
               notification.data->GetOr<bool>("isLastChild", false));
}

void PagedTutorialPopup::Update() {
    // Replaces the confirm dialog's back key: it turns the page, or closes on the last one.
    ClassicPopup::Update();
    KeepPagesAbove();
    // Only the topmost popup answers the key, and not while it is closing.
    if (!engine::Input::backKeyPressed() || m_isClosing || !PopupManager::AnyInstance() ||
        PopupManager::Instance()->GetToppestPopup() != this)
        return;
    // Sent as a click, so the key takes the same path as pressing the button.
    if (m_nextButton && m_nextButton->activeSelf())
        Utilities::sendOnClickToTarget(m_nextButton.get());
    else if (m_closeButton && m_closeButton->activeSelf())
        Utilities::sendOnClickToTarget(m_closeButton.get());
}

void PagedTutorialPopup::OnClickButton() {
    // Tested before the base call, so a second click during closing is neither handled nor
    // announced again.
    if (m_isClosing) return;
    ConfirmPopup::OnClickButton();
    AnnounceClose();
}

void PagedTutorialPopup::OnClickBg() {
    if (m_isClosing) return;
    ConfirmPopup::OnClickBg();
    // A background click is announced only when it is set to close the popup.
    if (m_closeOnBgClick) AnnounceClose();
}

}  // namespace hexfeast
