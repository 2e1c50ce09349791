// The developer scenes' own components: the scripted tester's tasks, the workbench's choice of
// popup kind through its drop-down list, and the panel demo's close, page-turn and catcher
// components.
#include "engine/core/Engine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopupList.h"
#include "engine/ui/UIWidget.h"
#include "frame/ui/Demo_Close.h"
#include "frame/ui/Demo_Page.h"
#include "frame/ui/Demo_PanelCollider.h"
#include "frame/ui/LoadingPopup.h"
#include "frame/ui/PopupDemoScenes.h"
#include "frame/ui/PopupManagerTester.h"
#include "frame/ui/PopupManagerTesterWithVar.h"
#include "tests/frame/ui/PopupTestScene.h"

namespace hexfeast::testing {
namespace {

using engine::SceneObject;

// Covers the components that serve only the developer scenes: the scripted tester, the workbench
// with its drop-down list, and the panel demo. Some tests load a whole scene and tap its buttons
// by screen position, others put single components on fresh objects and call them directly. The
// popup fixture underneath supplies the manager, the log lines and a short text description of the
// popup stack, which most checks on popups compare. Waiting or stepping comes before the checks
// that depend on a start, a task or a closing popup.
class DeveloperScenesTest : public PopupTest {
  protected:
    // "on" or "off" for each child of the object, in order.
    static std::string States(const SceneObject* o) {
        // Uses each child's own setting, so a child can read "on" under a hidden parent. Two
        // children might give "P0:off P1:on".
        std::string out;
        for (const SceneObject* c : o->children())
            out += (out.empty() ? "" : " ") + c->name() + (c->activeSelf() ? ":on" : ":off");
        return out;
    }
};

TEST_F(DeveloperScenesTest, ScriptedTesterSceneAddsItsTestDialogsWhenItStarts) {
    PopupDemoScenes::Register();
    ASSERT_TRUE(E().scenes().LoadScene("PopupManagerTester"));
    // Time for the scene to load, the tester to start and its dialogs to be added one after
    // another.
    Wait(0.8f);
    EXPECT_EQ(Describe(), "D1:1000 | D2:1100 | D2:1200");
    EXPECT_EQ(CountLines("Awake TestDialog1"), 1u);
    EXPECT_EQ(CountLines("OnEnable TestDialog2"), 2u);
}

struct TesterTask {
    const char* name;
    const char* stack;  // when the task has ended
    const char* line;   // a line it wrote to the log
    size_t times;       // how often
};

// GoogleTest finds this function by argument type and prints the task's name in its messages
// instead of the bytes of the struct.
void PrintTo(const TesterTask& t, std::ostream* os) {
    *os << t.name;
}

class TesterTaskTest : public DeveloperScenesTest, public ::testing::WithParamInterface<TesterTask> {};

TEST_P(TesterTaskTest, TaskLeavesTheStackAndTheLogLine) {
    auto* tester = SceneObject::New("Tester")->AddComponent<PopupManagerTester>();
    tester->setEnabled(false);  // its own start would add TestAdd's dialogs too
    // A task can be started by name even though the component is disabled.
    ASSERT_TRUE(tester->StartTask(GetParam().name));
    Wait(1.2f);
    EXPECT_EQ(Describe(), GetParam().stack);
    EXPECT_EQ(CountLines(GetParam().line), GetParam().times) << GetParam().line;
}

// In the stack text a bar separates the entries of the popup list, ">" leads to a sub-popup and
// "+[...]" holds what is queued behind a popup. TestSubPopup, for example, leaves one entry with a
// chain of two below it, numbered 1000, 1001 and 1002, while separate entries, as in TestAdd, are
// 100 apart.
const TesterTask kTesterTasks[] = {
    {"TestAdd", "D1:1000 | D2:1100 | D2:1200", "Awake TestDialog2", 2},
    // The closes of one frame all reach the same topmost popup.
    {"TestDestroy", "D1:1000 | D1:1100", "Destroy TestDialog2", 3},
    {"TestQueue", "D1:1100+[D2+[D2]]", "TestQueue: first Queue shows TestDialog1(Clone)", 1},
    {"TestSubPopup", "D1:1000>D1:1001>D2:1002", "TestSubPopup: first AddSubPopup shows TestDialog1(Clone)",
     1},
    {"TestSortOrder", "D1:1000>D1:1001+[D1]>D2:1002+[D2] | D1:1100>D2:1101",
     "TestSortOrder: first AddSubPopup shows TestDialog1(Clone)", 1},
    {"FreeTest", "D1:1000>D2:1001 | D2:1100", "Destroy TestDialog1", 3},
    {"FreeTest2", "D1:1100", "FreeTest2: topmost TestDialog1(Clone)", 1},
    {"FreeTest3", "D2:1100 | D1:1200", "Destroy TestDialog2", 2},
};
// The last argument names each case after its task, so one can be run or found by name. GoogleTest
// needs these names to be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Tester, TesterTaskTest, ::testing::ValuesIn(kTesterTasks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeveloperScenesTest, TesterStartsOnlyItsOwnTasks) {
    auto* tester = SceneObject::New("Tester")->AddComponent<PopupManagerTester>();
    EXPECT_FALSE(tester->StartTask("TestEverything"));
}

TEST_F(DeveloperScenesTest, WorkbenchTakesTheKindFromTheDropDownListThatChanged) {
    auto* tester = SceneObject::New("Tester")->AddComponent<PopupManagerTesterWithVar>();
    tester->m_confirmPopup = BasePopup::LoadTemplate("ConfirmPopup");
    tester->m_debugPopup = BasePopup::LoadTemplate("DebugPopup");
    auto* list = SceneObject::New("Kinds")->AddComponent<engine::UIPopupList>();
    // The callback passes no argument; the handler has to find out for itself which list is
    // raising the change.
    list->onChange.push_back(engine::Callback<>(tester, &PopupManagerTesterWithVar::SetCurrentSelection));

    list->setValue("DebugPopup");
    EXPECT_EQ(tester->m_currentPopup, tester->m_debugPopup);
    list->setValue("Tooltip");  // not a kind: the choice stays
    EXPECT_EQ(tester->m_currentPopup, tester->m_debugPopup);
    list->setValue("ConfirmPopup");
    // Outside a change there is no list to read, so the earlier choice must survive.
    tester->SetCurrentSelection();  // called with no list raising a change: nothing
    EXPECT_EQ(tester->m_currentPopup, tester->m_confirmPopup);
    tester->TestAdd();
    // Shows that the chosen template is really the one used for adding.
    EXPECT_NE(M().GetToppestPopup<ConfirmPopup>(), nullptr);
}

// The workbench as a user drives it, through its buttons along the bottom edge.
class WorkbenchTest : public DeveloperScenesTest {
  protected:
    void SetUp() override {
        DeveloperScenesTest::SetUp();
        PopupDemoScenes::Register();
        ASSERT_TRUE(E().scenes().LoadScene("PopupManagerTesterWithVar"));
        // One frame to load the scene and one to start its components; the list is looked up after
        // that.
        Step(2);
        kinds = engine::FindObjectOfType<engine::UIPopupList>();
        ASSERT_NE(kinds, nullptr);
    }
    // The buttons stand 120 apart from -240 to 240, so "Queue", at index 2, is tapped at x = 0.
    // The wait lets the popups settle before the caller looks at the stack.
    void Press(const char* button) {
        const char* order[] = {"Add", "Sub", "Queue", "Top", "All"};
        for (int i = 0; i < 5; ++i)
            if (std::string(order[i]) == button) Tap(Screen(-240.f + 120.f * static_cast<float>(i), -580.f));
        Wait(0.4f);
    }
    // Gives an empty string when no label is called "Content"; with several, the last one found
    // counts.
    static std::string ContentOf(BasePopup* popup) {
        std::string text;
        for (auto* label : popup->gameObject()->GetComponentsInChildren<engine::UILabel>())
            if (label->gameObject()->name() == "Content") text = label->text();
        return text;
    }
    engine::UIPopupList* kinds = nullptr;
};

TEST_F(WorkbenchTest, ItsButtonsStayInReachOverAnyStackOfPopups) {
    Press("Add");
    Press("Add");  // over the first popup's background, which closes it when touched
    ASSERT_EQ(M().popupList().size(), 2u);
    // A sub-popup hangs on its parent and adds nothing to the popup list. "Top" therefore closes
    // it first and the count stays at 2.
    Press("Sub");
    Press("Top");
    EXPECT_EQ(M().popupList().size(), 2u) << "the sub-popup went";
    EXPECT_EQ(M().GetToppestPopup()->GetSubPopup(), nullptr);
    Press("All");
    EXPECT_TRUE(M().popupList().empty());

    kinds->setValue("LoadingPopup");
    Press("Add");
    ASSERT_NE(M().GetToppestPopup<LoadingPopup>(), nullptr);
    Press("Top");  // the waiting popup takes every touch but these
    EXPECT_TRUE(M().popupList().empty());
}

TEST_F(WorkbenchTest, EveryKindShowsAText) {
    // Takes the kinds from the list itself, so a kind added there is tested without a change here.
    for (const std::string& kind : kinds->items) {
        kinds->setValue(kind);
        Press("Add");
        BasePopup* popup = M().GetToppestPopup();
        ASSERT_NE(popup, nullptr) << kind;
        EXPECT_NE(ContentOf(popup), "") << kind;
        // Empties the stack, so that the topmost popup in the next round is the newly added one.
        Press("All");
    }
}

// The panel demo as a user plays it: whichever way the panel is left, nothing of it stays on
// screen, neither the dimmed catcher nor a close button.
TEST_F(DeveloperScenesTest, PanelDemoLeavesNothingBehindWhenItsPanelCloses) {
    PopupDemoScenes::Register();
    const engine::Vec2 next = Screen(0.f, -220.f), close = Screen(200.f, 250.f);
    // Three ways out: turning past the last page, closing from the second page, and closing at
    // once.
    const std::vector<std::vector<engine::Vec2>> ways = {{next, next, next}, {next, close}, {close}};
    for (const auto& taps : ways) {
        ASSERT_TRUE(E().scenes().LoadScene("PanelDemo"));
        Step(2);
        SceneObject* panels = engine::FindObjectOfType<Demo_PanelCollider>()->gameObject();
        // The catcher must be on at first, or finding nothing left at the end would prove little.
        ASSERT_TRUE(panels->Find("Collider")->activeSelf());
        for (engine::Vec2 p : taps) Tap(p);
        // The catcher follows the panels frame by frame, so it goes off only in a frame after the
        // panel has closed.
        Step();
        // Collects the names of widgets still visible, so a failure says what was left on screen.
        std::string shown;
        for (auto* widget : panels->GetComponentsInChildren<engine::UIWidget>())
            if (widget->gameObject()->activeInHierarchy()) shown += " " + widget->gameObject()->name();
        EXPECT_EQ(shown, "") << taps.size() << " taps";
    }
}

TEST_F(DeveloperScenesTest, CloseHidesTheButtonsParentAndPagesTurnUntilTheLast) {
    SceneObject* pages = SceneObject::New("Pages");
    for (const char* name : {"P0", "P1", "P2"}) {
        SceneObject* page = SceneObject::New(name, pages);
        SceneObject::New("Next", page)->AddComponent<Demo_Page>();
        // Only the first page starts active.
        page->SetActive(page->GetSiblingIndex() == 0);
    }
    pages->Find("P0/Next")->SendMessage("OnClick");
    EXPECT_EQ(States(pages), "P0:off P1:on P2:off");
    pages->Find("P1/Next")->GetComponent<Demo_Page>()->OnClick();
    EXPECT_EQ(States(pages), "P0:off P1:off P2:on");
    pages->Find("P2/Next")->SendMessage("OnClick");  // the last page has no next one
    // Turning the last page still hides it, which leaves no page on.
    EXPECT_EQ(States(pages), "P0:off P1:off P2:off");

    SceneObject* panel = SceneObject::New("Panel");
    SceneObject::New("Close", panel)->AddComponent<Demo_Close>();
    panel->Find("Close")->SendMessage("OnClick");
    EXPECT_FALSE(panel->activeSelf());
    // Only the parent was switched off; the button keeps its own setting and is there again when
    // the panel is shown.
    EXPECT_TRUE(panel->Find("Close")->activeSelf());
}

TEST_F(DeveloperScenesTest, PanelColliderShowsWhileAnotherChildIsOnByItsOwnSetting) {
    SceneObject* holder = SceneObject::New("Holder");
    SceneObject* collider = SceneObject::New("Collider", holder);
    SceneObject* a = SceneObject::New("PanelA", holder);
    SceneObject* b = SceneObject::New("PanelB", holder);
    b->SetActive(false);
    // Added once the children exist, because it hides the catcher on creation.
    holder->AddComponent<Demo_PanelCollider>();
    EXPECT_FALSE(collider->activeSelf()) << "hidden on creation";
    Step();
    // PanelA is on, so the first frame brings the catcher back.
    EXPECT_TRUE(collider->activeSelf());
    a->SetActive(false);
    Step();
    EXPECT_FALSE(collider->activeSelf());
    SceneObject::New("Inner", collider);  // the collider's own children do not count
    Step();
    EXPECT_FALSE(collider->activeSelf());
    // Either panel is enough: PanelA stays off here.
    b->SetActive(true);
    Step();
    EXPECT_TRUE(collider->activeSelf());
}

}  // namespace
}  // namespace hexfeast::testing
