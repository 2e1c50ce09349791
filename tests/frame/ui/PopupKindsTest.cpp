// The popups that ask nothing: the toast's placement and self-close, the loading dots, the debug
// text, on the virtual clock.
#include "engine/ui/UILabel.h"
#include "frame/ui/DebugPopup.h"
#include "frame/ui/LoadingPopup.h"
#include "frame/ui/NotificationPopup.h"
#include "tests/frame/ui/PopupTestScene.h"

namespace hexfeast::testing {
namespace {

using Side = NotificationPopup::Side;

struct ToastCase {
    const char* name;
    Side side;
    engine::Vec3 start;
};

void PrintTo(const ToastCase& c, std::ostream* os) {
    *os << c.name;
}

class ToastPlacementTest : public PopupTest, public ::testing::WithParamInterface<ToastCase> {};

// A 1920 x 1080 screen under a root 720 units high: half extents 640 x 360 units; the toast's board
// is 640 x 120 around its centre.
TEST_P(ToastPlacementTest, StartsJustOutsideTheScreenOnItsSide) {
    engine::HeadlessRenderer wide{{1920.f, 1080.f}};
    engine::FrameDrawer::Attach(&wide);
    auto* root = uiRoot->GetComponent<engine::UIRoot>();
    root->scalingStyle = engine::UIRoot::Scaling::Constrained;
    root->manualHeight = 720;
    const Side side = GetParam().side;
    engine::Resources::RegisterPrefab("Prefabs/Popup/SideToast", [side] {
        auto tree = engine::Resources::Load<engine::Prefab>("Prefabs/Popup/NotificationPopup")->Build();
        tree->GetComponent<NotificationPopup>()->m_side = side;
        return tree;
    });
    auto* toast = M().Add<NotificationPopup>(nullptr, "SideToast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->gameObject()->transform().localPosition(), GetParam().start);
    EXPECT_EQ(toast->tweenComponents()->defaultPosition, GetParam().start);
    engine::FrameDrawer::Attach(&renderer);
}

const ToastCase kToastCases[] = {
    {"Top", Side::Top, {0.f, 420.f, 0.f}},
    {"Bottom", Side::Bottom, {0.f, -420.f, 0.f}},
    {"Left", Side::Left, {-960.f, 0.f, 0.f}},
    {"Right", Side::Right, {960.f, 0.f, 0.f}},
};
INSTANTIATE_TEST_SUITE_P(Toasts, ToastPlacementTest, ::testing::ValuesIn(kToastCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupTest, ToastSlidesInByItsPresetAndClosesInTheFrameItsTimeRunsOut) {
    // Weak: the toast is gone once its close has played.
    engine::Ref<NotificationPopup> toast = M().Add<NotificationPopup>();
    toast->SetContent("Saved", 3.f);
    EXPECT_EQ(toast->m_content->text(), "Saved");
    Step(1, 0.5f);
    EXPECT_EQ(toast->gameObject()->transform().localPosition().y, 640.f + 60.f - 150.f);
    Step(4, 0.5f);
    EXPECT_FLOAT_EQ(toast->m_autoCloseTime, 0.5f);
    // Shorter frames than the 0.2 s close, so the closing toast is still there to look at.
    Step(1, 0.375f);
    ASSERT_TRUE(toast);
    EXPECT_FALSE(toast->isClosing());
    Step(1, 0.125f);  // the frame whose elapsed time reaches what is left
    ASSERT_TRUE(toast);
    EXPECT_TRUE(toast->isClosing());
    EXPECT_EQ(toast->m_autoCloseTime, 0.f);
    Wait(0.3f);
    EXPECT_FALSE(toast);
}

TEST_F(PopupTest, ToastWithoutTimeStaysAndItsBoardClickClosesItOnlyWhenAllowed) {
    auto* toast = M().Add<NotificationPopup>();
    toast->SetContent("Hello", 0.f);
    toast->m_closeOnClick = false;
    Wait(5.f);
    EXPECT_FALSE(toast->isClosing());
    const engine::Vec2 board = Screen(0.f, 550.f);
    Tap(board);
    EXPECT_FALSE(toast->isClosing());
    toast->m_closeOnClick = true;
    toast->m_autoCloseTime = 2.f;
    Tap(board);
    EXPECT_TRUE(toast->isClosing());
    EXPECT_EQ(toast->m_autoCloseTime, 0.f) << "the countdown stops";
}

TEST_F(PopupTest, DebugTextClosesItselfLikeAToast) {
    // Weak: the popup is gone once its 0.2 s close has played.
    engine::Ref<DebugPopup> debug = M().Add<DebugPopup>();
    debug->SetContent("fps 60", 1.f);
    EXPECT_EQ(debug->m_content->text(), "fps 60");
    Step(1, 0.5f);
    Step(1, 0.375f);
    ASSERT_TRUE(debug);
    EXPECT_FALSE(debug->isClosing());
    Step(1, 0.125f);  // the frame whose elapsed time reaches what is left
    ASSERT_TRUE(debug);
    EXPECT_TRUE(debug->isClosing());
    Wait(0.3f);
    EXPECT_FALSE(debug) << "destroyed after its close";
}

TEST_F(PopupTest, LoadingDotsStepEveryHalfSecondAndRestartOnTheShownTextWhenReenabled) {
    auto* loading = M().Add<LoadingPopup>();
    engine::UILabel* label = loading->m_content.get();
    EXPECT_EQ(label->text(), "Loading");
    std::vector<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        Step(1, 0.5f);
        seen.push_back(label->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading..", "Loading.",
                                              "Loading", "Loading.", "Loading.."}));
    loading->gameObject()->SetActive(false);
    Step(3, 0.5f);
    EXPECT_EQ(label->text(), "Loading..");
    loading->gameObject()->SetActive(true);
    seen.clear();
    for (int i = 0; i < 4; ++i) {
        Step(1, 0.5f);
        seen.push_back(label->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading...", "Loading....", "Loading.....", "Loading...."}));
}

TEST_F(PopupTest, FirstDotComesOneFrameAfterTheLoadingPopupIsShown) {
    auto* loading = M().Add<LoadingPopup>();
    Step(1, 0.125f);
    EXPECT_EQ(loading->m_content->text(), "Loading.");
    Step(3, 0.125f);
    EXPECT_EQ(loading->m_content->text(), "Loading.");
    Step(1, 0.125f);
    EXPECT_EQ(loading->m_content->text(), "Loading..");
}

}  // namespace
}  // namespace hexfeast::testing
