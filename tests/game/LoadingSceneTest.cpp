// The loading scene between the menu and the game: it loads the switcher's target beside itself,
// lets it activate once at 90 %, and leaves only the target loaded, closing its own waiting popup.
#include "game/LoadingScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/MascotLoadingPopup.h"
#include "game/SceneSwitcher.h"
#include "tests/frame/ui/PopupTestScene.h"

namespace hexfeast::testing {
namespace {

// The base loading component, counting its completion hook.
class CountingLoadingScene : public LoadingScene {
  public:
    // Function-local statics keep the count and the target list outside the component, which goes
    // away with its scene. They carry over from one component to the next and from one test to the
    // next, so SetUp has to reset them.
    static int& completions() {
        static int n = 0;
        return n;
    }
    static std::vector<std::string>& targets() {
        static std::vector<std::string> t;
        return t;
    }
    // The base Awake runs first, so what is recorded is the target as it stands once the base has
    // finished waking.
    void Awake() override {
        LoadingScene::Awake();
        targets().push_back(targetScene);
    }
    // The expectations stand on both sides of the base call: before it the operation reports 0.9
    // on a 0 to 1 scale, after it getProgress reports 100 on a percent scale.
    void OnLoadCompleted() override {
        ++completions();
        EXPECT_EQ(loadOperation->progress(), 0.9f) << "the load is held at 90 % until now";
        LoadingScene::OnLoadCompleted();
        EXPECT_EQ(getProgress(), 100.f);
    }
};

class LoadingSceneTest : public PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        CountingLoadingScene::completions() = 0;
        CountingLoadingScene::targets().clear();
        SceneSwitcher::Instance().ClearParams();
        // Each builder captures the name by value, because it runs later, when the scene is loaded
        // and the loop variable is gone.
        for (const char* name : {"Main", "Prototype2"})
            E().scenes().RegisterScene(name, [name](engine::Scene& scene) {
                scene.AddRoot(engine::SceneObject::Create(std::string(name) + "Root"));
            });
    }
    static std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (engine::Scene* s : E().scenes().loadedScenes()) names.push_back(s->name());
        return names;
    }
};

TEST_F(LoadingSceneTest, TheTargetActivatesOnceAndTheLoadingSceneGoes) {
    // The counting component is registered under the loading scene's own name, so the switcher
    // passes through it without being told.
    E().scenes().RegisterScene(LoadingScene::SceneName, [](engine::Scene& scene) {
        auto root = engine::SceneObject::Create("Loader");
        root->AddComponent<CountingLoadingScene>();
        scene.AddRoot(std::move(root));
    });
    ASSERT_TRUE(SceneSwitcher::Instance().LoadScene("Prototype2"));
    // The loop ends as soon as the target is the sole loaded scene. With the 120 frame limit, a
    // load that hangs fails at the next expectation and does not block the run.
    for (int frame = 0; frame < 120 && Loaded() != std::vector<std::string>{"Prototype2"}; ++frame) Step();
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Prototype2"});
    EXPECT_EQ(CountingLoadingScene::completions(), 1);

    // A second visit makes a fresh component that reads the new target.
    ASSERT_TRUE(SceneSwitcher::Instance().LoadScene("Main"));
    // All 120 frames run here, with no early exit, so a late extra completion would raise the
    // count above 2.
    Step(120);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Main"});
    EXPECT_EQ(CountingLoadingScene::targets(), (std::vector<std::string>{"Prototype2", "Main"}));
    EXPECT_EQ(CountingLoadingScene::completions(), 2);
}

TEST_F(LoadingSceneTest, TheGameLoadingSceneClosesTheWaitingPopupItOpened) {
    LoadingScene::Register();
    ASSERT_TRUE(SceneSwitcher::Instance().LoadScene("Main"));
    // Two frames are enough for the loading scene to be up with its popup, and too few for the
    // target to have replaced it.
    Step(2);
    ASSERT_EQ(Loaded().front(), LoadingScene::SceneName);
    EXPECT_NE(PopupManager::Instance()->GetToppestPopup<MascotLoadingPopup>(), nullptr);
    Step(120);
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Main"});
    EXPECT_EQ(engine::FindObjectOfType<MascotLoadingPopup>(true), nullptr);
}

TEST_F(LoadingSceneTest, TheLoadingLabelCyclesItsDotsEveryFifthOfASecond) {
    engine::SceneObject* screen = engine::SceneObject::New("Screen");
    engine::UILabel* label =
        PopupTemplates::AddLabel(screen, LoadingSceneAnimation::PercentLabelName, "", 40, 400, 70, 2, {});
    screen->AddComponent<LoadingSceneAnimation>();
    // The label was created empty and is read before any time passes, so the first entry shows
    // that the component writes "Loading." as soon as it is added. The three waits of 0.2 s then
    // go from one dot to two, to three and back to one.
    std::vector<std::string> seen{label->text()};
    for (int i = 0; i < 3; ++i) {
        Wait(0.2f);
        seen.push_back(label->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading."}));
}

}  // namespace
}  // namespace hexfeast::testing
