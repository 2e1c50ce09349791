/*
 * Checks how scenes are loaded, added and unloaded through the engine's scene manager. The fixture
 * registers three small scenes and records the names carried by load and unload events. A test
 * requests an operation, steps frames, then compares the loaded scenes, the recorded events and
 * the objects that can still be found. A request takes effect only as frames run, so checks made
 * before a step see the old state.
 */
#include <gtest/gtest.h>

#include "tests/EngineFixture.h"

using namespace engine;
using hexfeast::testing::EngineTest;

namespace {

class SceneTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"A", "B", "C"})
            E().scenes().RegisterScene(name, [name](Scene& s) {
                s.AddRoot(SceneObject::Create(std::string(name) + "Root"));
                SceneObject::New(std::string(name) + "Extra");  // goes to the scene being built
            });
        loaded.clear();
        unloaded.clear();
        E().scenes().sceneLoaded.Add(Callback<const std::string&>::Function(
            &listener, [this](const std::string& n) { loaded.push_back(n); }));
        E().scenes().sceneUnloaded.Add(Callback<const std::string&>::Function(
            &listener, [this](const std::string& n) { unloaded.push_back(n); }));
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (Scene* s : E().scenes().loadedScenes()) out.push_back(s->name());
        return out;
    }
    Object listener;
    std::vector<std::string> loaded, unloaded;
};

TEST_F(SceneTest, LoadReplacesScenesAtFrameEndAndSurvivorsStay) {
    SceneObject* keeper = SceneObject::New("Keeper");
    DontDestroyOnLoad(keeper);
    // The Ref turns false once its object is destroyed, which a raw pointer could not show after
    // the load.
    Ref<SceneObject> untitledObject(SceneObject::New("Temp"));
    ASSERT_TRUE(E().scenes().LoadScene("A"));
    EXPECT_TRUE(untitledObject) << "nothing happens before the frame's end";
    Step(1);
    EXPECT_EQ(Names(), std::vector<std::string>{"A"});
    EXPECT_FALSE(untitledObject);
    EXPECT_NE(FindObject("ARoot"), nullptr);
    EXPECT_NE(FindObject("AExtra"), nullptr);
    EXPECT_NE(FindObject("Keeper"), nullptr);
    EXPECT_EQ(loaded, std::vector<std::string>{"A"});
    // "Untitled" is the scene that was open before any load, and it held the Temp object.
    EXPECT_EQ(unloaded, std::vector<std::string>{"Untitled"});
    EXPECT_FALSE(E().scenes().LoadScene("Nope"));
}

TEST_F(SceneTest, AsyncAdditiveLoadHoldsAtPointNineUntilActivationIsAllowed) {
    E().scenes().LoadScene("A");
    Step(1);
    auto op = E().scenes().LoadSceneAsync("B", true);
    ASSERT_NE(op, nullptr);
    // This must be cleared before the first step, or the load could complete. Five frames then
    // show that it is held back, not merely slow.
    op->allowSceneActivation = false;
    Step(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(FindObject("BRoot"), nullptr);
    op->allowSceneActivation = true;
    Step(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(E().scenes().activeScene()->name(), "A") << "an additive load leaves the active scene";
}

TEST_F(SceneTest, UnloadRefusesTheLastSceneAndUnknownNames) {
    E().scenes().LoadScene("A");
    Step(1);
    EXPECT_EQ(E().scenes().UnloadSceneAsync("A"), nullptr);
    EXPECT_EQ(E().scenes().UnloadSceneAsync("Z"), nullptr);
    E().scenes().LoadSceneAsync("C", true);
    // C has to be loaded before its unload can be accepted, so a few frames run first.
    Step(3);
    auto op = E().scenes().UnloadSceneAsync("C");
    ASSERT_NE(op, nullptr);
    Step(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(Names(), std::vector<std::string>{"A"});
    // Only the last entry is compared, because loading A has already recorded the unload of the
    // starting scene.
    EXPECT_EQ(unloaded.back(), "C");
}

class Loader : public Component {
  public:
    AsyncOperationPtr op;
    bool resumed = false;
    Task Load() {
        // The operation is kept in a member so that the test can still query it after the
        // coroutine has ended.
        op = Engine::Get().scenes().LoadSceneAsync("B", true);
        co_await WaitFor(op);
        resumed = true;
    }
};

TEST_F(SceneTest, TaskCanAwaitASceneOperation) {
    auto* l = SceneObject::New("L")->AddComponent<Loader>();
    DontDestroyOnLoad(l->gameObject());
    l->StartCoroutine(l->Load());
    EXPECT_TRUE(E().RunUntil([&] { return l->resumed; }, 10));
    EXPECT_TRUE(l->op->isDone());
}

}  // namespace
