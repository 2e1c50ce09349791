#pragma once
// The in-app web view: a component on an object of its own, laid over a rectangle of the screen
// given as margins (left, top, right, bottom, in logical points from each edge). On the desktop
// the stand-in fetches the page (an http address on the loopback host, or a file:// page),
// draws its title and text in that rectangle over the game, and offers to open the page in the
// browser. A page that cannot be had is drawn as such and reported to the error callback. Its
// answers come on the frame loop; every call is recorded in Calls().
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/services/ServiceCalls.h"
#include "engine/ui/UILabel.h"

namespace engine {

class WebView : public Component {
  public:
    using Message = std::function<void(const std::string&)>;

    virtual void Init(Message onScript, bool transparent, const std::string& userAgent, Message onError,
                      Message onLoaded, bool newerEngine) = 0;
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;
    virtual void SetVisibility(bool visible) = 0;
    virtual void Load(const std::string& url) = 0;
};

class LocalWebView : public WebView {
  public:
    static constexpr std::size_t MaxPageBytes = 256 * 1024;
    static constexpr std::size_t MaxParagraphs = 40;

    // The calls of every web view, for tests.
    static ServiceCalls& Calls();
    // An address as the stand-in fetches it: a single-page route after "#" ("/static/#/notice/en")
    // becomes the page's own path ("/static/notice/en").
    static std::string Resolve(const std::string& url);
    // The title and paragraphs of an HTML page, tags and a few entities taken out.
    struct Page {
        std::string title;
        std::vector<std::string> paragraphs;
    };
    static Page Read(const std::string& html);

    void Init(Message onScript, bool transparent, const std::string& userAgent, Message onError,
              Message onLoaded, bool newerEngine) override;
    void SetMargins(int left, int top, int right, int bottom) override;
    void SetVisibility(bool visible) override;
    void Load(const std::string& url) override;

    // What the view shows now: the page's title and text, or why there is none.
    std::string ShownTitle() const;
    std::string ShownText() const;
    bool visible() const { return visible_; }
    const std::string& url() const { return url_; }
    // The view's "open in the browser" button.
    void OpenInBrowser();

    void OnDestroy() override;

  private:
    void Show(const std::string& title, const std::string& text);
    void Layout();
    Task Fetch(std::string address);

    Message onError_;
    Message onLoaded_;
    int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
    bool visible_ = false;
    std::string url_;
    Ref<SceneObject> overlay_;
    Ref<UILabel> title_;
    Ref<UILabel> text_;
};

}  // namespace engine
