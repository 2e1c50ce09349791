#pragma once
// The part of the start-up road that downloads packs, as the title screen runs it, driven on the
// frame loop with the real HTTP client: the language check and its language walk, then the app
// verification and its content walk. For the loopback tests and the benchmark.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "content/DLCManager.h"
#include "content/LangManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/http/CurlHttpClient.h"
#include "frame/NotificationCenter.h"
#include "net/NetworkManager.h"
#include "net/actAppVerify.h"
#include "net/retLatestLangBuild.h"

namespace hexfeast::testing {

class StartRoad {
  public:
    // The limit only ends a walk that never finishes; a busy machine running the whole suite in
    // parallel can take several seconds over 31 packs, which is no fault.
    static void RunUntil(const std::function<bool()>& done,
                         std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine::Engine::Get().RunFrames(1, 1.f / 60.f);
            engine::CurlHttpClient::Shared().Wait(2);
        }
    }

    // The reply record of the request; null when none came in time.
    template <typename Reply, typename Request>
    static std::shared_ptr<Reply> Ask(std::shared_ptr<Request> request) {
        auto* catcher = engine::SceneObject::New("catcher")->AddComponent<Catcher>();
        catcher->Catch(Request::getNotificationName());
        NetworkManager::Instance()->SendRequest(request);
        RunUntil([&] { return catcher->posted; });
        return std::dynamic_pointer_cast<Reply>(catcher->reply);
    }

    // Starts the walk and waits for its end; the lower-cased name it posted, empty on time-out.
    static std::string Download(BundleDownloader& manager) {
        auto* catcher = engine::SceneObject::New("catcher")->AddComponent<Catcher>();
        catcher->Catch(manager.completeNotification());
        catcher->Catch(manager.failNotification());
        manager.startDownload();
        RunUntil([&] { return catcher->posted; });
        return catcher->name;
    }

    // False when a reply did not come, carried an exception, or a walk failed.
    static bool FirstStart(LangManager& lang, DLCManager& dlc, const std::string& language) {
        const int64_t savedLang = lang.getSavedLatestBundleVersion(language);
        auto check = Ask<retLatestLangBuildResponse>(std::make_shared<retLatestLangBuildRequest>(
            language, savedLang == 0 ? "init" : std::to_string(savedLang), true));
        if (!check || check->hasException()) return false;
        if (!check->assetLink->empty() || lang.isNeedDownloadAsset()) {
            lang.acceptAnnouncement(check->assetHost, check->latest_lang_build, *check->assetLink, language);
            if (Download(lang) != NotificationCenter::ToLower(lang.completeNotification())) return false;
        }
        auto verify = Ask<actAppVerifyResponse>(std::make_shared<actAppVerifyRequest>(
            "1.0.0", std::to_string(dlc.getSavedLatestBundleVersion())));
        if (!verify || verify->hasException()) return false;
        dlc.acceptAnnouncement(verify->assetHost, verify->lastestAppBuild, *verify->assetLink);
        return !dlc.isNeedDownloadAsset() ||
               Download(dlc) == NotificationCenter::ToLower(dlc.completeNotification());
    }

  private:
    struct Catcher : engine::Component {
        void Catch(const std::string& n) {
            NotificationCenter::defaultCenter().RegisterObserver(n, notificationDelegate(this, &Catcher::On));
        }
        void On(const Notification& n) {
            if (posted) return;
            posted = true;
            name = n.name;
            reply = NetworkManager::ReplyOf(n);
        }
        bool posted = false;
        std::string name;
        std::shared_ptr<BaseResponse> reply;
    };
};

}  // namespace hexfeast::testing
