#pragma once
// The paged explanation of the board: a confirm dialog whose pages lie in a carousel; the next
// button shows on every page but the last, the close button on the last. It follows every
// carousel's page change and announces its close with "NOTIFICATION_TUTORIAL_POPUP_CLOSE".
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "frame/Notification.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/PageCarouselWithButtons.h"

namespace hexfeast {

class TutorialGamePopup : public ConfirmPopup {
  public:
    static constexpr const char* ClassName = "TutorialGamePopup";
    static constexpr const char* NOTIFICATION_TUTORIAL_POPUP_CLOSE = "NOTIFICATION_TUTORIAL_POPUP_CLOSE";

    engine::Ref<engine::UILabel> m_titleLabel;
    engine::Ref<engine::SceneObject> m_nextButton;
    engine::Ref<engine::SceneObject> m_closeButton;
    engine::Ref<PageCarouselWithButtons> m_pageCarousel;
    int m_pageCount = 1;
    bool m_isContentSet = false;

    // Registers the template "Prefabs/Popup/TutorialGamePopup" (seven pages).
    static void RegisterTemplates();

    using ConfirmPopup::SetContent;
    void SetContent(int page, bool isLast);
    // Keeps only the given page.
    void ShowPage(int page);
    void OnChangePage(const Notification& notification);
    void OnClickButton() override;
    void OnClickBg() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace hexfeast
