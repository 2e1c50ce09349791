// The tutorial popups of the round: titles and buttons by page, the back key, the close notices,
// and the speech popup's delayed close.
#include <map>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Localization.h"
#include "frame/ui/TutorGameDialogPopup.h"
#include "frame/ui/TutorialGamePopup.h"
#include "tests/frame/ui/PopupTestScene.h"

namespace hexfeast::testing {
namespace {

// Records the notices a test wants to count. Both fields fill in the order the posts arrive, so a
// test can check how often a notice came and who sent it.
class Counter : public engine::Component {
  public:
    void Listen(const std::string& name) {
        NotificationCenter::defaultCenter().RegisterObserver(name,
                                                             notificationDelegate(this, &Counter::OnPost));
    }
    // A post whose sender is null or not a component is stored as an empty name, so the list keeps
    // one entry per counted post.
    void OnPost(const Notification& n) {
        ++count;
        // The round tells popups apart by the name of the sender's scene object.
        auto* c = dynamic_cast<engine::Component*>(n.sender.get());
        senders.push_back(c ? c->gameObject()->name() : "");
    }
    int count = 0;
    std::vector<std::string> senders;
};

class TutorialPopupTest : public PopupTest {
  protected:
    // The templates have to be registered before a test adds a popup by name. The one-page prefab
    // builds on the registered full popup: its tree is built, then the page count is overwritten
    // in the template, so an instance starts with 1 instead of correcting itself later.
    void SetUp() override {
        PopupTest::SetUp();
        TutorialGamePopup::RegisterTemplates();
        TutorGameDialogPopup::RegisterTemplates();
        engine::Resources::RegisterPrefab("Prefabs/Popup/OnePageTutorial", [] {
            auto tree = engine::Resources::Load<engine::Prefab>("Prefabs/Popup/TutorialGamePopup")->Build();
            tree->GetComponent<TutorialGamePopup>()->m_pageCount = 1;
            return tree;
        });
        closes = engine::SceneObject::New("Counter")->AddComponent<Counter>();
        closes->Listen(TutorialGamePopup::NOTIFICATION_TUTORIAL_POPUP_CLOSE);
    }
    // The dictionary and language are set through static calls and belong to no popup, so they are
    // cleared here. Otherwise a test that expects the built-in titles could see bracketed ones
    // left by an earlier test.
    void TearDown() override {
        engine::Localization::Clear();
        PopupTest::TearDown();
    }
    // Posts the notice that a finished drag sends, with a null sender, without moving the
    // carousel. A test can thus put the title and buttons on a page the carousel is not showing,
    // or on an index past the end.
    static void PostPage(int index, bool last) {
        NotificationCenter::defaultCenter().PostNotification(
            nullptr, PageCarouselWithButtons::NOTIFICATION_ON_DRAG_FINISH,
            engine::Table::Make({{"index", index}, {"isLastChild", last}}));
    }
    // Joins the names of the visible buttons: "next", "close", "nextclose" for both, empty for
    // neither. Comparing with one word therefore also checks that the other button is hidden.
    static std::string Buttons(TutorialGamePopup* p) {
        return std::string(p->m_nextButton->activeSelf() ? "next" : "") +
               (p->m_closeButton->activeSelf() ? "close" : "");
    }
    // A dictionary whose titles are their keys in angle brackets, the language switched to it.
    static void SetBracketedTitles(const std::string& language) {
        // The language is part of the value, for example "en<txt_tutorial_game_title_2>", so a
        // test can tell a title looked up again from one left over from the previous language.
        std::map<std::string, std::string> entries;
        for (const char* key :
             {"txt_tutorial_game_title_1", "txt_tutorial_game_title_2", "txt_tutorial_game_title_3"})
            entries[key] = language + "<" + key + ">";
        engine::Localization::Set(language, entries);
        engine::Localization::setLanguage(language);
    }
    Counter* closes = nullptr;
};

// With a page count of 1 the first page is also the last, so the close button must show without
// any drag notice.
TEST_F(TutorialPopupTest, OnePagePopupStartsOnItsLastPageAndOthersWithTheNextButton) {
    auto* one = M().Add<TutorialGamePopup>(nullptr, "OnePageTutorial");
    auto* seven = M().Add<TutorialGamePopup>();
    Step();
    EXPECT_EQ(Buttons(one), "close");
    EXPECT_EQ(Buttons(seven), "next");
    EXPECT_EQ(seven->m_titleLabel->text(), "如何清除魔法珠");
}

// One page index with the title expected before and after a dictionary is set.
struct TitleCase {
    int page;
    const char* shownWithoutDictionary;
    const char* shownWithDictionary;
};

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << "Page" << c.page;
}

class TitleTest : public TutorialPopupTest, public ::testing::WithParamInterface<TitleCase> {};

// The same page is posted twice. The first post finds no dictionary and must fall back to the
// built-in text; the second comes after the switch to "en" and is flagged as last, which also has
// to swap the next button for the close button.
TEST_P(TitleTest, TitleOfThePage) {
    auto* p = M().Add<TutorialGamePopup>();
    Step();
    PostPage(GetParam().page, false);
    EXPECT_EQ(p->m_titleLabel->text(), GetParam().shownWithoutDictionary);
    SetBracketedTitles("en");
    PostPage(GetParam().page, true);
    EXPECT_EQ(p->m_titleLabel->text(), GetParam().shownWithDictionary) << "a changed key shows at once";
    EXPECT_EQ(Buttons(p), "close");
}

// The rows stand on both sides of each change of title: 0 and 3 share the first, 4 and 5 the
// second, 6 has the third. Index 7 lies past the seven pages and stays empty even with a
// dictionary.
const TitleCase kTitles[] = {
    {0, "如何清除魔法珠", "en<txt_tutorial_game_title_1>"},
    {3, "如何清除魔法珠", "en<txt_tutorial_game_title_1>"},
    {4, "SP魔法珠", "en<txt_tutorial_game_title_2>"},
    {5, "SP魔法珠", "en<txt_tutorial_game_title_2>"},
    {6, "享受遊戲吧！", "en<txt_tutorial_game_title_3>"},
    {7, "", ""},
};
INSTANTIATE_TEST_SUITE_P(Tutorial, TitleTest, ::testing::ValuesIn(kTitles),
                         [](const auto& info) { return "Page" + std::to_string(info.param.page); });

TEST_F(TutorialPopupTest, EmptyTitleStaysEmptyWhenTheLabelIsShownAgain) {
    auto* p = M().Add<TutorialGamePopup>();
    Step();
    PostPage(7, false);
    // Hiding and showing the label runs its enable handling again, which must not bring back the
    // title of an earlier page.
    p->m_titleLabel->gameObject()->SetActive(false);
    p->m_titleLabel->gameObject()->SetActive(true);
    EXPECT_EQ(p->m_titleLabel->text(), "");
    SetBracketedTitles("jp");
    EXPECT_EQ(p->m_titleLabel->text(), "") << "nor when the language changes";
}

TEST_F(TutorialPopupTest, TitleFollowsALanguageChange) {
    SetBracketedTitles("en");
    auto* p = M().Add<TutorialGamePopup>();
    Step();
    PostPage(4, false);
    EXPECT_EQ(p->m_titleLabel->text(), "en<txt_tutorial_game_title_2>");
    // No page is posted after this switch, so the new text can come only from the label following
    // the language.
    SetBracketedTitles("zh_Hant");
    EXPECT_EQ(p->m_titleLabel->text(), "zh_Hant<txt_tutorial_game_title_2>");
}

TEST_F(TutorialPopupTest, BackKeyTurnsThePageThenClosesOnTheLast) {
    auto* p = M().Add<TutorialGamePopup>();
    Wait(0.3f);
    // On the first page the back key acts as the next button. The title cannot prove the turn,
    // since pages 0 and 1 share one, so the carousel's index is checked as well.
    PressBack();
    Wait(0.5f);
    EXPECT_EQ(p->m_pageCarousel->centeredIndex(), 1) << "the next button's click reached the carousel";
    EXPECT_EQ(p->m_titleLabel->text(), "如何清除魔法珠");
    PostPage(6, true);
    PressBack();
    EXPECT_TRUE(p->isClosing());
    EXPECT_EQ(closes->count, 1);
    // The popup is already closing, so a second press must not announce another close.
    PressBack();
    EXPECT_EQ(closes->count, 1);
}

TEST_F(TutorialPopupTest, ButtonAndBackgroundAnnounceTheCloseOnce) {
    auto* p = M().Add<TutorialGamePopup>();
    Wait(0.3f);
    p->OnClickBg();
    EXPECT_EQ(closes->count, 0) << "background closing is off";
    p->m_closeOnBgClick = true;
    // The background click closes the popup and the button click comes while it is closing;
    // together they must give one notice.
    p->OnClickBg();
    p->OnClickButton();
    EXPECT_TRUE(p->isClosing());
    EXPECT_EQ(closes->count, 1);
}

TEST_F(TutorialPopupTest, ShowPageKeepsOnlyThatPage) {
    auto* p = M().Add<TutorialGamePopup>();
    Step();
    p->ShowPage(4);
    ASSERT_EQ(p->m_pageCarousel->gameObject()->childCount(), 1u);
    EXPECT_EQ(p->m_pageCarousel->gameObject()->GetChild(0)->name(), "Page4");
    EXPECT_EQ(p->m_titleLabel->text(), "SP魔法珠");
    EXPECT_EQ(Buttons(p), "close");
    // Index 0 would be the first title in the full popup. Here the one page left is page 4, so its
    // title must stay.
    PostPage(0, true);
    EXPECT_EQ(p->m_titleLabel->text(), "SP魔法珠") << "the page kept is still page 4 when it is dragged";
}

// A popup of some of the pages titles each by the page it is, not by its place in the popup.
TEST_F(TutorialPopupTest, APopupOfSomePagesTitlesThemByTheirOwnPages) {
    // The list maps places to pages: place 0 is page 3, place 1 is page 4 and place 2 is page 6.
    engine::Resources::RegisterPrefab("Prefabs/Popup/LastPages", [] {
        return TutorialGamePopup::TemplateOf({3, 4, 6});
    });
    auto* p = M().Add<TutorialGamePopup>(nullptr, "LastPages");
    Step();
    EXPECT_EQ(p->m_titleLabel->text(), "如何清除魔法珠");
    EXPECT_EQ(Buttons(p), "next");
    PostPage(1, false);
    EXPECT_EQ(p->m_titleLabel->text(), "SP魔法珠");
    PostPage(2, true);
    EXPECT_EQ(p->m_titleLabel->text(), "享受遊戲吧！");
    EXPECT_EQ(Buttons(p), "close");
    // In the full popup index 3 has a title, so an empty one here shows that the limit is the
    // three pages of this popup.
    PostPage(3, true);
    EXPECT_EQ(p->m_titleLabel->text(), "") << "past its pages: no title";
    const auto pages = p->m_pageCarousel->gameObject()->children();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[2]->Find("Text")->GetComponent<engine::UILabel>()->text(),
              TutorialGamePopup::Pages()[6].text);
}

TEST_F(TutorialPopupTest, TheFullPopupHasAWrittenTextOnEveryPage) {
    auto* p = M().Add<TutorialGamePopup>();
    Step();
    const auto pages = p->m_pageCarousel->gameObject()->children();
    ASSERT_EQ(pages.size(), 7u);
    for (engine::SceneObject* page : pages) {
        const std::string& text = page->Find("Text")->GetComponent<engine::UILabel>()->text();
        // The size counts bytes, not characters: 21 bytes pass, which is seven characters of three
        // bytes in UTF-8.
        EXPECT_GT(text.size(), 20u) << page->name() << ": " << text;
    }
}

TEST_F(TutorialPopupTest, SpeechPopupClosesTwoSecondsAfterFinishAndOnlyOnce) {
    auto* p = M().Add<TutorGameDialogPopup>();
    Wait(0.3f);
    // Finish is called once by name and once directly. The second call must not start another
    // countdown: at 1.9 s the popup is still open, at 2.1 s it is closing, and the count stays 1
    // after the popup has gone.
    p->gameObject()->SendMessage("Finish");
    p->Finish();
    Wait(1.9f);
    EXPECT_FALSE(p->isClosing());
    Wait(0.2f);
    EXPECT_TRUE(p->isClosing());
    EXPECT_EQ(closes->count, 1);
    EXPECT_EQ(closes->senders, std::vector<std::string>{"TutorGameDialogPopup(Clone)"});
    Wait(0.5f);
    EXPECT_EQ(Describe(), "");
    EXPECT_EQ(closes->count, 1);
}

TEST_F(TutorialPopupTest, SpeechPopupClosedOtherwiseAnnouncesNothingAndLeavesNoTweens) {
    auto* p = M().Add<TutorGameDialogPopup>();
    Wait(0.3f);
    // Taken while the popup is up, so its own running tweens are included and the final count has
    // to be strictly lower.
    const size_t before = engine::TweenManager::Get().activeCount();
    p->Finish();
    M().DestroyToppestPopup();
    // Waiting 3 s outlasts the 2 s delay, so a delayed close that survived the popup would show up
    // in the count.
    Wait(3.f);
    EXPECT_EQ(closes->count, 0);
    EXPECT_EQ(Describe(), "");
    EXPECT_LT(engine::TweenManager::Get().activeCount(), before) << "the endless jump went with the popup";
}

}  // namespace
}  // namespace hexfeast::testing
