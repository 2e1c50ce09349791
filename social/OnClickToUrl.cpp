/*
 * The click opens the address before it looks for the recorder, so the page opens without
 * analytics too, and an object with any other name opens it unrecorded.
 */
#include "social/OnClickToUrl.h"

#include "engine/core/SceneObject.h"
#include "engine/services/Services.h"
#include "shop/AnalyticsRecorder.h"

namespace hexfeast {

void OnClickToUrl::OnClick() {
    engine::Services::WebBrowser().OpenURL(linkAddress);
    AnalyticsRecorder* recorder = AnalyticsRecorder::Instance();
    if (!recorder) return;
    const std::string& name = gameObject()->name();
    if (name == DeveloperListButton)
        recorder->officialPressed();
    else if (name == ContactUsButton)
        recorder->contactUsPressed();
}

}  // namespace hexfeast
