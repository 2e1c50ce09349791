/*
 * Carries one share from the tap to the share sheet in two halves. ShareTask hides the item,
 * writes the picture, opens the flash and ends; ShareTaken follows when the flash's notification
 * reaches OnDestroyPopupCallback, or at once if no flash opened. canClick stays false in between
 * and is set again by the failure branch or by ShareTaken. Both halves work out the path anew, so
 * ScreenshotName has to stay the same until the share is done.
 */
#include "social/NativeShare.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/services/Services.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/FrameDrawer.h"
#include "engine/ui/Localization.h"
#include "frame/ObserveTable.h"
#include "frame/ui/NotificationPopup.h"
#include "frame/ui/PopupManager.h"
#include "social/CaptureAnimePopup.h"

namespace hexfeast {

void NativeShare::Awake() {
    Observe(true);
}

void NativeShare::OnDestroy() {
    Observe(false);
}

void NativeShare::Observe(bool on) {
    const std::pair<const char*, void (NativeShare::*)(const Notification&)> observers[] = {
        {CaptureAnimePopup::NOTIFICATION_CAPTURE_ANIME_POPUP, &NativeShare::OnDestroyPopupCallback},
    };
    ObserveTable(this, observers, on);
}

std::string NativeShare::ScreenshotPath() const {
    // The two dot names contain no slash but mean folders, so they are refused by name:
    // "pics/a.png" and ".." both become screenshot.png, while "a.png" stays.
    const bool plain = !ScreenshotName.empty() && ScreenshotName.find('/') == std::string::npos &&
                       ScreenshotName.find('\\') == std::string::npos && ScreenshotName != "." &&
                       ScreenshotName != "..";
    return (engine::DataFolder::Path() / (plain ? ScreenshotName : std::string("screenshot.png"))).string();
}

void NativeShare::OnClick() {
    // The guard is only here; a direct call to ShareScreenshotWithText starts a capture without
    // asking it.
    if (!canClick) return;
    canClick = false;
    ShareScreenshotWithText();
}

void NativeShare::ShareScreenshotWithText() {
    StartCoroutine(ShareTask(), "Share");
}

engine::Task NativeShare::ShareTask() {
    const std::string path = ScreenshotPath();
    if (engine::UIWidget* item = m_disableItem.get()) item->setAlpha(0.f);
    // The picture waits for the end of the frame in which the item went transparent.
    co_await engine::WaitForEndOfFrame();
    if (!MakeSquarePngFromOurVirtualThingy(path)) {
        // Nothing to share: the button comes back and the player hears why.
        if (engine::UIWidget* item = m_disableItem.get()) item->setAlpha(1.f);
        canClick = true;
        if (auto* toast = PopupManager::Instance()->Add<NotificationPopup>())
            toast->SetContent(engine::Localization::Get("txt_share_failed"));
        co_return;
    }
    CaptureAnimePopup* flash = PopupManager::Instance()->Add<CaptureAnimePopup>();
    if (!flash) {
        // Without the flash the button comes back and the share goes on at once.
        if (engine::UIWidget* item = m_disableItem.get()) item->setAlpha(1.f);
        ShareTaken();
        co_return;
    }
    // On this path the task does not set the alpha back itself; the item is handed to the flash
    // instead.
    flash->setDisableItem(m_disableItem.get());
    // The cast fixes which base address is kept, since a pointer to another base of the same
    // object may differ and would not match the sender's.
    flash_ = static_cast<engine::Object*>(flash);
}

bool NativeShare::MakeSquarePngFromOurVirtualThingy(const std::string& screenShotPath) {
    const engine::Vec2 size = engine::FrameDrawer::renderer() ? engine::FrameDrawer::renderer()->ScreenSize()
                                                              : engine::FrameDrawer::ScreenSize();
    // The first of these that exists is used: virtuCamera, the renderer's camera, a default one.
    engine::Camera camera;
    if (virtuCamera)
        camera = *virtuCamera;
    else if (engine::Renderer* renderer = engine::FrameDrawer::renderer())
        camera = renderer->camera();
    // The picture has the screen's own width and height, and the casts drop fractions: 750.5
    // becomes 750.
    std::optional<std::string> png =
        engine::Services::Capture().RenderPng(camera, static_cast<int>(size.x), static_cast<int>(size.y));
    if (!png) return false;
    if (!engine::AtomicFile::Write(screenShotPath, *png)) {
        engine::Log::Warning("share: the screenshot could not be written to ", screenShotPath);
        return false;
    }
    return true;
}

void NativeShare::OnDestroyPopupCallback(const Notification& notification) {
    // Another component's flash is not this one's to follow. The flash is going when it posts, so
    // it is known by its address.
    if (!flash_ || notification.sender.address() != flash_) return;
    // Cleared before sharing, so a second post from the same address cannot start another share.
    flash_ = nullptr;
    ShareTaken();
}

void NativeShare::ShareTaken() {
    Share(engine::Localization::Get(ShareKey), ScreenshotPath(), "", "");
    NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION_NATIVE_SHARE);
    // Clicks are accepted again only after the share call and the post have both returned.
    canClick = true;
}

// The third parameter is unnamed because it is not passed on: the service gets the text, the
// picture's path and the subject.
void NativeShare::Share(const std::string& shareText, const std::string& imagePath, const std::string&,
                        const std::string& subject) {
    engine::Services::Sharing().Share(shareText, imagePath, subject);
}

}  // namespace hexfeast
