/*
 * Drives live scene objects frame by frame and checks which component hooks run, in what order and
 * in which frame. HookRecorder adds entries such as "A:Awake" to one shared journal, and tests
 * clear it between steps so that a comparison covers just what happened since. Step runs the
 * frames, and deferred work such as Destroy is finished there. The later tests use the same scenes
 * to check messages, copies, queries, managers and resources.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/Manager.h"
#include "engine/core/Resources.h"
#include "tests/EngineFixture.h"

using namespace engine;
using hexfeast::testing::EngineTest;
using hexfeast::testing::HookRecorder;

namespace {

// Returns a reference, so J().clear() empties the journal that the recorders write to.
std::vector<std::string>& J() {
    return HookRecorder::journal();
}

class LifecycleTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Drops what earlier tests left in the shared journal.
        J().clear();
    }
};

// Runs a callback from a hook, to test what hooks may do.
class HookAction : public Component {
  public:
    // A test sets just the hooks it needs; an empty function is skipped.
    std::function<void(HookAction&)> onAwake, onDestroy, onUpdate;
    void Awake() override {
        if (onAwake) onAwake(*this);
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy(*this);
    }
    void Update() override {
        if (onUpdate) onUpdate(*this);
    }
};

TEST_F(LifecycleTest, HookOrderOnOneObjectAcrossFrames) {
    SceneObject* o = SceneObject::New("A");
    o->AddComponent<HookRecorder>();
    EXPECT_EQ(J(), (std::vector<std::string>{"A:Awake", "A:OnEnable"}))
        << "Start never runs inside the creating call";
    J().clear();
    // A frame of 0.02 s brings one FixedUpdate. Most later tests step by 0 s, which brings none
    // and keeps the expected lists short.
    Step(1, 0.02f);
    EXPECT_EQ(J(), (std::vector<std::string>{"A:Start", "A:FixedUpdate", "A:Update", "A:LateUpdate"}));
    J().clear();
    o->SetActive(false);
    o->SetActive(true);
    Destroy(o);
    EXPECT_EQ(J(), (std::vector<std::string>{"A:OnDisable", "A:OnEnable"}))
        << "destroy waits for the frame's end";
    J().clear();
    // The destroyed object still takes part in this frame's updates, then gets OnDisable and
    // OnDestroy at its end.
    Step(1, 0.f);
    EXPECT_EQ(J(), (std::vector<std::string>{"A:Update", "A:LateUpdate", "A:OnDisable", "A:OnDestroy"}));
}

TEST_F(LifecycleTest, HookOrderOnATreeIsParentFirstAndStartsBeforeFirstUpdate) {
    auto root = SceneObject::Create("Root");
    root->AddComponent<HookRecorder>();
    auto child = SceneObject::Create("Child");
    child->AddComponent<HookRecorder>();
    root->AddChild(std::move(child));
    EXPECT_TRUE(J().empty()) << "a detached tree runs no hooks";
    // Attaching the tree wakes it object by object: the root gets both Awake and OnEnable before
    // the child gets either.
    E().scenes().activeScene()->AddRoot(std::move(root));
    EXPECT_EQ(J(),
              (std::vector<std::string>{"Root:Awake", "Root:OnEnable", "Child:Awake", "Child:OnEnable"}));
    J().clear();
    // In a frame the order is by phase instead: each hook runs across the whole tree before the
    // next one begins, so a child's Start comes before the root's Update.
    Step(1, 0.f);
    EXPECT_EQ(J(), (std::vector<std::string>{"Root:Start", "Child:Start", "Root:Update", "Child:Update",
                                             "Root:LateUpdate", "Child:LateUpdate"}));
}

TEST_F(LifecycleTest, AwakeAtInstantiateForActiveTemplateAndAtFirstActivationForInactive) {
    Resources::RegisterPrefab("Test/Active", [] {
        auto o = SceneObject::Create("Active");
        o->AddComponent<HookRecorder>();
        return o;
    });
    Resources::RegisterPrefab("Test/Inactive", [] {
        auto o = SceneObject::Create("Inactive");
        // Part of the template, so the copy arrives in the scene inactive and its Awake is put off
        // until the first activation.
        o->SetActive(false);
        o->AddComponent<HookRecorder>();
        return o;
    });
    SceneObject* a = Instantiate(Resources::Load<Prefab>("Test/Active"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Active(Clone)");
    EXPECT_EQ(J(), (std::vector<std::string>{"Active(Clone):Awake", "Active(Clone):OnEnable"}));
    J().clear();
    SceneObject* b = Instantiate(Resources::Load<Prefab>("Test/Inactive"));
    EXPECT_TRUE(J().empty());
    Step(3);
    // Counts by name because the active copy made earlier keeps writing its own entries during
    // these three frames.
    EXPECT_EQ(std::count_if(J().begin(), J().end(),
                            [](const std::string& s) { return s.rfind("Inactive", 0) == 0; }),
              0)
        << "the inactive copy gets no hooks";
    J().clear();
    b->SetActive(true);
    EXPECT_EQ(J(), (std::vector<std::string>{"Inactive(Clone):Awake", "Inactive(Clone):OnEnable"}));
    J().clear();
    b->SetActive(false);
    b->SetActive(true);
    EXPECT_EQ(J(), (std::vector<std::string>{"Inactive(Clone):OnDisable", "Inactive(Clone):OnEnable"}))
        << "Awake runs once";
}

TEST_F(LifecycleTest, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
    auto tree = SceneObject::Create("D");
    auto* rec = tree->AddComponent<HookRecorder>();
    // Done while the tree is detached; on a live object OnEnable would already have run inside
    // AddComponent.
    rec->setEnabled(false);
    E().scenes().activeScene()->AddRoot(std::move(tree));
    EXPECT_EQ(J(), std::vector<std::string>{"D:Awake"});
    Step(2);
    EXPECT_EQ(J().size(), 1u);
    rec->setEnabled(true);
    Step(1, 0.f);
    // The journal is not cleared in this test, so the list is the component's whole history: Awake
    // at attachment, nothing for two frames, then the rest after enabling.
    EXPECT_EQ(J(),
              (std::vector<std::string>{"D:Awake", "D:OnEnable", "D:Start", "D:Update", "D:LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    SceneObject* spawner = SceneObject::New("Spawner");
    auto* act = spawner->AddComponent<HookAction>();
    bool spawned = false;
    act->onUpdate = [&](HookAction&) {
        // Lets the hook spawn in the first frame alone; a second spawn would add entries to the
        // list checked after the next frame.
        if (spawned) return;
        spawned = true;
        SceneObject::New("Spawned")->AddComponent<HookRecorder>();
    };
    Step(1, 0.f);
    // Awake and OnEnable run at once inside the creating call, but the new object is left out of
    // the frame already under way.
    EXPECT_EQ(J(), (std::vector<std::string>{"Spawned:Awake", "Spawned:OnEnable"}));
    J().clear();
    Step(1, 0.f);
    EXPECT_EQ(J(), (std::vector<std::string>{"Spawned:Start", "Spawned:Update", "Spawned:LateUpdate"}));
}

TEST_F(LifecycleTest, OnDestroyRunsBeforeChildrenAreTornDownSoAChildCanBeSaved) {
    SceneObject* parent = SceneObject::New("Parent");
    SceneObject* keep = SceneObject::New("Keep", parent);
    SceneObject* lose = SceneObject::New("Lose", parent);
    keep->AddComponent<HookRecorder>();
    lose->AddComponent<HookRecorder>();
    auto* act = parent->AddComponent<HookAction>();
    // The raw pointers to Parent and Lose are dead after the Step. A Ref turns empty when its
    // object goes, so it can still be asked.
    Ref<SceneObject> keepRef(keep), loseRef(lose), parentRef(parent);
    act->onDestroy = [&](HookAction&) {
        EXPECT_TRUE(loseRef) << "children are still there inside the hook";
        // Moves Keep out of the parent during the parent's own OnDestroy, so it is no longer among
        // the children when they are torn down.
        keepRef->SetParent(nullptr);
    };
    J().clear();
    Destroy(parent);
    Step(1, 0.f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(loseRef);
    ASSERT_TRUE(keepRef);
    EXPECT_EQ(keepRef->parent(), nullptr);
    EXPECT_TRUE(keepRef->activeInHierarchy());
    EXPECT_NE(std::find(J().begin(), J().end(), "Lose:OnDestroy"), J().end());
    EXPECT_EQ(std::find(J().begin(), J().end(), "Keep:OnDestroy"), J().end());
}

TEST_F(LifecycleTest, DeferredDestroyKeepsObjectFoundUntilFrameEndAndTwiceIsHarmless) {
    SceneObject* o = SceneObject::New("Doomed");
    o->setTag("Enemy");
    o->AddComponent<HookRecorder>();
    Ref<SceneObject> ref(o);
    Destroy(o);
    // The second request adds nothing: the journal shows a single OnDestroy in the end.
    Destroy(o);
    EXPECT_TRUE(ref);
    // Until the frame ends, a doomed object is found by tag and by type like any other.
    EXPECT_EQ(FindWithTag("Enemy"), o);
    EXPECT_EQ(FindObjectOfType<HookRecorder>(), o->GetComponent<HookRecorder>());
    Step(1, 0.f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(FindWithTag("Enemy"), nullptr);
    EXPECT_EQ(std::count(J().begin(), J().end(), "Doomed:OnDestroy"), 1);
    Destroy(ref.get());  // on an empty reference
    DestroyImmediate(nullptr);
    Step(1);
}

TEST_F(LifecycleTest, ObjectMayDestroyItselfDuringItsOwnAwake) {
    Resources::RegisterPrefab("Test/SelfDestroy", [] {
        auto o = SceneObject::Create("Self");
        // DestroyImmediate does not wait for the frame's end, so the object goes while Instantiate
        // is still waking it.
        o->AddComponent<HookAction>()->onAwake = [](HookAction& a) { DestroyImmediate(a.gameObject()); };
        return o;
    });
    // The Ref comes out empty for an object that is already gone, where a raw pointer could not be
    // tested.
    Ref<SceneObject> made(Instantiate(Resources::Load<Prefab>("Test/SelfDestroy")));
    EXPECT_FALSE(made);
    // Further frames show that nothing in the scene still tries to run the lost object.
    Step(2);
}

class Clickable : public Copyable<Clickable> {
  public:
    // Links a message name to a method. SendMessage reaches components through such declarations,
    // so HookRecorder on the same object is passed over.
    Clickable() { DeclareMessage("OnClick", &Clickable::OnClick); }
    int clicks = 0;
    void OnClick() { ++clicks; }
};

TEST_F(LifecycleTest, SendMessageReachesDeclaringComponentsOnly) {
    SceneObject* o = SceneObject::New("Button");
    auto* a = o->AddComponent<Clickable>();
    o->AddComponent<HookRecorder>();
    auto* b = o->AddComponent<Clickable>();
    o->SendMessage("OnClick");
    // A message that no component declares is simply ignored.
    o->SendMessage("OnNothing");
    EXPECT_EQ(a->clicks, 1);
    EXPECT_EQ(b->clicks, 1);
}

TEST_F(LifecycleTest, InstantiateOfSceneObjectCopiesCopyableComponentsAndChildren) {
    SceneObject* o = SceneObject::New("Row");
    o->AddComponent<Clickable>()->clicks = 7;
    SceneObject::New("Label", o)->setTag("Text");
    SceneObject* copy = Instantiate(o);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Row(Clone)");
    // The 7 was set after construction, so the copy carries the component's present state and not
    // its defaults.
    EXPECT_EQ(copy->GetComponent<Clickable>()->clicks, 7);
    ASSERT_NE(copy->Find("Label"), nullptr);
    EXPECT_EQ(copy->Find("Label")->tag(), "Text");
}

struct Base : Component {};
struct Derived : Base {};

TEST_F(LifecycleTest, QueriesFindDerivedTypesAndRespectInactiveUnlessAsked) {
    SceneObject* root = SceneObject::New("Root");
    SceneObject* mid = SceneObject::New("Mid", root);
    SceneObject* leaf = SceneObject::New("Leaf", mid);
    auto* d = leaf->AddComponent<Derived>();
    leaf->setTag("Target");
    // Asks for the base type and gets the derived component two levels down.
    EXPECT_EQ(root->GetComponentInChildren<Base>(), d);
    EXPECT_EQ(leaf->GetComponentInParent<Derived>(), d);
    EXPECT_EQ(root->Find("Mid/Leaf"), leaf);
    EXPECT_EQ(FindObject("Root/Mid/Leaf"), leaf);
    // Switches off Mid alone, yet Leaf below it drops out of ordinary queries too, since activity
    // depends on the whole chain of parents. Passing true brings it back.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Base>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Base>(true), d);
    EXPECT_EQ(FindObjectOfType<Derived>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Derived>(true), d);
    EXPECT_EQ(FindWithTag("Target"), nullptr);
    EXPECT_EQ(FindWithTag("Target", true), leaf);
}

TEST_F(LifecycleTest, SiblingOrderAndReparentingKeepWorldPosition) {
    SceneObject* parent = SceneObject::New("P");
    parent->transform().setLocalPosition({10.f, 0.f});
    parent->transform().setLocalScale({2.f, 2.f, 1.f});
    SceneObject* a = SceneObject::New("a", parent);
    SceneObject* b = SceneObject::New("b", parent);
    b->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1u);
    a->transform().setLocalPosition({1.f, 1.f});
    // The parent's scale applies before its position: 10 + 2 * 1 = 12 and 0 + 2 * 1 = 2.
    EXPECT_EQ(a->transform().position(), (Vec3{12.f, 2.f, 0.f}));
    a->SetParent(nullptr);
    EXPECT_EQ(a->transform().position(), (Vec3{12.f, 2.f, 0.f}));
    // Without the parent, the object must carry the scale of 2 itself to look the same in the
    // world.
    EXPECT_EQ(a->transform().localScale(), (Vec3{2.f, 2.f, 1.f}));
}

class TestManager : public Component {};

TEST_F(LifecycleTest, CrossSceneManagerIsFoundOnceAndSurvivesSceneLoads) {
    E().scenes().RegisterScene("Next", [](Scene& s) { s.AddRoot(SceneObject::Create("Thing")); });
    TestManager* m = Manager<TestManager>::GetOrCreate("TestManager");
    EXPECT_EQ(Manager<TestManager>::Find(), m);
    E().scenes().LoadScene("Next");
    Step(2);
    EXPECT_EQ(Manager<TestManager>::Find(), m);
    // The manager lives in a scene of its own that loading leaves alone, which is why the same
    // pointer is still valid after "Next" replaces the active scene.
    EXPECT_EQ(m->gameObject()->scene(), E().scenes().dontDestroyOnLoadScene());
    Destroy(m->gameObject());
    Step(1);
    EXPECT_EQ(Manager<TestManager>::Find(), nullptr);
}

TEST_F(LifecycleTest, ManagerMissIsRememberedUntilSomethingNewCouldBeFound) {
    EXPECT_EQ(Manager<TestManager>::Find(), nullptr);
    // Asked twice so that the second call can be answered from the remembered miss. The steps
    // below each start from such a miss and must make the manager visible again.
    EXPECT_EQ(Manager<TestManager>::Find(), nullptr);
    // Each way a manager can appear: added to a live object, attached with a built tree, a scene load.
    SceneObject* holder = SceneObject::New("Holder");
    auto* added = holder->AddComponent<TestManager>();
    EXPECT_EQ(Manager<TestManager>::Find(), added);
    DestroyImmediate(holder);
    // Records a new miss before the next way is tried; without it, that way could pass with
    // nothing remembered to undo.
    EXPECT_EQ(Manager<TestManager>::Find(), nullptr);
    auto tree = SceneObject::Create("Built");
    auto* built = tree->AddComponent<TestManager>();
    EXPECT_EQ(Manager<TestManager>::Find(), nullptr) << "a detached tree is not in the scenes";
    E().scenes().activeScene()->AddRoot(std::move(tree));
    EXPECT_EQ(Manager<TestManager>::Find(), built);
    DestroyImmediate(built->gameObject());
    E().scenes().RegisterScene(
        "WithManager", [](Scene& s) { s.AddRoot(SceneObject::Create("M"))->AddComponent<TestManager>(); });
    EXPECT_EQ(Manager<TestManager>::Find(), nullptr);
    E().scenes().LoadScene("WithManager");
    Step(1);
    EXPECT_NE(Manager<TestManager>::Find(), nullptr);
}

TEST_F(LifecycleTest, MissingResourceIsAnAbsenceNotACrash) {
    EXPECT_EQ(Resources::Load("No/Such/Thing"), nullptr);
    // A null prefab passes through Instantiate as null, so callers can chain the two calls and
    // check once.
    EXPECT_EQ(Instantiate(Resources::Load<Prefab>("No/Such/Thing")), nullptr);
}

TEST_F(LifecycleTest, ResourceFilesLoadByPathWithoutExtension) {
    const auto dir = std::filesystem::temp_directory_path() / "hexfeast-res-test";
    std::filesystem::create_directories(dir / "Text");
    { std::ofstream(dir / "Text" / "hello.txt") << "hi there"; }
    // The resource root is shared by all tests, so it is kept here to be put back.
    const auto previous = Resources::root();
    Resources::SetRoot(dir);
    auto t = Resources::Load<TextAsset>("Text/hello");
    // Restored before the ASSERT, because a failed ASSERT leaves the test at once and later tests
    // would then read from the wrong folder.
    Resources::SetRoot(previous);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text(), "hi there");
    std::filesystem::remove_all(dir);
}

}  // namespace
