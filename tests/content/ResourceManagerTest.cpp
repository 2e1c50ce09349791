/*
 * Checks the shared resource cache and the warm-up list by running them in the engine. The cache
 * tests point the resource root at a scratch folder of two text files, so they can count file
 * loads, add a file late or store an object in place of one. The queue tests add paths, start the
 * loading and run the engine until the done delegate hands over the finished loads. The warm-up
 * test needs no files: a hook in the draw stage samples which objects are on in each frame. Both
 * fixtures undo the process-wide state they touch, the resource root and the notification
 * observers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/PreloadList.h"
#include "content/ResourceManager.h"
#include "engine/core/Time.h"
#include "frame/NotificationCenter.h"
#include "tests/EngineFixture.h"
#include "tests/TestFolder.h"

using namespace hexfeast;
using namespace engine;
using hexfeast::testing::EngineTest;
namespace fs = std::filesystem;

namespace {

class ResourceManagerTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = hexfeast::testing::ProcessFolder("rm");
        fs::create_directories(dir / "Data");
        std::ofstream(dir / "Data" / "a.txt") << "A";
        std::ofstream(dir / "Data" / "b.txt") << "B";
        // The root is shared by the whole process, so the old one is kept for TearDown to put
        // back.
        previousRoot = Resources::root();
        Resources::SetRoot(dir);
        rm = SceneObject::New("RM")->AddComponent<ResourceManager>();
    }
    void TearDown() override {
        // The root goes back before the folder is deleted, so that it never names a folder that is
        // gone.
        Resources::SetRoot(previousRoot);
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    fs::path dir, previousRoot;
    // Belongs to the "RM" scene object; a test that destroys that object must not use this pointer
    // afterwards.
    ResourceManager* rm = nullptr;
};

TEST_F(ResourceManagerTest, StoreLoadsOnceAndMissesStayCached) {
    EXPECT_EQ(ResourceManager::Instance(), rm);
    const int64_t before = Resources::fileLoadCount();
    auto a1 = rm->getResource("Data/a", TextAsset::Kind, true);
    Resources::UnloadUnusedAssets();
    auto a2 = rm->getResource("Data/a", TextAsset::Kind, true);
    EXPECT_EQ(a1, a2);
    EXPECT_EQ(Resources::fileLoadCount() - before, 1);
    a1.reset();
    a2.reset();
    rm->getResource("Data/b", {}, false);
    // The result above was not kept, so this unload can drop "Data/b" and the next call has to
    // read the file again. With one load of "Data/a" and two of "Data/b" the count is 3.
    Resources::UnloadUnusedAssets();
    rm->getResource("Data/b", {}, false);
    EXPECT_EQ(Resources::fileLoadCount() - before, 3) << "without store every call loads";

    EXPECT_EQ(rm->getResource("Data/none", {}, true), nullptr);
    // The file now exists, so a null from the next call can only be the remembered miss.
    // clearResource forgets it, and the call after that finds the file.
    std::ofstream(dir / "Data" / "none.txt") << "late";
    EXPECT_EQ(rm->getResource("Data/none", {}, true), nullptr) << "a cached miss stays a miss";
    rm->clearResource("Data/none");
    EXPECT_NE(rm->getResource("Data/none", {}, true), nullptr);
}

TEST_F(ResourceManagerTest, StoredObjectIsReturnedWithoutLoadingAndNeverReplaced) {
    auto mine = std::make_shared<TextAsset>("mine");
    rm->storeResource("Data/a", mine);
    // The first object stored under a path wins. "Data/a" is also a real file, so getting "mine"
    // back with no load shows that the cache is asked before the disk, even when store is false.
    rm->storeResource("Data/a", std::make_shared<TextAsset>("other"));
    const int64_t before = Resources::fileLoadCount();
    EXPECT_EQ(rm->getResource("Data/a", {}, false), mine);
    EXPECT_EQ(Resources::fileLoadCount(), before);
}

struct DoneListener : Object {
    std::vector<std::string> paths;
    void OnDone(std::vector<PendingResourceLoad>& loads) {
        // Appends, so a second raise with the same loads would show as repeated paths.
        for (auto& l : loads) paths.push_back(l.path);
    }
};

TEST_F(ResourceManagerTest, AsyncQueueFillsTheCacheAndRaisesDoneOnce) {
    DoneListener listener;
    rm->OnAsyncLoadDoneDelegate += AsyncLoadDoneHandler(&listener, &DoneListener::OnDone);
    rm->addPendingObject("Data/a", TextAsset::Kind);
    rm->addPendingObject("Data/b");
    rm->loadAsyncPendingObjects();
    EXPECT_TRUE(E().RunUntil([&] { return !listener.paths.empty(); }, 60));
    EXPECT_EQ(listener.paths, (std::vector<std::string>{"Data/a", "Data/b"}));
    EXPECT_TRUE(rm->IsCached("Data/a"));
    EXPECT_TRUE(rm->IsCached("Data/b"));
    EXPECT_TRUE(rm->pending().empty());
    // More steps after the end: a repeated raise would take the count from 2 to 4.
    Step(10);
    EXPECT_EQ(listener.paths.size(), 2u);
}

// The done event has to wait for the late entry too: both paths arrive in one list, in the order
// they were queued.
TEST_F(ResourceManagerTest, AnEntryQueuedAfterTheStartIsLoadedAndTheQueueStillEnds) {
    DoneListener listener;
    rm->OnAsyncLoadDoneDelegate += AsyncLoadDoneHandler(&listener, &DoneListener::OnDone);
    rm->addPendingObject("Data/a");
    rm->loadAsyncPendingObjects();
    rm->addPendingObject("Data/b");  // too late for a request of its own
    EXPECT_TRUE(E().RunUntil([&] { return !listener.paths.empty(); }, 60)) << "the loop never ended";
    EXPECT_EQ(listener.paths, (std::vector<std::string>{"Data/a", "Data/b"}));
    EXPECT_TRUE(rm->IsCached("Data/b"));
    EXPECT_TRUE(rm->pending().empty());
}

TEST_F(ResourceManagerTest, DestroyedInstanceIsNoLongerTheSharedOne) {
    Destroy(rm->gameObject());
    // The shared instance is read after a step, once the destruction has gone through. The
    // replacement below takes the free place on AddComponent, with no step.
    Step(1);
    EXPECT_EQ(ResourceManager::Instance(), nullptr);
    auto* again = SceneObject::New("RM2")->AddComponent<ResourceManager>();
    EXPECT_EQ(ResourceManager::Instance(), again);
}

struct FadeListener : Object {
    // Stays -1 if the notification never comes.
    int64_t frame = -1;
    void On(const Notification&) { frame = Time::frameCount(); }
};

class PreloadListTest : public EngineTest {
  protected:
    void TearDown() override {
        // The observer is a local of the test and is gone by now, so its registration must not
        // outlive it in the shared center.
        NotificationCenter::defaultCenter().Clear();
        EngineTest::TearDown();
    }
};

TEST_F(PreloadListTest, WarmUpSwitchesObjectsAndOnlyTheAncestorsItTurnedOn) {
    FadeListener fade;
    NotificationCenter::defaultCenter().RegisterObserver("NOTIFICATION_SCREEN_FADE_IN",
                                                         notificationDelegate(&fade, &FadeListener::On));
    SceneObject* already = SceneObject::New("Already");
    SceneObject* outer = SceneObject::New("Outer");
    SceneObject* inner = SceneObject::New("Inner", outer);
    SceneObject* on = SceneObject::New("On", inner);  // already on itself, below two inactive ancestors
    SceneObject* deep = SceneObject::New("Deep", on);
    SceneObject* plain = SceneObject::New("Plain");
    deep->SetActive(false);
    plain->SetActive(false);
    inner->SetActive(false);
    outer->SetActive(false);
    auto* list = SceneObject::New("Preload")->AddComponent<PreloadList>();
    list->objects = {Ref<SceneObject>(already), Ref<SceneObject>(deep), Ref<SceneObject>(plain)};

    // What the frame draws: the warm-up objects must be on while frame 1 is drawn, and only then.
    std::vector<std::vector<bool>> drawn;
    std::vector<size_t> activatedCount;
    // The warmed objects are read through the hierarchy, since Deep shows only while On, Inner and
    // Outer are on as well; the others are read by their own switch. The hook writes to locals, so
    // it is removed once the three frames are drawn.
    const int hook = E().AddStageHook(FrameStage::Draw, [&] {
        drawn.push_back({deep->activeInHierarchy(), plain->activeInHierarchy(), outer->activeSelf(),
                         inner->activeSelf(), already->activeSelf()});
        activatedCount.push_back(list->activated().size());
    });
    Step(3);
    E().RemoveStageHook(hook);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0], (std::vector<bool>{true, true, true, true, true}));
    EXPECT_EQ(activatedCount[0], 2u) << "Outer and Inner were switched on; On was on already";
    EXPECT_EQ(drawn[1], (std::vector<bool>{false, false, false, false, true}));
    EXPECT_TRUE(on->activeSelf()) << "an ancestor that was on stays on";
    EXPECT_EQ(list->objects.size(), 2u) << "the active object was dropped, the rest kept";
    EXPECT_EQ(fade.frame, 2) << "announced after the frame that switched them off";
}

}  // namespace
