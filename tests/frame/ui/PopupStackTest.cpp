// The popup stack driven by the scripts of the popup tester on the virtual clock: draw orders,
// promotion of queued popups, and closes within one frame.
#include <sstream>

#include "engine/ui/UIButton.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/LoadingPopup.h"
#include "frame/ui/MascotLoadingPopup.h"
#include "frame/ui/YesNoPopup.h"
#include "tests/frame/ui/PopupTestScene.h"

namespace hexfeast::testing {
namespace {

// Plays the popup stack from short text scripts and compares its state at chosen points with
// expected texts. RunScript turns the words of a row into manager calls and frames, Describe
// renders the stack, and a row passes when the recorded texts match in number and order. Only the
// frame and wait steps move the virtual clock, so a popup told to close stays in the text until
// enough frames have run. The single tests below the table check what such a text cannot show:
// destroyed objects, logged hook calls, button states and null results.
struct Script {
    const char* name;
    // Steps: add1/add2 (Add<D1/D2>), sub1/sub2 (AddSubPopup), q1/q2 (Queue), top (DestroyToppestPopup),
    // low (close the lowest listed popup), all (DestroyAllPopup), frame (one frame), wait (0.2 s),
    // snap (record the stack), name (record the topmost popup's object name).
    const char* steps;
    // One text per snap or name step, in script order. An empty stack gives "", so a snap after
    // the last close still needs its entry.
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Script;
// a failure then shows the row's name instead of raw bytes.
void PrintTo(const Script& s, std::ostream* os) {
    *os << s.name;
}

class PopupStack : public PopupTest {
  protected:
    // Steps run with no frame between them unless the script asks for one, so "top top" makes two
    // closes within one frame. An unknown word is reported as a failure and the rest of the script
    // still runs.
    std::vector<std::string> RunScript(const std::string& steps) {
        PopupManager& m = M();
        std::vector<std::string> seen;
        std::istringstream in(steps);
        std::string op;
        while (in >> op) {
            if (op == "add1")
                m.Add<TestDialog1>();
            else if (op == "add2")
                m.Add<TestDialog2>();
            else if (op == "sub1")
                m.AddSubPopup<TestDialog1>();
            else if (op == "sub2")
                m.AddSubPopup<TestDialog2>();
            else if (op == "q1")
                m.Queue<TestDialog1>();
            else if (op == "q2")
                m.Queue<TestDialog2>();
            else if (op == "top")
                m.DestroyToppestPopup();
            else if (op == "low")
                m.Destroy(m.popupList().front().get());
            else if (op == "all")
                m.DestroyAllPopup();
            else if (op == "frame")
                E().Step(1.f / 60.f);
            else if (op == "wait")
                E().RunFrames(12);
            else if (op == "snap")
                seen.push_back(Describe());
            else if (op == "name")
                seen.push_back("top=" + m.GetToppestPopup()->gameObject()->name());
            else
                ADD_FAILURE() << "unknown step " << op;
        }
        return seen;
    }
};

class PopupScriptTest : public PopupStack, public ::testing::WithParamInterface<Script> {};

TEST_P(PopupScriptTest, StackAfterEachSnapshot) {
    EXPECT_EQ(RunScript(GetParam().steps), GetParam().expected);
}

// The tester's scripts as written, each followed by enough closes to show every promotion.
const Script kScripts[] = {
    {"TestAdd", "add1 wait add2 wait add2 wait snap", {"D1:1000 | D2:1100 | D2:1200"}},
    {"TestDestroy",
     "add1 wait add1 wait add2 wait snap top top top wait snap",
     {"D1:1000 | D1:1100 | D2:1200", "D1:1000 | D1:1100"}},
    {"TestQueue",
     "q1 q1 q2 q2 wait snap top top top top wait snap top wait snap top wait snap top wait snap",
     // A promoted popup is numbered while its holder is still listed below it.
     {"D1:1000+[D1+[D2+[D2]]]", "D1:1100+[D2+[D2]]", "D2:1100+[D2]", "D2:1100", ""}},
    {"TestSubPopup",
     "sub1 sub1 sub2 sub2 wait snap top top top top wait snap",
     {"D1:1000>D1:1001>D2:1002>D2:1003", "D1:1000>D1:1001>D2:1002"}},
    {"TestSortOrder",
     "sub1 sub1 q1 sub2 q2 add1 sub2 q2 wait snap top top top top top top wait snap "
     "top wait snap top wait snap top wait snap top wait snap top wait snap top wait snap top wait snap",
     {"D1:1000>D1:1001+[D1]>D2:1002+[D2] | D1:1100>D2:1101+[D2]",
      "D1:1000>D1:1001+[D1]>D2:1002+[D2] | D1:1100>D2:1101", "D1:1000>D1:1001+[D1]>D2:1002+[D2] | D1:1100",
      "D1:1000>D1:1001+[D1]>D2:1002+[D2]",
      // Queued behind a sub-popup: takes its place in the chain, with its number.
      "D1:1000>D1:1001+[D1]>D2:1002", "D1:1000>D1:1001+[D1]", "D1:1000>D1:1001", "D1:1000", ""}},
    {"FreeTest",
     "frame add1 sub2 add2 sub1 snap top top top wait snap",
     {"D1:1000>D2:1001 | D2:1100>D1:1101", "D1:1000>D2:1001 | D2:1100"}},
    {"FreeTest2",
     "frame add1 sub2 q1 q1 name add2 q1 sub1 q2 name snap top top top top wait snap all wait snap",
     {"top=TestDialog2(Clone)", "top=TestDialog1(Clone)",
      "D1:1000>D2:1001+[D1+[D1]] | D2:1100+[D1]>D1:1101+[D2]",
      "D1:1000>D2:1001+[D1+[D1]] | D2:1100+[D1]>D2:1101",
      // The queue of a listed popup is shown when it goes; one queued on a sub-popup goes with it.
      "D1:1100"}},
    {"FreeTest3",
     "frame add1 q2 add2 q1 q1 top top snap wait snap all wait snap",
     {"D1:1000+[D2] | D2:1100*+[D1+[D1]]", "D1:1000+[D2] | D1:1200+[D1]", "D2:1100 | D1:1200"}},
    {"RemovalDoesNotRenumber",
     "add1 add1 add1 wait low wait snap add2 snap",
     {"D1:1100 | D1:1200", "D1:1000 | D1:1100 | D2:1200"}},
    {"AddWhileOneCloses",
     "add1 add1 top frame add2 snap wait snap",
     {"D1:1000 | D1:1100* | D2:1200", "D1:1000 | D2:1200"}},
};

// The row's name becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Scripts, PopupScriptTest, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupTest, TwoClosesInOneFrameDestroyTheTopPopupOnceAndNothingBelow) {
    M().Add<TestDialog1>();
    // The Ref reads as empty once the popup is gone, which a raw pointer could not tell.
    engine::Ref<TestDialog2> top(M().Add<TestDialog2>());
    // 12 frames, longer than the 0.1 s preset, so the closes below meet a fully shown popup.
    Wait(0.2f);
    M().DestroyToppestPopup();
    M().DestroyToppestPopup();
    Wait(0.2f);
    // Two lines for one object: a closing popup stays topmost until it goes, so the second call
    // reaches it again instead of the popup below.
    EXPECT_EQ(CountLines("Destroy TestDialog2"), 2u);
    EXPECT_FALSE(top);
    EXPECT_EQ(CountLines("Destroy TestDialog1"), 0u);
    EXPECT_EQ(Describe(), "D1:1000");
}

// Does by hand, without the manager, the two stages of showing a popup: copying and enabling.
// Between them the copy exists but no enable hook has run.
TEST_F(PopupTest, CopiesStayHiddenUntilEnabledAndEnableHooksRunBeforeListing) {
    auto* copy = BasePopup::CopyTemplate<TestDialog1>(BasePopup::LoadTemplate("TestDialog1"), uiRoot);
    ASSERT_NE(copy, nullptr);
    // A whole frame passes to show that the copy does not come on by itself later.
    Step();
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_EQ(CountLines("OnEnable TestDialog1"), 0u);
    copy->Enable();
    EXPECT_TRUE(copy->gameObject()->activeInHierarchy());
    EXPECT_EQ(CountLines("OnEnable TestDialog1"), 1u);
    // Enabling does not list a popup; that is left to the manager.
    EXPECT_TRUE(M().popupList().empty());
}

TEST_F(PopupTest, MissingTemplateIsALoggedEmptyResultAndListsNothing) {
    M().Add<TestDialog1>();
    EXPECT_EQ(M().Add<TestDialog2>(nullptr, "NoSuchPopup"), nullptr);
    // A template of another class: the copy is dropped, not listed.
    EXPECT_EQ(M().Add<ConfirmPopup>(nullptr, "TestDialog1"), nullptr);
    // The result of a failed load can be handed straight on: Add answers null for it, as Queue
    // does for a null template.
    EXPECT_EQ(M().Add(BasePopup::LoadTemplate("Missing")), nullptr);
    EXPECT_EQ(M().Queue(nullptr), nullptr);
    // Whole lines are compared, so this pins the full path, folder prefix plus name, and that it
    // is logged once.
    EXPECT_EQ(CountLines("error: popup template 'Prefabs/Popup/NoSuchPopup' is missing"), 1u);
    Step();
    EXPECT_EQ(Describe(), "D1:1000");
    // Describe walks the list and would miss a stray object, so the children are counted too: the
    // dropped ConfirmPopup copy must not remain under the root.
    EXPECT_EQ(uiRoot->childCount(), 1u);
}

TEST_F(PopupTest, ClosingWithASubPopupOpenDisablesBothAndTheSubGoesWithTheOwner) {
    auto* owner = M().Add<ConfirmPopup>();
    auto* sub = M().AddSubPopup<YesNoPopup>(owner);
    // Lets both show animations end; the button has to be enabled first for the later check to
    // mean anything.
    Wait(0.3f);
    // Read this pointer only before the next wait: the button goes with the sub-popup.
    auto* yes = sub->gameObject()->Find("Board/YesButton")->GetComponent<engine::UIButton>();
    ASSERT_TRUE(yes->isEnabled());
    owner->Destroy();
    EXPECT_TRUE(owner->isClosing());
    EXPECT_FALSE(sub->isClosing()) << "the sub-popup is closed when its owner's object goes";
    // Checked in the same frame as the close, so the buttons of the sub-popup are already off
    // while the owner's closing animation plays.
    EXPECT_EQ(yes->state(), engine::UIButton::State::Disabled);
    EXPECT_FALSE(yes->isEnabled());
    // Made while the sub-popup still exists, to watch it disappear during the wait.
    engine::Ref<YesNoPopup> subRef(sub);
    Wait(0.3f);
    EXPECT_FALSE(subRef);
    EXPECT_EQ(Describe(), "");
}

TEST_F(PopupTest, ShowOnlyPresetClosesByPlayingItsShowBackwards) {
    auto* p = M().Add<ShowOnlyDialog>();
    Wait(0.4f);
    engine::SceneObject* o = p->gameObject();
    // The show moves the dialog from y = -300 up to 0, so the close has to bring y below 0 again.
    ASSERT_EQ(o->transform().localPosition().y, 0.f);
    ASSERT_FLOAT_EQ(p->Panel()->alpha(), 1.f);
    p->Destroy();
    engine::Ref<ShowOnlyDialog> ref(p);
    // 9 of the 18 frames of the 0.3 s preset. The 12 frames waited further down bring the total to
    // 21, past its end.
    Wait(0.15f);
    ASSERT_TRUE(ref) << "still closing half way back";
    EXPECT_LT(o->transform().localPosition().y, 0.f);
    EXPECT_LT(p->Panel()->alpha(), 1.f);
    Wait(0.2f);
    EXPECT_FALSE(ref);
    // Playing the show backwards must not end in a second Destroy call.
    EXPECT_EQ(CountLines("Destroy ShowOnlyDialog"), 1u);
}

// The search starts at the topmost listed popup, goes through its chain from the deepest sub-popup
// up to the listed popup itself, then moves on to the next one below.
TEST_F(PopupTest, ToppestOfAClassLooksDownChainsAndFindsDerivedClasses) {
    auto* waiting = M().Add<MascotLoadingPopup>();
    auto* dialog = M().Add<ConfirmPopup>();
    // Derived class found below a dialog drawn above it; closing the topmost closes the dialog.
    EXPECT_EQ(M().GetToppestPopup<LoadingPopup>(), waiting);
    M().DestroyToppestPopup();
    EXPECT_TRUE(dialog->isClosing());
    EXPECT_FALSE(waiting->isClosing());

    // No frame has run since the close, so the closing dialog is still listed and the new popup
    // goes above it.
    auto* d1 = M().Add<TestDialog1>();
    auto* loading = M().AddSubPopup<LoadingPopup>(d1);
    auto* d2 = M().AddSubPopup<TestDialog2>(d1);
    EXPECT_EQ(M().GetToppestPopup(), d2);
    EXPECT_EQ(M().GetToppestPopup<LoadingPopup>(), loading)
        << "inside the chain, above the older waiting popup";
    EXPECT_EQ(M().GetToppestPopup<TestDialog1>(), d1) << "the listed popup itself is tested last";
    // A plain LoadingPopup is not a MascotLoadingPopup, so the search passes the one in the chain
    // and reaches the older popup below.
    EXPECT_EQ(M().GetToppestPopup<MascotLoadingPopup>(), waiting);
    EXPECT_EQ(M().GetToppestPopup<YesNoPopup>(), nullptr);
}

TEST_F(PopupTest, ManagerIsMadeOnDemandAndForgottenWithItsScene) {
    // Has to come before any use of M(), which would make the manager; AnyInstance itself must not
    // make one.
    EXPECT_FALSE(PopupManager::AnyInstance());
    PopupManager* m = PopupManager::Instance();
    EXPECT_EQ(m->gameObject()->name(), "PopupManager");
    EXPECT_EQ(m->popupRoot(), uiRoot);
    EXPECT_TRUE(PopupManager::AnyInstance());
    // Destroyed at once, so the next check needs no frame.
    engine::DestroyImmediate(m->gameObject());
    EXPECT_FALSE(PopupManager::AnyInstance());
}

TEST_F(PopupStack, EmptyListOperationsAreHarmless) {
    EXPECT_EQ(M().GetToppestPopup(), nullptr);
    EXPECT_EQ(M().GetToppestPopup<LoadingPopup>(), nullptr);
    M().DestroyToppestPopup();
    M().DestroyAllPopup();
    EXPECT_FALSE(M().RemovePopupFromList(nullptr));
    // With nothing listed there is no popup to wait behind: the queued popup is shown within the
    // call, as "D1:1000" and not in brackets.
    EXPECT_EQ(RunScript("q1 snap"), std::vector<std::string>{"D1:1000"});
}

}  // namespace
}  // namespace hexfeast::testing
