#pragma once
// The share button's screenshot: the button hides, the capture camera's view is rendered into a
// PNG in the data folder, a flash shows that a picture was taken, and then the picture and a
// localised text go to the phone's share sheet and "NOTIFICATION_NATIVE_SHARE" is posted. One
// capture runs at a time; a capture that fails brings the button back and says so.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIWidget.h"
#include "frame/Notification.h"

namespace hexfeast {

class CaptureAnimePopup;

class NativeShare : public engine::Component {
  public:
    static constexpr const char* NOTIFICATION_NATIVE_SHARE = "NOTIFICATION_NATIVE_SHARE";

    // A plain file name in the data folder; anything with a folder in it falls back to the default.
    std::string ScreenshotName = "screenshot.png";
    std::string ShareKey = "native_share_text";
    // The camera whose view becomes the picture; none takes the renderer's own.
    std::optional<engine::Camera> virtuCamera;
    engine::Ref<engine::UIWidget> m_disableItem;
    bool canClick = true;

    void OnClick();
    void ShareScreenshotWithText();
    // Renders and writes the picture; false when there is none.
    bool MakeSquarePngFromOurVirtualThingy(const std::string& screenShotPath);
    void OnDestroyPopupCallback(const Notification& notification);
    void Share(const std::string& shareText, const std::string& imagePath, const std::string& url,
               const std::string& subject);
    std::string ScreenshotPath() const;

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Task ShareTask();
    // The picture is there and the flash is over: on to the share sheet.
    void ShareTaken();
    void Observe(bool on);
    // The flash this component opened, by address only (never followed): only its end goes on
    // to the share sheet.
    const void* flash_ = nullptr;
};

}  // namespace hexfeast
