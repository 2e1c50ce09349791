// One fault table for the start-up road, step by step, with the server's fault script: every
// failure ends in one popup with a way on; the player takes it (and presses start again when the
// way leads back to the title), reaches the menu, and ten minutes later no popup is left open.
#include "content/RetryDLCPopup.h"
#include "content/RetryLangPopup.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/LoadingPopup.h"
#include "net/ConstantsDefinition.h"
#include "net/RetryRequestPopup.h"
#include "tests/menu/MenuFixture.h"

namespace hexfeast::testing {
namespace {

using namespace std::chrono_literals;
using CD = ConstantsDefinition;
using server::ServerFault;
using Kind = ServerFault::Kind;

// Retry and Reload are one class, RetryRequestPopup, told apart only by whether it has a yes
// button; the other three each match a class of their own.
enum class Popup { Retry, Reload, RetryLang, RetryContent, LoginFailed };
// The answer must fit the popup: Confirm goes with LoginFailed, Yes or No with the rest, and
// Reload takes No because that popup has no yes button.
enum class Way { Yes, No, Confirm };

struct FaultCase {
    const char* name;
    std::vector<std::pair<std::string, ServerFault>> faults;
    Popup popup;
    Way way;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in FaultCase's namespace;
// without it a failing case would print as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

std::string Pack(const char* file) {
    return std::string("/AssetBundle/Linux/") + file;
}

// Three seconds outlasts the one-second stall timeout that FreshProcess sets, so the client gives
// up before the wait ends. Raising that timeout means raising this too.
ServerFault Stall() {
    return ServerFault::Wait(Kind::Stall, 3s);
}

// Each case runs SetUp afresh with its own server, and the case name is part of the test name that
// forms the data folder, so no registration or downloaded pack carries over between cases.
class StartRoadFaults : public MenuTest, public ::testing::WithParamInterface<FaultCase> {
  protected:
    // The one popup the failure left, of the kind the case expects; null otherwise.
    BasePopup* Expected(Popup kind) const {
        BasePopup* top = TopPopup();
        // A popup on its way out counts as none, so an answer never goes to one that is already
        // closing.
        if (!top || top->isClosing()) return nullptr;
        switch (kind) {
            case Popup::Retry:
            case Popup::Reload: {
                auto* retry = dynamic_cast<RetryRequestPopup*>(top);
                // For Retry the right side is true and a yes button is required; for Reload it is
                // false and the button must be absent.
                return retry && retry->HasYes() == (kind == Popup::Retry) ? top : nullptr;
            }
            case Popup::RetryLang:
                return dynamic_cast<RetryLangPopup*>(top);
            case Popup::RetryContent:
                return dynamic_cast<RetryDLCPopup*>(top);
            case Popup::LoginFailed:
                return dynamic_cast<ConfirmPopup*>(top);
        }
        return nullptr;
    }
    // Expected sees just the top popup; this count also catches a second one stacked beneath it.
    static size_t OpenPopups() {
        size_t open = 0;
        for (const auto& p : PopupManager::Instance()->popupList()) open += p && !p->isClosing();
        return open;
    }
    // A player at the title: presses start whenever the title is idle, until the menu shows.
    static bool PlayUntilTheMenu() {
        // The condition also plays: Pump evaluates it before every frame, so the press happens
        // between frames, and the method returns false after Pump's default 15 seconds.
        return Pump([] {
            if (MenuShown()) return true;
            UISplashScreen* title = Title();
            // Any popup on top holds the press back, so a second failure is not answered here and
            // ends in the time limit. The isLoginComplete check prevents another login while the
            // title is still showing.
            if (title && TitleReady() && !TopPopup() && !title->isLoginComplete) title->LoginToMainMenu();
            return false;
        });
    }
};

TEST_P(StartRoadFaults, EveryFailureEndsInAPopupWithAWayOnToTheMenu) {
    const FaultCase& c = GetParam();
    // Faults go in before the start button, because the road's first request follows the press.
    for (const auto& [path, fault] : c.faults) game->ScriptFault(path, fault);
    PressStart();
    ASSERT_TRUE(Pump([&] { return Expected(c.popup) != nullptr; }))
        << "no popup of the expected kind; top: " << (TopPopup() ? TopPopup()->gameObject()->name() : "none")
        << "\n"
        << ::testing::PrintToString(ReceivedPaths());
    // Waits out the other transfers and 40 more frames, so a parallel failure has time to raise
    // its own popup. The popup is then looked up again, since the earlier one may have gone.
    Settle();
    BasePopup* popup = Expected(c.popup);
    ASSERT_NE(popup, nullptr) << "the popup stays until it is answered";
    EXPECT_EQ(OpenPopups(), 1u) << "one popup for the failure";
    EXPECT_FALSE(MenuShown());

    // These casts are unchecked, so a table row whose way doesn't suit its popup is undefined
    // behaviour, not a failed expectation.
    switch (c.way) {
        case Way::Yes:
            static_cast<YesNoPopup*>(popup)->OnClickButtonYes();
            break;
        case Way::No:
            static_cast<YesNoPopup*>(popup)->OnClickButtonNo();
            break;
        case Way::Confirm:
            static_cast<ConfirmPopup*>(popup)->OnClickButton();
            break;
    }
    ASSERT_TRUE(PlayUntilTheMenu()) << ::testing::PrintToString(ReceivedPaths());
    // Simulated time: 600 frames of one second each, so late timers fire without a real wait.
    StepTenMinutes();
    EXPECT_EQ(PopupManager::Instance()->GetToppestPopup<LoadingPopup>(), nullptr) << "no waiting popup left";
    EXPECT_TRUE(MenuShown());
    EXPECT_TRUE(NetworkController::Instance()->DatasetComplete());
    // Null and closing entries are tolerated; a name need only begin with EventPopup.
    for (const auto& p : PopupManager::Instance()->popupList())
        EXPECT_TRUE(!p || p->isClosing() || p->gameObject()->name().find("EventPopup") == 0)
            << "only the day's event list may wait on the menu: " << p->gameObject()->name();
}

// The same request can end differently: a refused query (status 27001) expects LoginFailed, a
// stalled one Retry. TwoQueriesRefusedTogether scripts two faults yet must still leave one popup.
const FaultCase FaultCases[] = {
    {"LanguageCheckRefused",
     {{std::string(CD::API_RetLatestLangBuild), ServerFault::Status(27005, "busy")}},
     Popup::Retry,
     Way::Yes},
    {"LanguageCheckHttpError",
     {{std::string(CD::API_RetLatestLangBuild), ServerFault::Http(500)}},
     Popup::Retry,
     Way::Yes},
    {"LanguageCheckStalls", {{std::string(CD::API_RetLatestLangBuild), Stall()}}, Popup::Retry, Way::Yes},
    {"LanguagePackMissing",
     {{Pack("ui_localization_en.parcel"), ServerFault::Http(404)}},
     Popup::RetryLang,
     Way::Yes},
    {"LanguagePackDeclined",
     {{Pack("ui_localization_en.parcel"), ServerFault::Http(404)}},
     Popup::RetryLang,
     Way::No},
    {"AppVerifyAsksForAReload",
     {{std::string(CD::API_AppVerify), ServerFault::Status(11000, "reload")}},
     Popup::Reload,
     Way::No},
    {"AppVerifyNotJson",
     {{std::string(CD::API_AppVerify), ServerFault::Body(Kind::NotJson)}},
     Popup::Retry,
     Way::Yes},
    {"ContentPackStalls", {{Pack("dessertData.parcel"), Stall()}}, Popup::RetryContent, Way::Yes},
    {"ContentPackDeclined",
     {{Pack("dessertData.parcel"), ServerFault::Http(500)}},
     Popup::RetryContent,
     Way::No},
    {"RegisterRefused",
     {{std::string(CD::API_PlayerRegister), ServerFault::Status(27005, "busy")}},
     Popup::Retry,
     Way::Yes},
    {"RegisterLost", {{std::string(CD::API_PlayerRegister), ServerFault::Http(503)}}, Popup::Retry, Way::Yes},
    {"LoginSessionGone",
     {{std::string(CD::API_PlayerLogin), ServerFault::Status(20004, "session")}},
     Popup::Reload,
     Way::No},
    {"OneQueryRefused",
     {{std::string(CD::API_RetPlayerInventory), ServerFault::Status(27001, "no")}},
     Popup::LoginFailed,
     Way::Confirm},
    {"TwoQueriesRefusedTogether",
     {{std::string(CD::API_RetPlayerInventory), ServerFault::Status(27001, "no")},
      {std::string(CD::API_RetGachaPool), ServerFault::Status(27002, "no")}},
     Popup::LoginFailed,
     Way::Confirm},
    {"ProfileQueryStalls", {{std::string(CD::API_RetPlayerProfile), Stall()}}, Popup::Retry, Way::Yes},
};
// The case name becomes the test's suffix, so names must be unique and contain only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Road, StartRoadFaults, ::testing::ValuesIn(FaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexfeast::testing
