// The start-up loader of every scene: the first one adds each cross-scene manager once, on its own
// object, which then outlives scene loads; a later scene's loader finds them all and adds nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include "content/LocalizationSetter.h"

#include "engine/core/Scene.h"
#include "frame/SoundController.h"
#include "frame/StaticManagerLoader.h"
#include "game/JewelGameLoader.h"
#include "net/NetworkController.h"
#include "profile/ProfileManager.h"
#include "social/FacebookController.h"
#include "social/FacebookManager.h"
#include "tests/EngineFixture.h"
#include "tests/TestDataFolder.h"

namespace hexfeast {
namespace {

class StaticManagerLoaderTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder = testing::UseTestDataFolder("static_managers");
        E().scenes().RegisterScene("WithLoader", [](engine::Scene& scene) {
            scene.AddRoot(engine::SceneObject::Create("StaticManagerLoader"))
                ->AddComponent<StaticManagerLoader>();
        });
    }
    template <typename T>
    static size_t CountOf() {
        return engine::FindObjectsOfType<T>(true).size();
    }
    void TearDown() override {
        EngineTest::TearDown();
        testing::DropTestDataFolder(folder);
    }
    std::filesystem::path folder;
};

TEST_F(StaticManagerLoaderTest, AddsEachMissingManagerOnceAndKeepsThemAcrossScenes) {
    // A sound controller already there is kept; the loader adds the others beside nothing of its own.
    engine::SceneObject* sound = engine::SceneObject::New("Sound");
    engine::DontDestroyOnLoad(sound);
    sound->AddComponent<SoundController>();
    E().scenes().LoadScene("WithLoader");
    Step();
    engine::SceneObject* first = engine::FindObjectOfType<NetworkController>(true)->gameObject();
    EXPECT_EQ(first->scene(), E().scenes().dontDestroyOnLoadScene());
    EXPECT_NE(first->GetComponent<ProfileManager>(), nullptr);
    EXPECT_EQ(first->GetComponent<SoundController>(), nullptr);

    // The next scene's loader finds every manager and adds none.
    E().scenes().LoadScene("WithLoader");
    Step();
    E().scenes().LoadScene("WithLoader");
    Step();
    EXPECT_EQ(CountOf<ProfileManager>(), 1u);
    EXPECT_EQ(CountOf<SoundController>(), 1u);
    EXPECT_EQ(CountOf<NetworkController>(), 1u);
    EXPECT_EQ(CountOf<JewelGameLoader>(), 1u);
    EXPECT_EQ(CountOf<LocalizationSetter>(), 1u);
    EXPECT_EQ(CountOf<FacebookManager>(), 1u);
    EXPECT_EQ(CountOf<FacebookController>(), 1u);
    EXPECT_EQ(NetworkController::Instance()->gameObject(), first);
    EXPECT_EQ(JewelGameLoader::Instance()->gameObject(), first);
}

}  // namespace
}  // namespace hexfeast
