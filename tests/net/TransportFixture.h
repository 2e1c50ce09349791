#pragma once
// Shared by the transport tests: a test cipher pair in the configuration, a fresh engine and bus
// per test, and a recorder of everything the transport posts.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/Config.h"
#include "frame/NotificationCenter.h"
#include "net/NetworkManager.h"
#include "server/GameServer.h"
#include "tests/EngineFixture.h"
#include "tests/TestCipher.h"
#include "tests/server/LoopbackClient.h"

namespace hexfeast::testing {

// The store's receipt key of the loopback server and the client's desktop store.
inline constexpr const char* TestReceiptKey = "test-receipt-key";

// The local server on the test cipher pair, quiet, with the store's receipt key.
inline server::GameServerOptions LoopbackServerOptions() {
    server::GameServerOptions o = server::testing::TestOptions();
    o.receiptKey = TestReceiptKey;
    return o;
}

// One posted notification, as the transport's listeners see it.
struct Posted {
    std::string name;
    std::shared_ptr<NetworkException> exception;  // network error and reload
    std::shared_ptr<BaseResponse> reply;          // action notification
    std::shared_ptr<BaseRequest> request;         // network error and reload
};

class BusRecorder : public engine::Component {
  public:
    // A recorder of the names on an object of its own that outlives scene loads.
    static BusRecorder* Create(std::initializer_list<const char*> names) {
        auto* recorder = engine::SceneObject::New("recorder")->AddComponent<BusRecorder>();
        engine::DontDestroyOnLoad(recorder->gameObject());
        for (const char* name : names) recorder->Listen(name);
        return recorder;
    }
    void Listen(const std::string& name) {
        NotificationCenter::defaultCenter().RegisterObserver(
            name, notificationDelegate(this, &BusRecorder::OnPost));
    }
    void OnPost(const Notification& n) {
        posted.push_back({n.name, NetworkManager::ExceptionOf(n), NetworkManager::ReplyOf(n),
                          NetworkManager::RequestOf(n)});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& p : posted) out.push_back(p.name);
        return out;
    }
    std::vector<Posted> posted;
};

class TransportTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        NotificationCenter::defaultCenter().Clear();
        NetworkManager::SetReloadHandler({});
        auto& config = engine::Config::Instance();
        config.Clear();
        UseTestCipher();
        config.Set("server.baseUrl", "http://127.0.0.1:1");
        config.Set("server.connectTimeoutSeconds", 2);
        config.Set("server.stallTimeoutSeconds", 1);
        recorder = BusRecorder::Create(
            {NetworkManager::NOTIFICATION_NETWORK_ERROR, NetworkManager::NOTIFICATION_RETRY_REQUEST,
             NetworkManager::NOTIFICATION_RELOAD_GAME, "actPlayerRegister_NOTIFICATION",
             "actPlayerLogin_NOTIFICATION", "actNothing_NOTIFICATION"});
    }
    void TearDown() override {
        EngineTest::TearDown();
        NotificationCenter::defaultCenter().Clear();
        engine::Config::Instance().Clear();
    }
    BusRecorder* recorder = nullptr;
};

}  // namespace hexfeast::testing
