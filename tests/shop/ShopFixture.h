#pragma once
// The two shops in the main scene against the local game server over loopback and the desktop
// store: a fresh install logged in to the menu, the store's catalogue of the sample products, and
// the same receipt key on the store and the server. A "new process" keeps the data folder (the
// profile and the store's unconfirmed purchases) and the server's state, as a real restart would.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/Services.h"
#include "engine/ui/UILabel.h"
#include "frame/MainPanelController.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/MascotLoadingPopup.h"
#include "net/RetryRequestPopup.h"
#include "profile/ProfileManager.h"
#include "shop/GameProductController.h"
#include "shop/GemProductController.h"
#include "shop/Purchaser.h"
#include "shop/ShopScreens.h"
#include "shop/UIGameProduct.h"
#include "shop/UIGemProduct.h"
#include "tests/menu/MenuFixture.h"

namespace hexfeast::testing {

class ShopTest : public MenuTest {
  protected:
    void BeforeLoad() override {
        ShopScreens::RegisterAll();
        MainScene::AddScreens("shops", ShopScreens::Place);
        auto& config = engine::Config::Instance();
        config.Set("store.receiptKey", TestReceiptKey);
        config.Set("store.catalogue", (folder / "catalogue.json").string());
        if (!std::filesystem::exists(folder / "catalogue.json"))
            WriteCatalogue({"hexfeast.gem.60", "hexfeast.gem.330"});
        failures = engine::SceneObject::New("failures")->AddComponent<BusRecorder>();
        engine::DontDestroyOnLoad(failures->gameObject());
        failures->Listen(IAP::Purchaser::IAP_PAYMENT_VERIFY_FAIL_NOTIFICATION);
    }
    // The purchase flow's failure notifications of this process.
    BusRecorder* failures = nullptr;
    void WriteCatalogue(const std::vector<std::string>& skus) {
        std::filesystem::create_directories(folder);
        std::ofstream out(folder / "catalogue.json");
        out << R"({"products": [)";
        for (std::size_t i = 0; i < skus.size(); ++i)
            out << (i ? "," : "") << R"({"id": ")" << skus[i] << R"(", "title": "Gems", "price": "US$)"
                << i + 1 << R"(.99", "currency": "USD"})";
        out << "]}";
    }

    static engine::LocalStore& Store() { return engine::Services::LocalPurchases(); }
    static IAP::Purchaser* Bridge() { return engine::FindObjectOfType<IAP::Purchaser>(); }

    // Start pressed, the day's popups closed, the menu up and the store initialised.
    void LogIn() {
        PressStart();
        ASSERT_TRUE(Pump(MenuShown));
        Settle();
        PopupManager::Instance()->DestroyAllPopup();
        Step(30);
    }
    // The menu's button, then the fade to its screen.
    static void Press(const char* button) {
        engine::FindObjectOfType<MainPanelController>()->OnMenuButton(button);
        Step(60);
    }
    template <typename Row>
    static Row* RowOf(const std::string& productId) {
        for (Row* row : engine::FindObjectsOfType<Row>())
            if (row->product.productId == productId) return row;
        return nullptr;
    }
    template <typename Row>
    static std::vector<std::string> Shown() {
        std::vector<std::string> ids;
        for (Row* row : engine::FindObjectsOfType<Row>()) ids.push_back(row->product.productId.value_or(""));
        return ids;
    }
    static int64_t CachedGems() {
        return NetworkController::Instance()->playerProfileResponse->playerEntity->gem;
    }
    static std::string TextOf(BasePopup* popup) {
        engine::SceneObject* content = popup ? popup->gameObject()->Find("Board/Content") : nullptr;
        auto* label = content ? content->GetComponent<engine::UILabel>() : nullptr;
        return label ? label->text() : std::string();
    }
    // The texts of the one-button popups open now (queued ones once they show), oldest first.
    static std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (ConfirmPopup* popup : engine::FindObjectsOfType<ConfirmPopup>())
            if (!popup->isClosing()) out.push_back(TextOf(popup));
        return out;
    }
    static void CloseAllPopups() {
        PopupManager::Instance()->DestroyAllPopup();
        Step(30);
    }
    std::size_t Count(std::string_view path) const {
        std::size_t n = 0;
        for (const auto& r : game->Received()) n += r.path == path;
        return n;
    }
};

}  // namespace hexfeast::testing
