#pragma once
// Shared by the social tests: a fresh engine and bus, a data folder of the test's own, the
// desktop's social network scripted per test, and a listener of the social notifications.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/ServiceScript.h"
#include "engine/services/Services.h"
#include "engine/ui/UIRoot.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/PopupTemplates.h"
#include "social/FacebookController.h"
#include "social/FacebookManager.h"
#include "tests/EngineFixture.h"
#include "tests/TestDataFolder.h"

namespace hexfeast::testing {

class SocialListener : public engine::Component {
  public:
    // SetUp subscribes the common names; a derived fixture can add its own afterwards, as the
    // login test does for its completion.
    void Listen(const std::string& name) {
        NotificationCenter::defaultCenter().RegisterObserver(
            name, notificationDelegate(this, &SocialListener::OnPost));
    }
    void OnPost(const Notification& n) { heard.push_back(n); }
    size_t Count(const std::string& name) const {
        size_t c = 0;
        for (const auto& n : heard) c += n.name == NotificationCenter::ToLower(name);
        return c;
    }
    // Searches from the newest backwards. The pointer goes into heard, so another post or a clear
    // can leave it dangling; use it before stepping on.
    const Notification* Last(const std::string& name) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->name == NotificationCenter::ToLower(name)) return &*it;
        return nullptr;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& n : heard) out.push_back(n.name);
        return out;
    }
    std::vector<Notification> heard;
};

class SocialTest : public EngineTest {
  protected:
    using FM = FacebookManager;
    void SetUp() override {
        EngineTest::SetUp();
        // Must come before the listener subscribes below, since clearing the bus later would drop
        // its registrations.
        NotificationCenter::defaultCenter().Clear();
        folder = UseTestDataFolder("social");
        std::filesystem::create_directories(folder);
        PopupTemplates::RegisterAll();
        engine::SceneObject::New("UI Root")->AddComponent<engine::UIRoot>();
        listener = engine::SceneObject::New("listener")->AddComponent<SocialListener>();
        engine::DontDestroyOnLoad(listener->gameObject());
        for (const char* name :
             {FM::FB_INIT_SUCCESS_NOTIFICATION, FM::FB_INIT_FAIL_NOTIFICATION,
              FM::FB_LOGIN_SUCCESS_NOTIFICATION, FM::FB_LOGIN_CANCEL_NOTIFICATION, FM::FB_ERROR_NOTIFICATION,
              FM::INVITE_CONTROLLER_INIT_NOTIFICATION, FM::GET_MY_PROFILE_SUCCESS_NOTIFICATION,
              FM::NOTIFICATION_FACEBOOK_READY, FM::GET_ALL_FRIEND_LIST_SUCCESS_NOTIFICATION,
              FM::FETCH_PROFILE_PIC_SUCCESS_NOTIFICATION, FM::NOTIFICATION_NATIVE_INVITED_FRIEND,
              FacebookController::LEADBOARD_CONTROLLER_INIT_NOTIFICATION,
              FacebookController::LEADBOARD_CONTROLLER_SET_RANK_ENTITY_NOTIFICATION})
            listener->Listen(name);
    }
    void TearDown() override {
        engine::ServiceScript::Set(nlohmann::json::object());
        engine::Services::ResetStandIns();
        DropTestDataFolder(folder);
        EngineTest::TearDown();
        NotificationCenter::defaultCenter().Clear();
    }
    engine::LocalSocialNetwork& Script(nlohmann::json social) {
        engine::ServiceScript::Set(nlohmann::json{{"social", std::move(social)}}, folder);
        engine::Services::ResetStandIns();
        return engine::Services::LocalSocial();
    }
    engine::LocalSocialNetwork& Kit() { return engine::Services::LocalSocial(); }

    std::filesystem::path folder;
    SocialListener* listener = nullptr;
};

}  // namespace hexfeast::testing
