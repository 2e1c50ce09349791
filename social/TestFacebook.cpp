/*
 * Drives the social-network wrapper through a chain of notifications in which each answer starts
 * the next request: Start initialises, success there logs in, login loads the profile, and the
 * profile loads its picture. The buttons call further requests by hand. The handlers and most
 * buttons leave a line through Write, which feeds both the engine log and the on-screen label.
 * RegisterScene builds the scene in code, with the manager loader as a root of its own.
 */
#include "social/TestFacebook.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "frame/ObserveTable.h"
#include "frame/StaticManagerLoader.h"
#include "frame/ui/PopupDemoScenes.h"
#include "frame/ui/PopupTemplates.h"

namespace hexfeast {

using PT = PopupTemplates;

void TestFacebook::Awake() {
    // Observers go in during Awake, ahead of the InitFB call in Start, so an answer that comes at
    // once is still heard.
    Observe(true);
}

void TestFacebook::OnDestroy() {
    Observe(false);
}

void TestFacebook::Observe(bool on) {
    using C = TestFacebook;
    using FM = FacebookManager;
    // One table serves both adding and removing, so an entry put here is also taken out again in
    // OnDestroy.
    const std::pair<const char*, void (C::*)(const Notification&)> observers[] = {
        {FM::FB_INIT_SUCCESS_NOTIFICATION, &C::OnInitSuccess},
        {FM::FB_LOGIN_SUCCESS_NOTIFICATION, &C::OnLoginSuccess},
        {FM::GET_MY_PROFILE_SUCCESS_NOTIFICATION, &C::OnPlayerProfileLoad},
        {FM::FETCH_PROFILE_PIC_SUCCESS_NOTIFICATION, &C::OnFetchPicSuccess},
    };
    ObserveTable(this, observers, on);
}

void TestFacebook::Start() {
    // A manager assigned beforehand is kept; the shared instance is only the fallback.
    if (!facebookManager) facebookManager = FacebookManager::Instance();
    if (FacebookManager* manager = facebookManager.get()) manager->InitFB();
}

void TestFacebook::Write(const std::string& line) {
    engine::Log::Info(line);
    // The oldest lines fall off the front: a thirteenth line pushes out the first, and the label
    // is then rebuilt from the twelve that remain.
    lines.push_back(line);
    while (lines.size() > MaxLines) lines.pop_front();
    if (engine::UILabel* label = logLabel.get()) {
        std::string text;
        // The line break goes before each line except the first, so the text has no blank line at
        // either end.
        for (const std::string& l : lines) text += (text.empty() ? "" : "\n") + l;
        label->setText(text);
    }
}

void TestFacebook::OnInitSuccess(const Notification&) {
    Write("OnInitSuccess");
    if (FacebookManager* manager = facebookManager.get()) manager->LoginFB();
}

void TestFacebook::OnLoginSuccess(const Notification&) {
    Write("OnLoginSuccess");
    if (FacebookManager* manager = facebookManager.get()) manager->LoadPlayerProfile();
}

void TestFacebook::OnPlayerProfileLoad(const Notification& n) {
    Write("OnPlayerProfileLoad");
    const engine::Value* value = n.data ? n.data->Find("profile") : nullptr;
    // A notification without data, without "profile" or with a value of another type leaves the
    // profile null, replacing any earlier one.
    profile = value ? value->TryAs<FacebookUserPtr>().value_or(nullptr) : nullptr;
    if (FacebookManager* manager = facebookManager.get()) manager->doLoadProfilePic(profile, true);
}

void TestFacebook::OnFetchPicSuccess(const Notification&) {
    Write("OnFetchPicSuccess");
}

void TestFacebook::loadPicAgain() {
    Write("loadPicAgain");
    // Uses the profile kept by OnPlayerProfileLoad, which stays null until that step of the chain
    // has run.
    if (FacebookManager* manager = facebookManager.get()) manager->doLoadProfilePic(profile, true);
}

void TestFacebook::loadLeaderBoard() {
    Write("loadLeaderBoard");
    if (FacebookManager* manager = facebookManager.get()) manager->LoadLeaderboard();
}

void TestFacebook::loadInvitableFriend() {
    Write("loadInvitableFriend");
    if (FacebookManager* manager = facebookManager.get()) manager->LoadInvitableFriends();
}

void TestFacebook::doNativeShare() {
    if (FacebookManager* manager = facebookManager.get())
        manager->NativeInviteFriendsFB("test msg", "test title", {});
}

void TestFacebook::RegisterScene() {
    PopupTemplates::RegisterAll();
    engine::Engine::Get().scenes().RegisterScene(kSceneName, [](engine::Scene& scene) {
        // The loader is added ahead of the test panel, whose Start looks up the FacebookManager
        // instance.
        auto loader = engine::SceneObject::Create("StaticManagerLoader");
        loader->AddComponent<StaticManagerLoader>();
        scene.AddRoot(std::move(loader));
        auto root = PopupDemoScenes::ScreenRoot("Social test");
        engine::SceneObject* panel = PT::AddChild(root.get(), "SocialTest");
        auto* screen = panel->AddComponent<TestFacebook>();
        PT::AddSprite(PT::AddChild(panel, "LogBack", 0.f, 250.f), "round", 620, 440, 2,
                      engine::Color::White());
        screen->logLabel = PT::AddLabel(panel, "Log", "", 24, 580, 420, 3, PT::kInk);
        screen->logLabel->gameObject()->transform().setLocalPosition({0.f, 250.f, 0.f});
        // Each entry pairs an object name and a caption with the member function its click calls,
        // so a new test button needs just one more row.
        const struct {
            const char* name;
            const char* text;
            void (TestFacebook::*click)();
        } buttons[] = {{"loadPicAgain", "Picture again", &TestFacebook::loadPicAgain},
                       {"loadLeaderBoard", "App scores", &TestFacebook::loadLeaderBoard},
                       {"loadInvitableFriend", "Invitable friends", &TestFacebook::loadInvitableFriend},
                       {"doNativeShare", "Invite dialog", &TestFacebook::doNativeShare}};
        // The buttons sit at -60, -180, -300 and -420. At 96 high they stand 24 apart, and the
        // first one's top at -12 clears the log's back, which ends at 30.
        float y = -60.f;
        for (const auto& b : buttons) {
            engine::SceneObject* button =
                PT::AddButton(panel, b.name, 0.f, y, b.text, PT::ButtonStyle::Secondary);
            button->GetComponent<engine::UISprite>()->SetDimensions(420, 96);
            button->Find("Label")->GetComponent<engine::UILabel>()->SetDimensions(390, 70);
            PT::WireClick(button, engine::Callback<>(screen, b.click));
            y -= 120.f;
        }
        // The root is handed over last. The move passes on ownership without moving the object, so
        // the screen pointer held by the click callbacks stays valid.
        scene.AddRoot(std::move(root));
    });
}

}  // namespace hexfeast
