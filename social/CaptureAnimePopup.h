#pragma once
// The flash after a screenshot: a white veil that flashes in and fades out, while the widget
// hidden for the picture comes back as the veil goes. Its end is announced with
// "NOTIFICATION_CAPTURE_ANIME_POPUP" (sender: the popup), on which the share goes on.
#include "engine/core/Task.h"
#include "engine/ui/UIWidget.h"
#include "frame/ui/BasePopup.h"

namespace hexfeast {

class CaptureAnimePopup : public BasePopup {
  public:
    static constexpr const char* ClassName = "CaptureAnimePopup";
    static constexpr const char* NOTIFICATION_CAPTURE_ANIME_POPUP = "NOTIFICATION_CAPTURE_ANIME_POPUP";

    // Registers the template under "Prefabs/Popup/CaptureAnimePopup".
    static void RegisterTemplate();

    engine::Ref<engine::UIWidget> disableItem;
    bool fadeBack = false;

    void setDisableItem(engine::UIWidget* widget) { disableItem = widget; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Task DestroyWhenEnabled();
};

}  // namespace hexfeast
