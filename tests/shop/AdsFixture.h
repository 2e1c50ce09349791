#pragma once
// The advert tests: a fresh stand-in kit installed for each test, popups on an interface root, and
// a log of the advert and offer notifications with their "result" and "zone".
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Services.h"
#include "frame/NotificationCenter.h"
#include "tests/frame/ui/PopupTestScene.h"

namespace hexfeast::testing {

struct AdsPost {
    std::string name;
    std::optional<bool> result;
    std::optional<std::string> zone;
    bool operator==(const AdsPost&) const = default;
};

class AdsLog : public engine::Object {
  public:
    void Watch(const std::string& name) {
        NotificationCenter::defaultCenter().RegisterObserver(
            name, notificationDelegate::Function(this, [this](const Notification& n) {
                AdsPost p{n.name, {}, {}};
                if (n.data) {
                    p.result = n.data->Get<bool>("result");
                    p.zone = n.data->Get<std::string>("zone");
                }
                posts.push_back(p);
            }));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& p : posts) out.push_back(p.name);
        return out;
    }
    std::vector<AdsPost> posts;
};

class AdsTest : public PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        kit = &engine::Services::LocalVideo();
        kit->SetVideoSeconds(2.f);
    }
    void TearDown() override { PopupTest::TearDown(); }
    static void Post(const std::string& name) {
        NotificationCenter::defaultCenter().PostNotification(nullptr, name);
    }

    engine::LocalRewardedVideo* kit = nullptr;
    AdsLog log;
};

}  // namespace hexfeast::testing
