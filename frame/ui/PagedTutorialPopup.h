#pragma once
// A paged explanation: a confirm dialog whose pages lie in a carousel. Exactly one of its two
// buttons shows: the next button on every page but the last, the close button on the last. It
// follows every carousel's page change (the sender is not looked at), and the back key on the
// topmost one presses its visible button in place of the confirm dialog's own back-key step. The
// kinds differ in their page titles and in what they announce when the player closes them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "frame/Notification.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/PageCarouselWithButtons.h"
#include "frame/ui/PopupTemplates.h"

namespace hexfeast {

class PagedTutorialPopup : public ConfirmPopup {
  public:
    engine::Ref<engine::UILabel> m_titleLabel;
    engine::Ref<engine::SceneObject> m_nextButton;
    engine::Ref<engine::SceneObject> m_closeButton;
    engine::Ref<PageCarouselWithButtons> m_pageCarousel;
    bool m_isContentSet = false;

    using ConfirmPopup::SetContent;
    // Title and buttons of a page; the title shows in the current language at once.
    void SetContent(int page, bool isLast);
    void OnChangePage(const Notification& notification);
    void OnClickButton() override;
    void OnClickBg() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // One page of a template: its text, localised by the key when there is one.
    struct Page {
        std::string text;
        std::string key;
    };
    // The template of kind T: the dialog, its title, the pages and the next button.
    template <typename T>
    static std::unique_ptr<engine::SceneObject> Template(const std::vector<Page>& pages) {
        std::unique_ptr<engine::SceneObject> root = PopupTemplates::Confirm<T>();
        LayOutPages(*root, *root->GetComponent<T>(), pages);
        return root;
    }

  protected:
    struct PageTitle {
        const char* key;
        const char* missing;  // shown when the dictionary lacks the key
    };
    // The title of a page; none leaves the title empty.
    virtual const PageTitle* TitleOf(int page) const = 0;
    // The page that the carousel's child at `index` shows (-1 for none).
    virtual int PageOfChild(int index) const { return index; }
    // Told when the player closed the popup by its button, or by its background when that closes it.
    virtual void AnnounceClose() = 0;
    // Destroys at once every page but the one at `page`, from the last down to the first.
    void KeepOnlyPage(int page);

  private:
    // The clipped view of the pages has a panel of its own: it is drawn just above the popup's,
    // wherever the popup manager puts that.
    void KeepPagesAbove();
    static void LayOutPages(engine::SceneObject& root, PagedTutorialPopup& popup,
                            const std::vector<Page>& pages);

    engine::Ref<engine::UIPanel> pageView_;
};

}  // namespace hexfeast
