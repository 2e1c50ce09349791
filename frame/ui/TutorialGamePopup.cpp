#include "frame/ui/TutorialGamePopup.h"

#include "engine/core/Engine.h"
#include "engine/ui/Input.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "frame/NotificationCenter.h"
#include "frame/Utilities.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"

namespace hexfeast {

namespace {

struct PageTitle {
    const char* key;
    const char* missing;
};

// Pages 0 to 3, 4 and 5, and 6.
const PageTitle* TitleOf(int page) {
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

notificationDelegate PageObserver(TutorialGamePopup* popup) {
    return notificationDelegate(popup, &TutorialGamePopup::OnChangePage);
}

std::unique_ptr<engine::SceneObject> TutorialTemplate() {
    using PT = PopupTemplates;
    auto root = PT::Confirm<TutorialGamePopup>();
    auto* popup = root->GetComponent<TutorialGamePopup>();
    engine::SceneObject* board = root->Find("Board");
    board->GetComponent<engine::UISprite>()->SetDimensions(620, 700);
    board->Find("Content")->transform().setLocalPosition({0.f, 240.f, 0.f});
    engine::SceneObject* button = board->Find("Button");
    button->transform().setLocalPosition({0.f, -290.f, 0.f});
    button->GetComponentInChildren<engine::UILabel>(true)->setText("Close");
    PT::Localize(button->GetComponentInChildren<engine::UILabel>(true), "txt_close");
    popup->m_closeButton = button;
    popup->m_titleLabel = PT::AddLabel(board, "Title", "", 36, 560, 60, 4, PT::kInk);
    popup->m_titleLabel->gameObject()->transform().setLocalPosition({0.f, 300.f, 0.f});

    engine::SceneObject* view = PT::AddChild(board, "PageView", 0.f, -10.f);
    auto* clip = view->AddComponent<engine::UIPanel>();
    clip->clipping = engine::UIClipping::SoftClip;
    clip->clipSize = {560.f, 440.f};
    view->AddComponent<engine::UIScrollView>();
    engine::SceneObject* pages = PT::AddChild(view, "Pages");
    popup->m_pageCount = 7;
    for (int i = 0; i < popup->m_pageCount; ++i) {
        engine::SceneObject* page =
            PT::AddChild(pages, "Page" + std::to_string(i), 560.f * static_cast<float>(i));
        PT::AddSprite(page, "round", 520, 420, 2, engine::Color{0.93f, 0.86f, 0.74f, 1.f});
        PT::AddLabel(page, "Text", "Page " + std::to_string(i + 1), 30, 480, 380, 3, PT::kInk);
    }
    auto* carousel = pages->AddComponent<PageCarouselWithButtons>();
    popup->m_pageCarousel = carousel;
    engine::SceneObject* next =
        PT::AddButton(board, "NextButton", 0.f, -290.f, "Next", PT::ButtonStyle::Secondary);
    PT::WireClick(next, engine::Callback<>(carousel, &PageCarouselWithButtons::CenterOnNext));
    PT::Localize(next, "Label", "txt_next");
    popup->m_nextButton = next;
    return root;
}

}  // namespace

void TutorialGamePopup::RegisterTemplates() {
    engine::Resources::RegisterPrefab(std::string(PopupManager::PopupTemplatePath) + ClassName,
                                      TutorialTemplate);
}

void TutorialGamePopup::Awake() {
    ConfirmPopup::Awake();
    NotificationCenter::defaultCenter().RegisterObserver(PageCarouselWithButtons::NOTIFICATION_ON_DRAG_FINISH,
                                                         PageObserver(this));
}

void TutorialGamePopup::OnDestroy() {
    ConfirmPopup::OnDestroy();
    NotificationCenter::defaultCenter().RemoveObserver(PageCarouselWithButtons::NOTIFICATION_ON_DRAG_FINISH,
                                                       PageObserver(this));
}

void TutorialGamePopup::Start() {
    ConfirmPopup::Start();
    // A one-page popup starts on its last page.
    if (!m_isContentSet) SetContent(0, m_pageCount == 1);
}

void TutorialGamePopup::SetContent(int page, bool isLast) {
    m_isContentSet = true;
    if (engine::SceneObject* close = m_closeButton.get()) close->SetActive(isLast);
    if (engine::SceneObject* next = m_nextButton.get()) next->SetActive(!isLast);
    engine::UILabel* title = m_titleLabel.get();
    if (!title) return;
    auto* localize = title->GetComponent<engine::UILocalize>();
    if (const PageTitle* t = TitleOf(page)) {
        SetLocalize(t->key, t->missing, title->gameObject(), "");
        localize = title->GetComponent<engine::UILocalize>();
        localize->setEnabled(true);
        // A changed key shows at once, not only at the label's next refresh.
        localize->Refresh();
    } else {
        if (localize) localize->setEnabled(false);
        title->setText("");
    }
}

void TutorialGamePopup::ShowPage(int page) {
    SetContent(page, true);
    PageCarouselWithButtons* carousel = m_pageCarousel.get();
    if (!carousel) return;
    const auto pages = carousel->gameObject()->children();
    for (int i = static_cast<int>(pages.size()) - 1; i >= 0; --i)
        if (i != page) engine::DestroyImmediate(pages[static_cast<size_t>(i)]);
}

void TutorialGamePopup::OnChangePage(const Notification& notification) {
    if (!notification.data) return;
    SetContent(notification.data->GetOr<int32_t>("index", 0),
               notification.data->GetOr<bool>("isLastChild", false));
}

void TutorialGamePopup::Update() {
    // Replaces the confirm dialog's back key: it turns the page, or closes on the last one.
    ClassicPopup::Update();
    if (!engine::Input::backKeyPressed() || m_isClosing || !PopupManager::AnyInstance() ||
        PopupManager::Instance()->GetToppestPopup() != this)
        return;
    if (m_nextButton && m_nextButton->activeSelf())
        Utilities::sendOnClickToTarget(m_nextButton.get());
    else if (m_closeButton && m_closeButton->activeSelf())
        Utilities::sendOnClickToTarget(m_closeButton.get());
}

void TutorialGamePopup::OnClickButton() {
    if (m_isClosing) return;
    ConfirmPopup::OnClickButton();
    NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION_TUTORIAL_POPUP_CLOSE);
}

void TutorialGamePopup::OnClickBg() {
    if (m_isClosing) return;
    ConfirmPopup::OnClickBg();
    if (m_closeOnBgClick)
        NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION_TUTORIAL_POPUP_CLOSE);
}

}  // namespace hexfeast
