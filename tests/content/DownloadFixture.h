/*
 * Turns the work of the pack managers into two lists a test can read. Posts travel over the
 * notification bus to one recorder component, which copies each into its list, while warnings and
 * errors reach the other through a replaced log sink. SetUp must run before a manager is made,
 * because managers read their saved state from the data folder it redirects. TearDown puts the
 * sink back first and deletes the folder last.
 */
#pragma once
// Shared by the download tests: a fresh engine, bus and data folder per test, the posts of both
// pack managers recorded, and the packs of a test source folder built on demand.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/DLCManager.h"
#include "content/LangManager.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Config.h"
#include "engine/storage/DataFolder.h"
#include "frame/NotificationCenter.h"
#include "tests/EngineFixture.h"
#include "tests/LogLines.h"
#include "tests/PackFixture.h"
#include "tests/TestFolder.h"

namespace hexfeast::testing {

// One post of a pack manager: its name and "errorMsg" (an integer or a text) when it has one.
struct DownloadPost {
    std::string name;
    std::optional<int64_t> code;
    std::optional<std::string> text;
};

class DownloadRecorder : public engine::Component {
  public:
    void Listen(const std::string& name) {
        NotificationCenter::defaultCenter().RegisterObserver(
            name, notificationDelegate(this, &DownloadRecorder::OnPost));
    }
    // Copies what it needs out of the notification, so the list stays readable after the post is
    // over. Without an "errorMsg" in the data, both optionals stay empty.
    void OnPost(const Notification& n) {
        DownloadPost p{n.name, std::nullopt, std::nullopt};
        if (n.data) {
            if (const engine::Value* v = n.data->Find("errorMsg")) {
                p.code = v->TryAs<int64_t>();
                p.text = v->TryAs<std::string>();
            }
        }
        posts.push_back(p);
    }
    std::vector<DownloadPost> posts;
};

class DownloadTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        NotificationCenter::defaultCenter().Clear();
        std::filesystem::remove_all(folder);
        engine::DataFolder::SetOverride(folder / "data");
        auto& config = engine::Config::Instance();
        config.Clear();
        config.Set("asset.platform", "Linux");
        recorder = engine::SceneObject::New("recorder")->AddComponent<DownloadRecorder>();
        // Keeps the recorder and its observers through a scene switch in the middle of a test.
        engine::DontDestroyOnLoad(recorder->gameObject());
        for (const char* name :
             {DLCManager::NOTIFICATION_DLC_DOWNLOAD_COMPLETE, DLCManager::NOTIFICATION_DLC_DOWNLOAD_FAIL,
              LangManager::NOTIFICATION_LANG_DOWNLOAD_COMPLETE, LangManager::NOTIFICATION_LANG_DOWNLOAD_FAIL})
            recorder->Listen(name);
        previousSink = KeepWarnings(warnings);
    }
    void TearDown() override {
        // The sink writes into this fixture's own vector by reference, so it must be gone before
        // the fixture is destroyed.
        engine::Log::SetSink(previousSink);
        EngineTest::TearDown();
        NotificationCenter::defaultCenter().Clear();
        engine::Config::Instance().Clear();
        engine::DataFolder::SetOverride({});
        std::filesystem::remove_all(folder);
    }

    // Every call adds another manager and leaves earlier ones in place; a second one stands for
    // the next run of the game.
    template <typename T>
    T* NewManager() {
        return engine::SceneObject::New("packs")->AddComponent<T>();
    }
    std::filesystem::path Downloaded(const std::string& path) const {
        return folder / "data" / "assetBundle" / path;
    }
    std::vector<std::string> PostNames() const {
        std::vector<std::string> names;
        for (const auto& p : recorder->posts) names.push_back(p.name);
        return names;
    }

    // The same path for all tests of one process, which is why SetUp empties it as well as
    // TearDown.
    const std::filesystem::path folder = ProcessFolder("downloads");
    DownloadRecorder* recorder = nullptr;
    std::vector<std::string> warnings;
    engine::Log::Sink previousSink;
};

// Lower-cased with the bus's own function, for comparison with the names that PostNames() returns.
inline const std::string DlcComplete =
    NotificationCenter::ToLower(DLCManager::NOTIFICATION_DLC_DOWNLOAD_COMPLETE);
inline const std::string DlcFail = NotificationCenter::ToLower(DLCManager::NOTIFICATION_DLC_DOWNLOAD_FAIL);
inline const std::string LangComplete =
    NotificationCenter::ToLower(LangManager::NOTIFICATION_LANG_DOWNLOAD_COMPLETE);
inline const std::string LangFail = NotificationCenter::ToLower(LangManager::NOTIFICATION_LANG_DOWNLOAD_FAIL);

}  // namespace hexfeast::testing
