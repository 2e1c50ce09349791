#include "engine/services/Services.h"

#include "engine/core/Engine.h"
#include "engine/services/Device.h"
#include "engine/services/ServiceQueue.h"
#include "engine/services/ServiceScript.h"
#include "engine/services/WebView.h"

namespace engine {
namespace {

struct StandIns {
    LocalSocialNetwork social;
    LocalPushService push;
    LocalEngineAnalytics analytics;
    LocalTextAnalytics eventAnalytics;
    LocalBrowser browser;
    LocalRewardedVideo video;
    LocalAdvertService adverts;
    LocalVideoNetwork videoNetwork;
    LocalStore store;
    LocalShareSheet sharing;
    LocalScreenCapture capture;
    // One log for web views: they are components made on demand, so their calls are kept here,
    // where a reset can clear them.
    ServiceCalls webViews;

    StandIns() {
        Configure();
        // Registered once, in the constructor. Capturing `this` is sound because the object is
        // never deleted.
        Engine::Get().AddResetListener([this] { Configure(); });
    }
    // Takes whatever script ServiceScript holds at the time. An edited file is picked up only if
    // ServiceScript::Reload was called first.
    void Configure() {
        social.Configure(ServiceScript::Section("social"), ServiceScript::Folder());
        push.Configure(ServiceScript::Section("push"));
        analytics.calls.Clear();
        eventAnalytics.calls.Clear();
        browser.calls.Clear();
        video.Configure(ServiceScript::Section("rewardedVideo"));
        adverts.Configure(ServiceScript::Section("advertService"));
        videoNetwork.Configure(ServiceScript::Section("videoNetwork"));
        store.Configure(ServiceScript::Section("store"));
        sharing.Reset();
        capture.Reset();
        webViews.Clear();
        const nlohmann::json& device = ServiceScript::Section("device");
        // Values that are not texts are skipped, and texts are cut to 64 bytes before they reach
        // Device.
        if (auto it = device.find("language"); it != device.end() && it->is_string())
            Device::SetLanguageOverride(it->get<std::string>().substr(0, 64));
        if (auto it = device.find("appVersion"); it != device.end() && it->is_string())
            Device::SetAppVersionOverride(it->get<std::string>().substr(0, 64));
    }
};

StandIns& The() {
    // Nothing run by the constructor may call The() again: entering a static's initialisation a
    // second time from within itself is undefined.
    static StandIns* s = new StandIns();  // lives for the process: queued answers refer to it
    return *s;
}

}  // namespace

ServiceCalls& LocalWebView::Calls() {
    return The().webViews;
}

LocalSocialNetwork& Services::LocalSocial() {
    return The().social;
}
LocalPushService& Services::LocalPush() {
    return The().push;
}
LocalEngineAnalytics& Services::LocalAnalytics() {
    return The().analytics;
}
LocalTextAnalytics& Services::LocalEventAnalytics() {
    return The().eventAnalytics;
}
LocalBrowser& Services::LocalWebBrowser() {
    return The().browser;
}
LocalRewardedVideo& Services::LocalVideo() {
    return The().video;
}
LocalAdvertService& Services::LocalAdverts() {
    return The().adverts;
}
LocalVideoNetwork& Services::LocalSecondVideoNetwork() {
    return The().videoNetwork;
}
LocalStore& Services::LocalPurchases() {
    return The().store;
}
WebView* Services::AddWebView(SceneObject* parent) {
    SceneObject* object = parent->AddChild(SceneObject::Create("WebView"));
    return object->AddComponent<LocalWebView>();
}

LocalShareSheet& Services::LocalSharing() {
    return The().sharing;
}
LocalScreenCapture& Services::LocalCapture() {
    return The().capture;
}

void Services::ResetStandIns() {
    ServiceQueue::Clear();
    The().Configure();
}

}  // namespace engine
