#pragma once
// The platform services the game reaches: each an interface, served on the desktop by its local
// stand-in. The stand-ins are made at first use from the services script (ServiceScript) and are
// set back to it, with their recorded calls cleared, on Engine::Reset and on ResetStandIns.
#include "engine/services/Analytics.h"
#include "engine/services/Browser.h"
#include "engine/services/LocalAdNetworks.h"
#include "engine/services/LocalRewardedVideo.h"
#include "engine/services/LocalSocialNetwork.h"
#include "engine/services/LocalStore.h"
#include "engine/services/PushService.h"
#include "engine/services/ScreenCapture.h"
#include "engine/services/ShareSheet.h"

namespace engine {

class SceneObject;
class WebView;

class Services {
  public:
    static SocialNetwork& Social() { return LocalSocial(); }
    static PushService& Push() { return LocalPush(); }
    static EngineAnalytics& Analytics() { return LocalAnalytics(); }
    static TextAnalytics& EventAnalytics() { return LocalEventAnalytics(); }
    static Browser& WebBrowser() { return LocalWebBrowser(); }
    static RewardedVideo& Video() { return LocalVideo(); }
    static AdvertService& Adverts() { return LocalAdverts(); }
    static VideoNetwork& SecondVideoNetwork() { return LocalSecondVideoNetwork(); }
    static Store& Purchases() { return LocalPurchases(); }
    static ShareSheet& Sharing() { return LocalSharing(); }
    static ScreenCapture& Capture() { return LocalCapture(); }
    // A web view on a new child of the parent, named "WebView"; its calls are in LocalWebView::Calls().
    static WebView* AddWebView(SceneObject* parent);

    // The stand-ins themselves, for tests to script and read.
    static LocalSocialNetwork& LocalSocial();
    static LocalPushService& LocalPush();
    static LocalEngineAnalytics& LocalAnalytics();
    static LocalTextAnalytics& LocalEventAnalytics();
    static LocalBrowser& LocalWebBrowser();
    static LocalRewardedVideo& LocalVideo();
    static LocalAdvertService& LocalAdverts();
    static LocalVideoNetwork& LocalSecondVideoNetwork();
    static LocalStore& LocalPurchases();
    static LocalShareSheet& LocalSharing();
    static LocalScreenCapture& LocalCapture();

    // Every stand-in back to the script (read again from ServiceScript), nothing recorded, no
    // answer waiting; the script's "device" section ("language", "appVersion") is applied too.
    static void ResetStandIns();
};

}  // namespace engine
