/*
 * Fills the shop grid from one server reply, held in productList. Enabling the page takes the
 * session's cached reply, while the update notification sends a new request and waits for its
 * answer; both ways meet in RebuildProductList, which filters by time and refills the grid. Lists
 * are compared by pointer, so another reply object counts as a new list even when its products are
 * equal.
 */
#include "shop/GameProductController.h"

#include "frame/NotificationCenter.h"
#include "net/NetworkController.h"
#include "net/NetworkManager.h"
#include "shop/AnalyticsRecorder.h"
#include "shop/ShopList.h"

namespace hexfeast {

void GameProductController::Awake() {
    NotificationCenter::defaultCenter().RegisterObserver(
        NOTIFICATION_UPDATE_GAME_PRODUCT_LIST,
        notificationDelegate(this, &GameProductController::OnUpdateProductList));
}

void GameProductController::OnDestroy() {
    NotificationCenter& center = NotificationCenter::defaultCenter();
    center.RemoveObserver(NOTIFICATION_UPDATE_GAME_PRODUCT_LIST,
                          notificationDelegate(this, &GameProductController::OnUpdateProductList));
    // A refresh may still be waiting for its reply when the page goes, and its observer must not
    // stay registered for a destroyed page.
    center.RemoveObserver(retGameProductRequest::getNotificationName(),
                          notificationDelegate(this, &GameProductController::OnGameProductListReceived));
}

void GameProductController::OnEnable() {
    const NetworkController* session = NetworkController::Instance();
    const std::shared_ptr<retGameProductResponse> cached = session ? session->gameProductResponse : nullptr;
    // The page starts with no list, so its first showing builds it.
    if (productList && productList == cached) {
        if (AnalyticsRecorder* recorder = AnalyticsRecorder::Instance()) recorder->openHeartPage();
        return;
    }
    // With nothing cached the page stays as it is, and the next enabling looks again.
    if (!cached) return;
    productList = cached;
    RebuildProductList();
}

void GameProductController::OnUpdateProductList(const Notification&) {
    // Registered before the request goes out, so the reply cannot arrive unobserved.
    NotificationCenter::defaultCenter().RegisterObserverOnce(
        retGameProductRequest::getNotificationName(),
        notificationDelegate(this, &GameProductController::OnGameProductListReceived));
    if (NetworkController* session = NetworkController::Instance()) session->RetGameProduct(0);
}

void GameProductController::OnGameProductListReceived(const Notification& n) {
    auto reply = NetworkManager::ReplyAs<retGameProductResponse>(n);
    // A refused reply leaves both productList and the present rows untouched.
    if (!reply || reply->hasException()) return;
    productList = reply;
    RebuildProductList();
}

void GameProductController::RebuildProductList() {
    engine::UIGrid* grid = productGrid.get();
    if (!grid || !productList) return;
    const NetworkController* session = NetworkController::Instance();
    // Server time decides what is on sale; ServerDate is the fallback when there is no session.
    const DateTime now = session ? session->getServerTime() : ServerDate::UtcNow();
    const std::vector<GameProductEntity> shown =
        ShopList::Retain(productList->productList.value_or(std::vector<GameProductEntity>{}), now);

    ShopList::FillGrid(grid, itemTemplate, shown);
}

}  // namespace hexfeast
