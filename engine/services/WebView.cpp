/*
 * Loads a page, reduces its HTML to a title and paragraphs, and draws them in an overlay placed by
 * screen margins. Init builds the overlay and must come before Load for anything to be drawn;
 * margins and visibility may be set earlier, since they are kept and applied by Init. Load starts
 * the Fetch coroutine, which reads a file or sends an HTTP request, passes the HTML through Read,
 * and hands the result to Show and then to the loaded or error callback.
 */
#include "engine/services/WebView.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/http/CurlHttpClient.h"
#include "engine/services/OverlayParts.h"
#include "engine/services/Services.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/FrameDrawer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

namespace engine {
namespace {

using namespace OverlayParts;

// The cast to unsigned char matters because tolower is undefined for the negative values that
// bytes above 127 have where char is signed.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The text between the tags, tags dropped, a few entities put back, spaces folded.
std::string Plain(const std::string& html) {
    // Tags are dropped before entities are replaced, so an escaped "&lt;b&gt;" survives as the
    // visible text "<b>" instead of being removed as a tag.
    std::string out;
    bool inTag = false;
    for (char c : html) {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag)
            out += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
    }
    // "&amp;" must stay last: "&amp;lt;" then becomes the text "&lt;", whereas replacing it first
    // would let the next pass turn it into "<".
    for (const auto& [entity, text] : {std::pair<const char*, const char*>{"&lt;", "<"},
                                       {"&gt;", ">"},
                                       {"&quot;", "\""},
                                       {"&#39;", "'"},
                                       {"&amp;", "&"}}) {
        // The search resumes after the replaced character, so an "&" just put back is not read
        // again as the start of another entity.
        for (size_t at = out.find(entity); at != std::string::npos; at = out.find(entity, at + 1))
            out.replace(at, std::string(entity).size(), text);
    }
    // A space is kept only after a character that is not a space, which also drops leading ones;
    // the last loop trims the end. "  a   b " becomes "a b".
    std::string folded;
    for (char c : out)
        if (!(c == ' ' && (folded.empty() || folded.back() == ' '))) folded += c;
    while (!folded.empty() && folded.back() == ' ') folded.pop_back();
    return folded;
}

// Every element `tag` of the page, as plain text.
std::vector<std::string> Elements(const std::string& html, const std::string& tag, size_t most) {
    // Searches a lowered copy so that "<P>" and "<p>" both match, but cuts the text from the
    // original to keep its capitals. This works because lowering byte by byte leaves all positions
    // unchanged. The opening tag is sought without its ">" so that tags with attributes are found
    // too.
    std::vector<std::string> out;
    const std::string lower = Lower(html);
    const std::string open = "<" + tag, close = "</" + tag + ">";
    for (size_t at = lower.find(open); at != std::string::npos && out.size() < most;
         at = lower.find(open, at)) {
        // The tag itself, not a longer one that begins alike ("<p" in "<pre").
        const char next = at + open.size() < lower.size() ? lower[at + open.size()] : '\0';
        if (next != '>' && next != '/' && !std::isspace(static_cast<unsigned char>(next))) {
            at += open.size();
            continue;
        }
        const size_t start = lower.find('>', at);
        const size_t end = start == std::string::npos ? std::string::npos : lower.find(close, start);
        // An element that is never closed ends the search, and what was found so far is returned.
        if (end == std::string::npos) break;
        // Elements with no text are left out and do not count towards the limit.
        if (std::string text = Plain(html.substr(start + 1, end - start - 1)); !text.empty())
            out.push_back(text);
        at = end + close.size();
    }
    return out;
}

}  // namespace

// Only "#/" marks a route; an ordinary anchor such as "page#part" is returned unchanged. Slashes
// before the "#" are stripped because the route brings its own, which would otherwise give
// "/static//notice/en".
std::string LocalWebView::Resolve(const std::string& url) {
    const size_t hash = url.find("#/");
    if (hash == std::string::npos) return url;
    std::string base = url.substr(0, hash);
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + url.substr(hash + 1);
}

LocalWebView::Page LocalWebView::Read(const std::string& html) {
    Page page;
    // Since blank elements are skipped, an empty title tag also falls through to the first heading
    // that has text.
    if (auto titles = Elements(html, "title", 1); !titles.empty()) page.title = titles.front();
    if (page.title.empty())
        if (auto headings = Elements(html, "h1", 1); !headings.empty()) page.title = headings.front();
    page.paragraphs = Elements(html, "p", MaxParagraphs);
    return page;
}

void LocalWebView::Init(Message onScript, bool transparent, const std::string& userAgent, Message onError,
                        Message onLoaded, bool newerEngine) {
    (void)onScript;  // the desktop's pages run no script that calls the game
    // Records the call with its flags as words. The sizes given to the labels below are
    // provisional, as Layout sets them at the end.
    Calls().Add("Init", {transparent ? "transparent" : "opaque", userAgent, newerEngine ? "newer" : "older"});
    onError_ = std::move(onError);
    onLoaded_ = std::move(onLoaded);
    SceneObject* root = Layer("WebView");
    // Under the game's popups' own overlays, over the game: where a native view would sit.
    root->GetComponent<UIPanel>()->sortingOrder = 20000;
    overlay_ = root;
    SceneObject* card = Child(root, "Page", 0.f, 0.f);
    Sprite(card, "panel", 100, 100, 1, Color::White());
    title_ = Label(Child(card, "Title", 0.f, 0.f), "", 34, 100, 60, 3, Color::White());
    UILabel* text = Label(Child(card, "Text", 0.f, 0.f), "", 26, 100, 100, 3, Color::FromBytes(77, 46, 26));
    text->setEffect(UILabel::Effect::None, Color::White(), 0);
    text->setFont(UIFont::Of(UIFont::Role::Body));
    // The page's text wraps in its column and shrinks when it is longer than the view.
    text->setOverflow(UILabel::Overflow::ShrinkContent);
    text->alignment = HorizontalAlign::Left;
    text_ = text;
    Button(card, "OpenInBrowser", 0.f, 0.f, 320, 84, "button_secondary", "Open in browser", 4,
           Callback<>(this, &LocalWebView::OpenInBrowser));
    // Applies a SetVisibility made before Init; without one the overlay starts hidden.
    root->SetActive(visible_);
    Layout();
}

void LocalWebView::SetMargins(int left, int top, int right, int bottom) {
    Calls().Add("SetMargins",
                {std::to_string(left), std::to_string(top), std::to_string(right), std::to_string(bottom)});
    left_ = left, top_ = top, right_ = right, bottom_ = bottom;
    Layout();
}

// Turns margins measured from the screen's edges into a position measured from its centre with y
// upwards. On an 800 by 1200 screen with margins 50, 100, 50, 200 the card is 700 by 900, at x =
// 50 + 350 - 400 = 0 and y = 600 - (100 + 450) = 50.
void LocalWebView::Layout() {
    SceneObject* root = overlay_.get();
    // SetMargins may come before Init; the stored margins are then used when Init calls Layout.
    if (!root) return;
    const Vec2 screen = FrameDrawer::ScreenSize();
    // The lower bounds keep the card from vanishing or turning negative when the margins take up
    // the whole screen; it then reaches past the right or bottom margin.
    const float w = std::max(screen.x - static_cast<float>(left_ + right_), 120.f);
    const float h = std::max(screen.y - static_cast<float>(top_ + bottom_), 200.f);
    const float x = static_cast<float>(left_) + w * 0.5f - screen.x * 0.5f;
    const float y = screen.y * 0.5f - (static_cast<float>(top_) + h * 0.5f);
    // Found by the name Init gave it, so the two must be changed together; the same holds for
    // "OpenInBrowser" below.
    SceneObject* card = root->Find("Page");
    card->transform().setLocalPosition({x, y, 0.f});
    card->GetComponent<UISprite>()->SetDimensions(static_cast<int>(w), static_cast<int>(h));
    if (UILabel* title = title_.get()) {
        title->SetDimensions(static_cast<int>(w) - 60, 70);
        title->gameObject()->transform().setLocalPosition({0.f, h * 0.5f - 70.f, 0.f});
    }
    if (UILabel* text = text_.get()) {
        // Leaves room for the title above and the button below: at h = 900 the title sits at 380,
        // the button at -380, and the text is 640 high.
        text->SetDimensions(static_cast<int>(w) - 70, static_cast<int>(h) - 260);
        text->gameObject()->transform().setLocalPosition({0.f, -10.f, 0.f});
    }
    if (SceneObject* open = card->Find("OpenInBrowser"))
        open->transform().setLocalPosition({0.f, -h * 0.5f + 70.f, 0.f});
}

void LocalWebView::SetVisibility(bool visible) {
    Calls().Add("SetVisibility", {visible ? "true" : "false"});
    visible_ = visible;
    if (SceneObject* root = overlay_.get()) root->SetActive(visible);
}

void LocalWebView::Load(const std::string& url) {
    Calls().Add("Load", {url});
    url_ = url;
    // A placeholder until Fetch has the page or the reason for its failure.
    Show("", "...");
    StartCoroutine(Fetch(url), "Fetch");
}

// The address is taken by value because the coroutine outlives the call to Load, whose reference
// may be gone after the first wait. Either html is filled or why says what went wrong; both
// branches meet at the check below.
Task LocalWebView::Fetch(std::string address) {
    std::optional<std::string> html;
    std::string why;
    if (address.starts_with("file://")) {
        std::string path = address.substr(7);
        for (size_t at = path.find("%20"); at != std::string::npos; at = path.find("%20"))
            path.replace(at, 3, " ");
        std::error_code ec;
        // The size is asked before reading, so an oversized file is not loaded into memory; the
        // error_code form reports a missing file without throwing.
        const auto size = std::filesystem::file_size(path, ec);
        if (ec)
            why = "no such page";
        else if (size > MaxPageBytes)
            why = "the page is too large";
        else
            html = AtomicFile::Read(path);
        // Reading the file involves no waiting, so this pause is what puts the callbacks on a
        // later frame than Load.
        co_await NextFrame();
    } else {
        auto request = HttpRequest::Get(Resolve(address));
        request->options.connectTimeoutSeconds = 10.0;
        request->options.stallTimeoutSeconds = 10.0;
        request->options.maxBodyBytes = MaxPageBytes;
        HttpClient& client = CurlHttpClient::Shared();
        client.Send(request);
        // Lives in the coroutine's frame, so its destructor also runs when the coroutine is
        // destroyed during the wait, not only when the request has finished.
        const AbortUnlessDone guard{client, request};
        co_await WaitFor(request);
        if (!request->HasResponse())
            why = request->errorText().empty() ? "no answer" : request->errorText();
        else if (request->statusCode() != 200)
            why = "the server answered " + std::to_string(request->statusCode());
        else
            html = request->body();
    }
    // The message is on screen before the callback runs, and nothing of the view is touched after
    // it.
    if (!html) {
        Calls().Add("Error", {why});
        Show("The page could not be opened", why);
        if (onError_) onError_(why);
        co_return;
    }
    const Page page = Read(*html);
    std::string text;
    // Paragraphs are separated by a blank line, with none before the first.
    for (const std::string& p : page.paragraphs) text += (text.empty() ? "" : "\n\n") + p;
    Calls().Add("Loaded", {page.title});
    Show(page.title, text);
    // Passes the address as Load received it, not the resolved one.
    if (onLoaded_) onLoaded_(address);
}

void LocalWebView::Show(const std::string& title, const std::string& text) {
    if (UILabel* label = title_.get()) label->setText(title);
    if (UILabel* label = text_.get()) label->setText(text);
}

// Read from the label itself, so it is what the overlay holds now; empty before Init.
std::string LocalWebView::ShownTitle() const {
    const UILabel* label = title_.get();
    return label ? label->text() : std::string();
}

std::string LocalWebView::ShownText() const {
    const UILabel* label = text_.get();
    return label ? label->text() : std::string();
}

// Opens the address as given to Load, with its "#" route intact, since only Fetch needs the
// resolved form.
void LocalWebView::OpenInBrowser() {
    Calls().Add("OpenInBrowser", {url_});
    Services::WebBrowser().OpenURL(url_);
}

// The overlay is an object of its own, so it has to be destroyed explicitly along with the view.
void LocalWebView::OnDestroy() {
    if (SceneObject* root = overlay_.get()) Destroy(root);
}

}  // namespace engine
