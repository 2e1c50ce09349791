#include "social/NoticeWebView.h"

#include <filesystem>
#include <iterator>

#include "content/GameLanguage.h"
#include "content/LocalizationSetter.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/services/Services.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Config.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/FrameDrawer.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIRoot.h"
#include "profile/ProfileManager.h"

namespace hexfeast {
namespace {

namespace fs = std::filesystem;

std::string SpacesEscaped(std::string text) {
    for (size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 3))
        text.replace(at, 1, "%20");
    return text;
}

}  // namespace

fs::path NoticeWebView::PackagedFolder() {
    return engine::Resources::root() / "Web";
}

std::string NoticeWebView::PageAddressFor(int language) const {
    if (language < 0 || language >= static_cast<int>(std::size(AllGameLanguages))) return pageAddress;
    std::string host = engine::Config::Instance().GetString("hosts.notice", "");
    while (!host.empty() && host.back() == '/') host.pop_back();
    const ProfileManager* profile = ProfileManager::instance();
    return host + "/static/#/notice/" + GameLanguageName(static_cast<GameLanguage>(language)) +
           "?id=" + std::to_string(profile ? profile->getPlayerID() : 0);
}

std::optional<NoticeWebView::Margins> NoticeWebView::ComputeMargins() const {
    const auto* box = gameObject()->GetComponent<engine::UIBoxCollider>();
    if (!box) return std::nullopt;
    // The rectangle's corners in world units, then on the screen (y down), as the panel shows it.
    const engine::Vec3 p = gameObject()->transform().position();
    const engine::Vec3 scale = gameObject()->transform().lossyScale();
    const float halfW = box->size.x * 0.5f * scale.x, halfH = box->size.y * 0.5f * scale.y;
    const float cx = p.x + box->center.x * scale.x, cy = p.y + box->center.y * scale.y;
    const engine::Vec3 lowerLeft{cx - halfW, cy - halfH, 0.f}, upperRight{cx + halfW, cy + halfH, 0.f};
    engine::Vec2 ll, ur;
    if (viewCamera) {
        ll = viewCamera->WorldToScreen(lowerLeft);
        ur = viewCamera->WorldToScreen(upperRight);
    } else {
        const engine::UIScreenMap map = engine::UIRoot::MapFor(gameObject());
        ll = map.ToScreen(lowerLeft);
        ur = map.ToScreen(upperRight);
    }
    // Screen points count down from the top edge: the top margin is the upper corner's distance
    // from the top, the bottom margin the lower corner's from the bottom.
    const engine::Vec2 screen = engine::FrameDrawer::ScreenSize();
    Margins m;
    m.left = static_cast<int>(ll.x);
    m.top = static_cast<int>(ur.y);
    m.right = static_cast<int>(screen.x - ur.x);
    m.bottom = static_cast<int>(screen.y - ll.y);
    return m;
}

void NoticeWebView::OnEnable() {
    StartCoroutine(EnableWebView(), "EnableWebView");
}

void NoticeWebView::OnDisable() {
    if (engine::WebView* view = webView.get()) view->SetVisibility(false);
}

void NoticeWebView::OnDestroy() {
    // The view goes with the panel's object, whose child it is.
    webView.reset();
}

engine::Task NoticeWebView::EnableWebView() {
    co_await engine::WaitForSeconds(showDelay);
    if (initialised) {
        if (engine::WebView* view = webView.get()) view->SetVisibility(true);
    } else {
        // A build that switching the component off left running starts over: one page load.
        StopCoroutine("InitNoticeWebView");
        StartCoroutine(InitNoticeWebView(), "InitNoticeWebView");
    }
}

engine::Task NoticeWebView::InitNoticeWebView() {
    // Without a localisation setter the game speaks its default language.
    const LocalizationSetter* setter = LocalizationSetter::instance();
    pageAddress = PageAddressFor(static_cast<int>(setter ? setter->gameLanguage() : GameLanguage::en));

    // Hiding the panel stops a build part-way; the next showing builds again on the view the
    // stopped build made.
    engine::WebView* view = webView.get();
    if (!view) {
        view = engine::Services::AddWebView(gameObject());
        webView = view;
        auto log = [](const char* what) {
            return [what](const std::string& message) { engine::Log::Info(what, "[", message, "]"); };
        };
        view->Init(log("CallFromJS"), false, UserAgent, log("CallOnError"), log("CallOnLoaded"), true);
    }
    if (std::optional<Margins> m = ComputeMargins()) view->SetMargins(m->left, m->top, m->right, m->bottom);
    view->SetVisibility(true);

    if (pageAddress.starts_with("http")) {
        view->Load(SpacesEscaped(pageAddress));
        initialised = true;
        co_return;
    }
    // A packaged page: its picture and the page itself are copied to the data folder first.
    std::string target;
    for (const char* extension : {".jpg", ".html"}) {
        std::string name = pageAddress;
        if (auto at = name.rfind(".html"); at != std::string::npos) name.replace(at, 5, extension);
        if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
            engine::Log::Warning("notice: a packaged page is named by its file name only: ", name);
            continue;
        }
        const fs::path source = PackagedFolder() / name;
        std::optional<std::string> bytes = engine::AtomicFile::Read(source);
        if (!bytes) {
            engine::Log::Warning("notice: no packaged file ", source.string());
            continue;
        }
        const fs::path copy = engine::DataFolder::Path() / name;
        if (!engine::AtomicFile::Write(copy, *bytes)) engine::Log::Warning("notice: could not copy ", name);
        if (std::string(extension) == ".html") target = copy.string();
        co_await engine::NextFrame();
    }
    // A missing page still opens the view, which says that there is no page.
    view->Load("file://" +
               SpacesEscaped(target.empty() ? (engine::DataFolder::Path() / pageAddress).string() : target));
    initialised = true;
}

}  // namespace hexfeast
