/*
 * Builds and drives a hand-operated request screen. RegisterScene registers a builder that lays
 * out the labels and buttons and wires the clicks; Awake then shows the default refresh id and
 * starts listening for login replies. SendLogin sends whatever the label holds, and the reply
 * comes back through the NotificationCenter to OnLoginSuccessful, which stores the token, shows it
 * masked and enables the second button.
 */
#include "net/TestSendRequest.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "frame/NotificationCenter.h"
#include "frame/StaticManagerLoader.h"
#include "frame/ui/DebugPopup.h"
#include "frame/ui/PopupDemoScenes.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "net/NetworkManager.h"
#include "net/StoreReceipt.h"
#include "net/actPlayerLogin.h"
#include "net/actPlayerRegister.h"
#include "profile/ProfileManager.h"

namespace hexfeast {
namespace {

// One shared slot, overwritten by each screen's Awake and read by instance().
engine::Ref<TestSendRequest>& latest() {
    static engine::Ref<TestSendRequest> screen;
    return screen;
}

}  // namespace

TestSendRequest* TestSendRequest::instance() {
    return latest().get();
}

std::string TestSendRequest::Masked(const std::optional<std::string>& token) {
    if (!token) return "(none)";
    // At most eight asterisks are shown, so the label stays short: a 40-character token gives
    // "******** (40 characters)", a 3-character one "*** (3 characters)".
    return std::string(std::min<size_t>(token->size(), 8), '*') + " (" + std::to_string(token->size()) +
           " characters)";
}

void TestSendRequest::Awake() {
    latest() = this;
    if (refreshIdLabel) refreshIdLabel->setText(defaultRefreshId);
    // The button stays disabled until a login reply has arrived.
    if (actionButton) actionButton->setIsEnabled(false);
    NotificationCenter::defaultCenter().RegisterObserver(
        actPlayerLoginRequest::getNotificationName(),
        notificationDelegate(this, &TestSendRequest::OnLoginSuccessful));
}

void TestSendRequest::OnDestroy() {
    // Name and delegate must match those given in Awake, or the registration would outlive the
    // screen.
    NotificationCenter::defaultCenter().RemoveObserver(
        actPlayerLoginRequest::getNotificationName(),
        notificationDelegate(this, &TestSendRequest::OnLoginSuccessful));
}

void TestSendRequest::SendLogin() {
    const std::string refreshId = refreshIdLabel ? refreshIdLabel->text() : std::string();
    NetworkManager::Instance()->SendRequest(std::make_shared<actPlayerLoginRequest>(refreshId, "zh_Hant"));
}

void TestSendRequest::OnLoginSuccessful(const Notification& n) {
    engine::Log::Info("OnLoginSuccessful");
    auto reply = NetworkManager::ReplyAs<actPlayerLoginResponse>(n);
    // A missing or failed reply clears the token of an earlier login, so the label cannot show a
    // stale one.
    accessToken = reply && !reply->hasException() ? reply->accessToken : std::nullopt;
    if (resultLabel) resultLabel->setText("access Token : " + Masked(accessToken));
    // Runs after a failed login too; it is the arrival of a reply that unlocks the button.
    if (actionButton) actionButton->setIsEnabled(true);
}

// Converts the reply and drops the result; no field or label changes.
void TestSendRequest::OnRegisterSuccessful(const Notification& n) {
    (void)NetworkManager::ReplyAs<actPlayerRegisterResponse>(n);
}

void TestSendRequest::SendReceiptVerifyRequest(const nlohmann::json& receipt) {
    (void)ReadReceipt(receipt);
}

void TestSendRequest::SendCustomRequest() {
    if (auto* popup = PopupManager::Instance()->Add<DebugPopup>()) popup->SetContent("TestCallCustomRequest");
}

void TestSendRequest::RegisterScene() {
    // The popup templates are registered along with the scene, since SendCustomRequest opens a
    // DebugPopup from it.
    PopupTemplates::RegisterAll();
    engine::Engine::Get().scenes().RegisterScene(kSceneName, [](engine::Scene& scene) {
        auto loader = engine::SceneObject::Create("StaticManagerLoader");
        loader->AddComponent<StaticManagerLoader>();
        scene.AddRoot(std::move(loader));
        auto root = PopupDemoScenes::ScreenRoot("Request test");
        using PT = PopupTemplates;
        engine::SceneObject* panel = PT::AddChild(root.get(), "RequestTest");
        // Awake uses the id, label and button assigned below and skips null widgets, so these
        // assignments have to come before it runs for the screen to start filled in.
        auto* screen = panel->AddComponent<TestSendRequest>();
        if (const ProfileManager* profile = ProfileManager::instance())
            screen->defaultRefreshId = profile->getRefresh_id();
        PT::AddSprite(PT::AddChild(panel, "IdBack", 0.f, 260.f), "round", 600, 80, 2, engine::Color::White());
        // Created empty because Awake writes defaultRefreshId into it.
        screen->refreshIdLabel = PT::AddLabel(panel, "RefreshId", "", 26, 560, 60, 3, PT::kInk);
        screen->refreshIdLabel->gameObject()->transform().setLocalPosition({0.f, 260.f, 0.f});
        screen->resultLabel = PT::AddLabel(panel, "Result", "", 28, 600, 80, 3, PT::kInk);
        screen->resultLabel->gameObject()->transform().setLocalPosition({0.f, 140.f, 0.f});
        PT::WireClick(PT::AddButton(panel, "LoginButton", 0.f, 0.f, "Login"),
                      engine::Callback<>(screen, &TestSendRequest::SendLogin));
        engine::SceneObject* action = PT::AddButton(panel, "ActionButton", 0.f, -130.f, "Custom");
        PT::WireClick(action, engine::Callback<>(screen, &TestSendRequest::SendCustomRequest));
        screen->actionButton = action->GetComponent<engine::UIButton>();
        // The root is handed over last; panel and screen are plain pointers into its tree, used
        // while this builder still owns it.
        scene.AddRoot(std::move(root));
    });
}

}  // namespace hexfeast
