/*
 * Builds the two shop screens, their rows and the purchase question in code, and registers each
 * builder under a fixed resource path. RowFace makes the part both rows share, and each row
 * builder then adds its own way of showing the price. ProductScreen does the same for the two
 * pages, handing each its grid and its row template. Place puts the screens under the root and
 * joins the gem page to the store bridge; it names the screens by path, so RegisterAll has to run
 * first.
 */
#include "shop/ShopScreens.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIFont.h"
#include "frame/MainPanelController.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "frame/ui/ScreenDirector.h"
#include "frame/ui/ScreenKit.h"
#include "profile/CollectionMenu.h"
#include "shop/ConfirmPurchasePopup.h"
#include "shop/GameProductController.h"
#include "shop/GemProductController.h"
#include "shop/Purchaser.h"
#include "shop/UIGameProduct.h"
#include "shop/UIGemProduct.h"

namespace hexfeast {
namespace {

using engine::Color;
using engine::SceneObject;
using PT = PopupTemplates;
using namespace ScreenKit;

const Color kWhite = Color::White();
const Color kBonusEdge = Color::FromBytes(150, 40, 20);
constexpr int kRowWidth = 600;
constexpr int kRowHeight = 176;
// The cards are 176 high, so a cell of 196 leaves a gap of 20 between rows.
constexpr float kCellHeight = 196.f;

// A row of either shop: its card, and on its left the content's picture in a round well (144
// wide, shown at 80 %), the quantity bought beside it and the bonus ribbon under the quantity; on
// its right an orange buy button whose caption is the price. Returns the buy button.
template <typename Row>
SceneObject* RowFace(SceneObject* row, Row* item) {
    SceneObject* well = PT::AddChild(row, "IconWell", -200.f, 0.f);
    PT::AddSprite(well, "circle", 150, 150, 2, Color::FromBytes(255, 246, 230));
    SceneObject* holder = PT::AddChild(well, "Holder");
    // The scale sits on the holder and not on the icon, so ShopIcons can later set the icon's full
    // size without knowing about the well: 144 shown at 0.8 is about 115, inside the 150 wide
    // circle.
    holder->transform().setLocalScale({0.8f, 0.8f, 1.f});
    // The gem is only a starting picture. Filling the row replaces it, except for an unknown
    // resource type, which ShopIcons leaves alone.
    item->contentIcon = Picture(holder, "ContentIcon", "icon_gem01", 144, 144, 3, 0.f, 0.f);
    item->quantityLabel = Text(row, "Quantity", "x0", 44, 220, 60, 3, PT::kInk, 0.f, 24.f);
    item->quantityLabel->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    // Placeholder text: the row's Init writes the real bonus, or switches this label's object off
    // when there is none.
    engine::UILabel* bonus =
        Text(row, "Bonus", "Bonus+ 0", 26, 190, 40, 4, kWhite, -10.f, -32.f, engine::HorizontalAlign::Center);
    bonus->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    bonus->setEffect(engine::UILabel::Effect::Outline, kBonusEdge, 2);
    // The ribbon behind the label comes and goes with it.
    PT::AddSprite(PT::AddChild(bonus->gameObject(), "Ribbon", 0.f, -2.f), "round", 200, 48, 3,
                  Color::FromBytes(246, 96, 84));
    item->bonusLabel = bonus;

    SceneObject* button = PT::AddButton(row, "BuyButton", 190.f, 0.f, "");
    button->GetComponent<engine::UISprite>()->SetDimensions(210, 100);
    // The button covers part of the card, so it carries the drag component itself; a swipe that
    // starts on it can then still move the list.
    button->AddComponent<engine::UIDragScrollView>();
    auto* caption = button->Find("Label")->GetComponent<engine::UILabel>();
    caption->SetDimensions(170, 60);
    caption->setFontSize(34);
    // Row is bound by names alone: it has to offer contentIcon, quantityLabel, bonusLabel and
    // OnClickPurchase. The click goes to this very item, which lives on the same row as the
    // button.
    PT::WireClick(button, engine::Callback<>(item, &Row::OnClickPurchase));
    return button;
}

std::unique_ptr<SceneObject> GameProductRow() {
    std::unique_ptr<SceneObject> row(RowCard("UIGameProduct", kRowWidth, kRowHeight));
    auto* item = row->AddComponent<UIGameProduct>();
    SceneObject* buy = RowFace(row.get(), item);
    // The price: the paying currency's icon, then the amount.
    item->costIcon = Picture(buy, "CostIcon", "icon_gem01", 68, 68, 5, -58.f, 4.f);
    auto* cost = buy->Find("Label")->GetComponent<engine::UILabel>();
    // The shared caption is centred and 170 wide. Here it moves right and narrows to 120, so that
    // the icon on the left and the amount fit together on the 210 wide button.
    cost->gameObject()->transform().setLocalPosition({32.f, 4.f, 0.f});
    cost->SetDimensions(120, 60);
    item->costLabel = cost;
    return row;
}

std::unique_ptr<SceneObject> GemProductRow() {
    std::unique_ptr<SceneObject> row(RowCard("UIGemProduct", kRowWidth, kRowHeight));
    auto* item = row->AddComponent<UIGemProduct>();
    SceneObject* buy = RowFace(row.get(), item);
    // The store supplies the price as finished text, so there is no currency icon and the caption
    // keeps its full width. It stays empty until the row hears the price notification for its
    // product.
    item->priceLabel = buy->Find("Label")->GetComponent<engine::UILabel>();
    // The store's currency code, above the price when the store gives one.
    item->currencyCodeLabel =
        Text(buy, "CurrencyCode", "", 22, 160, 30, 5, kWhite, 0.f, 36.f, engine::HorizontalAlign::Center);
    return row;
}

// A list screen: its board, its title and the grid of its rows, and a line under the list.
template <typename Page>
std::unique_ptr<SceneObject> ProductScreen(const char* name, const char* titleKey, const char* title,
                                           const char* rowPath, const char* note) {
    auto root = SceneObject::Create(name);
    Board(root.get(), titleKey, title);
    engine::UIGrid* grid = nullptr;
    List(root.get(), 400.f, 840, kCellHeight, &grid);
    // Page has to offer productGrid and itemTemplate; the page fills the first with copies of the
    // second.
    auto* page = root->AddComponent<Page>();
    page->productGrid = grid;
    // The row template is fetched by path while the screen is being built, so the row's builder
    // has to be registered by then.
    page->itemTemplate = engine::Resources::Load<engine::Prefab>(rowPath);
    Text(root.get(), "Note", note, 24, 600, 36, 3, kSoftInk, 0.f, -500.f, engine::HorizontalAlign::Center);
    return root;
}

std::unique_ptr<SceneObject> GameProductScreen() {
    return ProductScreen<GameProductController>("GameProductScreen", "txt_coin_shop", "Coin shop",
                                                ShopScreens::GameProductRowPath,
                                                "Hearts and coins to keep you playing");
}

std::unique_ptr<SceneObject> GemProductScreen() {
    return ProductScreen<GemProductController>("GemProductScreen", "txt_gem_shop", "Gem shop",
                                               ShopScreens::GemProductRowPath,
                                               "Paid through your store account");
}

}  // namespace

void ShopScreens::RegisterAll() {
    engine::Resources::RegisterPrefab(
        std::string(PopupManager::PopupTemplatePath) + ConfirmPurchasePopup::ClassName, [] {
            // Starts from the shared yes/no popup and changes its question, its yes caption and
            // how it closes. The child paths below have to match the names that template gives its
            // objects.
            auto root = PT::YesNo<ConfirmPurchasePopup>();
            auto* text = root->Find("Board/Content")->GetComponent<engine::UILabel>();
            text->setText("Buy this item?");
            PT::Localize(text, "txt_confirm_purchase");
            auto* yes = root->Find("Board/YesButton/Label")->GetComponent<engine::UILabel>();
            yes->setText("Buy");
            PT::Localize(yes, "txt_buy");
            root->GetComponent<ConfirmPurchasePopup>()->m_closeOnBgClick = true;
            return root;
        });
    engine::Resources::RegisterPrefab(GameProductRowPath, GameProductRow);
    engine::Resources::RegisterPrefab(GemProductRowPath, GemProductRow);
    engine::Resources::RegisterPrefab(GameProductScreenPath, GameProductScreen);
    engine::Resources::RegisterPrefab(GemProductScreenPath, GemProductScreen);
}

void ShopScreens::Place(engine::SceneObject* root, ScreenDirector* director, engine::SceneObject* menu) {
    // Made before the screens so that the loop can hand it to the gem page. It hangs under the
    // root beside the screens, not inside one, so it does not depend on a shop page being open.
    auto* purchaser = PT::AddChild(root, PurchaserName)->AddComponent<IAP::Purchaser>();
    const std::pair<const char*, const char*> screens[] = {
        {MainPanelController::CoinShop, GameProductScreenPath},
        {MainPanelController::GemShop, GemProductScreenPath},
    };
    for (const auto& [button, path] : screens) {
        engine::SceneObject* screen = CollectionMenu::PlaceScreen(root, director, menu, button, path);
        // Only the gem screen is built with this component, so the coin screen passes through with
        // nothing set, as does a screen that could not be placed. The gem rows reach the purchaser
        // through this field of their page.
        if (auto* page = screen ? screen->GetComponent<GemProductController>() : nullptr)
            page->purchaser = purchaser;
    }
}

}  // namespace hexfeast
