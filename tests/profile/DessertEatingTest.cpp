// A dessert eaten step by step from its packs: the order of its steps, taps during a step, the
// mascot of its slot shown after its step and caught, the skip of a dessert eaten before, and
// the end reported once; the tutorial's dessert, which talks to no server.
#include <gtest/gtest.h>

#include "engine/ui/Input.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIRoot.h"
#include "profile/ConfirmSkipEatDessertPopup.h"
#include "profile/EatDessertController.h"
#include "profile/GetMascotInDessert.h"
#include "profile/GetMascotPopup.h"
#include "profile/SkeletonDessertController.h"
#include "tests/profile/DrawFixture.h"

namespace hexfeast {
namespace {

// Builds a tiny cake pack and a hand-wired eating screen, then drives them with taps, skip clicks
// and stepped frames. SetUp links the controller and the dessert view; each test starts the cake
// by posting the tutorial notification, reads the running animation through Playing and lets it
// run out with FinishStep. The end comes back as a second notification, counted by a component
// outside the screen. The cake must be started before a test touches the view's skeleton or its
// mascot slots.
class DessertEatingTest : public testing::DrawTest {
  protected:
    void SetUp() override {
        // Must run first: it creates the data folder the packs go into, and the profile and uiRoot
        // used below.
        DrawTest::SetUp();
        // Data order F_2, S_2, E_1, S_1, F_1 and an unmarked idle; one slot, shown at step 2 (E_1).
        InstallPack("dessert_cake", {
                                        {"pack.json", R"({"assets": [
            {"name": "cake", "kind": "template", "file": "cake.json"},
            {"name": "cake_skeleton", "kind": "skeleton", "file": "cake.skel.json"}]})"},
                                        {"cake.json", R"({"name": "cake", "components": [
            {"type": "SkeletonAnimation", "skeleton": {"asset": "cake_skeleton"}, "keepLastPose": true},
            {"type": "GetMascotInDessert"}], "children": [{"name": "mascot_2"}]})"},
                                        {"cake.skel.json", R"({"skeleton": {"name": "cake"}, "animations": {
            "F_2": {"duration": 0.2}, "S_2": {"duration": 0.2}, "E_1": {"duration": 0.2},
            "S_1": {"duration": 0.2}, "F_1": {"duration": 0.2}, "idle": {"duration": 0.2}}})"},
                                    });
        // The cake template has a single slot child, mascot_2, and only that mascot's pack is
        // installed.
        InstallSamplePacks({"dessert_mascot_2"});
        // The index in step_index counts from zero over the sorted steps: 0 is S_1, 1 is S_2, 2 is
        // E_1. The gallery and eating positions differ in y (0 and -60), so a test can tell which
        // one was applied. If the table is refused, SetUp stops here and GoogleTest skips the test
        // body.
        ASSERT_TRUE(profile->ReadDessertTable(
            R"([{"dessert_id": "cake", "dessert_number": 5, "sprite_name": "s", "dessert_name": "n",
                 "dessert_desc": "cake_desc", "step_index": [2], "galleryLocalPos": {"x": 0, "y": 0},
                 "eatLocalPos": {"x": 0, "y": -60}}])"));
        // The eating screen, configured before it wakes.
        engine::SceneObject* screen = engine::SceneObject::New("EatDessertScreen", uiRoot);
        // Held inactive until the view and the controller point at each other, so neither wakes
        // half linked.
        screen->SetActive(false);
        eating = screen->AddComponent<EatDessertController>();
        engine::SceneObject* viewObject = engine::SceneObject::New("DessertView", screen);
        viewObject->AddComponent<engine::UIBoxCollider>();
        view = viewObject->AddComponent<SkeletonDessertController>();
        view->skeletonScale = 200.f;
        view->eatDessertController = eating;
        eating->dessertView = view;
        screen->SetActive(true);
        // Sits on its own root object, so hiding or showing the eating screen does not touch the
        // counter.
        resumes = engine::SceneObject::New("Tutorial")->AddComponent<Counter>();
        NotificationCenter::defaultCenter().RegisterObserver(
            EatDessertController::NOTIFICATION_TUTORIAL_RESUME, notificationDelegate(resumes, &Counter::On));
    }
    struct Counter : engine::Component {
        void On(const Notification&) { ++count; }
        int count = 0;
    };
    // Starts the tutorial's way of eating: the cake with mascot_1 awarded (it fits no slot here).
    void StartTutorialCake() {
        NotificationCenter::defaultCenter().PostNotification(
            nullptr, EatDessertController::NOTIFICATION_TUTORIAL_EAT_DESSERT,
            engine::Table::Make({{"tutorialDessertId", std::string("cake")}}));
    }
    // Reads track 0; an empty string means no animation is current, which is how the tests see
    // that a step has run out and nothing followed it.
    std::string Playing() const {
        auto entry = view->dessertSkeleton->state()->GetCurrent(0);
        return entry ? entry->animationName() : std::string();
    }
    // The 20 frames have to outlast the 0.2 seconds of each animation in the pack; longer
    // animations there need more frames here.
    void FinishStep() { Step(20); }

    // Plain pointers to components that belong to the scene; SetUp fills them anew for each test.
    EatDessertController* eating = nullptr;
    SkeletonDessertController* view = nullptr;
    Counter* resumes = nullptr;
};

TEST_F(DessertEatingTest, StepsPlayInGroupOrderOnePerIdleTapAndTheEndIsReportedOnce) {
    StartTutorialCake();
    // No frame is stepped after the post, so the cake has to be built, placed and started within
    // that call.
    EXPECT_EQ(view->dessertSkeleton->gameObject()->transform().localPosition().y, -60.f)
        << "at its eating place";
    std::vector<std::string> played = {Playing()};
    view->OnClick();
    EXPECT_EQ(Playing(), played.front()) << "a tap while a step plays does nothing";
    // The start gives the first entry and each of the four taps one more, which makes the five
    // marked steps.
    for (int tap = 0; tap < 4; ++tap) {
        FinishStep();
        view->OnClick();
        played.push_back(Playing());
    }
    // The S group plays before E and E before F, by number within a group. The pack lists F_2
    // first, so playing in data order would fail here.
    EXPECT_EQ(played, (std::vector<std::string>{"S_1", "S_2", "E_1", "F_1", "F_2"}));
    FinishStep();
    EXPECT_EQ(resumes->count, 1) << "the end of F_2 finishes the dessert";
    EXPECT_EQ(profile->getEatDessertTimes(), 1);
    // Reaching the end also sets the mark that allows skipping, which the skip test sets by hand.
    EXPECT_TRUE(profile->canSkipEatDessert("cake"));
    // The unmarked idle counts among the animations: one more tap replays the first start, and
    // the dessert, finished already, reports nothing more.
    view->OnClick();
    EXPECT_EQ(Playing(), "S_1");
    FinishStep();
    // The replayed S_1 was the sixth start, matching the six animations in the pack, so this tap
    // starts nothing and the track stays empty.
    view->OnClick();
    EXPECT_EQ(Playing(), "");
    EXPECT_EQ(resumes->count, 1);
}

TEST_F(DessertEatingTest, TheSlotsMascotShowsAfterItsStepAndBlocksTheDessertUntilCaught) {
    StartTutorialCake();
    GetMascotInDessert* slots = view->mascotInDessert.get();
    ASSERT_TRUE(slots);
    MascotInventoryEntity second, first;
    first.mascotId = "mascot_2";
    first.qty = 3;
    second.mascotId = "mascot_1";
    second.qty = 1;
    slots->SetMasscots({first, second});
    // Two mascots are offered but the cake has one slot, so one skeleton is made. The size is
    // asserted because element 0 is read next.
    ASSERT_EQ(slots->getMascotSkeletons().size(), 1u);
    engine::SceneObject* mascot = slots->getMascotSkeletons()[0]->gameObject();
    auto* collider = view->gameObject()->GetComponent<engine::UIBoxCollider>();
    // The first pass ends S_1 and taps S_2 on; the second ends S_2 and taps E_1 on, the step at
    // index 2.
    for (int step = 0; step < 2; ++step) {
        FinishStep();
        EXPECT_FALSE(mascot->activeSelf()) << "not before its step";
        view->OnClick();
    }
    EXPECT_EQ(Playing(), "E_1");
    FinishStep();
    ASSERT_TRUE(mascot->activeSelf()) << "shown once E_1 has played";
    EXPECT_FALSE(collider->enabled()) << "the dessert takes no taps while the mascot shows";

    // The player taps the mascot where it shows.
    const engine::Vec2 at = engine::UIRoot::MapFor(mascot).ToScreen(mascot->transform().position());
    // Press and release get a frame each, so the input code sees them as two separate events at
    // the same point.
    engine::Input::QueuePointerDown(at);
    Step();
    engine::Input::QueuePointerUp(at);
    Step();
    // Catching the mascot gives the dessert its taps back; without that it could not be eaten
    // further.
    EXPECT_TRUE(collider->enabled());
    EXPECT_FALSE(mascot->activeSelf());
    EXPECT_TRUE(slots->AnyCaught());
    auto* popup = TopPopup<GetMascotPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->quantityLabel->text(), "x3") << "the first mascot of the list, with its copies";
    EXPECT_TRUE(popup->mascotPictures->Find("mascot_2")->activeSelf());
    EXPECT_FALSE(popup->mascotPictures->Find("mascot_1")->activeSelf());
    // The id is the leading "mascot_" and number; a clone suffix or a further part such as "_b" is
    // dropped.
    EXPECT_EQ(GetMascotPopup::MascotIdOf("mascot_3(Clone)"), "mascot_3");
    EXPECT_EQ(GetMascotPopup::MascotIdOf("mascot_2_b"), "mascot_2");
}

TEST_F(DessertEatingTest, OnlyADessertEatenBeforeMaySkipToItsEndAndFinishesOnce) {
    // The skip observer listens from the screen's second showing on.
    eating->gameObject()->SetActive(false);
    eating->gameObject()->SetActive(true);
    StartTutorialCake();
    view->OnClickSkipButton();
    EXPECT_FALSE(TopPopup<ConfirmSkipEatDessertPopup>()) << "never eaten to the end: no skip";

    // Stands in for an earlier meal eaten to its end, so the skip is allowed without playing all
    // the steps.
    profile->setAteDessertId("cake", true);
    view->OnClickSkipButton();
    auto* confirm = TopPopup<ConfirmSkipEatDessertPopup>();
    ASSERT_TRUE(confirm);
    view->OnClickSkipButton();
    EXPECT_EQ(confirm, PopupManager::Instance()->GetToppestPopup()) << "one question at a time";
    confirm->OnClickButtonNo();
    // These frames cover both the closing popup and the rest of S_1, which has been running since
    // the start, so the track is empty afterwards.
    Step(30);
    EXPECT_EQ(Playing(), "") << "No leaves the dessert as it was";

    view->OnClickSkipButton();
    ASSERT_TRUE(TopPopup<ConfirmSkipEatDessertPopup>());
    TopPopup<ConfirmSkipEatDessertPopup>()->OnClickButtonYes();
    // Yes jumps straight to the last step in the order, passing over S_2, E_1 and F_1.
    EXPECT_EQ(Playing(), "F_2");
    // Clicked while F_2 still plays; the frames that follow let it finish, and the end must be
    // counted once.
    view->OnClickSkipButton();
    Step(30);
    EXPECT_EQ(resumes->count, 1);
    EXPECT_FALSE(TopPopup<ConfirmSkipEatDessertPopup>()) << "no second skip once the end plays";
}

}  // namespace
}  // namespace hexfeast
