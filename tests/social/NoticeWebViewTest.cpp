// The notice web view against the local server: the page for the game language with the
// player's id, laid over the panel's rectangle (margins from each screen edge), built once however
// often the panel shows while it builds (and on the same view when hiding the panel stopped a
// build), hidden and shown with the panel without a reload; and a packaged page that is missing
// opens a view that says so.
#include <gtest/gtest.h>

#include "content/LocalizationSetter.h"
#include "engine/core/Resources.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Config.h"
#include "engine/ui/UIBoxCollider.h"
#include "server/GameServer.h"
#include "social/NoticeWebView.h"
#include "tests/net/LoopbackFixture.h"
#include "tests/social/SocialFixture.h"

namespace hexfeast::testing {
namespace {

namespace fs = std::filesystem;

class NoticeWebViewTest : public SocialTest {
  protected:
    void SetUp() override {
        SocialTest::SetUp();
        game = std::make_unique<server::GameServer>(LoopbackServerOptions());
        ASSERT_GT(game->Start(), 0);
        engine::Config::Instance().Set("hosts.notice", game->BaseUrl() + "/");
        engine::LocalWebView::Calls().Clear();
    }
    void TearDown() override {
        engine::Resources::SetRoot(resourcesRoot);
        engine::Config::Instance().Clear();
        SocialTest::TearDown();
        game.reset();
    }
    // A panel whose rectangle is 400 x 600 at (100, -200) on a 720 x 1280 screen.
    NoticeWebView* Panel() {
        engine::SceneObject* panel =
            engine::FindObject("UI Root")->AddChild(engine::SceneObject::Create("NoticePanel"));
        panel->transform().setLocalPosition({100.f, -200.f, 0.f});
        auto* box = panel->AddComponent<engine::UIBoxCollider>();
        box->autoResize = false;
        box->size = {400.f, 600.f};
        return panel->AddComponent<NoticeWebView>();
    }
    static engine::LocalWebView* View(NoticeWebView* notice) {
        return dynamic_cast<engine::LocalWebView*>(notice->webView.get());
    }
    std::unique_ptr<server::GameServer> game;
    const fs::path resourcesRoot = engine::Resources::root();
};

TEST_F(NoticeWebViewTest, TheLanguagesPageWithThePlayersIdIsDrawnOverThePanelsRectangle) {
    NoticeWebView* notice = Panel();
    ASSERT_TRUE(PumpLoopback([&] { return View(notice) && !View(notice)->ShownTitle().empty(); }));
    engine::LocalWebView* view = View(notice);
    EXPECT_EQ(view->url(), game->BaseUrl() + "/static/#/notice/en?id=0");
    EXPECT_EQ(view->ShownTitle(), "News from the dessert shop");
    EXPECT_NE(view->ShownText().find("friends ranking"), std::string::npos) << view->ShownText();
    // The rectangle spans x 260..660 and y (down) 540..1140: margins from each edge.
    const engine::ServiceCall* margins = engine::LocalWebView::Calls().Last("SetMargins");
    ASSERT_NE(margins, nullptr);
    EXPECT_EQ(margins->args, (std::vector<std::string>{"260", "540", "60", "140"}));
    EXPECT_TRUE(view->visible());
    // The page opens in the browser too.
    view->OpenInBrowser();
    EXPECT_EQ(engine::Services::LocalWebBrowser().calls.Last("OpenURL")->args[0], view->url());
}

TEST_F(NoticeWebViewTest, ShowingAgainWhileBuildingBuildsOnceAndHidingKeepsThePage) {
    NoticeWebView* notice = Panel();
    notice->showDelay = 0.1f;
    engine::SceneObject* panel = notice->gameObject();
    Step(8);
    panel->SetActive(false);
    panel->SetActive(true);
    ASSERT_TRUE(PumpLoopback([&] { return notice->initialised; }));
    Step(10);
    EXPECT_EQ(engine::LocalWebView::Calls().Count("Init"), 1u) << "one view";
    EXPECT_EQ(engine::LocalWebView::Calls().Count("Load"), 1u);
    panel->SetActive(false);
    EXPECT_FALSE(View(notice)->visible());
    panel->SetActive(true);
    Step(3);
    EXPECT_FALSE(View(notice)->visible()) << "shown again only after the delay";
    Step(10);
    EXPECT_TRUE(View(notice)->visible());
    EXPECT_EQ(engine::LocalWebView::Calls().Count("Load"), 1u) << "the page is not loaded again";
}

TEST_F(NoticeWebViewTest, HidingThePanelPartWayThroughABuildBuildsAgainOnTheSameView) {
    // A packaged page with its picture: the build waits a frame after each copy.
    const fs::path resources = folder / "resources";
    ASSERT_TRUE(engine::AtomicFile::Write(resources / "Web" / "notice.jpg", "jpg"));
    ASSERT_TRUE(
        engine::AtomicFile::Write(resources / "Web" / "notice.html",
                                  "<html><head><title>Packaged news</title></head><body></body></html>"));
    engine::Resources::SetRoot(resources);
    auto* setter = engine::SceneObject::New("Setter")->AddComponent<LocalizationSetter>();
    setter->setGameLanguage(static_cast<GameLanguage>(7));
    // Hiding the panel stops the build; switching the component off and on leaves it running.
    const std::pair<const char*, std::function<void(NoticeWebView*, bool)>> hides[] = {
        {"panel hidden", [](NoticeWebView* n, bool on) { n->gameObject()->SetActive(on); }},
        {"component switched off", [](NoticeWebView* n, bool on) { n->setEnabled(on); }},
    };
    for (const auto& [name, show] : hides) {
        SCOPED_TRACE(name);
        engine::LocalWebView::Calls().Clear();
        NoticeWebView* notice = Panel();
        notice->pageAddress = "notice.html";
        ASSERT_TRUE(PumpLoopback([&] { return engine::LocalWebView::Calls().Count("Init") > 0; }));
        ASSERT_FALSE(notice->initialised) << "the build is waiting between its copies";
        show(notice, false);
        show(notice, true);
        ASSERT_TRUE(
            PumpLoopback([&] { return View(notice) && View(notice)->ShownTitle() == "Packaged news"; }));
        Step(10);
        EXPECT_TRUE(notice->initialised);
        EXPECT_TRUE(View(notice)->visible());
        EXPECT_EQ(engine::LocalWebView::Calls().Count("Init"), 1u);
        EXPECT_EQ(engine::LocalWebView::Calls().Count("Load"), 1u);
        size_t views = 0;
        for (engine::SceneObject* child : notice->gameObject()->children())
            views += child->GetComponent<engine::WebView>() != nullptr;
        EXPECT_EQ(views, 1u) << "one view";
    }
}

TEST_F(NoticeWebViewTest, AMissingPageIsSaidAndNothingBreaks) {
    NoticeWebView* notice = Panel();
    notice->pageAddress = "no such notice.html";
    // Not one of the four languages: the packaged page, which is not there.
    auto* setter = engine::SceneObject::New("Setter")->AddComponent<LocalizationSetter>();
    setter->setGameLanguage(static_cast<GameLanguage>(7));
    ASSERT_TRUE(PumpLoopback([&] { return engine::LocalWebView::Calls().Count("Error") > 0; }));
    EXPECT_EQ(View(notice)->ShownTitle(), "The page could not be opened");
    EXPECT_NE(engine::LocalWebView::Calls().Last("Load")->args[0].find("no%20such%20notice.html"),
              std::string::npos);
}

TEST(LocalWebViewPage, RoutesAfterTheHashAreThePagesPathAndTheTextIsPlain) {
    EXPECT_EQ(engine::LocalWebView::Resolve("http://h:1/static/#/notice/en?id=3"),
              "http://h:1/static/notice/en?id=3");
    const auto page = engine::LocalWebView::Read(
        "<html><head><title>A &amp; B</title></head><body><h1>x</h1><p>one <b>two</b>\n three</p><p></p>"
        "<p>&lt;four&gt;</p></body></html>");
    EXPECT_EQ(page.title, "A & B");
    EXPECT_EQ(page.paragraphs, (std::vector<std::string>{"one two three", "<four>"}));
}

}  // namespace
}  // namespace hexfeast::testing
