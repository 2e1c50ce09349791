#pragma once
// The real-money shop page: hearts, coins and gems sold for money through the store. Its rows are
// the products of the session's cached real-money list that are on sale now, in the order of their
// ids, each priced by the store. The page is built the first time it is shown and again whenever
// the cached list is another than the one it shows; every build hands the whole list to the store
// bridge (Purchaser) and asks it for the prices. A refused purchase order makes it ask the server
// for the list again ("NOTIFICATION_UPDATE_IAP_PRODUCT_LIST").
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/ui/UIGrid.h"
#include "frame/Notification.h"
#include "net/retIAPProduct.h"
#include "shop/Purchaser.h"

namespace hexfeast {

class GemProductController : public engine::Component {
  public:
    static constexpr const char* NOTIFICATION_UPDATE_IAP_PRODUCT_LIST =
        "NOTIFICATION_UPDATE_IAP_PRODUCT_LIST";

    // The reply whose product list the page was last built from; none before the first build.
    std::shared_ptr<retIAPProductResponse> productList;
    engine::Ref<IAP::Purchaser> purchaser;
    engine::Ref<engine::UIGrid> productGrid;
    // One row, carrying a UIGemProduct.
    engine::PrefabPtr itemTemplate;

    void RebuildProductList();
    void OnUpdateProductList(const Notification& n);
    void OnIapProductListReceived(const Notification& n);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace hexfeast
