/*
 * Builds the real-money rows and ties them to the store bridge. Enabling the page takes the
 * session's cached reply, and the update notification fetches a new one; either way the reply is
 * stored in productList first, because RebuildProductList reads it from there. A rebuild runs in a
 * fixed order: products to the Purchaser, rows into the grid, then the request for prices.
 */
#include "shop/GemProductController.h"

#include "frame/NotificationCenter.h"
#include "net/NetworkController.h"
#include "net/NetworkManager.h"
#include "shop/AnalyticsRecorder.h"
#include "shop/ShopList.h"

namespace hexfeast {

void GemProductController::Awake() {
    NotificationCenter::defaultCenter().RegisterObserver(
        NOTIFICATION_UPDATE_IAP_PRODUCT_LIST,
        notificationDelegate(this, &GemProductController::OnUpdateProductList));
}

void GemProductController::OnDestroy() {
    NotificationCenter& center = NotificationCenter::defaultCenter();
    center.RemoveObserver(NOTIFICATION_UPDATE_IAP_PRODUCT_LIST,
                          notificationDelegate(this, &GemProductController::OnUpdateProductList));
    // The once-only reply observer may still be pending if the page is destroyed during a refresh.
    center.RemoveObserver(retIAPProductRequest::getNotificationName(),
                          notificationDelegate(this, &GemProductController::OnIapProductListReceived));
}

void GemProductController::OnEnable() {
    const NetworkController* session = NetworkController::Instance();
    const std::shared_ptr<retIAPProductResponse> cached = session ? session->iapProductResponse : nullptr;
    // The page starts with no list, so its first showing builds it.
    if (productList && productList == cached) {
        if (AnalyticsRecorder* recorder = AnalyticsRecorder::Instance()) recorder->openIAPPage();
        return;
    }
    if (!cached) return;
    productList = cached;
    RebuildProductList();
}

void GemProductController::OnUpdateProductList(const Notification&) {
    // The observer has to be in place before the request is sent, or a quick reply would be
    // missed.
    NotificationCenter::defaultCenter().RegisterObserverOnce(
        retIAPProductRequest::getNotificationName(),
        notificationDelegate(this, &GemProductController::OnIapProductListReceived));
    if (NetworkController* session = NetworkController::Instance()) session->RetIAPProduct();
}

void GemProductController::OnIapProductListReceived(const Notification& n) {
    auto reply = NetworkManager::ReplyAs<retIAPProductResponse>(n);
    // On a refusal the old list and its rows stay.
    if (!reply || reply->hasException()) return;
    productList = reply;
    // An empty list is kept, but the rows stay as they are.
    if (reply->productList && !reply->productList->empty()) RebuildProductList();
}

void GemProductController::RebuildProductList() {
    engine::UIGrid* grid = productGrid.get();
    if (!grid || !productList) return;
    // A reply without a list counts as an empty one, which clears the grid when the page is built
    // from the cache.
    const std::vector<IapProductEntity> all =
        productList->productList.value_or(std::vector<IapProductEntity>{});
    // The store learns every product, also those not shown now.
    if (IAP::Purchaser* store = purchaser.get()) store->Init(all);
    const NetworkController* session = NetworkController::Instance();
    const DateTime now = session ? session->getServerTime() : ServerDate::UtcNow();

    ShopList::FillGrid(grid, itemTemplate, ShopList::Retain(all, now));
    // Comes after FillGrid so that the new rows exist when prices are posted. A Purchaser that is
    // ready answers with one notification per product the store knows; otherwise it remembers the
    // request until the store is initialized.
    NotificationCenter::defaultCenter().PostNotification(
        this, IAP::Purchaser::GET_IAP_PRODUCT_METADATA_NOTIFICATION);
}

}  // namespace hexfeast
