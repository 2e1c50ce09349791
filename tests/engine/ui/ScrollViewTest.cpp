/*
 * Swipes over a clipped scroll view of 400 wide pages and checks where it comes to rest and which
 * events it reports on the way. Build makes the panel, the view and the pages and hooks the view's
 * four events to a ScrollEvents recorder, which is also the component that centres pages when a
 * test asks for it. Swipe then moves the finger frame by frame, and the tests run on until the
 * recorder's last entry is "stopped" or for a set number of frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/UIButton.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/ui/UITestScene.h"

namespace hexfeast::testing {
namespace {

using engine::Input;
using engine::Vec2;
using ::testing::Contains;

// Writes the scroll view's events and the centre-on-child hooks into one list.
class ScrollEvents : public engine::UICenterOnChild {
  public:
    std::vector<std::string> seen;
    void Note(const char* e) { seen.push_back(e); }
    void Started() { Note("started"); }
    void Finished() { Note("finished"); }
    // A glide reports momentum again and again. A run of reports is kept as one entry, so that
    // tests can compare the whole list whatever the glide's length.
    void Momentum() {
        if (seen.empty() || seen.back() != "momentum") Note("momentum");
    }
    void Stopped() { Note("stopped"); }
};

class ScrollViewTest : public UITest {
  protected:
    // A horizontal view 400 wide over `pages` pages of 400 x 400, page i at x = 400 i.
    void Build(int pages, bool centerOnChild) {
        engine::UIPanel* p = AddPanel(rootObject, "ScrollView", 1);
        p->clipping = engine::UIClipping::SoftClip;
        p->clipSize = {400.f, 400.f};
        view = p->gameObject()->AddComponent<engine::UIScrollView>();
        content = engine::SceneObject::New("Content", p->gameObject());
        for (int i = 0; i < pages; ++i) {
            auto* page = AddTouchable<engine::UISprite>(content, "page" + std::to_string(i), 400.f * i, 0,
                                                        400, 400, 0);
            // The touch lands on a page, not on the view, so each page needs this component for
            // its drags to scroll the view.
            page->gameObject()->AddComponent<engine::UIDragScrollView>();
        }
        if (centerOnChild) {
            events = content->AddComponent<ScrollEvents>();
        } else {
            // Without centring, the recorder sits on an object of its own and is disabled, so it
            // cannot pull the view to a page. The callbacks still reach its methods.
            events = engine::SceneObject::New("events")->AddComponent<ScrollEvents>();
            events->setEnabled(false);
        }
        view->onDragStarted += engine::Callback<>(events, &ScrollEvents::Started);
        view->onDragFinished += engine::Callback<>(events, &ScrollEvents::Finished);
        view->onMomentumMove += engine::Callback<>(events, &ScrollEvents::Momentum);
        view->onStoppedMoving += engine::Callback<>(events, &ScrollEvents::Stopped);
        Step();
    }
    // A drag of the finger over `frames` frames by `distance` pixels along x.
    void Swipe(float distance, int frames, bool lift = true) {
        Vec2 p = Screen(0, 0);
        Input::QueuePointerDown(p);
        Step();
        for (int i = 1; i <= frames; ++i) {
            // Each position is worked out from the start, so rounding does not build up: -150 over
            // 3 frames gives -50, -100 and -150. Fewer frames for the same distance mean a faster
            // finger and a stronger glide.
            Input::QueuePointerMove(p + Vec2{distance * i / frames, 0.f});
            Step();
        }
        if (lift) {
            Input::QueuePointerUp(p + Vec2{distance, 0.f});
            Step();
        }
    }
    // The view sits on the panel's own object, and scrolling moves that object, so its x is the
    // scroll position: 0 at page 0, -400 at page 1.
    float ContentX() const { return view->gameObject()->transform().localPosition().x; }

    engine::UIScrollView* view = nullptr;
    engine::SceneObject* content = nullptr;
    ScrollEvents* events = nullptr;
};

TEST_F(ScrollViewTest, DragMovesTheContentAndTheClipOffsetTheOtherWay) {
    Build(3, false);
    // With no effect after the drag the content stays where the finger left it, so exact values
    // can be compared.
    view->dragEffect = engine::UIScrollView::DragEffect::None;
    Swipe(-150.f, 3);
    EXPECT_FLOAT_EQ(ContentX(), -150.f);
    EXPECT_FLOAT_EQ(view->panel()->clipOffset.x, 150.f);
    // The visible region stays where it was on screen.
    auto clip = view->panel()->screenClip();
    ASSERT_TRUE(clip);
    // The move by -150 and the clip offset of 150 cancel out: a region 400 wide, centred on a
    // screen 720 wide, starts at (720 - 400) / 2 = 160.
    EXPECT_FLOAT_EQ(clip->x, 160.f);
}

TEST_F(ScrollViewTest, EveryDragEndsWithOneStoppedMovingAfterItsGlide) {
    Build(3, false);
    Swipe(-300.f, 5);
    ASSERT_FALSE(events->seen.empty());
    EXPECT_EQ(events->seen.front(), "started");
    E().RunUntil([&] { return !events->seen.empty() && events->seen.back() == "stopped"; }, 600);
    EXPECT_THAT(events->seen, ::testing::ElementsAre("started", "finished", "momentum", "stopped"));
    const float rest = ContentX();
    EXPECT_LT(rest, -300.f);  // it glided on
    // More frames after the end show that "stopped" was final: nothing moves and no second report
    // comes.
    Step(30);
    EXPECT_FLOAT_EQ(ContentX(), rest);
    EXPECT_EQ(std::count(events->seen.begin(), events->seen.end(), "stopped"), 1);
}

TEST_F(ScrollViewTest, PressDuringAGlideStopsItAndReportsStoppedMoving) {
    Build(3, false);
    Swipe(-200.f, 2);
    // Another frame gets the glide going, and the two checks below make sure that the press lands
    // in the middle of it.
    Step();
    ASSERT_THAT(events->seen, Contains("momentum"));
    ASSERT_EQ(std::count(events->seen.begin(), events->seen.end(), "stopped"), 0);
    Input::QueuePointerDown(Screen(0, 0));
    Step();
    EXPECT_EQ(events->seen.back(), "stopped");
    const float held = ContentX();
    Step(10);
    EXPECT_FLOAT_EQ(ContentX(), held);
    // A slow drag that ends without speed still reports stopped moving.
    events->seen.clear();
    Input::QueuePointerMove(Screen(-40, 0));
    // The finger rests at its new place for most of these frames, so no speed is left at the lift
    // and no momentum comes between "finished" and "stopped".
    Step(20);
    Input::QueuePointerUp(Screen(-40, 0));
    Step();
    EXPECT_THAT(events->seen, ::testing::ElementsAre("started", "finished", "stopped"));
}

TEST_F(ScrollViewTest, ContentSpringsBackInsideThePanel) {
    Build(3, false);
    Swipe(200.f, 4);  // past the first page's left edge
    E().RunUntil([&] { return !events->seen.empty() && events->seen.back() == "stopped"; }, 600);
    EXPECT_NEAR(ContentX(), 0.f, 0.01f);
    EXPECT_NEAR(view->panel()->clipOffset.x, 0.f, 0.01f);
}

TEST_F(ScrollViewTest, TapOnAButtonInTheListClicksAndADragDoesNot) {
    Build(3, false);
    engine::SceneObject* page0 = content->GetChild(0);
    auto* b = page0->AddComponent<engine::UIButton>();
    int clicks = 0;
    b->onClick.push_back(engine::Callback<>::Function(b, [&] { ++clicks; }));
    Tap(Screen(0, 0));
    EXPECT_EQ(clicks, 1);
    // The press starts on the same button, but the movement makes it a scroll, so the count stays
    // at 1.
    Swipe(-100.f, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(ContentX(), -50.f);
}

// A swipe along x in pixels, the number of frames it takes, and the index of the page the view
// must rest on.
struct PageCase {
    const char* name;
    float threshold;
    float swipe;
    int frames;
    int expectedPage;
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class CenterOnChildTest : public ScrollViewTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(CenterOnChildTest, DragEndSpringsToAPage) {
    Build(3, true);
    events->nextPageThreshold = GetParam().threshold;
    EXPECT_EQ(events->centeredObject(), content->GetChild(0));
    // Drops what was recorded during the setup, so that front() below is the first event of the
    // swipe.
    events->seen.clear();
    Swipe(GetParam().swipe, GetParam().frames);
    E().RunUntil([&] { return !events->seen.empty() && events->seen.back() == "stopped"; }, 600);
    EXPECT_EQ(events->centeredObject(), content->GetChild(static_cast<size_t>(GetParam().expectedPage)));
    EXPECT_NEAR(ContentX(), -400.f * GetParam().expectedPage, 0.5f);
    EXPECT_EQ(events->seen.front(), "started");
    EXPECT_EQ(events->seen.back(), "stopped");
}

// Pages are 400 wide. With threshold 0 the nearest page wins: -120 falls back to page 0, while
// -260 is past the half at 200 and goes on to page 1. A threshold of 100 lets a drag of 120 turn
// the page although it is short of half; one of 150 is not reached. Dragging 150 to the right
// passes 100, but there is no page before the first, so the view returns to it.
INSTANTIATE_TEST_SUITE_P(Pages, CenterOnChildTest,
                         ::testing::Values(PageCase{"ShortDragSpringsBack", 0.f, -120.f, 12, 0},
                                           PageCase{"PastHalfGoesOn", 0.f, -260.f, 12, 1},
                                           PageCase{"ThresholdTurnsThePage", 100.f, -120.f, 12, 1},
                                           PageCase{"BelowThresholdStays", 150.f, -120.f, 12, 0},
                                           PageCase{"NoPageBeforeTheFirst", 100.f, 150.f, 12, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollViewTest, CenterOnRecordsTheTargetAtOnceAndSpringsToIt) {
    Build(3, true);
    // The target can be read right after the call, before any frame has run. The movement follows
    // in later frames and ends at -2 * 400 = -800 for page 2.
    events->CenterOn(&content->GetChild(2)->transform());
    EXPECT_EQ(events->centeredObject(), content->GetChild(2));
    Step(120);
    EXPECT_NEAR(ContentX(), -800.f, 0.5f);
    EXPECT_NEAR(view->panel()->clipOffset.x, 800.f, 0.5f);
}

}  // namespace
}  // namespace hexfeast::testing
