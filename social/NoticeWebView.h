#pragma once
// The notice page in a panel of the menu: an in-app web view laid exactly over the rectangle of
// the panel's box collider, built the first time the panel shows (on one view, even when hiding
// the panel stopped a build part-way) and afterwards only shown and hidden with it. The page
// address is the notice host's, by game language, with the player's id; for a language the host
// has no page for, a page packaged with the game is copied to the data folder and opened from
// there.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/render/Camera.h"
#include "engine/services/WebView.h"

namespace hexfeast {

class NoticeWebView : public engine::Component {
  public:
    static constexpr const char* UserAgent =
        "Mozilla/5.0 (iPhone; CPU iPhone OS 7_1_2 like Mac OS X) AppleWebKit/537.51.2 (KHTML, like Gecko) "
        "Version/7.0 Mobile/11D257 Safari/9537.53";
    // The packaged pages' folder, "Web" under the game's resources.
    static std::filesystem::path PackagedFolder();

    std::string pageAddress;
    // The camera that maps the panel to the screen; none: the interface's own mapping.
    std::optional<engine::Camera> viewCamera;
    float showDelay = 0.f;
    engine::Ref<engine::WebView> webView;
    bool initialised = false;

    // The address for the game language, or pageAddress for another language.
    std::string PageAddressFor(int language) const;
    // The margins (left, top, right, bottom) of the collider's rectangle on the screen.
    struct Margins {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    std::optional<Margins> ComputeMargins() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Task EnableWebView();
    engine::Task InitNoticeWebView();
};

}  // namespace hexfeast
