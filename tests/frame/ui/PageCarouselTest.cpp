// The page carousel over a real scroll view whose events the test raises itself (drag started,
// drag finished after a recentre on a chosen page, stopped moving), and the bubble bar's layout.
#include <sstream>

#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "frame/ui/PageCarouselWithButtons.h"
#include "tests/frame/ui/PopupTestScene.h"

namespace hexfeast::testing {
namespace {

using engine::SceneObject;

// The builder runs for each copy, so bubbles do not share an object. The sprite starts as
// "circle", the same name the tests use for the selected bubble, so the bar has to set the sprite
// of the unselected ones too.
engine::PrefabPtr BubbleTemplate() {
    return std::make_shared<engine::Prefab>([] {
        auto bubble = SceneObject::Create("Bubble");
        PopupTemplates::AddSprite(bubble.get(), "circle", 10, 10, 0, engine::Color::White());
        return bubble;
    });
}

class PageRecorder : public engine::Component {
  public:
    void Awake() override {
        NotificationCenter::defaultCenter().RegisterObserver(
            PageCarouselWithButtons::NOTIFICATION_ON_DRAG_FINISH,
            notificationDelegate(this, &PageRecorder::OnPage));
    }
    // Turns a post into short text such as "1" or "2 last", so that a whole sequence can be
    // compared at once. A missing index shows up as -9, which no page has.
    void OnPage(const Notification& n) {
        posts.push_back(std::to_string(n.data->GetOr<int32_t>("index", -9)) +
                        (n.data->GetOr<bool>("isLastChild", false) ? " last" : ""));
    }
    std::vector<std::string> posts;
};

class CarouselTest : public PopupTest {
  protected:
    // The pages stand 600 apart, the width of the clip area, so a centred page fills the view
    // exactly. The carousel sits on the parent of the pages and takes its children as the pages.
    // Each test calls this itself because the number of pages differs.
    void Build(int pages) {
        SceneObject* view = SceneObject::New("View", uiRoot);
        auto* panel = view->AddComponent<engine::UIPanel>();
        panel->clipping = engine::UIClipping::SoftClip;
        panel->clipSize = {600.f, 400.f};
        scroll = view->AddComponent<engine::UIScrollView>();
        SceneObject* content = SceneObject::New("Pages", view);
        for (int i = 0; i < pages; ++i) {
            SceneObject* page = SceneObject::New("Page" + std::to_string(i), content);
            page->transform().setLocalPosition({600.f * static_cast<float>(i), 0.f, 0.f});
            page->AddComponent<engine::UIWidget>()->SetDimensions(600, 400);
        }
        carousel = content->AddComponent<PageCarouselWithButtons>();
        // At 330 from the centre and 60 wide, the buttons span 300 to 360 on each side, so they
        // begin where the 600 wide view ends.
        carousel->previousButtonWidget = AddButton("Previous", -330.f);
        carousel->nextButtonWidget = AddButton("Next", 330.f);
        SceneObject* bar = SceneObject::New("Bubbles", uiRoot);
        bubbles = bar->AddComponent<BubbleBar>();
        bubbles->alignment = BubbleAlignment::Centered;
        bubbles->bubbleTemplate = BubbleTemplate();
        // The two names must differ, because State recognises the selected bubble by its sprite
        // name alone.
        bubbles->normalSpriteName = "round";
        bubbles->selectedSpriteName = "circle";
        bubbles->bubbleWidth = 64;
        bubbles->selectedOffsetY = 8.f;
        carousel->pageIndicator = bubbles;
        recorder = SceneObject::New("Recorder")->AddComponent<PageRecorder>();
        // The carousel starts in this step and centres its first page, so the buttons and the
        // indicator have to be wired before it.
        Step();
    }
    // The sprite is returned because the carousel is given widgets. The fixture does not set
    // nextButton or previousButton, which Do clicks; the carousel has to get them from the
    // widgets' objects.
    engine::UISprite* AddButton(const std::string& name, float x) {
        SceneObject* o = SceneObject::New(name, uiRoot);
        o->transform().setLocalPosition({x, 0.f, 0.f});
        auto* sprite = PopupTemplates::AddSprite(o, "round", 60, 60, 5, engine::Color::White());
        o->AddComponent<engine::UIBoxCollider>();
        o->AddComponent<engine::UIButton>();
        return sprite;
    }
    // drag, finish N (the scroll view settled on page N), stop, next, prev (the buttons' clicks).
    void Do(const std::string& steps) {
        std::istringstream in(steps);
        std::string op;
        while (in >> op) {
            if (op == "drag") {
                scroll->onDragStarted.Invoke();
            } else if (op == "finish") {
                int page = 0;
                in >> page;
                // The page is centred before the finish event is raised, so the carousel already
                // knows where the drag ended when it handles the event.
                carousel->CenterOn(&carousel->gameObject()->GetChild(static_cast<size_t>(page))->transform());
                scroll->onDragFinished.Invoke();
            } else if (op == "stop") {
                scroll->onStoppedMoving.Invoke();
            } else if (op == "next") {
                // The click handler is called directly, without a touch, so a tap can be played
                // even while a drag has faded the button out.
                carousel->nextButton->OnClick();
            } else if (op == "prev") {
                carousel->previousButton->OnClick();
            } else {
                // A misspelt step fails the test instead of being skipped, which could let a case
                // pass without doing what it says.
                ADD_FAILURE() << "unknown step " << op;
            }
        }
        // Lets the button fades finish, so that State prints whole alphas such as 0 and 1. It runs
        // for an empty step list too.
        Wait(0.3f);
    }
    // "page 1 prev 1 next 0 bubble 1" (widget alphas after the fades, selected bubble).
    std::string State() const {
        std::ostringstream s;
        s << "page " << carousel->centeredIndex() << " prev " << carousel->previousButtonWidget->alpha()
          << " next " << carousel->nextButtonWidget->alpha();
        if (!bubbles->gameObject()->activeSelf()) return s.str() + " no bubbles";
        // Every bubble with the selected sprite is printed. If an old one were not reset, the text
        // would hold two entries and miss the expected state.
        for (size_t i = 0; i < bubbles->gameObject()->childCount(); ++i)
            if (bubbles->gameObject()->GetChild(i)->GetComponent<engine::UISprite>()->spriteName == "circle")
                s << " bubble " << i;
        return s.str();
    }

    engine::UIScrollView* scroll = nullptr;
    PageCarouselWithButtons* carousel = nullptr;
    BubbleBar* bubbles = nullptr;
    PageRecorder* recorder = nullptr;
};

struct CarouselCase {
    const char* name;
    int pages;
    const char* steps;
    const char* state;
    std::vector<std::string> posts;
};

void PrintTo(const CarouselCase& c, std::ostream* os) {
    *os << c.name;
}

class CarouselCaseTest : public CarouselTest, public ::testing::WithParamInterface<CarouselCase> {};

// The final state and the posts are checked apart, because a carousel that jumps straight to the
// right page would end in the same state but skip the posts for the pages between.
TEST_P(CarouselCaseTest, PagesButtonsBubblesAndPosts) {
    Build(GetParam().pages);
    Do(GetParam().steps);
    EXPECT_EQ(State(), GetParam().state);
    EXPECT_EQ(recorder->posts, GetParam().posts);
}

// Taps during a drag are kept and played one page at a time after it. With "drag next next finish
// 0 stop" on four pages, the drag posts 0 and the two taps then post 1 and 2. Taps past either end
// are dropped without a post: with three pages and a finish on 1, three taps give only "2 last". A
// drag that ends on the page it began on still posts it again, as in TapsBackDuringADrag.
const CarouselCase kCarouselCases[] = {
    {"ThreePagesAtStart", 3, "", "page 0 prev 0 next 1 bubble 0", {}},
    {"SinglePage", 1, "", "page 0 prev 0 next 0 no bubbles", {}},
    {"NextToTheLastPageThenNoFurther", 3, "next next next", "page 2 prev 1 next 0 bubble 2", {"1", "2 last"}},
    {"PreviousFromPageOne", 3, "next prev", "page 0 prev 0 next 1 bubble 0", {"1", "0"}},
    {"PreviousOnTheFirstPage", 3, "prev", "page 0 prev 0 next 1 bubble 0", {}},
    {"DragHidesBothButtons", 3, "next drag", "page 1 prev 0 next 0 bubble 1", {"1"}},
    {"TwoTapsDuringADragOfFourPages",
     4,
     "drag next next finish 0 stop",
     "page 2 prev 1 next 1 bubble 2",
     {"0", "1", "2"}},
    {"ThreeTapsDuringADragOfThreePages",
     3,
     "drag next next next finish 1 stop",
     "page 2 prev 1 next 0 bubble 2",
     {"1", "2 last"}},
    {"TapsBackDuringADrag",
     3,
     "next next drag prev prev prev finish 2 stop",
     "page 0 prev 0 next 1 bubble 0",
     {"1", "2 last", "2 last", "1", "0"}},
};
INSTANTIATE_TEST_SUITE_P(Carousel, CarouselCaseTest, ::testing::ValuesIn(kCarouselCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Before its start the carousel cannot centre, so the index stays at -1 and the request is
// remembered. The first step carries it out and clears the memory. No buttons and no indicator are
// set here, so the carousel must also work without them.
TEST_F(CarouselTest, PageAskedForBeforeTheStartIsCentredAtTheStart) {
    SceneObject* view = SceneObject::New("View", uiRoot);
    view->AddComponent<engine::UIPanel>()->clipping = engine::UIClipping::SoftClip;
    view->AddComponent<engine::UIScrollView>();
    SceneObject* content = SceneObject::New("Pages", view);
    for (int i = 0; i < 3; ++i)
        SceneObject::New("Page", content)
            ->transform()
            .setLocalPosition({600.f * static_cast<float>(i), 0.f, 0.f});
    auto* c = content->AddComponent<PageCarouselWithButtons>();
    c->CenterOn(&content->GetChild(2)->transform());
    EXPECT_EQ(c->centeredIndex(), -1);
    Step();
    EXPECT_EQ(c->centeredIndex(), 2);
    EXPECT_FALSE(c->lastFailCenterOnTransform);
}

struct BubbleCase {
    const char* name;
    BubbleAlignment alignment;
    int count;
    float spacing;
    // Expected x of each bubble in child order, which runs leftwards for a right-aligned bar.
    std::vector<float> xs;
};

void PrintTo(const BubbleCase& c, std::ostream* os) {
    *os << c.name;
}

class BubbleLayoutTest : public PopupTest, public ::testing::WithParamInterface<BubbleCase> {};

// The bar is built by a direct call, with no carousel and no frame step. The first bubble is the
// selected one, hence its raised y of 6 against -2 for the rest. The width of 64 shows that the
// bar resized the 10 wide sprite of the template.
TEST_P(BubbleLayoutTest, BubblePositions) {
    auto* bar = SceneObject::New("Bubbles", uiRoot)->AddComponent<BubbleBar>();
    bar->bubbleTemplate = BubbleTemplate();
    bar->alignment = GetParam().alignment;
    bar->count = GetParam().count;
    bar->spacing = GetParam().spacing;
    bar->normalOffsetY = -2.f;
    bar->selectedOffsetY = 6.f;
    bar->normalSpriteName = "round";
    bar->selectedSpriteName = "circle";
    bar->initBubbleBar();
    std::vector<float> xs;
    for (SceneObject* b : bar->gameObject()->children()) {
        xs.push_back(b->transform().localPosition().x);
        EXPECT_EQ(b->transform().localPosition().y, b == bar->gameObject()->GetChild(0) ? 6.f : -2.f);
        EXPECT_EQ(b->GetComponent<engine::UISprite>()->width(), 64) << "pixel-perfect";
    }
    EXPECT_EQ(xs, GetParam().xs);
}

// Bubbles are 100 wide here, so neighbours lie 100 plus the spacing apart. Centered: two with
// spacing 20 are 120 apart, at -60 and 60. Aligned to a side: the first centre is half a bubble,
// 50, from the edge without any spacing, so spacing 10 gives -50, -160 and -270.
const BubbleCase kBubbleCases[] = {
    {"CenteredFour", BubbleAlignment::Centered, 4, 0.f, {-150.f, -50.f, 50.f, 150.f}},
    {"CenteredThree", BubbleAlignment::Centered, 3, 0.f, {-100.f, 0.f, 100.f}},
    {"CenteredTwoSpaced", BubbleAlignment::Centered, 2, 20.f, {-60.f, 60.f}},
    {"LeftAligned", BubbleAlignment::LeftAligned, 3, 0.f, {50.f, 150.f, 250.f}},
    {"RightAligned", BubbleAlignment::RightAligned, 3, 10.f, {-50.f, -160.f, -270.f}},
};
INSTANTIATE_TEST_SUITE_P(Carousel, BubbleLayoutTest, ::testing::ValuesIn(kBubbleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With four bubbles the valid indices are 0 to 3, so -1 and 4 leave the selection on 3.
TEST_F(PopupTest, BubbleSelectionIgnoresBadIndicesAndAShorterRebuild) {
    auto* bar = SceneObject::New("Bubbles", uiRoot)->AddComponent<BubbleBar>();
    bar->bubbleTemplate = BubbleTemplate();
    bar->count = 4;
    bar->normalSpriteName = "round";
    bar->selectedSpriteName = "circle";
    bar->initBubbleBar();
    bar->SetIndex(3);
    bar->SetIndex(-1);
    bar->SetIndex(4);
    EXPECT_EQ(bar->currentIndex, 3);
    bar->count = 0;
    bar->initBubbleBar();
    EXPECT_EQ(bar->gameObject()->childCount(), 4u) << "a count of 0 leaves the bubbles";
    bar->count = 2;
    // Written directly and not through SetIndex, so the bar still remembers 3 as the previous
    // bubble when it is rebuilt with two.
    bar->currentIndex = 1;
    bar->initBubbleBar();  // the remembered previous index 3 is past the new row
    EXPECT_EQ(bar->gameObject()->GetChild(1)->GetComponent<engine::UISprite>()->spriteName, "circle");
}

}  // namespace
}  // namespace hexfeast::testing
