/*
 * Each tap reads the notice afresh from the session and overwrites linkAddress, so an address set
 * beforehand is not used; the press is recorded after the browser has been asked to open the page.
 */
#include "social/StickerOnClickToUrl.h"

#include "engine/services/Services.h"
#include "net/NetworkController.h"
#include "shop/AnalyticsRecorder.h"
#include "social/LineStickerPopup.h"

namespace hexfeast {

void StickerOnClickToUrl::OnClick() {
    const NetworkController* session = NetworkController::Instance();
    const auto* notice = session ? session->stickerNoticeResponse.get() : nullptr;
    if (!notice || !notice->isEnable) return;
    linkAddress = notice->link.value_or("");
    engine::Services::WebBrowser().OpenURL(linkAddress);
    if (AnalyticsRecorder* recorder = AnalyticsRecorder::Instance())
        recorder->stickerBannerPressed(LineStickerPopup::StickerType);
}

}  // namespace hexfeast
