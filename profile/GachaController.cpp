/*
 * Runs the prize draw from price display to reveal. Pool replies, cached or fresh, fill poolList,
 * and Init derives both prices from the general pool. A click opens a confirmation with the
 * current price; its answer comes back as a notification, is checked against the price now in
 * force, and only then leads to a draw request. The draw reply updates the balance, hands the
 * dessert to the reveal and opens it. While a confirmation is open the currency bar is raised, and
 * the answer puts it back.
 */
#include "profile/GachaController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "frame/NotificationCenter.h"
#include "frame/UITopPanel.h"
#include "frame/Utilities.h"
#include "frame/ui/PopupManager.h"
#include "net/NetworkController.h"
#include "net/NetworkManager.h"
#include "net/actGachaDraw.h"
#include "net/retGachaPool.h"
#include "profile/CollectionReplies.h"
#include "profile/ConfirmGachaPopup.h"
#include "profile/GachaDessertController.h"

namespace hexfeast {

namespace {

using RT = ResourceEntity::ResourceType;

// Everything other than Gem is looked up as Coin.
RT CostType(CurrencyType currency) {
    return currency == CurrencyType::Gem ? RT::Gem : RT::Coin;
}

// The result points into the pool's own comboList, so it must not be kept once poolList is
// replaced. Null when no combo costs this currency.
const GachaCombo* FirstCombo(const GachaPoolEntity& pool, CurrencyType currency) {
    for (const GachaCombo& combo : pool.comboList)
        if (combo.cost.resourceType == CostType(currency)) return &combo;
    return nullptr;
}

}  // namespace

// A discount of 10 on a list price of 30 is 33.3 percent and gives 34. The list price must not be
// zero, since the division would then give no finite number to convert; PriceOf checks this before
// calling.
int32_t GachaController::DiscountPercent(int32_t listPrice, int64_t eventDiscount) {
    const float share = static_cast<float>(eventDiscount) / static_cast<float>(listPrice) * 100.f;
    return static_cast<int32_t>(std::ceil(share));
}

// One table serves both registering and removing, so Awake and OnDestroy cannot drift apart. The
// pool reply is not in it, because it is observed per request.
void GachaController::Observe(bool on) {
    using C = GachaController;
    CollectionReplies::Observe<C>(
        this, on,
        {
            {NOTIFICATION_UPDATE_GACHA_POOL, &C::OnUpdateGachaPool},
            {ConfirmGachaPopup::NOTIFICATION_CONFIRM_GACHA_POPUP, &C::OnConfirmGachaPopupCallback},
            {actGachaDrawRequest::getNotificationName(), &C::OnGachaDrawResponse},
        });
}

void GachaController::Awake() {
    ShowPrices();
    // The bar's layer, depth and order are saved before a confirmation can raise it;
    // ResetTopPanelIndex restores exactly these values.
    if (engine::UIPanel* panel = topPanel.get()) {
        savedSortingLayer = panel->sortingLayerName;
        savedDepth = panel->depth;
        savedSortingOrder = panel->sortingOrder;
        popupSortingLayer = PopupManager::Instance()->sortingLayerName();
    }
    Observe(true);
}

void GachaController::OnDestroy() {
    Observe(false);
    // A pool request may still be waiting for its reply when the screen goes, and Observe does not
    // cover that one-time observer.
    NotificationCenter::defaultCenter().RemoveObserver(
        retGachaPoolRequest::getNotificationName(),
        notificationDelegate(this, &GachaController::OnGachaPoolResponse));
}

void GachaController::OnEnable() {
    NetworkController* session = NetworkController::Instance();
    auto cached = session ? session->gachaPoolResponse : nullptr;
    // The reply object itself serves as the version mark: if it is the one already shown, its
    // prices are on screen and nothing is recomputed.
    if (!cached || cached == shownPools_ || !cached->poolList) return;
    shownPools_ = cached;
    poolList = *cached->poolList;
    Init();
}

void GachaController::ShowPrices() {
    if (coinPriceLabel) coinPriceLabel->setText(Utilities::AddCommaToInt(coinPrice));
    if (gemPriceLabel) gemPriceLabel->setText(Utilities::AddCommaToInt(gemPrice));
}

// With a list price of 250 and an event discount of 31, the price becomes 219 and the label reads
// "13% OFF" (12.4 rounded up). If the pool has no combo in this currency, price keeps its former
// value. A missing label does not stop the price from being set.
void GachaController::PriceOf(const GachaPoolEntity& pool, CurrencyType currency, int32_t& price,
                              engine::UILabel* discountLabel) {
    const GachaCombo* combo = FirstCombo(pool, currency);
    if (!combo) {
        engine::Log::Error("the draw pool has no price in this currency");
        return;
    }
    const auto listPrice = static_cast<int32_t>(combo->cost.resourceQuantity);
    price = listPrice - static_cast<int32_t>(combo->eventDiscount);
    if (!discountLabel) return;
    // A pool that has no list price shows no discount.
    const bool discounted = combo->eventDiscount > 0 && listPrice != 0;
    discountLabel->gameObject()->SetActive(discounted);
    if (discounted)
        discountLabel->setText(std::to_string(DiscountPercent(listPrice, combo->eventDiscount)) + "% OFF");
}

// Expects poolList to be filled. Only the general pool sets the prices; without it the old prices
// stay.
void GachaController::Init() {
    const GachaPoolEntity* general = nullptr;
    for (const GachaPoolEntity& pool : poolList)
        if (pool.poolID == GeneralPoolId) {
            general = &pool;
            break;
        }
    if (!general) {
        engine::Log::Error("the draw pools hold no \"", GeneralPoolId, "\"");
        return;
    }
    PriceOf(*general, CurrencyType::Coin, coinPrice, coinDiscountLabel.get());
    PriceOf(*general, CurrencyType::Gem, gemPrice, gemDiscountLabel.get());
    ShowPrices();
}

void GachaController::OnUpdateGachaPool(const Notification&) {
    NetworkController* session = NetworkController::Instance();
    if (!session) return;
    CollectionReplies::OpenWaitingPopup();
    // Registered before the request goes out, so that even a reply delivered at once is heard.
    NotificationCenter::defaultCenter().RegisterObserverOnce(
        retGachaPoolRequest::getNotificationName(),
        notificationDelegate(this, &GachaController::OnGachaPoolResponse));
    session->RetGachaPool();
}

void GachaController::OnGachaPoolResponse(const Notification& notification) {
    // Closed before the checks, so a failed reply cannot leave the waiting popup open. Such a
    // reply also leaves the present pools and prices as they are.
    CollectionReplies::CloseWaitingPopup();
    auto reply = NetworkManager::ReplyAs<retGachaPoolResponse>(notification);
    if (!reply || reply->hasException() || !reply->poolList) return;
    // Remembered so that OnEnable does not take the same reply for a new one.
    shownPools_ = reply;
    poolList = *reply->poolList;
    if (!poolList.empty()) Init();
}

void GachaController::OnClickCoinGacha() {
    OpenConfirmation(CurrencyType::Coin, coinPrice);
}

void GachaController::OnClickGemGacha() {
    OpenConfirmation(CurrencyType::Gem, gemPrice);
}

void GachaController::OpenConfirmation(CurrencyType currency, int32_t price) {
    ConfirmGachaPopup* popup = PopupManager::Instance()->Add<ConfirmGachaPopup>();
    if (!popup) return;
    // The popup keeps this price, and OnConfirmGachaPopupCallback later compares it with the
    // current one.
    popup->SetContent(currency, price);
    CollectionReplies::ApplyButtonEffects();
    // The balance stays in sight above the dialog while the player decides.
    if (engine::UIPanel* panel = topPanel.get()) {
        panel->sortingLayerName = popupSortingLayer;
        panel->depth = raisedDepth;
        // One above the dialog's own order: a dialog at 5 puts the bar at 6. A dialog without a
        // panel leaves the order unchanged.
        panel->sortingOrder = popup->Panel() ? popup->Panel()->sortingOrder + 1 : panel->sortingOrder;
    }
}

void GachaController::ResetTopPanelIndex() {
    if (engine::UIPanel* panel = topPanel.get()) {
        panel->sortingLayerName = savedSortingLayer;
        panel->depth = savedDepth;
        panel->sortingOrder = savedSortingOrder;
    }
}

void GachaController::OnConfirmGachaPopupCallback(const Notification& notification) {
    auto* popup = dynamic_cast<ConfirmGachaPopup*>(notification.sender.get());
    if (!popup) return;
    // Done before the answer is looked at, so the bar comes down on yes, on no and on a changed
    // price alike.
    ResetTopPanelIndex();
    const bool yes = notification.data && notification.data->GetOr<bool>("result", false);
    int32_t shown = 0;
    switch (popup->currency) {
        case CurrencyType::Gem:
            shown = gemPrice;
            break;
        case CurrencyType::Coin:
            shown = coinPrice;
            break;
        default:
            return;
    }
    // The popup's price was fixed at opening, while shown follows later pool replies: opened at
    // 219 with 250 now in force, even a yes draws nothing.
    if (shown != popup->price) {
        // Whatever the answer: the player saw another price than the one now asked.
        CollectionReplies::ShowMessage(PriceChangedKey);
        NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION_UPDATE_GACHA_POOL);
        return;
    }
    if (!yes) return;
    Draw(popup->currency);
}

// Looks the combo up again instead of keeping a pointer from Init, because a pool reply may have
// replaced poolList in between.
void GachaController::Draw(CurrencyType currency) {
    NetworkController* session = NetworkController::Instance();
    if (!session || poolList.empty()) return;
    // The pool found by Init, whose prices the player saw.
    const GachaPoolEntity* pool = nullptr;
    for (const GachaPoolEntity& p : poolList)
        if (p.poolID == GeneralPoolId) {
            pool = &p;
            break;
        }
    const GachaCombo* combo = pool ? FirstCombo(*pool, currency) : nullptr;
    if (!combo) return;
    // Opened only after the checks above: an early return sends no request, so no draw reply would
    // come to close it.
    CollectionReplies::OpenWaitingPopup();
    session->ActGachaDraw(pool->poolID.value_or(""), combo->comboId.value_or(""), combo->eventDiscount);
}

void GachaController::OnGachaDrawResponse(const Notification& notification) {
    CollectionReplies::CloseWaitingPopup();
    auto reply = NetworkManager::ReplyAs<actGachaDrawResponse>(notification);
    if (!reply) return;
    if (reply->hasException()) {
        CollectionReplies::ShowErrorMessage(reply->getException()->errorCode);
        // Fetches the pools again after a refused draw, so the next attempt starts from the
        // server's current prices.
        NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION_UPDATE_GACHA_POOL);
        return;
    }
    // What the server took shows at once in the balance.
    if (UITopPanel* bar = UITopPanel::Instance(); bar && reply->drawCost)
        bar->updateValueByResourceEntity({}, &*reply->drawCost);
    // Handed over before the reveal opens, because showing a dessert also sets the tutorial mode,
    // which the reveal reads when it is enabled.
    if (GachaDessertController* reveal = dessertReveal.get())
        reveal->SetDessert(reply->drawResource.value_or(std::vector<ResourceEntity>{}));
    OpenReveal();
}

// Takes the same way to the reveal as a real draw, but sends no request and leaves the balance
// alone.
void GachaController::TutorialRedirect() {
    if (GachaDessertController* reveal = dessertReveal.get()) reveal->SetTutorialDessert();
    OpenReveal();
}

void GachaController::OpenReveal() {
    // The screen navigation set on this object opens the reveal.
    Utilities::sendOnClickToTarget(gameObject());
}

}  // namespace hexfeast
