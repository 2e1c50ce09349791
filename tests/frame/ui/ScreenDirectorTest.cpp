// The screen director's history and back key on the virtual clock, through the real fader and
// screen tweener (0.1 s presets), and one frame-by-frame run of a fade switch.
#include <sstream>

#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButtonScale.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "frame/ui/QuitPopup.h"
#include "frame/ui/ScreenDirectorHelper.h"
#include "frame/ui/ScreenDirectorWithTweener.h"
#include "tests/frame/ui/FaderFixture.h"
#include "tests/frame/ui/PopupTestScene.h"

namespace hexfeast::testing {
namespace {

using engine::SceneObject;

// Drives the screen director by short step texts and compares its history, the active screens and
// the quit dialog with an expected text. SetUp builds a director with a real fader and tweener,
// seven hidden screens and a back blocker; Do runs the steps and State renders the result. A
// switch takes several frames and keeps the director busy, so Do lets 0.3 s pass after each step.
// Tests that need a moment inside a switch call the director directly and step the clock
// themselves.
class DirectorTest : public PopupTest {
  protected:
    // The base SetUp has to run first because it makes uiRoot, the parent of the objects built
    // here.
    void SetUp() override {
        PopupTest::SetUp();
        SceneObject* directorObject = SceneObject::New("Director", uiRoot);
        fader = hexfeast::testing::AddTestFader(directorObject);
        SceneObject* tweenerObject = SceneObject::New("Tweener", directorObject);
        auto preset = std::make_unique<TweenComponents>();
        // Offsets count from the screen's own place. A screen resting at y = 0 enters from -200
        // and moves by +200 to 0; when it leaves, it moves from 0 to 200.
        preset->isDefaultPositionRelative = true;
        preset->defaultPosition = {0.f, -200.f, 0.f};
        preset->moveTo = {0.f, 200.f, 0.f};
        preset->duration = 0.1f;
        preset->haveFadeOutTween = true;
        preset->fadeOutMoveTo = {0.f, 200.f, 0.f};
        preset->fadeOutIsRelative = true;
        preset->fadeOutDuration = 0.1f;
        preset->setEnabled(false);  // processor presets are stored switched off
        // Handed over when its settings are complete and it is already off, so the object never
        // holds a half-filled preset.
        tweenerObject->AddComponent(std::move(preset));
        tweenerObject->AddComponent<engine::UIBoxCollider>();
        tweener = tweenerObject->AddComponent<ScreenRedirectTweener>();
        director = directorObject->AddComponent<ScreenDirectorWithTweener>();
        director->screenTweener = tweener;
        // All start inactive, so the "on:" part of State names just the screens that a switch has
        // turned on.
        for (const char* name : {"M", "S", "T", "S1", "S2", "C", "A"}) {
            SceneObject* screen = SceneObject::New(name, uiRoot);
            screen->AddComponent<engine::UIWidget>();
            screen->SetActive(false);
            screens[name] = screen;
        }
        // Inactive at first and therefore without effect; the block step turns it on to stop the
        // back key.
        blocker = SceneObject::New("TutorialBlocker", uiRoot);
        blocker->SetActive(false);
        director->backBlockers.push_back(blocker);
    }
    // Takes names separated by spaces; an empty text gives an empty list. A name that is not in
    // the map makes at() throw, which fails the test instead of adding a null screen.
    ScreenList L(const std::string& names) {
        ScreenList list;
        std::istringstream in(names);
        std::string n;
        while (in >> n) list.emplace_back(screens.at(n));
        return list;
    }
    // A screen that has gone shows as "?", so a dead history entry is visible in the compared
    // text.
    static std::string Names(const ScreenList& list) {
        std::string out;
        for (const auto& s : list) out += (out.empty() ? "" : " ") + (s ? s->name() : std::string("?"));
        return "[" + out + "]";
    }
    // "T:[]>[M] | F:[S]>[T]" (T tween kind, F fade kind), then the active screens and open popups.
    std::string State() {
        std::string out;
        // actions, from and to are parallel lists: index i in each belongs to the same switch,
        // oldest first.
        for (size_t i = 0; i < director->actions().size(); ++i) {
            if (i) out += " | ";
            const bool fade = director->actions()[i] == ScreenDirector::HISTROY_ACTION_SCREEN_REDIRECT;
            out +=
                std::string(fade ? "F:" : "T:") + Names(director->from()[i]) + ">" + Names(director->to()[i]);
        }
        out += " ; on:";
        // The map is sorted, so screens appear in name order and not in the order they were
        // entered.
        for (const auto& [name, s] : screens)
            if (s->activeSelf()) out += " " + name;
        if (M().GetToppestPopup<QuitPopup>()) out += " ; quit";
        return out;
    }
    // The 18 frames after each step cover a 0.1 s way out and a 0.1 s way in. Switches held
    // longer, by a delay or a notification, are still running when Do returns.
    void Do(const std::string& steps) {
        std::istringstream in(steps);
        std::string op, arg;
        while (in >> op) {
            if (op == "start") {
                in >> arg;
                // The first screen comes from an empty list, which is why histories begin with
                // "T:[]>[M]".
                director->RedirectListTweenerNoFadeOut({}, L(arg));
            } else if (op == "tw") {
                in >> arg;
                director->RedirectCurrentTweener(screens.at(arg));
            } else if (op == "fade") {
                in >> arg;
                // The source is read from the current entry, so a fade step needs an earlier
                // switch such as start.
                director->RedirectLists(*director->currentTo(), L(arg));
            } else if (op == "back") {
                PressBack();
            } else if (op == "block") {
                blocker->SetActive(true);
            } else if (op == "nohist") {
                in >> arg;
                // A screen named here is skipped on the way back, but its entries stay in the
                // history until back is pressed.
                director->noHistoryScreens.emplace_back(screens.at(arg));
            } else if (op == "idle") {
                // A constructed director is busy until its first switch ends; a scene may store
                // it idle so that the back key works from the start.
                director->isBusy = false;
            } else if (op == "home") {
                in >> arg;
                director->homeScreen = screens.at(arg);
            } else {
                ADD_FAILURE() << "unknown step " << op;
            }
            Wait(0.3f);
        }
    }

    ScreenFader* fader = nullptr;
    ScreenRedirectTweener* tweener = nullptr;
    ScreenDirectorWithTweener* director = nullptr;
    SceneObject* blocker = nullptr;
    // The scene owns the screens; these pointers are good until the engine is torn down.
    std::map<std::string, SceneObject*> screens;
};

struct HistoryCase {
    const char* name;
    const char* steps;
    // The text of State after the last step; the states in between are not compared.
    const char* state;
};

void PrintTo(const HistoryCase& c, std::ostream* os) {
    *os << c.name;
}

class HistoryTest : public DirectorTest, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(HistoryTest, HistoryScreensAndQuitDialogAfterTheSteps) {
    Do(GetParam().steps);
    EXPECT_EQ(State(), GetParam().state);
}

// In the worked example the history is []>[M], [M]>[S], [S]>[T], and it keeps all three until back
// is pressed. S is a no-history screen, so back first merges the last two into [M]>[T], which
// keeps the kind of the older one, then reverses it and drops it: []>[M] remains and M is on. With
// two such screens in a row, [A]>[S1], [S1]>[S2], [S2]>[C] merge into [A]>[C], and back leads from
// C to A.
const HistoryCase kHistory[] = {
    {"WorkedExampleBeforeBack", "home M nohist S start M tw S fade T",
     "T:[]>[M] | T:[M]>[S] | F:[S]>[T] ; on: T"},
    // The merged entry [M] > [T] is reversed by a fade although it carries the tween kind.
    {"WorkedExampleBackOnT", "home M nohist S start M tw S fade T back", "T:[]>[M] ; on: M"},
    {"WorkedExampleBackOnHome", "home M nohist S start M tw S fade T back back", "T:[]>[M] ; on: M ; quit"},
    {"BackOnHomeOpensTheQuitDialog", "home M idle start M back", "T:[]>[M] ; on: M ; quit"},
    // The second back answers the quit dialog (no), not the director.
    {"BackAgainAnswersTheQuitDialog", "home M idle start M back back", "T:[]>[M] ; on: M"},
    {"BackIgnoredWhileTheDirectorIsBusy", "home M start M back", "T:[]>[M] ; on: M"},
    {"TweenBackReversesATweenEntry", "home M start M tw S back", "T:[]>[M] ; on: M"},
    {"BackBlockerActive", "home M start M tw S block back", "T:[]>[M] | T:[M]>[S] ; on: S"},
    {"EmptyHistory", "home M back", " ; on:"},
    {"TweenToTheCurrentScreenIsIgnored", "start M tw M", "T:[]>[M] ; on: M"},
    {"TwoNoHistoryScreensCollapse", "nohist S1 nohist S2 start A fade S1 fade S2 fade C back",
     "T:[]>[A] ; on: A"},
    // Without a home screen the first entry has an empty side: it is never reversed.
    {"EntryWithAnEmptySideIsNotReversed", "idle start M back", "T:[]>[M] ; on: M"},
    // Merging stops at the oldest entry instead of reading past it.
    {"MergingStopsAtTheOldestEntry", "nohist M start M fade T back", "T:[]>[T] ; on: T"},
};
INSTANTIATE_TEST_SUITE_P(Director, HistoryTest, ::testing::ValuesIn(kHistory),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirectorTest, QuitDialogButtonsAreDecoratedWhenTheSceneHasAButtonEffectSetter) {
    // The setter is in the scene before the dialog opens, and the test never touches the buttons
    // itself: the effect has to arrive while the dialog is being made.
    SceneObject* effects = SceneObject::New("ButtonEffects");
    auto* setter = effects->AddComponent<ButtonEffectSetter>();
    setter->buttonScaleTemplate = effects->AddComponent<engine::UIButtonScale>();
    Do("home M idle start M back");
    auto* quit = M().GetToppestPopup<QuitPopup>();
    ASSERT_NE(quit, nullptr);
    for (const char* name : {"Board/YesButton", "Board/NoButton"})
        EXPECT_NE(quit->gameObject()->Find(name)->GetComponent<engine::UIButtonScale>(), nullptr) << name;
}

TEST_F(DirectorTest, DirectorWithoutTweenerIgnoresBackOnATweenEntry) {
    Do("start M tw S");
    // The qualified name bypasses the override and runs the base class's back handling, which has
    // no tweener to play the entry backwards.
    director->ScreenDirector::OnClickBackButton();
    Wait(0.3f);
    // The entry must also stay in the history, not just the screen.
    EXPECT_EQ(State(), "T:[]>[M] | T:[M]>[S] ; on: S");
}

TEST_F(DirectorTest, BackIsIgnoredWhileAPopupIsOpenOrASwitchRuns) {
    Do("home M start M tw S");
    M().Add<TestDialog1>();
    Do("back");
    EXPECT_EQ(State(), "T:[]>[M] | T:[M]>[S] ; on: S");
    M().DestroyAllPopup();
    // Lets the popup go completely. Otherwise the next back press could be ignored because of the
    // popup, and the busy check would prove nothing.
    Wait(0.3f);
    director->RedirectCurrentTweener(screens["T"]);
    EXPECT_TRUE(director->isBusy);
    // Pressed with no frame since the switch began, so the director is surely still busy.
    PressBack();
    Wait(0.3f);
    // The press is dropped, not kept for later: the switch ends on T and its entry is not
    // reversed.
    EXPECT_EQ(State(), "T:[]>[M] | T:[M]>[S] | T:[S]>[T] ; on: T");
}

TEST_F(DirectorTest, HistoryKeepsItsOwnCopyOfAButtonsLists) {
    Do("start M");
    SceneObject* button = SceneObject::New("Button", uiRoot);
    auto* helper = button->AddComponent<ScreenDirectorHelper>();
    // The test never set this field; the helper found the director by itself.
    EXPECT_EQ(helper->screenDirector.get(), director);
    helper->fromScreens = L("M");
    helper->toScreens = L("T");
    // Sent by name, the way a button reports a click, so the helper's method has to keep this
    // name.
    button->SendMessage("OnClick");
    Wait(0.3f);
    // The helper's lists go with the button. A history that pointed into them instead of holding
    // copies would fail in the back step below.
    engine::DestroyImmediate(button);
    EXPECT_EQ(State(), "T:[]>[M] | F:[M]>[T] ; on: T");
    Do("back");
    EXPECT_EQ(State(), "T:[]>[M] ; on: M");
}

TEST_F(DirectorTest, NotificationFadeInHoldsTheCoverUntilPostedOrTheTimeOut) {
    Do("start M");
    auto* helper = SceneObject::New("Button", uiRoot)->AddComponent<ScreenDirectorHelper>();
    helper->fromScreens = L("M");
    helper->toScreens = L("T");
    helper->fadeInOnNotification = true;
    helper->OnClick();
    // Far longer than the 0.1 s cover fade, so a cover that is still full is being held by the
    // missing notification.
    Wait(0.5f);
    EXPECT_TRUE(screens["T"]->activeSelf()) << "swapped behind the cover";
    EXPECT_FLOAT_EQ(fader->blackSpriteComponent()->alpha(), 1.f);
    EXPECT_TRUE(director->isBusy);
    NotificationCenter::defaultCenter().PostNotification(nullptr,
                                                         ScreenDirector::NOTIFICATION_SCREEN_FADE_IN);
    // No frame has run since the post: the director is free at once, while the cover still needs
    // its fade.
    EXPECT_FALSE(director->isBusy);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(fader->blackSpriteComponent()->alpha(), 0.f);

    // Entered a second time, nobody posts: the cover clears after the time-out.
    helper->fromScreens = L("T");
    helper->toScreens = L("M");
    helper->OnClick();
    Wait(0.3f);
    // This check comes 0.1 s later after the click than the time-out is long. The cover is still
    // full because the time is counted from the moment it has closed, not from the click.
    Wait(ScreenDirector::kScreenFadeInTimeout - 0.2f);
    EXPECT_FLOAT_EQ(fader->blackSpriteComponent()->alpha(), 1.f);
    EXPECT_TRUE(director->isBusy);
    Wait(0.4f);
    EXPECT_FALSE(director->isBusy);
    EXPECT_FLOAT_EQ(fader->blackSpriteComponent()->alpha(), 0.f);
    // The time-out path has to remove its observer as well, or a late post would reach a switch
    // that is already over.
    EXPECT_EQ(NotificationCenter::defaultCenter().ObserverCount(ScreenDirector::NOTIFICATION_SCREEN_FADE_IN),
              0u);
}

TEST_F(DirectorTest, FadeInDelayHoldsTheCover) {
    director->fadeInDelay = 0.5f;
    Do("start M");
    director->Redirect(screens["M"], screens["T"]);
    // The cover closes in about 0.1 s and is then held for 0.5 s, until about 0.6 s: at 0.3 s it
    // is full, and at 0.8 s the fade-in is over too.
    Wait(0.3f);
    EXPECT_TRUE(director->isBusy);
    EXPECT_FLOAT_EQ(fader->blackSpriteComponent()->alpha(), 1.f);
    Wait(0.5f);
    EXPECT_FALSE(director->isBusy);
    EXPECT_FLOAT_EQ(fader->blackSpriteComponent()->alpha(), 0.f);
}

// One fade switch frame by frame (0.05 s frames, 0.1 s cover fade with the default out-quad ease):
// the events, the collider and the cover.
TEST_F(DirectorTest, FadeSwitchFrameByFrame) {
    Do("start M");
    std::vector<std::string> events;
    // A bare component that does nothing but serve as the live owner of the two callbacks.
    auto* probe = SceneObject::New("Probe")->AddComponent<engine::Component>();
    fader->OnFadeOutCompletedDelegate +=
        engine::Callback<>::Function(probe, [&] { events.push_back("out"); });
    fader->OnFadeInCompletedDelegate += engine::Callback<>::Function(probe, [&] { events.push_back("in"); });
    std::vector<std::string> frames;
    // Clears the events after writing them, so each text names just what fired since the previous
    // one.
    auto snap = [&] {
        std::ostringstream s;
        s.precision(3);
        s << fader->blackSpriteComponent()->alpha()
          << (fader->touchBlocker()->enabled() ? " blocked" : " open")
          << (screens["T"]->activeSelf() ? " T" : " M") << (director->isBusy ? " busy" : "");
        for (const auto& e : events) s << " " << e;
        events.clear();
        frames.push_back(s.str());
    };
    director->Redirect(screens["M"], screens["T"]);
    // Taken before any frame: the collider and the busy flag are set within the Redirect call,
    // while the cover is still at 0.
    snap();
    for (int i = 0; i < 6; ++i) {
        Step(1, 0.05f);
        snap();
    }
    // Half way, out-quad gives 1 - 0.5 * 0.5 = 0.75. The fade-in shows 0.75 at its half as well,
    // not 0.25, so it runs the same curve backwards. The collider and the busy flag are released
    // in the frame of the swap, before the cover has cleared, and "in" comes one frame after the
    // cover reaches 0.
    EXPECT_EQ(frames, (std::vector<std::string>{
                          "0 blocked M busy",
                          "0.75 blocked M busy",
                          "1 blocked M busy",
                          // The task sees the completion in the next frame: screens swap, the fade-in starts.
                          "0.75 open T out",
                          "0 open T",
                          "0 open T in",
                          "0 open T",
                      }));
}

TEST_F(DirectorTest, TweenSwitchMovesTheScreensWithCopiedPresets) {
    Do("start M");
    SceneObject* m = screens["M"];
    ASSERT_NE(m->GetComponent<TweenComponents>(), nullptr) << "the entered screen got a copy";
    // The copy stays on the screen after the switch, switched off.
    EXPECT_FALSE(m->GetComponent<TweenComponents>()->enabled());
    EXPECT_EQ(m->transform().localPosition(), (engine::Vec3{0.f, 0.f, 0.f}));
    director->RedirectCurrentTweener(screens["S"]);
    // The collider is on before the first frame, so no tap can get in between the call and the
    // movement.
    EXPECT_TRUE(tweener->touchBlocker()->enabled());
    // 0.15 s, enough for the 0.1 s way out to pass its half, 100 of 200 units.
    Step(3, 0.05f);
    EXPECT_GT(m->transform().localPosition().y, 100.f) << "M leaves upwards";
    EXPECT_TRUE(screens["S"]->activeSelf());
    Wait(0.3f);
    EXPECT_FALSE(m->activeSelf());
    EXPECT_EQ(screens["S"]->transform().localPosition(), (engine::Vec3{0.f, 0.f, 0.f}));
    EXPECT_FALSE(tweener->touchBlocker()->enabled());
    EXPECT_EQ(m->GetComponents<TweenComponents>().size(), 1u);
    Do("tw M");
    EXPECT_EQ(m->GetComponents<TweenComponents>().size(), 1u) << "the copy is reused";
    // Offsets are relative, so the second entry must count from the resting place and not from
    // where the way out left M; otherwise the screen would drift by 200 units per visit.
    EXPECT_EQ(m->transform().localPosition(), (engine::Vec3{0.f, 0.f, 0.f}));
}

// The block takes effect within the call, with no fade and no frame, while clearing it is
// animated.
TEST_F(DirectorTest, BlackScreenBlockFadesOutOverOneSecond) {
    fader->SetBlackScreenBlock();
    EXPECT_TRUE(fader->touchBlocker()->enabled());
    EXPECT_FLOAT_EQ(fader->blackSpriteComponent()->alpha(), 1.f);
    fader->FadeOutFromBlackScreenBlock();
    // 19 frames of 0.05 s make 0.95 s, just short of the second, so touches are still blocked. Two
    // more make 1.05 s, past the end.
    Step(19, 0.05f);
    EXPECT_TRUE(fader->touchBlocker()->enabled());
    Step(2, 0.05f);
    EXPECT_FALSE(fader->touchBlocker()->enabled());
    EXPECT_FLOAT_EQ(fader->blackSpriteComponent()->alpha(), 0.f);
}

}  // namespace
}  // namespace hexfeast::testing
